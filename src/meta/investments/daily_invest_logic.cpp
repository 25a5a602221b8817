/*
 * Keeps the daily investment plans of the client table and answers what can be bought or claimed.
 * LoginOK builds the plans, sets their sale windows from the server's opening date and asks for
 * their state, which onQueryInfo stores as a number of days and a mask of claimed days. Purchases
 * and claims go out as messages through ToBuy and ToReceive. The checks work only on the stored
 * state, so they are as fresh as the last reply.
 */
#include "meta/investments/daily_invest_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "items/logic/item_logic.h"
#include "meta/investments/daily_invest_panel.h"
#include "meta/investments/daily_invest_strings.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace DailyInvestStrings;

constexpr size_t OPEN_DATE_DIGITS = 6;  // "yyMMdd" at the head of the server's opening time
// One bit for each day that can be claimed, the lowest for day 1.
constexpr int64_t ALL_DAYS = (1 << DailyInvestLogic::RECEIVE_DAYS) - 1;

TableCache& investRows() {
    static TableCache rows{DailyInvestUtils::SQL_DAILY_INVEST, TableCache::Misses::AskAgain};
    return rows;
}

bool dayBit(int64_t mask, int day) {
    // Days count from 1 and bits from 0: a mask of 5 means days 1 and 3 are claimed. The range
    // test comes first because a shift by a negative number, as for day 0, is undefined.
    return day >= 1 && day <= DailyInvestLogic::RECEIVE_DAYS && (mask & (int64_t{1} << (day - 1))) != 0;
}

}  // namespace

const RowList* DailyInvestUtils::GetDailyInvestInfos() {
    const RowList& rows = investRows().rows();
    // Points into the static cache, so the caller must not free it. Null stands for a table
    // without rows.
    return rows.empty() ? nullptr : &rows;
}

DailyInvestData::DailyInvestData(const Ref<Row>& row) : type(MyJson::GetInt(row, "id")), data_(row) {
    // Days are split by '|' and the items of a day by ',': "a,b|c" gives two items for day 1 and
    // one for day 2. The list counts from 0, so day 1 is at index 0.
    rewards = split(MyJson::GetString(row, "reward"), '|');
    for (const std::string& day : rewards) rewardsList.push_back(split(day, ','));
}

void DailyInvestData::SetServerTime(double base) {
    const std::vector<std::string> window = split(MyJson::GetString(data_, "days"), '-');
    const auto day = [&](size_t at) { return at < window.size() ? tryParseNumber<int64_t>(window[at]) : std::nullopt; };
    // Both numbers are whole days after the base: "0-3" opens at the base and ends three days
    // later. A part that is missing or no number counts as 0, so with neither the window is empty
    // and the plan is never on sale.
    const std::optional<int64_t> first = day(0), last = day(1);
    if (!first || !last)
        logWarning("Daily investment {} has no window \"a-b\": {}", type, MyJson::GetString(data_, "days"));
    openTime = static_cast<double>(first.value_or(0) * DAY_TIME) + base;
    endTime = static_cast<double>(last.value_or(0) * DAY_TIME) + base;
}

void DailyInvestData::SetFromServerInfo(int serverDays, int64_t serverStatus) {
    days = serverDays;
    status = serverStatus;
}

void DailyInvestLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_ITEMINVEST, {this, &DailyInvestLogic::OnDailyInvestAction});
    DialogUtils::Register<DailyInvestPanel>(GameFunID::WELFARE_HALL_INVESTPLAN);
    // The server's information comes ahead of the hero's record, so it is heard from the start.
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &DailyInvestLogic::onServerInfo);
}

void DailyInvestLogic::initLogin() {
    // Fills in only a missing time, so one already received through onServerInfo is kept.
    if (openServerTime == 0) openServerTime = GameMain::OpenServerTime;
}

void DailyInvestLogic::onServerInfo(int64_t openTime, int64_t /*mergeTime*/) {
    // Stores the time only. The windows of the plans move when updateServerTime runs.
    openServerTime = openTime;
}

void DailyInvestLogic::LoginOK() {
    // The plans must exist before the calls below, since updateServerTime and queryInfoAll both
    // walk investData.
    investData.clear();
    if (const RowList* rows = DailyInvestUtils::GetDailyInvestInfos()) {
        for (const Ref<Row>& row : *rows) {
            const Ref<DailyInvestData> plan = make<DailyInvestData>(row);
            investData[plan->Type()] = plan;
        }
    }
    alreadyOpen = false;
    updateServerTime();
    queryInfoAll();
    UpdateNotice();
}

