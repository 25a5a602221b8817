/*
 * Keeps the client's copy of the seven-day targets and works out from it which activities are
 * open, what can be claimed and whether the module icon shows its reminder. Server messages routed
 * in init fill the target records, points, box mask and recorded fight powers, and the notice
 * methods combine these with the open-server day, which stays 0 until an opening time arrives.
 * Changes of the hero's fight power are checked after a delay, and reached targets are reported to
 * the server. Login attaches the hero listener and queries everything, midnight recounts the day
 * and queries again, and relogin drops the old records.
 */
#include "meta/seven_days/seven_target_logic.h"

#include <exception>
#include <string>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/seven_days/seven_target_const.h"
#include "meta/seven_days/seven_target_dialog.h"
#include "meta/seven_days/seven_target_utils.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

constexpr size_t OPEN_DATE_DIGITS = 6;  // "yyMMdd" at the head of the server's opening time
// The only "opentype" GetOpenStatus accepts; an activity with another one stays OPEN_NOT_YET
// whatever the day.
constexpr int OPENTYPE_BY_SERVER_DAY = 5;
/// An activity without a time limit never ends within the event.
constexpr int UNLIMITED_END_DAY = 36500;
// Shared by both timers, which use it differently: the fight-power check waits this long after the
// first change, the icon check after the last reply.
constexpr int CHECK_DELAY_MS = 1000;
/// Kinds of target: a value the server measures, and a rise of the hero's fight power.
constexpr int KIND_MEASURED = 0, KIND_FIGHT_POWER = 1;
/// The day status passes over the unreached targets of an ended activity whose id is a multiple of this.
constexpr int PASSED_OVER_ACTIVITY_STEP = 3;
// First parameter of an ACTION_SEVENTARGET message, which tells a claim result from a points
// reply; other values are ignored.
constexpr int SUB_GAIN = 2, SUB_POINTS = 3;

std::string field(const Ref<Row>& row, std::string_view key) {
    return MyJson::GetString(row, key);
}

// Text that is no number counts as 0, so an unreadable "openvalue" means open from day 1.
int64_t numberOf(const std::string& text) {
    return tryParseNumber<int64_t>(text).value_or(0);
}

}  // namespace

void SevenTargetLogic::init() {
    instance = this;
    openServerTime = 0;
    openServerDays = 0;
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &SevenTargetLogic::onServerTime);
    // One action carries two kinds of reply. For a claim, param2 to param4 are activity, target
    // number from 1 and new status; for points, param2 and param3 are the points and the mask of
    // boxes taken.
    MsgAction::route(MsgAction::ACTION_SEVENTARGET,
                     {this, [this](const ActionInfo& info) {
                          if (info.param1 == SUB_GAIN)
                              onGain(static_cast<int32_t>(info.param2), static_cast<int32_t>(info.param3),
                                     static_cast<int32_t>(info.param4));
                          else if (info.param1 == SUB_POINTS)
                              onQueryPointInfo(static_cast<int32_t>(info.param2), static_cast<int32_t>(info.param3));
                      }});
    MsgString::route(MsgString::STRING_SEVENTARGET, {this, &SevenTargetLogic::onQueryInfo});
    MsgString::route(MsgString::STRING_SEVENTARGET_FIGHTPOWER, {this, &SevenTargetLogic::onQueryFigthpower});
}

void SevenTargetLogic::initLogin() {
    SevenTargetUtils::InitActivityInfos();
    SevenTargetUtils::InitActivityIdDict();
}

void SevenTargetLogic::LoginOK() {
    DialogUtils::Register<SevenTargetDialog>(GameFunID::SEVEN_TARGET);
    listenHero(true);
    toQueryAllInfo();
    toQueryPointInfo();
    toQueryFigthpower();
}

void SevenTargetLogic::MidNight() {
    // The day turns over here, long before the server's information comes again.
    calculateOpenServerDay();
    toQueryAllInfo();
    toQueryPointInfo();
    toQueryFigthpower();
}

