/*
 * Keeps the quiz state in step with the server. Arrival on the quiz map sends the opening queries;
 * replies come back as numbered actions through MsgAnswer and as delimited text through MsgString,
 * and update the stored state before the dialog redraws from it. Between replies a one-second
 * timer moves the times on and runs the panels' handlers. init must come first, since it sets the
 * instance that replies go to and registers the message and both text routes.
 */
#include "modes/quiz/answer_logic.h"

#include <algorithm>

#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "modes/quiz/answer_dialog.h"
#include "modes/quiz/answer_strings.h"
#include "modes/quiz/msg_answer.h"
#include "net/commander.h"
#include "net/messages/msg_string.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using AnswerStrings::DUPLICATE_ANSWER_STRINGS;

constexpr int CLOCK_MS = 1000;
constexpr int ANSWERED_DIGITS = 10;

// Text that does not parse becomes 0, so one bad number does not cost the whole record.
template <class T>
T leniently(std::string_view text) {
    return tryParseNumber<T>(text).value_or(0);
}

}  // namespace

void AnswerLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgAnswer>();
    MsgString::route(MsgString::STRING_TYPE_ANSWER, {this, &AnswerLogic::onAnswerString});
    MsgString::route(MsgString::STRING_TYPE_ANSWER_RANK, {this, &AnswerLogic::onRankString});
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &AnswerLogic::updateIconRemind);
}

void AnswerLogic::LoginOK() {
    DialogUtils::Register<AnswerDialog>(GameFunID::ANSWER);
    // A hero who logs in again on the quiz map arrived there before the window could open: he answers on.
    if (isActivityMap() && !UIMgr::GetOpenedDialog(GameFunID::ANSWER)) DialogUtils::OpenDialog(GameFunID::ANSWER);
}

// hasInitClock must fall together with the timer, or initSecondClock would take the clock as
// running and not start it again. The handlers go too; the panels add theirs at the next opening.
void AnswerLogic::stopClock() {
    _autoQuitTimer.clear();
    hasInitClock = false;
    _startTime = 0;
    AUTO_QUIT_TIME = 30000;
    secondClockHandler.clear();
}

// _curMap is not among the fields reset: LoginOK reads it through isActivityMap to decide whether
// to open the window.
void AnswerLogic::onRelogin() {
    stopClock();
    _curCount = _curScore = _curWin = _curCombo = _myrank = _curSelect = 0;
    _myexp = 0;
    _showedResult = false;
    _curResult = RESULT_WRONG;
    _curState = _leftTime = _totalTime = _totalUseTime = 0;
    _curQuest = {};
    rankItemDatas.clear();
}

void AnswerLogic::MidNight() {
    stopClock();
    // Like 0, an id of -1 fails the test in onJumpEnd, so no jump sends a choice until a new
    // question arrives. Unlike onRelogin, midnight leaves the combo, the choice, the used time and
    // the ranking as they are.
    _curQuest = {.id = -1};
    _curCount = _curScore = _curWin = _myrank = 0;
    _myexp = 0;
    _curResult = RESULT_WRONG;
    _curState = _leftTime = 0;
    _showedResult = false;
}

// The dialog returned may be null or not open, so code that closes it tests isOpened as well.
Ref<AnswerDialog> AnswerLogic::dialog() {
    return UIMgr::GetDialogByType<AnswerDialog>(GameFunID::ANSWER);
}

// Without player info the answer is no; level 39 is refused and level 40 is enough.
bool AnswerLogic::canActivity() const {
    return GameMain::playerInfo && GameMain::playerInfo->level() >= MIN_LEVEL;
}

// Requests

void AnswerLogic::queryEnter() {
    if (!canActivity()) return refuse(DUPLICATE_ANSWER_STRINGS[4]);
    // The state is the one last reported by the server. Midnight and a relogin set it back to 0,
    // which lifts this refusal.
    if (_curState == STATE_ENDING) return refuse(DUPLICATE_ANSWER_STRINGS[6]);
    MsgAnswer::sendQueryEnter();
}

void AnswerLogic::refuse(const std::string& why) {
    MessageLogic::ShowErrorMessage(why);
    closeOffTheMap();
}

void AnswerLogic::closeOffTheMap() {
    // The window opens in the town only to ask for entry: refused, it has nothing to show there.
    const Ref<AnswerDialog> quiz = dialog();
    if (!isActivityMap() && quiz && quiz->isOpened) DialogUtils::CloseDialog(Ref<DialogBase>(quiz));
}

void AnswerLogic::queryStart() {
    MsgAnswer::sendQueryInfo();
    MsgAnswer::sendQueryQuest();
    MsgAnswer::sendQueryRank();
    MsgAnswer::sendQueryMyinfo();
}

