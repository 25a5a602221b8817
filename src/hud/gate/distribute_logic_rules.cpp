/*
 * Decides which functions are open or only visible by testing each row's thresholds against the
 * hero's progress. initLogin files the rows under their opening rule and settles what is known by
 * then; a delayed check after LoginOK runs the remaining rules without announcements. Once the
 * login is complete, events run a single rule again and announce what it opens. testOf turns a
 * rule into a test, evaluate applies it to that rule's rows through AddFunID, and reevaluate adds
 * the redraw and the goal check when something changed.
 */
#include <algorithm>
#include <cmath>

#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/web_param.h"
#include "hud/gate/distribute_logic.h"
#include "net/messages/action_info.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// Gives the other features time to learn their state, after a login and after midnight.
constexpr int CHECK_DELAY = 1000;
constexpr int64_t FIRST_CHARGE_REWARD_TAKEN = 2;
constexpr int OPEN_AND_VISIBLE = DistributeLogic::OPEN | DistributeLogic::VISIBLE;

// The measure is copied when the test is made, so a test kept across a level-up would still answer
// for the old level. Make a new one for each evaluation.
auto reaches(int64_t measure) {
    return [measure](int64_t threshold) { return measure >= threshold; };
}

/// 0 when the row's rule has nothing to say yet.
int stateBy(const Ref<Row>& row, const std::function<bool(int64_t)>& reached) {
    // The opening threshold comes first, and reaching it grants both bits. With level 50 and
    // viewlevel 40, a hero of 45 gets VISIBLE and one of 50 gets both, even if viewlevel were
    // higher.
    if (reached(MyJson::GetLong(row, "level"))) return OPEN_AND_VISIBLE;
    return reached(MyJson::GetLong(row, "viewlevel")) ? DistributeLogic::VISIBLE : 0;
}

/// Open from the first moment, whatever the hero has reached.
bool isAlwaysOpen(const Ref<Row>& row) {
    return MyJson::GetLong(row, "level") == 0 || DistributeUtils::isOpenOnServer(row, WebParam::serverInfo.serverID);
}

bool standsBefore(const Ref<Row>& a, const Ref<Row>& b) {
    const auto first = DistributeUtils::iconPlace(a);
    const auto second = DistributeUtils::iconPlace(b);
    // Rows without a place go last, and two such rows count as equal, which the sort needs for a
    // consistent order.
    if (!first || !second) return first && !second;
    return std::pair(first->row, first->column) < std::pair(second->row, second->column);
}

/// The day of the opening is day 1.
int64_t daysSince(int64_t openServerTime) {
    const double opening = TimeUtils::MillSecondByTimeString(toText(openServerTime), TimeUtils::FORMAT_YYMMDDHHmm);
    // Rounding up makes a started day count in full: 6 hours after the opening are 0.25 and give
    // 1, 30 hours are 1.25 and give 2.
    return static_cast<int64_t>(std::ceil((GameMain::timerMgr->serverTime() - opening) / MS_PER_DAY));
}

}  // namespace

void DistributeLogic::init() {
    instance = this;
    const auto follow = [this](auto event, int openType, int exceptID = 0) {
        evtMgr->listen(event, this, [this, openType, exceptID] {
            // Changes before the login is complete can be ignored, because addRow evaluates the
            // level rule and delayCheckLoginOK the other two.
            if (GameMain::isLoginOK) reevaluate(openType, testOf(openType), exceptID);
        });
    };
    // A level-up does not open SHOP_RECHARGE; onFirstCharge does, and checks the level itself.
    follow(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, OPENTYPE_LEVEL, GameFunID::SHOP_RECHARGE);
    follow(PlayerEvents::PLAYER_QUVARDENBANG_LEVEL_CHANGE, OPENTYPE_QUVARDENBANG_LEVEL);
    follow(CommonEvent::LOGIN_AWARD_CHANGE, OPENTYPE_LOGIN_BONUS);
    evtMgr->listen(PlayerEvents::PLAYER_FRISTCHARGE, this, &DistributeLogic::onFirstCharge);
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &DistributeLogic::onServerInfo);
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG_SHOW, this, &DistributeLogic::checkWaittingList);
    registerPreviews();
}

