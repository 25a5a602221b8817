/*
 * Runs the button that tidies a grid, and colours tab captions. One click starts two independent
 * timers: a repeating one for the cooldown and its mask, and a chain of timeouts that merges
 * stacks until none is left.
 */
#include "items/bag/bag_controls.h"

#include "core/text/text.h"
#include "items/equip/equip_string.h"
#include "items/logic/item_logic.h"
#include "items/model/item_strings.h"
#include "social/messages/message_logic.h"
#include "widgets/label.h"

namespace jade {
namespace {

constexpr int MERGE_INTERVAL_MS = 200;
constexpr auto TAB_COLOR = "5d6b9f", CHOSEN_TAB_COLOR = "f7fafb";

}  // namespace

void ArrangeButton::onBound() {
    btnArrage->onClick.connect(this, &ArrangeButton::onClickArrange);
}

void ArrangeButton::onClickArrange() {
    // A click during the cooldown only shows a message and leaves both timers alone.
    if (arrangeCountDown_ > 0) return MessageLogic::ShowErrorMessage(ItemStrings::PACKAGE_ARRANGE_TIP);
    arrangeCountDown_ = ItemConst::ARRANGE_TOTAL_COUNT_DOWN;
    arrageMask->setValue(1);
    arrageMask->node()->setActive(true);
    coolDownTimer_.setInterval({this, &ArrangeButton::coolDown}, ItemConst::ARRANGE_COUNT_DOWN_DELAY);
    mergeNextPair();
}

void ArrangeButton::coolDown() {
    arrangeCountDown_ -= ItemConst::ARRANGE_COUNT_DOWN_DELAY;
    // The cast avoids integer division, which would drop the mask to 0 at the first tick. With a
    // quarter of the time left the mask stands at 0.25.
    arrageMask->setValue(static_cast<float>(arrangeCountDown_) / ItemConst::ARRANGE_TOTAL_COUNT_DOWN);
    if (arrangeCountDown_ > 0) return;
    coolDownTimer_.clear();
    arrageMask->node()->setActive(false);
}

void ArrangeButton::mergeNextPair() {
    // False means that nothing was merged, which ends the chain and raises the signal, even on the
    // first try.
    if (!ItemLogic::instance->AutoOverlapItem(grid)) return onArranged();
    mergeTimer_.setTimeout({this, &ArrangeButton::mergeNextPair}, MERGE_INTERVAL_MS);
}

void showTabCaptions(const std::vector<Ref<Toggle>>& tabs, std::span<const char* const> captions, size_t chosen) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        const char* color = i == chosen ? CHOSEN_TAB_COLOR : TAB_COLOR;
        // The captions are read without a bounds check, so there must be at least one for each
        // tab.
        tabs[i]->node()->at<Label>("txtName")->setText(formatText(EquipString::LABEL_COLOR_SET, color, captions[i]));
    }
}

}  // namespace jade
