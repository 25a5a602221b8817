/*
 * Fills and drives the two panels of the quiz dialog. AnswerLogic holds the state: its replies
 * call the dialog, which passes them to the panel concerned, and the clock handlers added at
 * opening refresh the times between replies. Clicks go the other way, as a choice or an exit sent
 * through AnswerLogic. InitUIField must run before a panel's onOpened, because the opening code
 * uses parentDialog and the bound labels.
 */
#include "modes/quiz/answer_dialog.h"

#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "modes/quiz/answer_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/arranger.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

constexpr auto FRONT_PANEL = "Panel/frontpanel";
constexpr auto NO_TIME = "??";

AnswerLogic* quiz() {
    return AnswerLogic::instance.get();
}

// The widening comes before the multiplication: in 32 bits, more than 2147483 seconds would
// overflow once turned into milliseconds.
std::string clock(int32_t seconds) {
    return TimeUtils::TimeMSToString(int64_t{seconds} * 1000);
}

std::string coloured(const char* colour, const std::string& text) {
    return formatText(SystemStrings::COLOR_STRING_MODEL, colour, text);
}

}  // namespace

// The question panel

void AnswerPanel::InitUIField(const Ref<Node>& root, AnswerDialog* dialog) {
    parentDialog = dialog;
    field = bindFields<AnswerPanelField>(root);
    field->btnClose->onClick.connect(this, &AnswerPanel::onClickClose);
    field->btnStartAnswer->onClick.connect(this, [] {});
    // The list counts from 0 and choices from 1: the first button sends 1 and the second 2, which
    // leaves 0 to mean no choice.
    for (int i = 0; i < 2; ++i) {
        field->btnAnswerSelect[static_cast<size_t>(i)]->onClick.connect(this, [this, i] { SetAnswer(i + 1); });
    }
    // The layout has four answer buttons but UpdateShow fills only two, so the third and fourth
    // are hidden.
    for (size_t i = 2; i < field->btnAnswerSelect.size(); ++i) field->btnAnswerSelect[i]->node()->setActive(false);
    field->answerRight->setActive(false);
    field->answerWrong->setActive(false);
}

void AnswerPanel::onOpened() {
    // This push_back does not look for duplicates. AnswerDialog::onOpened empties the list
    // beforehand, while addClockHandler itself refuses a handler it already holds.
    parentDialog->toggleShowHandler.push_back({this, &AnswerPanel::onToggleShow});
    SetPhase(1);
    if (quiz()) quiz()->addClockHandler({this, &AnswerPanel::onSecondClock});
}

void AnswerPanel::UpdateShow() {
    if (!quiz()) return;
    const AnswerLogic& state = *quiz();
    // A question on the board gives its own id. Before the first question (id 0) or after midnight
    // (id -1) the number is one past the count, so a count of 0 shows question 1.
    const int32_t number = state.curQuest().id > 0 ? state.curQuest().id : state.curCount() + 1;
    field->question->setText(formatText("第{0}题：{1}", number, state.curQuest().txt));
    field->txtAnswer[0]->setText(state.curQuest().select1);
    field->txtAnswer[1]->setText(state.curQuest().select2);
    field->answeredCount->setText(coloured("72f256", toText(state.curCount())) + "/" +
                                  coloured("BDD6EA", toText(QUESTIONS) + "题"));
    field->accuration->setText(formatText("{0}/{1}", state.CurWin(), state.curCount()));
    // Draws both clocks now, so that they need not wait for the next tick.
    onSecondClock();
}

void AnswerPanel::onSecondClock() {
    if (!quiz() || !field) return;
    field->totalUseTime->setText(clock(quiz()->TotalUseTime()));
    // The tick keeps lowering leftTime between replies, even past zero, so the label is held at 0.
    field->remainingTime->setText(clock(std::max(quiz()->leftTime(), 0)));
}

void AnswerPanel::SetAnswer(int32_t index) {
    if (quiz()) quiz()->sendSelect(index);
}

// Closing by this button also sends the exit request; the closings done in AnswerLogic send none.
void AnswerPanel::onClickClose() {
    if (parentDialog) DialogUtils::CloseDialog(Ref<DialogBase>(parentDialog));
    if (quiz()) quiz()->onExit();
}

void AnswerPanel::SetPhase(int32_t index) {
    if (!field) return logError("field == null");
    ChangePhaseTo(index);
}

// There are two phase roots, 0 and 1. Any other index returns early, so the phase on view stays
// instead of both being hidden.
void AnswerPanel::ChangePhaseTo(int32_t index) {
    if (!field || index < 0 || index >= static_cast<int32_t>(field->phaseRoots.size())) return;
    for (size_t i = 0; i < field->phaseRoots.size(); ++i) {
        field->phaseRoots[i]->setActive(static_cast<int32_t>(i) == index);
    }
}

// Turns a choice counted from 1 into a list place and clamps it: 2 reads the second button, and 7
// becomes place 3, the fourth.
Vec2 AnswerPanel::GetAnswerPosAt(int32_t index) const {
    const auto place = static_cast<size_t>(std::clamp(index - 1, 0, 3));
    const Vec3 at = field->btnAnswerSelect[place]->node()->position();
    return {at.x, at.y};
}

void AnswerPanel::SetAllSelectBtnEnable(bool enabled) {
    for (const Ref<Button>& button : field->btnAnswerSelect) button->setInteractable(enabled);
}

