/*
 * Keeps the day's counts of money and experience prays, sends pray requests, and works out the red
 * point of the welfare hall's icon. Server answers arrive in OnPrayAction, which stores the
 * counts, derives from them whether a pray is free, and then refreshes the open hall and the icon.
 * That order matters, since hall and icon both read the derived flag. The icon also gathers the
 * notices of the other welfare features, each counted only while its function is open.
 */
#include "meta/welfare/pray_logic.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "meta/divination/divination_logic.h"
#include "meta/investments/investment_logic.h"
#include "meta/investments/investment_utils.h"
#include "meta/recovery/resource_recover_logic.h"
#include "meta/seven_days/seven_target_logic.h"
#include "meta/vip/vip_card_logic.h"
#include "meta/welfare/daily_sign_logic.h"
#include "meta/welfare/offline_award_logic.h"
#include "meta/welfare/online_award_logic.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_panel.h"
#include "meta/welfare/pray_strings.h"
#include "meta/welfare/pray_utils.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace GameFunID;

constexpr double DAY_MS = 86'400'000;
/// The open-server time travels as the number yyMMddHHmm; its date is the first six digits.

template <size_t N>
int priceAt(const std::array<int, N>& prices, int used) {
    // Negative counts are raised to 0 before the cast, as they would otherwise become huge and
    // land on the last price. With the 13 money prices, -1 gives index 0 and price 0, while 20
    // gives index 12 and price 50.
    return prices.at(std::clamp<size_t>(static_cast<size_t>(std::max(used, 0)), 0, N - 1));
}

template <size_t N>
bool isFree(const std::array<int, N>& prices, int used) {
    // Unlike priceAt, a count outside the table is never free. For money, 0 used is free and 1
    // used costs 50; the experience table holds no zero, so it is never free as it stands.
    return used >= 0 && static_cast<size_t>(used) < N && prices[used] == 0;
}

// Gives 0 until the player's data exists, as does heroVipLevel.
uint16_t heroLevel() {
    return GameMain::playerInfo ? GameMain::playerInfo->level() : 0;
}

uint32_t heroVipLevel() {
    return GameMain::playerInfo ? GameMain::playerInfo->vipLevel() : 0;
}

}  // namespace

void PrayLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_PARY_TYPE, {this, &PrayLogic::OnPrayAction});
    // Ties the ids to their classes, so that other code can open the hall and its pray panel by id
    // alone.
    DialogUtils::Register<PrayDialog>(WELFARE_HALL);
    DialogUtils::RegisterPanel<PrayPanel>(WELFARE_HALL_PRAY);
}

void PrayLogic::initLogin() {
    // Every login comes here; one listener of each is enough.
    evtMgr->cancel(CommonEvent::SERVER_INFO, this, &PrayLogic::onServerTime);
    evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &PrayLogic::checkTabOpen);
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &PrayLogic::onServerTime);
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &PrayLogic::checkTabOpen);
}

void PrayLogic::queryTimes() {
    MsgAction::QueryPrayTimes(MSG_PRAY_TIMES);
}

void PrayLogic::QueryPray(int type) {
    // Only a free pray is held back while one is unanswered. With no money pray used, the first
    // call sends and sets the flag, and a second returns until OnPrayAction clears it; paid prays
    // go out on every call.
    if (priceOf(type) == 0) {
        if (freePrayAsked_) return;
        freePrayAsked_ = true;
    }
    MsgAction::QueryPrayDoType(MSG_PRAY_TYPE, type);
}

int PrayLogic::priceOf(int type) const {
    // Every type other than money is priced as experience.
    return type == PRAY_TYPE_MONEY ? priceAt(MONEY_SPEND_BY_NUM, moneyTimes_) : priceAt(EXP_SPEND_BY_NUM, expTimes_);
}