// The day goes back to 0 along with the records, so until onServerTime runs again each day from 1
// up counts as future and gives NOTICE_NONE. With oldFightPower at 0 the first check after login
// is not skipped as unchanged, unless the power itself is 0.
void SevenTargetLogic::onRelogin() {
    taskItemInfoDict.clear();
    everyDayBaseFightPower.clear();
    boxAwardStates = {};
    openServerDays = 0;
    openServerTime = 0;
    oldFightPower = 0;
    progressValue = 0;
    awardItemGainedMask = 0;
    updateTimer.clear();
    delayCheckMainIconNoticeTimer.clear();
    listenHero(false);
}

void SevenTargetLogic::listenHero(bool listen) {
    // The flag keeps repeated calls from attaching the listener twice, and it changes only when a
    // player exists to attach to or detach from.
    if (listen == listeningHero_ || !GameMain::playerInfo) return;
    const BaseAttribute::Listener listener{this, &SevenTargetLogic::onFightPowerChange};
    if (listen)
        GameMain::playerInfo->AddListener(AttribEvent::ATTRIB_CHANGED, listener);
    else
        GameMain::playerInfo->RemoveListener(AttribEvent::ATTRIB_CHANGED, listener);
    listeningHero_ = listen;
}

// Open-server day

double SevenTargetLogic::OpeningMidnight(int64_t openTime) {
    const std::string digits = toText(openTime);
    // The sign needs its own test: a negative number such as -12345 also has six characters and
    // would pass the length check.
    if (openTime <= 0 || digits.size() < OPEN_DATE_DIGITS) {
        logWarning("The open-server time {} holds no date", openTime);
        return 0;
    }
    // Six digits can still be no real date; an exception from the parser becomes the same 0 as any
    // other unusable value.
    try {
        return TimeUtils::MillSecondByTimeString(digits.substr(0, OPEN_DATE_DIGITS), TimeUtils::FORMAT_YYMMDD);
    } catch (const std::exception& error) {
        logWarning("The open-server time {} is no date: {}", openTime, error.what());
        return 0;
    }
}

void SevenTargetLogic::onServerTime(int64_t openTime, int64_t /*mergeTime*/) {
    // A value without a date leaves the known day alone.
    const double midnight = OpeningMidnight(openTime);
    if (midnight == 0) return;
    openServerTime = midnight;
    calculateOpenServerDay();
}

// Days count from 1 at the opening date's midnight: 90,000,000 ms after it, the division by
// 86,400,000 gives 1 and the day is 2. The midnight is kept, so the day can be recounted at any
// time without a new server message.
void SevenTargetLogic::calculateOpenServerDay() {
    if (openServerTime == 0) {
        openServerDays = 0;
        return;
    }
    const double elapsed = GameMain::timerMgr->serverTime() - openServerTime;
    openServerDays = static_cast<int>(static_cast<int64_t>(elapsed) / DAY_TIME_MS) + 1;
}

// Queries

int SevenTargetLogic::GetOpenStatus(int activityType) const {
    // Row 0 describes the activity itself and the rows after it its targets. With "openvalue" 2
    // and a time limit, end is 3: day 2 is still OPEN_NOT_YET, day 3 is OPEN_NOW and day 4 is
    // OPEN_ENDED. Without a limit it stays open from day 3 up to UNLIMITED_END_DAY.
    const RowList& rows = SevenTargetUtils::GetActivityInfos(activityType);
    if (rows.empty() || MyJson::GetLong(rows.front(), "opentype") != OPENTYPE_BY_SERVER_DAY) return OPEN_NOT_YET;
    const auto open = static_cast<int>(numberOf(field(rows.front(), "openvalue")));
    const int end = MyJson::GetLong(rows.front(), "timelimit") != 0 ? open + 1 : UNLIMITED_END_DAY;
    if (openServerDays <= open) return OPEN_NOT_YET;
    return openServerDays <= end ? OPEN_NOW : OPEN_ENDED;
}

bool SevenTargetLogic::IsUnlimitTime(int activityType) const {
    const RowList& rows = SevenTargetUtils::GetActivityInfos(activityType);
    return rows.empty() || MyJson::GetLong(rows.front(), "timelimit") == 0;
}