// The lock on the buttons and the timer that lifts it are set before the early return, so a
// question without a choice is also locked for 3000 ms and then freed.
void AnswerPanel::showMarkAt(const Ref<Node>& mark, int32_t index) {
    SetAllSelectBtnEnable(false);
    // The panel may be gone by then: the timer holds only a handle to it.
    GameMain::timerMgr->setTimeout({this, &AnswerPanel::resetAnswerMark}, MARK_MS);
    // A question let pass (no choice, 0) has no answer to mark: the first button is as often the right answer.
    if (index < 1) return;
    const Vec2 at = GetAnswerPosAt(index);
    mark->setActive(true);
    mark->setPosition({at.x, at.y, 0});
    // An earlier tween is stopped first so that two do not drive the same scale. The mark then
    // starts at 1.3 times its present size and shrinks to 1.
    Tween::stopAll(mark);
    mark->setLocalScale(mark->localScale() * MARK_GROWTH);
    Tween::scale(mark, Vec3(1), 1);
}

// Hides both marks, because the timer does not carry which of them was shown.
void AnswerPanel::resetAnswerMark() {
    if (!field) return;
    SetAllSelectBtnEnable(true);
    field->answerRight->setActive(false);
    field->answerWrong->setActive(false);
}

// The rank panel

void AnswerRankPanel::InitUIField(const Ref<Node>& root, AnswerDialog* dialog) {
    parentDialog = dialog;
    field = bindFields<AnswerRankPanelField>(root);
    field->btnClose->onClick.connect(this, &AnswerRankPanel::onClickHideShow);
    const Ref<Node>& container = field->rankItemContainer;
    // The container must hold at least one row, as the first is the template for the rest: with
    // three laid out, seven clones bring it to ten.
    const Ref<Node> first = container->children().front();
    while (static_cast<int>(container->children().size()) < rankItemCountMax) first->clone(container);
    if (const Ref<Arranger> table = container->get<Arranger>()) table->Reposition();
    for (const Ref<Node>& row : std::vector(container->children())) {
        rankItems.push_back({row, row->at<Label>("rankOrder"), row->at<Label>("playerName"), row->at<Label>("score"),
                             row->at<Label>("useTime")});
    }
}

void AnswerRankPanel::onOpened() {
    parentDialog->toggleShowHandler.push_back({this, &AnswerRankPanel::onToggleShow});
    UpdateShow();
    if (quiz()) quiz()->addClockHandler({this, &AnswerRankPanel::onSecondClock});
}

// A hidden panel keeps its old rows, whereas onSecondClock updates the time whatever isShow says.
void AnswerRankPanel::UpdateShow() {
    if (!isShow || !quiz() || !field) return;
    const AnswerLogic& state = *quiz();
    field->rankResult->setText(toText(state.myrank()));
    field->scoreResult->setText(toText(state.curScore()));
    field->totalUseTimeResult->setText(clock(state.TotalUseTime()));
    // With four records, rows 0 to 3 are filled and the others hidden; records past the tenth are
    // not shown.
    const auto shown = std::min(state.rankItemDatas.size(), static_cast<size_t>(rankItemCountMax));
    for (size_t i = 0; i < rankItems.size(); ++i) {
        const Row& row = rankItems[i];
        row.root->setActive(i < shown);
        if (i >= shown) continue;
        const AnswerRankItemData& record = state.rankItemDatas[i];
        // The number is the place in the list, not record.rank, so the order in which the server's
        // text lists the records decides it.
        row.rankOrder->setText(toText(i + 1));
        row.playerName->setText(record.nick);
        row.score->setText(toText(record.score));
        // AnswerRankItemData holds no time, so the column gets a fixed text.
        row.useTime->setText(NO_TIME);
    }
}

void AnswerRankPanel::onSecondClock() {
    if (quiz() && field) field->totalUseTimeResult->setText(clock(quiz()->TotalUseTime()));
}

void AnswerRankPanel::onClickHideShow() {
    if (!parentDialog) return;
    // Runs over a copy, so a handler may change the list meanwhile. Both panels register here, so
    // one click flips isShow in each.
    for (const Callback<void()>& flip : std::vector(parentDialog->toggleShowHandler)) flip();
}

// The dialog

void AnswerDialog::init() {
    funID = GameFunID::ANSWER;
    isNeedAtlas = true;
    // The hero walks between the answers' areas while the dialog is up.
    dialogType = DIALOG_TYPE::SHOW_SCENE;
}

// Both panels can bind to the same front node because their field paths part below it, into
// question/ and rank/.
void AnswerDialog::onUIReady() {
    const Ref<Node> front = displayObject->at(FRONT_PANEL);
    answerPanel = make<AnswerPanel>();
    answerPanel->InitUIField(front, this);
    answerRankPanel = make<AnswerRankPanel>();
    answerRankPanel->InitUIField(front, this);
}

void AnswerDialog::onOpened() {
    // The handlers go in afresh at each opening: midnight and a relogin empty the clock's list.
    toggleShowHandler.clear();
    // The panels go before queryEnter, which may refuse at once and close the dialog again when
    // the hero is off the quiz map.
    answerPanel->onOpened();
    answerRankPanel->onOpened();
    if (AnswerLogic::instance) AnswerLogic::instance->queryEnter();
    D::L("AnswerDialog 面板打开了      时间 ：", GameMain::timerMgr->serverTime());
}

void AnswerDialog::updateQuestion() {
    if (answerPanel && answerPanel->field) answerPanel->UpdateShow();
}

void AnswerDialog::updateRank() {
    if (answerRankPanel) answerRankPanel->UpdateShow();
}

void AnswerDialog::showMark(bool right, int32_t choice) {
    if (!answerPanel || !answerPanel->field) return;
    if (right) return answerPanel->ShowAnswerRightAt(choice);
    answerPanel->ShowAnswerWrongAt(choice);
}

// The bound fields are not tested here: SetPhase does that and logs an error when they are
// missing.
void AnswerDialog::setPhase(int32_t phase) {
    if (answerPanel) answerPanel->SetPhase(phase);
}

}  // namespace jade
