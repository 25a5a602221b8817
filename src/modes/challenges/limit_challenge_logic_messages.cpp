/*
 * Sends the limit challenge's requests through MsgLimitChallenge and applies the replies. Level
 * requests join a level and a zero-based mode into one level id; replies store counts and levels
 * in the logic's fields, then redraw the panel if it is open. A win is kept in _challengeWin,
 * which feeds the success popup and later tells its go-on button which level comes next. The mode
 * query and its reply count modes from one, while the arrays and the panel count them from zero.
 */
#include "modes/challenges/limit_challenge_logic.h"

#include <algorithm>
#include <unordered_map>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/common_fail_tip.h"
#include "items/logic/item_logic.h"
#include "modes/challenges/detail/limit_challenge_modes.h"
#include "modes/challenges/limit_challenge_const.h"
#include "modes/challenges/limit_challenge_panel.h"
#include "modes/challenges/limit_challenge_popups.h"
#include "modes/challenges/limit_challenge_trace.h"
#include "modes/challenges/msg_limit_challenge.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/god_travel/god_travel_const.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

using namespace limit_challenge;

namespace {

using namespace LimitChallengeConst;
using namespace LimitChallengeStrings;

constexpr int FAIL = 0, WIN = 1;

// The mode found from the id picks the name format, so an id that belongs to no valid mode gives
// an empty name instead of indexing outside the format table.
std::string levelName(int levelId) {
    const int mode = LimitChallengeLogic::GetModeByLevelId(levelId);
    if (!validMode(mode)) return {};
    return formatText(LEVEL_TYPE_NAME_FORMAT[at(mode)], LimitChallengeLogic::GetLevelByLevelId(levelId));
}

Ref<LimitChallengePanel> openedPanel() {
    return UIMgr::GetOpenedUI<LimitChallengePanel>(GameFunID::DUPLICATE_SELF_LIMITCHALLENGE);
}

}  // namespace

// Requests

void LimitChallengeLogic::queryLimitChallenge(int type, int level, int mode) {
    MsgLimitChallenge::queryLimitChallenge(type, ConvertToLevelId(level, mode), 0);
}

// Two requests go out for one level, as the pass and kill figures are asked for separately.
void LimitChallengeLogic::QueryLevelInfo(int level, int mode) {
    queryLimitChallenge(MsgLimitChallenge::QUERY_PASS, level, mode);
    queryLimitChallenge(MsgLimitChallenge::QUERY_KILL, level, mode);
}

void LimitChallengeLogic::QueryModeInfo(int mode) {
    // For this query the second argument is the mode counted from one, not a level id, so it
    // bypasses the member overload that would convert it.
    MsgLimitChallenge::queryLimitChallenge(MsgLimitChallenge::QUERY_SELF, mode + 1, 0);
}

void LimitChallengeLogic::QueryAllModeInfo() {
    for (int mode = 0; mode < MODE_COUNT; ++mode) QueryModeInfo(mode);
}

// The checks run before anything is closed or sent, so a refusal leaves the challenge hall dialog
// open. Without a map logic both map checks are skipped, and without an item logic the package
// check is.
void LimitChallengeLogic::RequestEnterChallenge(int level, int mode) {
    const Ref<MapLogic> map = MapLogic::instance;
    if (map && map->pMapID() == QUVARDEN_MAP) {
        return MessageLogic::ShowErrorMessage(std::string(DuplicateStrings::DUPLICATE_ENTER_ERRORS[9]));
    }
    if (ItemLogic::instance && !ItemLogic::instance->CheckPackageCount(FREE_SLOTS, true, 1)) return;
    if (map && !map->IsCanFly(false, {}, -1)) return MessageLogic::ShowErrorMessage(std::string(CANNOT_FLY));
    DialogUtils::CloseDialog(GameFunID::CHALLENGE_HALL_DIALOG, true);
    MsgLimitChallenge::queryLimitChallenge(MsgLimitChallenge::QUERY_CHALLENGE, ConvertToLevelId(level, mode), 0);
}

// Used to go on from a won level. The id is already complete, and of the entry checks just the
// package one is repeated here.
void LimitChallengeLogic::RequestEnterChallengeById(int levelId) {
    if (ItemLogic::instance && !ItemLogic::instance->CheckPackageCount(FREE_SLOTS, true, 1)) return;
    MsgLimitChallenge::queryLimitChallenge(MsgLimitChallenge::QUERY_CHALLENGE, levelId, 0);
}

// The level plays no part: sweeps are counted per mode. A failed package check returns false
// without the message about missing sweeps, which is kept for an invalid mode or a used-up count.
bool LimitChallengeLogic::CheckCanSweep(int /*level*/, int mode) {
    if (validMode(mode) && _maxCount[at(mode)] > 0) {
        return !ItemLogic::instance || ItemLogic::instance->CheckPackageCount(FREE_SLOTS, true, 1);
    }
    MessageLogic::ShowErrorMessage(std::string(SWEEP_COUNT_SHORT));
    return false;
}

void LimitChallengeLogic::RequestSweep(int level, int mode) {
    // When this hook is set it takes over the sweep entirely, and no single sweep request is sent
    // from here.
    if (limitChallengeSweepAll) {
        limitChallengeSweepAll(level, mode);
        return;
    }
    queryLimitChallenge(MsgLimitChallenge::QUERY_SWEEP, level, mode);
}

void LimitChallengeLogic::RequestExit() {
    MsgLimitChallenge::queryLimitChallenge(MsgLimitChallenge::QUERY_EXIT, 0, 0);
}