// Multiplies the level row's unit value, so a row with money 500 yields 500 * 100 = 50,000. A
// missing row or an unknown type yields 0.
uint64_t PrayLogic::GetPrayByLevel(int type) const {
    const Ref<Row> row = PrayUtils::GetResByLevel(heroLevel());
    if (!row) return 0;
    if (type == PRAY_TYPE_MONEY) return MyJson::GetULong(row, "money") * MONEY_PRAY_VALUE;
    if (type == PRAY_TYPE_EXP) return MyJson::GetULong(row, "exp") * EXP_PRAY_VALUE;
    return 0;
}

void PrayLogic::SendPrayQuery(int type, const std::string& /*prayRes*/, int /*spendMoney*/) {
    uint64_t current = 0, cap = 0;
    if (type == PRAY_TYPE_MONEY) {
        const Ref<Row> row = PrayUtils::GetMaxMoney();
        if (!row) return;
        current = static_cast<uint32_t>(GameMain::playerInfo->GetIdealItemCountBy(PlayerInfo::ATTRIB_MONEY2));
        // For example, level 50 with a VIP column of 300 gives 3,000,000 + 5,000,000 + 50,000,000
        // = 58,000,000.
        cap = MyJson::GetULong(row, PrayUtils::vipColumn(heroVipLevel())) * VIP_MONEY_MULTIPLE + MAX_MONEY_ATTR_BASE +
              heroLevel() * MAX_MONEY_ARRT_MULTIPLE;
    } else if (type == PRAY_TYPE_EXP) {
        current = GameMain::playerInfo->exp();
        cap = PrayUtils::GetMaxExp();
    } else {
        return;
    }
    // A cap of 0 ends the call without a request or a message.
    if (cap == 0) return;
    // The comparison is strict: with a cap of 58,000,000 and a yield of 50,000, a hero holding
    // 57,950,000 is refused, and one holding 57,949,999 may pray.
    if (current + GetPrayByLevel(type) < cap && current < cap) return QueryPray(type);
    // Types start at 1 and the names at 0; any other type has returned above.
    MessageLogic::ShowErrorMessage(
        formatText(PrayStrings::STRING_GET_MAX_RES, PrayStrings::STRING_PRAY_NAME[type - 1]));
}

// The meaning of the parameters depends on param1. After a pray, param2 is the kind and param3 its
// new count; for a query of counts, param2 is the money count and param3 the experience count.
void PrayLogic::OnPrayAction(const ActionInfo& info) {
    if (info.param1 == MSG_PRAY_TYPE || info.param1 == MSG_PRAY_TIMES) freePrayAsked_ = false;
    if (info.param1 == MSG_PRAY_TYPE) {
        (info.param2 == PRAY_TYPE_EXP ? expTimes_ : moneyTimes_) = static_cast<int>(info.param3);
        // Has to precede refreshOpenHall, whose red point reads the flag set here.
        refreshNotice();
        refreshOpenHall(true);
    } else if (info.param1 == MSG_PRAY_TIMES) {
        moneyTimes_ = static_cast<int>(info.param2);
        expTimes_ = static_cast<int>(info.param3);
        refreshNotice();
        refreshOpenHall(false);
    }
    UpdateIconNotice();
}

void PrayLogic::refreshNotice() {
    needNotice_ = isFree(MONEY_SPEND_BY_NUM, moneyTimes_) || isFree(EXP_SPEND_BY_NUM, expTimes_);
}

void PrayLogic::refreshOpenHall(bool withMessage) {
    const Ref<PrayDialog> hall = openedHall();
    prayDialog = hall;
    if (!hall) return;
    // The tab's red point follows the counts whichever tab is shown, as the midnight counts free the pray anew.
    if (hall->tabLeft->selectedIndex != PrayDialog::TAB_PRAY) return hall->UpdatePrayNotice();
    hall->UpdateStatus();
    // A panel made after the pray was asked for knows nothing of it, and says nothing.
    const Ref<PrayPanel> panel = UIMgr::GetOpenedUI<PrayPanel>(WELFARE_HALL_PRAY);
    if (withMessage && panel) panel->ShowReceiveMessage();
}

Ref<PrayDialog> PrayLogic::openedHall() {
    return PrayDialog::opened();
}

