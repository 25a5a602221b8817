/*
 * Decides which races are open, which rewards the hero can claim and whether the main icon shows a
 * reminder. The server's opening time gives the open-server day, which is compared with the ranges
 * in the table rows to get each race's status. That status, the server's last report and the
 * hero's own values give each reward's gain status, and these are folded into one status per race
 * and one for the whole event. UpdateNotice turns the result into the icon's reminder. The day is
 * static and cached, so it must be worked out again when the server's time arrives or midnight
 * passes.
 */
#include "meta/seven_days/seven_day_activity_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/mounts/ride_logic.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/wings/wing_logic.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "items/equip/equip_attribute.h"
#include "items/gems/gem_logic.h"
#include "items/logic/item_logic.h"
#include "meta/rankings/rank_logic.h"
#include "meta/seven_days/seven_day_activity_dialog.h"
#include "meta/seven_days/seven_day_activity_panel.h"
#include "meta/seven_days/seven_day_activity_utils.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_events.h"

namespace jade {
namespace {

using Utils = SevenDayActivityUtils;

constexpr size_t OPEN_DATE_DIGITS = 6;  // "yyMMdd" at the head of the server's opening time

// What the target reward's `opentype` measures.
enum TargetKind {
    KIND_MOUNT_LEVEL = 2,
    KIND_WING_ORDER = 3,
    KIND_PET_POWER = 6,
    KIND_EQUIP_POWER = 8,
    KIND_GEM_POWER = 10,
    KIND_HALLOWS_LEVEL = 11,
    KIND_HALO_PHASE = 12,
    KIND_YUAN_GOD_PHASE = 13,
};

// A system that has not built its attribute yet counts as power 0.
template <class Attribute>
int64_t powerOf(const Ref<Attribute>& attribute) {
    return attribute ? attribute->fightPower() : 0;
}

/// "a-b", or "a" for a = b.
std::pair<int64_t, int64_t> rangeOf(const std::string& text) {
    const std::vector<std::string> parts = split(text, '-');
    const int64_t first = tryParseNumber<int64_t>(parts.front()).value_or(0);
    // "4-10" gives {4, 10} and "5" gives {5, 5}. A number that cannot be read becomes 0, and with
    // more than two parts only the first is used, for both ends.
    const int64_t last = parts.size() == 2 ? tryParseNumber<int64_t>(parts[1]).value_or(0) : first;
    return {first, last};
}

}  // namespace

void SevenDayActivityLogic::init() {
    instance = this;
    openServerTime = 0;
    openServerDays = 0;
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &SevenDayActivityLogic::onPlayerLevChanged);
    evtMgr->listen(PlayerEvents::PLAYER_PROPERTY_CHANGE, this, &SevenDayActivityLogic::onFightpowerChanged);
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &SevenDayActivityLogic::onServerTime);
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &SevenDayActivityLogic::checkTurnTableOpen);
    // Before the level race, which reads the same messages after this.
    MsgString::route(MsgString::STRING_TYPE_SEVENDAY_ACT, {this, &SevenDayActivityLogic::onQueryInfo}, -1);
    MsgAction::route(MsgAction::ACTION_SEVENDAY_ACT, {this, &SevenDayActivityLogic::onSevendayAction});
    DialogUtils::RegisterPanel<SevenDayActivityPanel>(GameFunID::OPEN_SERVER_ACTIVITY_SEVENDAY_ACTIVITY);
    DialogUtils::Register<SevenDayActivityDialog>(GameFunID::SEVENDAY_ACTIVITY);
}

void SevenDayActivityLogic::initLogin() {
    MsgAction::QueryServerInfo();
}

void SevenDayActivityLogic::initReConnect() {
    MsgAction::QueryServerInfo();
}

void SevenDayActivityLogic::LoginOK() {
    dayStarts();
}

void SevenDayActivityLogic::MidNight() {
    MsgAction::QueryServerInfo();
    // The server's information comes back later; the new day counts from now.
    if (openServerTime != 0) getOpenServerDay();
    dayStarts();
}