// A choice below 1 keeps the earlier one and sends that: after a 2, sendSelect(0) sends 2 again,
// while before any choice it sends 0.
void AnswerLogic::sendSelect(int32_t choice) {
    if (choice >= 1) _curSelect = choice;
    MsgAnswer::sendQueryAnswer(_curSelect, _curQuest.id);
}

void AnswerLogic::onExit() {
    MsgAnswer::sendQueryExit();
}

// onAnswerString calls this too, so a choice still held goes out for a new question without a
// further jump.
void AnswerLogic::onJumpEnd() {
    if (_curMap == QUIZ_MAP && _curQuest.id > 0) sendSelect(_curSelect);
}

// The map and the hero

void AnswerLogic::onMapChanged(int64_t, int64_t pMapID, int64_t) {
    const Ref<AnswerDialog> quiz = dialog();
    // Set before the window opens: opening leads to queryEnter, whose refusal could close the
    // window again if isActivityMap still saw the old map.
    _curMap = pMapID;
    if (pMapID == QUIZ_MAP) {
        rankItemDatas.clear();
        queryStart();
        // One listener however often the hero arrives, so that a jump sends its choice once.
        if (!listensForJumps_) evtMgr->listen(PlayerEvents::PLAYER_JUMP_END, this, &AnswerLogic::onJumpEnd);
        listensForJumps_ = true;
        if (quiz) DialogUtils::OpenDialog(GameFunID::ANSWER);
        // The clock goes on off the map, so that a sitting counts its time from the first arrival; a sitting after one
        // answered through counts from its own, not from hours before.
        if (_showedResult) {
            _showedResult = false;
            _startTime = timerMgr->serverTime();
            _totalUseTime = 0;
        }
        // Returns at once when the clock is already running, which is why the branch above sets
        // the start time itself.
        initSecondClock();
        return;
    }
    evtMgr->cancel(PlayerEvents::PLAYER_JUMP_END, this, &AnswerLogic::onJumpEnd);
    listensForJumps_ = false;
    if (quiz && quiz->isOpened) DialogUtils::CloseDialog(Ref<DialogBase>(quiz));
}

void AnswerLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>&) {
    if (!GameMain::hero() || roleID != GameMain::hero()->id) return;
    // The changed ids are not consulted. The hero's present status decides, so any status change
    // while he is dead closes an open window.
    if (!StatusLogic::hasStatus(roleID, StatusCellInfo::STATUS_DIE)) return;
    if (const Ref<AnswerDialog> quiz = UIMgr::GetOpenedDialog<AnswerDialog>(GameFunID::ANSWER))
        DialogUtils::CloseDialog(Ref<DialogBase>(quiz));
}

// The second clock

void AnswerLogic::initSecondClock() {
    if (hasInitClock) return;
    hasInitClock = true;
    _startTime = timerMgr->serverTime();
    _autoQuitTimer.setInterval({this, &AnswerLogic::doCheckAutoQuit}, CLOCK_MS);
}

void AnswerLogic::doCheckAutoQuit() {
    // A local count that holds until the next info reply puts the server's value in its place.
    --_leftTime;
    // Taken from the server time rather than counted in ticks, so late ticks do not add up to an
    // error: 5500 ms after the start gives 5. The cast precedes the division, so the span in
    // milliseconds must fit 32 bits, about 24 days.
    _totalUseTime = static_cast<int32_t>(timerMgr->serverTime() - _startTime) / 1000;
    // Runs over a copy, because a handler may add to the list or clear it.
    for (const Callback<void()>& handler : std::vector(secondClockHandler)) handler();
}

void AnswerLogic::addClockHandler(const Callback<void()>& handler) {
    for (const Callback<void()>& held : secondClockHandler) {
        if (held.sameAs(handler)) return;
    }
    secondClockHandler.push_back(handler);
}

void AnswerLogic::removeClockHandler(const Object* owner) {
    std::erase_if(secondClockHandler, [owner](const Callback<void()>& held) { return held.ownedBy(owner); });
}

// Replies