double SevenTargetLogic::GetActivityLeftTime(int activityType) const {
    if (GetOpenStatus(activityType) != OPEN_NOW || openServerTime == 0) return 0;
    const int day = SevenTargetUtils::GetDayByActivityType(activityType);
    const double elapsed = GameMain::timerMgr->serverTime() - openServerTime;
    // The activity closes when its day ends, counted from the opening midnight. For day 3 that is
    // 259,200,000 ms; with 216,000,000 ms elapsed, 43,200 seconds are left.
    return (static_cast<double>(day * DAY_TIME_MS) - elapsed) / 1000;
}

// Asking creates the record, so code that must not change the dictionary uses findInfo. A later
// resize of the same vector makes the returned reference invalid. A negative index skips the
// resize and makes at() throw.
SevenTargetLogic::TaskItemInfo& SevenTargetLogic::TryGetInfo(int activityType, int index) {
    std::vector<TaskItemInfo>& infos = taskItemInfoDict[activityType];
    if (index >= 0 && static_cast<size_t>(index) >= infos.size()) infos.resize(static_cast<size_t>(index) + 1);
    return infos.at(static_cast<size_t>(index));
}

// Returns null for an activity or target the server has not named, which the callers read as
// unreached with value 0. The pointer holds only until the activity's vector is resized.
const SevenTargetLogic::TaskItemInfo* SevenTargetLogic::findInfo(int activityType, int index) const {
    const auto found = taskItemInfoDict.find(activityType);
    if (found == taskItemInfoDict.end() || index < 0 || static_cast<size_t>(index) >= found->second.size())
        return nullptr;
    return &found->second[static_cast<size_t>(index)];
}

int SevenTargetLogic::GetTaskItemStatus(int activityType, int index) {
    // Turns the stored 0, 1, 2 into the panels' 1, 2, 3. Code that reads info->status directly
    // must compare with the stored numbers, not with the STATUS constants.
    return TryGetInfo(activityType, index).status + 1;
}

// Also true for a target already received; CheckHasAward tells the two apart.
bool SevenTargetLogic::CheckIsReach(int activityType, int index) const {
    const TaskItemInfo* info = findInfo(activityType, index);
    return info && info->status != 0;
}

bool SevenTargetLogic::CheckHasAward(int activityType, int index) const {
    const TaskItemInfo* info = findInfo(activityType, index);
    return info && info->status == 2;
}

int SevenTargetLogic::GetAwardStatus(int index) const {
    if (index < 0 || index >= SevenTargetConst::BOX_COUNT) return STATUS_UNREACHED;
    if (progressValue < SevenTargetConst::PROGRESS_GRADE[static_cast<size_t>(index)]) return STATUS_UNREACHED;
    // Bit `index` of the mask marks a box as taken: a mask of 5 means boxes 0 and 2 are gone.
    // Points are tested first, so a box short of points is unreached whatever its bit says.
    return (awardItemGainedMask & (1 << index)) != 0 ? STATUS_RECEIVED : STATUS_RECEIVABLE;
}

// One receivable target decides the result at once; otherwise a single unreached one rules out
// NOTICE_COMPLETE. An activity without targets therefore counts as complete once its day has come.
int SevenTargetLogic::GetTaskNoticeStatus(int activityType) const {
    if (SevenTargetUtils::GetDayByActivityType(activityType) > openServerDays) return NOTICE_NONE;
    bool incomplete = false;
    const int targets = SevenTargetUtils::GetTargetItemCount(activityType);
    for (int i = 0; i < targets; ++i) {
        const TaskItemInfo* info = findInfo(activityType, i);
        const int status = info ? info->status : 0;
        if (status == 1) return NOTICE_RECEIVE;
        if (status == 0) incomplete = true;
    }
    return incomplete ? NOTICE_NONE : NOTICE_COMPLETE;
}