void DistributeLogic::initLogin() {
    for (const Ref<Row>& row : DistributeUtils::ReadDistributeDatas()) addRow(row);
    std::ranges::stable_sort(goalList, {}, [](const Ref<Row>& row) { return MyJson::GetInt(row, "goalindex"); });
    std::ranges::stable_sort(mainToolDatas, standsBefore);
    std::ranges::stable_sort(mainActivityDatas, standsBefore);
}

void DistributeLogic::addRow(const Ref<Row>& row) {
    const int funID = MyJson::GetInt(row, "id");
    const int field = MyJson::GetInt(row, "field");
    const int openType = MyJson::GetInt(row, "opentype");
    // The record must exist before AddFunID is called below, which looks it up to enable the icon.
    // A repeated id keeps its first record and is not listed as a second icon.
    if (DistributeUtils::ownsIcon(row) && distributeDatas.emplace(funID, make<DistributeData>(row)).second) {
        if (field == DISTRIBUTE_FUNCTION_FIELD_MAINTOOL) mainToolDatas.push_back(row);
        if (field == DISTRIBUTE_FUNCTION_FIELD_ACTIVITY) mainActivityDatas.push_back(row);
    }
    typeDatas[openType].push_back(row);
    const int goal = MyJson::GetInt(row, "goal");
    if (goal == GOALTYPE_NORMAL || goal == GOALTYPE_SPECIAL) goalList.push_back(row);

    // Only the hero's record has arrived so far; the other rules follow after LoginOK.
    const bool isKnown = openType == OPENTYPE_LEVEL || openType == OPENTYPE_VIP;
    const int state = isAlwaysOpen(row) ? OPEN_AND_VISIBLE : isKnown ? stateBy(row, testOf(openType)) : 0;
    // Functions that are open at login are recorded silently; announcing them would greet the hero
    // with everything opened long ago.
    if (state != 0) AddFunID(field, funID, state, false);
}

DistributeLogic::Test DistributeLogic::testOf(int openType) const {
    switch (openType) {
        case OPENTYPE_LEVEL: return reaches(GameMain::playerInfo->level());
        case OPENTYPE_VIP: return reaches(GameMain::playerInfo->vipLevel());
        case OPENTYPE_QUVARDENBANG_LEVEL: return reaches(progress.quvardenbangLevel());
        case OPENTYPE_TASK: return [](int64_t taskID) { return progress.isTaskFinished(taskID); };
        case OPENTYPE_LOGIN_BONUS:
            return [](int64_t day) { return progress.isLoginAwardReceived(static_cast<int>(day)); };
        case OPENTYPE_OPENSERVERTIME:
            // Until the server has told its opening time, the rule falls through to the test that
            // nothing passes.
            if (openServerTime != 0) return reaches(daysSince(openServerTime));
            [[fallthrough]];
        default: return [](int64_t) { return false; };
    }
}

/// Whether any state changed.
bool DistributeLogic::evaluate(int openType, const Test& reached, bool isNeedOpen, int exceptID) {
    bool changed = false;
    // Works on a copy, since AddFunID can dispatch events and open panels, and the loop must
    // survive whatever these do to the table.
    const RowList rows = typeDatas[openType];
    for (const Ref<Row>& row : rows) {
        const int funID = MyJson::GetInt(row, "id");
        // A rule that only reaches "viewlevel" must not close what the server list has opened.
        if (funID == exceptID || isAlwaysOpen(row)) continue;
        const int state = stateBy(row, reached);
        // The call stands on the right of |=, so it runs for each row with a state; a
        // short-circuiting || would stop recording after the first change.
        if (state != 0) changed |= AddFunID(MyJson::GetUInt(row, "field"), funID, state, isNeedOpen);
    }
    return changed;
}