// Shows the failure tip at once, without waiting for a reply to the exit request.
void LimitChallengeLogic::RequestExitWithFalse() {
    RequestExit();
    showResultWinOrLose(false);
}

// Replies

void LimitChallengeLogic::onInfoAction(int levelId, int count, int time) {
    Ref<LevelData>& data = levelDict_[levelId];
    if (!data) data = make<LevelData>();
    data->levelId = levelId;
    data->leftCount = LEVEL_MAX_COUNT - count;
    data->levelTime = time;
}

void LimitChallengeLogic::onModeCount(int count, int level, int mode) {
    // The reply counts modes from one: mode 3 becomes index 2 here. Anything outside the valid
    // range is logged and dropped before it can index the arrays.
    const int m = mode - 1;
    if (!validMode(m)) return logError("limit challenge: mode {} is none of the three", mode);
    _maxCount[at(m)] = MODE_MAX_COUNT - count;
    _maxLevel[at(m)] = level;
    sweepedCounts[at(m)] = count;
    // The first count for a mode also fetches the details of its recent levels, from the reported
    // level down to ROLLBACK below it but never under 1. Level 1 asks for itself alone, and level
    // 0 asks for nothing. The bit set afterwards, 4 for index 2, keeps later counts from repeating
    // these queries.
    if (!hasQueryBack(m)) {
        for (int l = level; l >= std::max(level - ROLLBACK, 1); --l) QueryLevelInfo(l, m);
        _hasQueryBack |= 1 << m;
    }
    refreshPanel(m);
    refreshSweepedNotify();
    onUpdateTimer();
}

void LimitChallengeLogic::onChallengeEnter(int id, int time) {
    curChallengeId_ = id;
    curChallengeTime_ = time;
    // The start is placed START_LEAD before the present server time, so time measured from it does
    // not begin at zero. The trace panel follows after TRACE_DELAY.
    startChallengeServerTime = GameMain::timerMgr->serverTime() - START_LEAD;
    traceTimer_.setTimeout({this, &LimitChallengeLogic::delayOpenTracePanel}, TRACE_DELAY);
    DialogUtils::CloseDialog(GameFunID::CHALLENGE_HALL_DIALOG, true);
}

void LimitChallengeLogic::onSweepFinish(int mode, int id, int isSuccess, const std::string& str) {
    if (isSuccess == 0) return;
    const Ref<SweepData> sweep = make<SweepData>();
    sweep->awardDict = parseReplyAwards(str);
    sweep->id = id;
    sweep->sweepType = mode;
    refreshPanel();
    // The popup gets the awards by value, so the local sweep record may go when this method
    // returns.
    LimitChallengeSweepDonePanel::instance()->ShowSweepDonePanel(levelName(id), sweep->awardDict);
}

void LimitChallengeLogic::onChallengeFinish(int result, int id, int leftTime, const std::string& str) {
    // The trace is held weakly and may be gone, so it is locked first and set to zero only while
    // open.
    if (const Ref<LimitChallengeTrace> trace = tracePanel.lock(); trace && trace->isOpened) trace->UpdateTime(0);
    closeTimer();
    if (result == FAIL) return showResultWinOrLose(false);
    // A result that is neither FAIL nor WIN ends here: the timer is closed, but no result is
    // shown.
    if (result != WIN) return;
    if (!_challengeWin) _challengeWin = make<ChallengeWinData>();
    _challengeWin->id = id;
    _challengeWin->time = leftTime;
    _challengeWin->awardDict = parseReplyAwards(str);
    refreshPanel();
    showResultWinOrLose(true);
}

// A negative mode refreshes whichever tab is shown; otherwise the panel is redrawn only if that
// mode is the one on view.
void LimitChallengeLogic::refreshPanel(int mode) {
    const Ref<LimitChallengePanel> panel = openedPanel();
    if (panel && (mode < 0 || panel->curMode() == mode)) panel->refreshAll();
}

// For a win, _challengeWin must already be filled, as it is read without a check. It holds the
// time left, so the popup gets DUPLICATE_MAX_TIME minus that, held at zero or above.
void LimitChallengeLogic::showResultWinOrLose(bool isWin) {
    if (!isWin) {
        CommonFailTip::instance()->Open();
        return;
    }
    const ChallengeWinData& win = *_challengeWin;
    const Ref<LimitChallengeSuccess> panel = LimitChallengeSuccess::instance();
    panel->ShowSuccessPanel(levelName(win.id), 0, std::max(0, DUPLICATE_MAX_TIME - win.time), win.awardDict,
                            {this, &LimitChallengeLogic::onClickGoOn}, {this, &LimitChallengeLogic::onClickComfirm});
}

// Runs after the success popup has closed, from its button or its countdown. If the next id has no
// data row, or the hero is below the row's needlevel, the player sees just the message and no
// request is sent.
void LimitChallengeLogic::onClickGoOn() {
    if (!_challengeWin) return;
    const int next = _challengeWin->id + 1;
    const Ref<Row> row = GetChallengeLevelDataById(next);
    if (!row) return MessageLogic::ShowErrorMessage(std::string(GodTravelStrings::GODTRAVEAL_STRINGS[15]));
    if (MyJson::GetInt(row, "needlevel") > heroLevel()) {
        return MessageLogic::ShowErrorMessage(std::string(GodTravelStrings::GODTRAVEAL_STRINGS[14]));
    }
    RequestEnterChallengeById(next);
}

}  // namespace jade