// Run at login and at midnight. UpdateNotice comes last because it reads both flags set here; the
// queries' answers call it again through onQueryInfo.
void SevenDayActivityLogic::dayStarts() {
    toQueryAllInfo();
    checkHideMainIcon();
    hasOpenSevenDayUI = false;
    // True for days 0 to 7, so the icon reminds once a day until the dialog is opened. From day 8
    // only rewards or the scripts can light it.
    hasNewActivtiy = openServerDays < SEVEN_DAY + 1;
    UpdateNotice();
}

// Drops what belongs to the previous login, so that another hero does not see its ranks, masks or
// reminder.
void SevenDayActivityLogic::onRelogin() {
    awardStatusDict.clear();
    rankInfos.clear();
    needClearRankTypeList.clear();
    openServerDays = 0;
    openServerTime = 0;
    luaGetHaloPhase.reset();
    hasNewActivtiy = false;
    hasOpenSevenDayUI = false;
}

void SevenDayActivityLogic::onServerTime(int64_t openTime, int64_t /*mergeTime*/) {
    const std::string digits = toText(openTime);
    // Cleared first, so that a time too short or unreadable leaves 0, which stands for unknown.
    openServerTime = 0;
    if (digits.size() >= OPEN_DATE_DIGITS) {
        try {
            openServerTime =
                TimeUtils::MillSecondByTimeString(digits.substr(0, OPEN_DATE_DIGITS), TimeUtils::FORMAT_YYMMDD);
        } catch (const std::exception& error) {
            logWarning("The open-server time {} is no date: {}", openTime, error.what());
        }
    }
    getOpenServerDay();
}

// Differs from GetOpenServerDay by its first letter and by its guard: an unknown opening time
// gives day 0 here instead of a day counted from time 0.
void SevenDayActivityLogic::getOpenServerDay() {
    if (openServerTime == 0) {
        openServerDays = 0;
        return;
    }
    GetOpenServerDay();
}

int SevenDayActivityLogic::GetOpenServerDay() {
    const double elapsed = GameMain::timerMgr->serverTime() - openServerTime;
    // The fraction is cut off and 1 added: 90,000,000 ms after opening is 1.04 days, so day 2, and
    // the first 24 hours are day 1.
    openServerDays = static_cast<int>(static_cast<int64_t>(elapsed / static_cast<double>(DAY_TIME_MS))) + 1;
    return openServerDays;
}

// The pointer leads into awardStatusDict and must not be kept past onRelogin, which clears it.
const AwardStatusData* SevenDayActivityLogic::statusOf(int activityType) const {
    const auto found = awardStatusDict.find(activityType);
    return found == awardStatusDict.end() ? nullptr : &found->second;
}

const std::vector<RankInfo>& SevenDayActivityLogic::GetRankList(int actvitity) {
    // Indexing creates an empty list for a rank type not seen yet, so there is always something to
    // refer to; this is why the method is not const.
    return rankInfos[Utils::GetRankType(actvitity)];
}

int64_t SevenDayActivityLogic::GetYuanGodPhase() {
    return luaGetYuanGodPhase.ask<int64_t>(0);
}

int64_t SevenDayActivityLogic::GetHaloPhase() {
    return luaGetHaloPhase.ask<int64_t>(0);
}

int SevenDayActivityLogic::GetOpenStatus(int activityType) const {
    const RowList* rows = Utils::GetActivityInfos(activityType);
    if (!rows) return STATUS_NOT_OPEN;
    // Row 0 describes the race itself; its rewards start at row 1.
    const Ref<Row>& header = rows->front();
    if (MyJson::GetInt(header, "isshow") != 0 || MyJson::GetInt(header, "opentype") != 1) return STATUS_NOT_OPEN;
    const auto [start, end] = rangeOf(MyJson::GetString(header, "openvalue"));
    const int day = openServerDays;
    // The start is exclusive and the end inclusive: with "2-3" the race is not open on day 2, open
    // on day 3 and ended on day 4. The cached day is used, so a day of 0 opens nothing whose start
    // is 0 or more.
    if (day <= start) return STATUS_NOT_OPEN;
    return day <= end ? STATUS_OPEN : STATUS_ENDED;
}