void DistributeLogic::reevaluate(int openType, const Test& reached, int exceptID) {
    // Without a change there is neither a redraw nor a goal check, so frequent events stay cheap.
    if (!evaluate(openType, reached, true, exceptID)) return;
    NotifyChangeOpen();
    checkGoal();
}

void DistributeLogic::initLevel(bool isNeedOpen) {
    evaluate(OPENTYPE_LEVEL, testOf(OPENTYPE_LEVEL), isNeedOpen);
}

void DistributeLogic::LoginOK() {
    isDelayCheckLoginOK_ = false;
    loginTimer_.setTimeout({this, &DistributeLogic::delayCheckLoginOK}, CHECK_DELAY);
}

void DistributeLogic::delayCheckLoginOK() {
    // The server's information may have arrived before there were rows to evaluate, so its rule runs here too.
    for (const int openType :
         {OPENTYPE_VIP, OPENTYPE_QUVARDENBANG_LEVEL, OPENTYPE_TASK, OPENTYPE_LOGIN_BONUS, OPENTYPE_OPENSERVERTIME}) {
        // The level rule is absent because addRow has evaluated it already.
        evaluate(openType, testOf(openType), false);
    }
    NotifyChangeOpen();
    checkGoal();
    // Set before the event goes out, so that a listener asking IsDelayCheckLoginOK gets true.
    isDelayCheckLoginOK_ = true;
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, true);
}

void DistributeLogic::MidNight() {
    midnightTimer_.setTimeout({this, &DistributeLogic::delayCheckMidnight}, CHECK_DELAY);
}

void DistributeLogic::delayCheckMidnight() {
    // Of the rules here, this is the one whose measure grows with the date alone. What it opens is
    // announced, as the hero is in the game.
    if (evaluate(OPENTYPE_OPENSERVERTIME, testOf(OPENTYPE_OPENSERVERTIME), true)) NotifyChangeOpen();
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_DELAY_CHECK_MIDNIGHT_COMPLETED);
}

void DistributeLogic::onServerInfo(int64_t openTime, int64_t) {
    // Stored first, because testOf reads it and refuses everything while it is 0.
    openServerTime = openTime;
    evaluate(OPENTYPE_OPENSERVERTIME, testOf(OPENTYPE_OPENSERVERTIME), false);
}

void DistributeLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) {
    // Status changes of other roles arrive here as well and must not touch the hero's gate.
    if (!GameMain::isLoginOK || roleID != GameMain::heroId()) return;
    if (std::ranges::count(changedIDs, StatusCellInfo::STATUS_VIP) != 0) reevaluate(OPENTYPE_VIP, testOf(OPENTYPE_VIP));
}

void DistributeLogic::onTaskComplete(int64_t taskID) {
    // Only thresholds naming this very task pass, so the result does not depend on whether
    // progress already counts it as finished. With viewlevel 100 and level 200, task 100 makes the
    // function visible and task 200 opens it.
    if (GameMain::isLoginOK) reevaluate(OPENTYPE_TASK, [taskID](int64_t wanted) { return wanted == taskID; });
}

void DistributeLogic::onFirstCharge(const ActionInfo& action) {
    if (!GameMain::isLoginOK || action.param2 != FIRST_CHARGE_REWARD_TAKEN) return;
    const Ref<Row> row = DistributeUtils::GetDistributeData(GameFunID::SHOP_RECHARGE);
    if (!row || GameMain::playerInfo->level() < MyJson::GetLong(row, "level")) return;
    // False when the function is open already, so a repeated message causes no second announcement
    // or redraw.
    if (!AddFunID(MyJson::GetUInt(row, "field"), GameFunID::SHOP_RECHARGE, OPEN_AND_VISIBLE, true)) return;
    NotifyChangeOpen();
    checkGoal();
}

}  // namespace jade