void DailyInvestLogic::MidNight() {
    queryInfoAll();
    UpdateNotice();
}

void DailyInvestLogic::onRelogin() {
    needNotice = alreadyOpen = false;
    // Undoes a player's choice to skip the purchase question, so the next session asks again.
    isNeedShowMsgBox = true;
    investData.clear();
}

void DailyInvestLogic::updateServerTime() {
    if (openServerTime == 0) openServerTime = GameMain::OpenServerTime;
    const std::string digits = toText(openServerTime);
    // Cleared first, so a time that can't be read leaves 0 and not the date of an earlier call.
    // The windows are then counted from 0.
    openServerDayTime = 0;
    if (digits.size() < OPEN_DATE_DIGITS) {
        logWarning("The daily investment's windows wait for the opening date, not {}", openServerTime);
    } else {
        try {
            // Only the date counts: 2403150930 is cut to "240315", so the windows start from that
            // day and not from the hour of opening.
            openServerDayTime =
                TimeUtils::MillSecondByTimeString(digits.substr(0, OPEN_DATE_DIGITS), TimeUtils::FORMAT_YYMMDD);
        } catch (const std::exception& error) {
            logWarning("The open-server time {} is no date: {}", openServerTime, error.what());
        }
    }
    for (const auto& [type, plan] : investData) plan->SetServerTime(openServerDayTime);
}

Ref<DailyInvestData> DailyInvestLogic::plan(int type) const {
    const auto found = investData.find(type);
    return found == investData.end() ? nullptr : found->second;
}

void DailyInvestLogic::queryInfo(int type) {
    MsgAction::QueryDailyInvestInfo(type);
}

void DailyInvestLogic::queryInfoAll() {
    for (const auto& [type, plan] : investData) queryInfo(type);
}

void DailyInvestLogic::ToBuy(int type) {
    // Remembered for onClickConfirm, which is told only whether to keep asking and not which plan
    // was meant.
    investType = type;
    const Ref<DailyInvestData> bought = plan(type);
    if (!bought) return;
    // A balance equal to the price is enough. Without a player record the shortage dialog opens as
    // well.
    if (!GameMain::playerInfo || GameMain::playerInfo->emoney() < BUY_COST_EMONEY2_AMOUNT) {
        EmoneyShortageDialog::Instance()->Open();
        return;
    }
    if (!isNeedShowMsgBox) {
        MsgAction::QueryDailyInvestBuy(type);
        return;
    }
    const std::string question =
        formatText(BUY_CONFIRM_STRING_MODEL, BUY_COST_EMONEY2_AMOUNT, MyJson::GetString(bought->data(), "name"));
    MessageBox3::instance()->Show2(question, {this, &DailyInvestLogic::onClickConfirm});
}

void DailyInvestLogic::onClickConfirm(bool keepAsking) {
    // With false, later calls of ToBuy send the purchase at once, until onRelogin turns the
    // question on again.
    isNeedShowMsgBox = keepAsking;
    MsgAction::QueryDailyInvestBuy(investType);
}

void DailyInvestLogic::ToReceive(int type, int index) {
    const std::vector<std::vector<std::string>>* rewards = GetRewardsByType(type);
    // The index is the day, from 1 to the number of days in the reward list; other values are
    // dropped without a message.
    if (!rewards || index < 1 || index > static_cast<int>(rewards->size())) return;
    // Counts the entries of that day, not their amounts: "a,b" asks for room for 2. The claim is
    // sent only if the bag check passes.
    const int count = static_cast<int>(rewards->at(index - 1).size());
    if (ItemLogic::instance->CheckPackageCount(count, true, ItemLogic::TIPS_ALWAYS)) {
        MsgAction::QueryDailyInvestReceive(type, index);
    }
}