// A feature's notice counts only if its function is open, so the icon does not point at a tab the
// player cannot use.
bool PrayLogic::WelfareHallNeedNotice() const {
    const auto open = [](int funID) { return DistributeLogic::IsOpen(funID, false); };
    bool notice = false;
    notice |= needNotice_ && open(WELFARE_HALL_PRAY);
    notice |= DailySignLogic::instance && DailySignLogic::instance->NeedNotice() && open(WELFARE_HALL_SIGN);
    notice |=
        OfflineAwardLogic::instance && OfflineAwardLogic::instance->NeedNotice() && open(WELFARE_HALL_OFFLINEAWARD);
    notice |= OnlineAwardLogic::instance && OnlineAwardLogic::instance->NeedNotice() && open(WELFARE_HALL_ONLINEAWARD);
    notice |= VipCardLogic::instance && VipCardLogic::instance->NeedNotice() && open(WELFARE_HALL_CARD);
    notice |=
        ResourceRecoverLogic::instance && ResourceRecoverLogic::instance->NeedNotice() && open(WELFARE_HALL_RECOVER);
    if (const Ref<InvestmentLogic> invest = InvestmentLogic::instance.lock()) {
        // By the hall's own count of days, which the icon follows.
        const auto elapsed = static_cast<float>(timerMgr->serverTime() - openServerTime);
        // Rounds up, so 36 hours after the opening midnight is 1.5 days and counts as day 2.
        // Before the server has sent the time the day is 0, instead of a count from 1970.
        const int day = openServerTime == 0 ? 0 : static_cast<int>(std::ceil(elapsed / static_cast<float>(DAY_MS)));
        for (const auto& [plan, funID] : {std::pair{InvestmentLogic::InvestFund, WELFARE_HALL_FUND},
                                          std::pair{InvestmentLogic::InvestFinancing, WELFARE_HALL_FINANCING}}) {
            notice |= invest->CheckNeedNotice(plan) && open(funID) && day >= InvestmentUtils::GetInvestOpenDay(plan);
        }
    }
    // Only a filled pack counts here; the tab's own point also lights for tickets.
    notice |=
        DivinationLogic::instance && !DivinationLogic::instance->packMap().empty() && open(WELFARE_HALL_DIVINATION);
    return notice;
}

void PrayLogic::UpdateIconNotice() {
    if (const Ref<DistributeData> data = DistributeLogic::GetData(toText(WELFARE_HALL))) {
        // Cleared first, so an old reminder goes when no feature needs one any more.
        data->SetEffectRemind(WELFARE_HALL, false);
        if (WelfareHallNeedNotice()) data->SetEffectRemind(WELFARE_HALL, true);
    }
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, WELFARE_HALL);
}

// Gives a useful day only after onServerTime has set openServerTime.
int PrayLogic::getOpenServerDay() {
    const auto elapsed = static_cast<float>(timerMgr->serverTime() - openServerTime);
    openServerDays = static_cast<int>(std::ceil(elapsed / static_cast<float>(DAY_MS)));
    return openServerDays;
}

void PrayLogic::onServerTime(int64_t openTime, int64_t /*mergeTime*/) {
    const double midnight = SevenTargetLogic::OpeningMidnight(openTime);
    // A result of 0 leaves the earlier time and day in place.
    if (midnight == 0) return;
    openServerTime = midnight;
    getOpenServerDay();
    // The day decides whether the investment plans count, so the icon is worked out again.
    UpdateIconNotice();
}

void PrayLogic::checkTabOpen(int funID) {
    // Integer division drops the last four digits, for example 4,560,012 to 456 and back to
    // 4,560,000, so every id in the hall's block of ten thousand passes.
    if (funID / 10000 * 10000 != WELFARE_HALL) return;
    if (const Ref<PrayDialog> hall = openedHall()) hall->RefreshTab();
}

// Closes the hall when the player's own hero is dead; status changes of other roles are ignored.
void PrayLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& /*changedIDs*/) {
    if (roleID != GameMain::heroId() || !StatusLogic::heroHas(StatusCellInfo::STATUS_DIE)) return;
    if (const Ref<PrayDialog> hall = openedHall()) hall->back();
}

}  // namespace jade