void AnswerLogic::onAnswerAction(int32_t type, int32_t p1, int32_t p2, int32_t p3, int32_t p4) {
    const Ref<AnswerDialog> quiz = dialog();
    switch (type) {
        case MsgAnswer::MSG_ANSWER_INFO:
            _curScore = p1, _curWin = p2, _curCombo = p3, _leftTime = p4;
            if (quiz) quiz->updateQuestion();
            // Keeps the rank panel current: a verdict asks for the info, the info asks for the
            // hero's standing, and that reply redraws rank and score.
            MsgAnswer::sendQueryMyinfo();
            return;
        case MsgAnswer::MSG_ANSWER_QUEST: D::L("....返回了问题"); return;
        case MsgAnswer::MSG_ANSWER_ANSWER: {
            // Tens and units, toward zero: equal digits are a right answer.
            const bool right = p1 / ANSWERED_DIGITS == p1 % ANSWERED_DIGITS;
            // A p1 of 22 splits into 2 and 2, a right answer; 21 splits into 2 and 1, a wrong one.
            _curResult = right ? RESULT_RIGHT : RESULT_WRONG;
            // The judged question is answered now; the next question's text keeps the count where it is.
            _curCount = std::max(_curCount, _curQuest.id);
            if (quiz) quiz->showMark(right, _curSelect);
            if (quiz) quiz->updateQuestion();
            MsgAnswer::sendQueryInfo();
            return;
        }
        case MsgAnswer::MSG_ANSWER_STATE:
            // A run that begins counts its time from here, not from an earlier stay on the quiz map (a login there).
            if (p1 == STATE_ANSWER && _curState != STATE_PREPARE && _curState != STATE_ANSWER && hasInitClock) {
                _startTime = timerMgr->serverTime();
                _totalUseTime = 0;
            }
            // Stored only after the test above, which needs the previous state to tell a run that
            // begins from one already going.
            _curScore = p3, _curState = p1;
            if ((p1 == STATE_PREPARE || p1 == STATE_ANSWER) && quiz) quiz->setPhase(1);
            if (p1 == STATE_REWARD) MsgAnswer::sendQueryQuest();
            // Marks the sitting as answered through; the next arrival on the quiz map sees it and
            // starts the time anew.
            if (p1 == STATE_ENDING && !_showedResult) _showedResult = true;
            if (p1 == STATE_ENDING) closeOffTheMap();
            return;
        case MsgAnswer::MSG_ANSWER_MYINFO:
            _myrank = p1, _myexp = p2;
            if (quiz) quiz->updateRank();
            return;
        default: return;
    }
}

void AnswerLogic::onAnswerString(const std::string& text) {
    const std::vector<std::string> fields = split(text, '#');
    const auto id = tryParseNumber<int32_t>(fields[0]);
    // Nothing is assigned before this test, so a malformed text leaves the previous question on
    // the board. Fields past the fifth are ignored.
    if (fields.size() < QUESTION_FIELDS || !id) {
        logWarning("quiz: a question that is not five fields: {}", text);
        return;
    }
    _curQuest.id = *id;
    _curQuest.txt = fields[1];
    _curQuest.select1 = fields[2];
    _curQuest.select2 = fields[3];
    _curQuest.time = leniently<int32_t>(fields[4]);
    // Question 3 sets the count to 2, its verdict raises it to 3, and question 4 sets 3 again.
    _curCount = *id - 1;
    if (const Ref<AnswerDialog> quiz = dialog()) quiz->updateQuestion();
    // Comes after the id is stored, because sendSelect sends the choice together with
    // _curQuest.id.
    onJumpEnd();
    D::L("....onAnswerString 返回了问题 id:", _curQuest.id);
}

void AnswerLogic::onRankString(const std::string& text) {
    D::L("....onRankString 返回了排名");
    const std::vector<std::string> pieces = split(text, '=');
    rankItemDatas.clear();
    std::string written = "序号    排名  玩家名 积分  等级  \n";
    // Each record ends in '=', so the split leaves one piece after the last: two records give 11
    // pieces and k takes 0 and 5. The strict comparison leaves out a last record without its
    // closing '='.
    for (size_t k = 0; k + RANK_FIELDS < pieces.size(); k += RANK_FIELDS) {
        rankItemDatas.push_back({.id = leniently<int32_t>(pieces[k]),
                                 .rank = leniently<int32_t>(pieces[k + 1]),
                                 .nick = pieces[k + 2],
                                 .score = leniently<int32_t>(pieces[k + 3]),
                                 .level = leniently<int32_t>(pieces[k + 4])});
        for (size_t i = 0; i < RANK_FIELDS; ++i) written += pieces[k + i] + (i + 1 < RANK_FIELDS ? "\t" : "\t\n");
    }
    // Whole records leave a remainder of 1, as 11 pieces do; 10 pieces leave 0 and are logged.
    if (pieces.size() % RANK_FIELDS != 1 && !text.empty()) logWarning("quiz: a rank text with a cut record: {}", text);
    D::L(written);
    if (const Ref<AnswerDialog> quiz = dialog()) quiz->updateRank();
}

}  // namespace jade