void DailyInvestLogic::onQueryInfo(int type, int days, int64_t status) {
    if (const Ref<DailyInvestData> known = plan(type)) {
        if (days < 0 || days > RECEIVE_DAYS || (status & ~ALL_DAYS) != 0) {
            logWarning("Daily investment {} reports {} days and claims {:#x}", type, days, status);
        }
        // CheckCanReceiveByType walks up to this number, and dayBit says false for days above
        // RECEIVE_DAYS. Unclamped, such a day would look claimable for good.
        known->setDays(std::clamp(days, 0, RECEIVE_DAYS));
        // Stored as it came, stray bits included; dayBit and CheckHasOver look only at the bits of
        // ALL_DAYS.
        known->setStatus(status);
    } else {
        logWarning("A state of the unknown daily investment {}", type);
    }
    UpdateNotice();
}

void DailyInvestLogic::onBuy(int /*type*/, bool success) {
    // A success does not mark the plan as bought here. IsBought goes by the days, which
    // onQueryInfo stores.
    if (!success) return MessageLogic::ShowErrorMessage(STRINGS_ERRORS[0]);
    UpdateNotice();
}

void DailyInvestLogic::onReceive(int /*type*/, int /*index*/, bool success) {
    if (!success) return MessageLogic::ShowErrorMessage(STRINGS_ERRORS[1]);
    UpdateNotice();
}

void DailyInvestLogic::UpdateNotice() {
    luaUpdateRedPoint();
}

const std::vector<std::vector<std::string>>* DailyInvestLogic::GetRewardsByType(int type) const {
    const Ref<DailyInvestData> known = plan(type);
    // The pointer leads into the plan held by investData, so don't keep it across LoginOK or
    // onRelogin, which clear the map.
    return known ? &known->RewardsList() : nullptr;
}

bool DailyInvestLogic::IsBought(int type) const {
    const Ref<DailyInvestData> known = plan(type);
    return known && known->Days() > 0;
}

bool DailyInvestLogic::CheckHasReceive(int type, int index) const {
    const Ref<DailyInvestData> known = plan(type);
    if (!known || known->Days() <= 0 || known->Status() == 0) return false;
    return dayBit(known->Status(), index);
}

bool DailyInvestLogic::CheckCanReceiveByType(int type) const {
    const Ref<DailyInvestData> known = plan(type);
    if (!known || known->Days() <= 0) return false;
    // Looks for a reached day that is not claimed: 3 days with a mask of 5 stop at day 2 and give
    // true, while a mask of 7 gives false.
    for (int day = 1; day <= known->Days(); ++day) {
        if (!CheckHasReceive(type, day)) return true;
    }
    return false;
}

bool DailyInvestLogic::CheckHasOver(int type) const {
    const Ref<DailyInvestData> known = plan(type);
    // The mask is cut to ALL_DAYS before the comparison, so extra bits can't hide a finished plan.
    return known && known->Days() > 0 && (known->Status() & ALL_DAYS) == ALL_DAYS;
}

bool DailyInvestLogic::CheckAllOver() const {
    const double weekEnd = openServerDayTime + static_cast<double>(RECEIVE_DAYS * DailyInvestData::DAY_TIME);
    // Up to and including the end of the first RECEIVE_DAYS days the answer is false, even if
    // everything is claimed.
    if (GameMain::timerMgr->serverTime() <= weekEnd) return false;
    for (int type = 1; type <= RECEIVE_DAYS; ++type) {
        // A plan that was not bought holds nothing up, so with no purchases at all the answer
        // after that time is true.
        if (IsBought(type) && !CheckHasOver(type)) return false;
    }
    return true;
}

bool DailyInvestLogic::IsOnSale(int type) const {
    const Ref<DailyInvestData> known = plan(type);
    const double now = GameMain::timerMgr->serverTime();
    // The opening moment belongs to the window and the end does not, so windows that touch never
    // overlap.
    return known && known->OpenTime() <= now && now < known->EndTime();
}

bool DailyInvestLogic::checkHaveNotice() const {
    for (int type = 1; type <= RECEIVE_DAYS; ++type) {
        // An offer gives notice only until alreadyOpen is set, and LoginOK clears that flag. A day
        // waiting to be claimed gives notice regardless of it.
        if (IsOnSale(type) && !IsBought(type) && !alreadyOpen) return true;
        if (IsBought(type) && CheckCanReceiveByType(type)) return true;
    }
    return false;
}

void DailyInvestLogic::OnDailyInvestAction(const ActionInfo& info) {
    // Passes the reply on as an event without reading it, so the stored plans don't change at this
    // point.
    evtMgr->dispatch(DailyInvestEvents::DAILY_INVEST_MSG, info);
}

}  // namespace jade