// Ended races are included. The order is that of ACTIVITY_DAY_TYPE, and the dialog's setTabSelect
// relies on it when it takes the last entry.
std::vector<int> SevenDayActivityLogic::GetOpenedActivity() const {
    std::vector<int> opened;
    for (const int index : Utils::ACTIVITY_DAY_TYPE) {
        if (GetOpenStatus(index) != STATUS_NOT_OPEN) opened.push_back(index);
    }
    return opened;
}

// A system whose logic does not exist counts as 0. An unknown kind gives -1, which stays below any
// threshold of 0 or more, so such a target is never reached.
int64_t SevenDayActivityLogic::heroValueOf(int kind) {
    switch (kind) {
        case KIND_MOUNT_LEVEL: return RideLogic::instance ? RideLogic::instance->mountLevel() : 0;
        case KIND_WING_ORDER: return WingLogic::Instance ? WingLogic::Instance->currentOrder() : 0;
        case KIND_PET_POWER: return PetLogic::instance ? powerOf(PetLogic::instance->petProperty) : 0;
        case KIND_EQUIP_POWER: return ItemLogic::instance ? powerOf(ItemLogic::instance->equipAttribute) : 0;
        case KIND_GEM_POWER: return GemLogic::Instance ? powerOf(GemLogic::Instance->gemAttribute) : 0;
        case KIND_HALLOWS_LEVEL: return HallowsLogic::instance ? HallowsLogic::instance->currentLevel() : 0;
        case KIND_HALO_PHASE: return GetHaloPhase();
        case KIND_YUAN_GOD_PHASE: return GetYuanGodPhase();
        default: return -1;
    }
}

bool SevenDayActivityLogic::checkIsReach(int activityType, int index) {
    const AwardStatusData* status = statusOf(activityType);
    const RowList* rows = Utils::GetActivityInfos(activityType);
    // Without a server report nothing is reached, not even the target. The + 1 steps over the
    // race's header row, so index 4 needs at least six rows.
    if (!status || !rows || index < 0 || static_cast<size_t>(index) + 1 >= rows->size()) return false;
    const Ref<Row>& reward = (*rows)[static_cast<size_t>(index) + 1];
    const auto [first, last] = rangeOf(MyJson::GetString(reward, "openvalue"));
    // The target uses only the lower bound and does not wait for the race to end.
    if (index == SPECIAL_ITEM_INDEX) return heroValueOf(MyJson::GetInt(reward, "opentype")) >= first;
    // Rank rewards wait for the end, when places are final. With "4-10" a place of 7 is reached;
    // an unranked hero has place 0, which a range starting at 1 leaves out.
    return GetOpenStatus(activityType) == STATUS_ENDED && first <= status->myRank && status->myRank <= last;
}

bool SevenDayActivityLogic::checkHasGain(int activityType, int index) const {
    const AwardStatusData* status = statusOf(activityType);
    // A mask of 17 has bits 0 and 4 set, so the first rank reward and the target are claimed.
    return status && index >= 0 && index < REWARD_COUNT && (status->receivedMask & (1 << index)) != 0;
}

int SevenDayActivityLogic::GetGainStatus(int activityType, int index) {
    // Reach is tested first, so a claimed bit on a reward that does not count as reached still
    // reads as not reached.
    if (!checkIsReach(activityType, index)) return GAIN_NOT_REACHED;
    return checkHasGain(activityType, index) ? GAIN_CLAIMED : GAIN_CLAIMABLE;
}

int SevenDayActivityLogic::GetMyRank(int activityType) const {
    const AwardStatusData* status = statusOf(activityType);
    return status ? status->myRank : 0;
}

double SevenDayActivityLogic::GetActivityLeftTime(int activityType) const {
    if (GetOpenStatus(activityType) != STATUS_OPEN || openServerTime == 0) return 0;
    const double elapsed = GameMain::timerMgr->serverTime() - openServerTime;
    // In seconds. Race n is taken to end n + 1 days after opening: for race 2 at 216,000,000 ms,
    // 259,200,000 - 216,000,000 leaves 43,200 s.
    return (static_cast<double>(activityType + 1) * static_cast<double>(DAY_TIME_MS) - elapsed) / 1000;
}