int SevenTargetLogic::GetDayNoticeStatus(int day) const {
    if (day > openServerDays) return NOTICE_NONE;
    bool incomplete = false;
    for (const int activity : SevenTargetUtils::GetActivityTypes(day)) {
        // Unreached targets of such an ended activity no longer hold the day back from
        // NOTICE_COMPLETE. A target with status 1 still gives NOTICE_RECEIVE, ended or not.
        const bool passedOver = activity % PASSED_OVER_ACTIVITY_STEP == 0 && GetOpenStatus(activity) == OPEN_ENDED;
        const int targets = SevenTargetUtils::GetTargetItemCount(activity);
        for (int i = 0; i < targets; ++i) {
            const TaskItemInfo* info = findInfo(activity, i);
            const int status = info ? info->status : 0;
            if (status == 1) return NOTICE_RECEIVE;
            if (status == 0 && !passedOver) incomplete = true;
        }
    }
    return incomplete ? NOTICE_NONE : NOTICE_COMPLETE;
}

int SevenTargetLogic::GetAllNoticeStatus() const {
    for (int box = 0; box < SevenTargetConst::BOX_COUNT; ++box) {
        if (GetAwardStatus(box) == STATUS_RECEIVABLE) return 1;
    }
    for (int day = 1; day <= SevenTargetUtils::DAY_COUNT; ++day) {
        if (GetDayNoticeStatus(day) == NOTICE_RECEIVE) return 1;
    }
    return 0;
}

// Picks the earliest day with something to receive, or the last day when there is none, so the
// result is always a day that exists.
int SevenTargetLogic::GetCanAwardDay() const {
    for (int day = 1; day <= SevenTargetUtils::DAY_COUNT; ++day) {
        if (GetDayNoticeStatus(day) == NOTICE_RECEIVE) return day;
    }
    return SevenTargetUtils::DAY_COUNT;
}

// Tasks count from 1, and the first one is the answer when none has anything to receive.
int SevenTargetLogic::GetCanAwardTask(int day) const {
    for (int task = 1; task <= SevenTargetUtils::GetTaskCount(day); ++task) {
        if (GetTaskNoticeStatus(SevenTargetUtils::GetActivityType(day, task)) == NOTICE_RECEIVE) return task;
    }
    return 1;
}

const std::vector<int>& SevenTargetLogic::GetNeedRefreshActivitys() const {
    return SevenTargetUtils::ACTIVITY_ID_LIST();
}

// The value a target is judged by: the reported progress for a measured target, the live or
// recorded fight power for the other kind. A kind that is neither gives 0.
int64_t SevenTargetLogic::getCurFightpower(int activityType, int index, int actType) const {
    const TaskItemInfo* info = findInfo(activityType, index);
    if (actType == KIND_MEASURED) return info ? info->referenceValue : 0;
    if (actType != KIND_FIGHT_POWER) return 0;
    if (!IsUnlimitTime(activityType) && GetOpenStatus(activityType) == OPEN_ENDED) {
        // The day is over: what counts is the fight power the server recorded for it.
        const auto recorded = everyDayBaseFightPower.find(SevenTargetUtils::GetDayByActivityType(activityType));
        return recorded == everyDayBaseFightPower.end() ? 0 : recorded->second;
    }
    return GameMain::playerInfo ? GameMain::playerInfo->fightPower() : 0;
}

// The counterpart of getCurFightpower: for a fight-power target it is the power the rise is
// counted from, as the server reported it, and 0 while no record exists.
int64_t SevenTargetLogic::getBaseFightpower(int activityType, int index, int actType, int64_t openValue) const {
    if (actType == KIND_MEASURED) return openValue;
    if (actType != KIND_FIGHT_POWER) return 0;
    const TaskItemInfo* info = findInfo(activityType, index);
    return info ? info->referenceValue : 0;
}

