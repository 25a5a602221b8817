/*
 * Fills the panel of a running unlock dungeon from the step service's current configuration row.
 * Opening writes the name, the time left and the rewards; after that RefreshLeftTime rewrites just
 * the time line. Once the step status is STATUS_END, that line counts down to the automatic exit
 * instead. Without a current row nothing is drawn.
 */
#include "modes/dungeons/unlock_duplicate_trace.h"

#include "assets/data/my_json.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

namespace {

constexpr float AWARD_SCALE = 0.65f;

// Needs CommonStepDuplicateLogic::Instance to be set, since the reference is taken straight from
// it.
CommonStepDuplicateLogic& steps() {
    return *Ref<CommonStepDuplicateLogic>(CommonStepDuplicateLogic::Instance);
}

}  // namespace

void UnLockDuplicateTrace::onUIReady() {
    DuplicateAwards::placeSlots(listAwardItems_, fields->awardItems, AWARD_SCALE);
    slidesAway(fields->goTracePart, fields->btnOpen->node(), fields->btnClose->node(), HIDE_OFFSET);
}

void UnLockDuplicateTrace::onOpened() {
    const Ref<Row>& row = steps().curCommonDuplicateConfig();
    if (!row) return;
    fields->txtDuplciateName->setText(MyJson::GetString(row, "name"));
    updateLeftTime();
    updateItemInfos(row);
}

void UnLockDuplicateTrace::onDisposed() {
    listAwardItems_.clear();
}

void UnLockDuplicateTrace::RefreshLeftTime() {
    // The service may ask for a redraw while the panel is closed or the dungeon's row is gone;
    // both are ignored.
    if (!isOpened || !steps().curCommonDuplicateConfig()) return;
    steps().curStepStatus() == CommonStepDuplicateLogic::STATUS_END ? updateExitTime() : updateLeftTime();
}

void UnLockDuplicateTrace::updateLeftTime() {
    // Past the end it reads below zero, as the server's clock says.
    fields->txtLeftTime->setText(formatText(DuplicateStrings::TRACE_LEFT_TIME,
                                            TimeUtils::FormatTimeSec2(truncateTo<int64_t>(steps().timeLeft() / 1000))));
}

void UnLockDuplicateTrace::updateExitTime() {
    // Unlike the time left, this one stops at zero: 4900 gives 4 seconds, and -300 gives 0.
    const int64_t seconds = truncateTo<int64_t>(std::max(0.0, steps().autoExitTime()) / 1000);
    fields->txtLeftTime->setText(formatText(DuplicateStrings::TRACE_EXIT_TIME, TimeUtils::TimeSecToString(seconds)));
}

void UnLockDuplicateTrace::updateItemInfos(const Ref<Row>& row) {
    if (!DuplicateLogic::instance) return;
    const auto rewards = DuplicateLogic::instance->GetDuplicateViewRewards(MyJson::GetInt(row, "duplicateid"),
                                                                           MyJson::GetInt(row, "difficulty"));
    // No list at all leaves the panel as it is, while an empty list hides the reward part and both
    // of its buttons.
    if (!rewards) return;
    const bool any = !rewards->empty();
    fields->goTracePart->setActive(any);
    // With rewards the buttons return to the state slidesAway set up, with the content in view and
    // the opening button showing.
    fields->btnClose->node()->setActive(false);
    fields->btnOpen->node()->setActive(any);
    DuplicateAwards::fill(listAwardItems_, *rewards, true);
}

}  // namespace jade