// One claimable reward settles the result; GAIN_CLAIMED needs all five claimed.
int SevenDayActivityLogic::GetDayNoticeStatus(int activityType) {
    bool anyNotReached = false;
    for (int index = 0; index < REWARD_COUNT; ++index) {
        const int status = GetGainStatus(activityType, index);
        if (status == GAIN_CLAIMABLE) return GAIN_CLAIMABLE;
        anyNotReached |= status == GAIN_NOT_REACHED;
    }
    return anyNotReached ? GAIN_NOT_REACHED : GAIN_CLAIMED;
}

bool SevenDayActivityLogic::NeedNotice(int day) {
    if (day < 0 || day >= Utils::ACTIVITY_COUNT) return false;
    return GetDayNoticeStatus(Utils::ACTIVITY_DAY_TYPE[static_cast<size_t>(day)]) == GAIN_CLAIMABLE;
}

int SevenDayActivityLogic::GetAllNoticeStatus() {
    bool anyNotReached = false;
    for (const int index : Utils::ACTIVITY_DAY_TYPE) {
        // Races of later days are skipped. If that skips all of them, the result is GAIN_CLAIMED,
        // which asks for no reminder.
        if (Utils::GetDayByActivityType(index) > openServerDays) continue;
        const int status = GetDayNoticeStatus(index);
        if (status == GAIN_CLAIMABLE) return GAIN_CLAIMABLE;
        anyNotReached |= status == GAIN_NOT_REACHED;
    }
    return anyNotReached ? GAIN_NOT_REACHED : GAIN_CLAIMED;
}

void SevenDayActivityLogic::UpdateNotice() {
    const Ref<DistributeData> data = DistributeLogic::GetData(Value(GameFunID::SEVENDAY_ACTIVITY));
    const auto remind = [&](bool isShow) {
        // The icon's data may be missing; the reminder is then skipped, but the event below is
        // still sent.
        if (data) data->SetEffectRemind(GameFunID::SEVENDAY_ACTIVITY, isShow);
    };
    if (hasNewActivtiy) {
        if (hasOpenSevenDayUI) return;
        remind(true);
    } else {
        // The hook runs before luaIsNeetRedPoint is read below, since that flag is the scripts' to
        // set.
        luaNeetRedPoint();
        if (GetAllNoticeStatus() == GAIN_CLAIMABLE) {
            remind(true);
        } else {
            remind(false);
            if (luaIsNeetRedPoint) remind(true);
        }
    }
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::SEVENDAY_ACTIVITY);
}

// Acts on the first opening after each dayStarts. The new-day flag must fall before UpdateNotice,
// which would otherwise keep the reminder on regardless of rewards.
void SevenDayActivityLogic::TryRemoveMainIconRemind() {
    if (hasOpenSevenDayUI) return;
    hasNewActivtiy = false;
    hasOpenSevenDayUI = true;
    UpdateNotice();
}

void SevenDayActivityLogic::refreshToggleNotice() {
    if (const Ref<SevenDayActivityDialog> dialog = SevenDayActivityDialog::opened())
        dialog->UpdateSevenDayActivityNotice();
}

void SevenDayActivityLogic::checkHideMainIcon() {
    if (openServerDays < MAIN_ICON_END_SHOW_DAY) return;
    const Ref<DistributeData> data = DistributeLogic::GetData(Value(GameFunID::SEVENDAY_ACTIVITY));
    // An icon already disabled is left alone, so the change is announced only once.
    if (!data || !data->isEnable) return;
    data->SetEffectRemind(GameFunID::SEVENDAY_ACTIVITY, false);
    data->isEnable = false;
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
}

// Catches the icon being switched on again after its last day, when checkHideMainIcon has already
// run. It is disabled before the event goes out, so listeners see the final state.
void SevenDayActivityLogic::checkTurnTableOpen(int funID) {
    if (funID != GameFunID::SEVENDAY_ACTIVITY || openServerDays < MAIN_ICON_END_SHOW_DAY) return;
    const Ref<DistributeData> data = DistributeLogic::GetData(Value(funID));
    if (!data || !data->isEnable) return;
    data->isEnable = false;
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
}

}  // namespace jade