int64_t SevenTargetLogic::GetDifferentFightpower(int activityType, int index) const {
    const RowList& rows = SevenTargetUtils::GetActivityInfos(activityType);
    // Target `index` sits in row index + 1, so index 1 needs at least three rows.
    if (index < 0 || rows.size() < static_cast<size_t>(index) + 2) return 0;
    const Ref<Row>& row = rows[static_cast<size_t>(index) + 1];
    const auto kind = static_cast<int>(MyJson::GetLong(row, "activitytype"));
    if (kind == KIND_MEASURED) return getCurFightpower(activityType, index, kind);
    if (kind != KIND_FIGHT_POWER) return 0;
    return getCurFightpower(activityType, index, kind) -
           getBaseFightpower(activityType, index, kind, MyJson::GetLong(row, "openvalue"));
}

// Fight-power targets

void SevenTargetLogic::onFightPowerChange() {
    // Changes that come while a check is waiting are dropped without loss, because onUpdateTimer
    // reads the power when it fires. A burst of changes thus leads to one check.
    if (updateTimer.pending()) return;
    updateTimer.setTimeout({this, [this](TimerTask&) { onUpdateTimer(); }}, CHECK_DELAY_MS);
}

void SevenTargetLogic::onUpdateTimer() {
    if (!GameMain::playerInfo) return;
    const int64_t power = GameMain::playerInfo->fightPower();
    if (power == oldFightPower) return;
    oldFightPower = power;
    RefreshAllTargetItemFightpower();
}

// Tells the server about newly reached targets and returns whether one already waits to be
// received. Activities of days still to come are left alone.
bool SevenTargetLogic::RefreshTargetItemFightpowerAt(int activityType) {
    if (SevenTargetUtils::GetDayByActivityType(activityType) > openServerDays) return false;
    const RowList& rows = SevenTargetUtils::GetActivityInfos(activityType);
    const int targets = SevenTargetUtils::GetTargetItemCount(activityType);
    bool receivable = false;
    for (int i = 0; i < targets && static_cast<size_t>(i) + 1 < rows.size(); ++i) {
        const TaskItemInfo* info = findInfo(activityType, i);
        const int status = info ? info->status : 0;
        if (status == 1) receivable = true;
        // Reached and received targets have nothing left to report.
        if (status == 1 || status == 2) continue;
        const Ref<Row>& row = rows[static_cast<size_t>(i) + 1];
        const auto kind = static_cast<int>(MyJson::GetLong(row, "activitytype"));
        const int64_t target = MyJson::GetLong(row, "openvalue");
        const int64_t rise = getCurFightpower(activityType, i, kind) - getBaseFightpower(activityType, i, kind, target);
        // Strictly more than the target is needed: with a base of 10,000 and a target of 500, a
        // power of 10,500 reports nothing and 10,501 does. The server counts targets from 1, hence
        // i + 1. The stored status is not touched here, so the report is repeated at the next
        // refresh until a server message changes it.
        if ((kind == KIND_MEASURED || kind == KIND_FIGHT_POWER) && rise > target) toChangeStatus(activityType, i + 1);
    }
    return receivable;
}

void SevenTargetLogic::RefreshAllTargetItemFightpower() {
    for (const int activity : GetNeedRefreshActivitys()) RefreshTargetItemFightpowerAt(activity);
    // The same rule as after a reply, so that a claimable box keeps its reminder.
    setIconReminder(GetAllNoticeStatus() == 1);
}

// Module icon

void SevenTargetLogic::delayCheckMainIconNotice() {
    // Each call restarts the wait, so the run of replies after login, one per activity, ends in a
    // single check instead of one for each reply.
    delayCheckMainIconNoticeTimer.clear();
    delayCheckMainIconNoticeTimer.setTimeout({this, [this](TimerTask&) { checkMainIconNotice(); }}, CHECK_DELAY_MS);
}

void SevenTargetLogic::checkMainIconNotice() {
    setIconReminder(GetAllNoticeStatus() == 1);
}

void SevenTargetLogic::setIconReminder(bool show) {
    const Ref<DistributeData> data = DistributeLogic::GetData(GameFunID::SEVEN_TARGET);
    // Without a change nothing is dispatched, so this can be called after every refresh without
    // making listeners redraw.
    if (!data || data->IsShowEffect() == show) return;
    data->SetEffectRemind(GameFunID::SEVEN_TARGET, show);
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::SEVEN_TARGET);
}

}  // namespace jade
