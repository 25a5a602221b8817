/*
 * Edits one amount by its decimal digits: each key goes through `setAmount`, which keeps the
 * number and its label in step, and OK hands the result to the handler from `Show`.
 */
#include "ui/controls/input_num_panel_fields.h"

#include "widgets/input/pointer_listener.h"

namespace jade {

void InputNumPanelFields::onBound() {
    for (int digit = 0; digit < std::ssize(digitKeys_); ++digit) {
        // The product is taken in 64 bits and then capped: 123 and key 4 give 1234, while 1234567
        // and key 8 give MAX_AMOUNT.
        digitKeys_[digit]->onClick.connect(
            this, [this, digit] { setAmount(std::min<int64_t>(int64_t{amount_} * 10 + digit, MAX_AMOUNT)); });
    }
    // Whole division drops the last digit: 1234 becomes 123, and 7 becomes 0.
    btnBack_->onClick.connect(this, [this] { setAmount(amount_ / 10); });
    btnOK_->onClick.connect(this, &InputNumPanelFields::onClickOK);
    PointerListener::of(lockScene_)->onClick.connect(this, &InputNumPanelFields::onClickClose);
}

void InputNumPanelFields::Show(int32_t amount, Callback<void(int32_t)> onInputHandler) {
    onInputHandler_ = std::move(onInputHandler);
    setAmount(amount);
    node()->setActive(true);
}

void InputNumPanelFields::onClickClose() {
    node()->setActive(false);
}

void InputNumPanelFields::onClickOK() {
    onInputHandler_(amount_);
    onClickClose();
}

void InputNumPanelFields::setAmount(int64_t amount) {
    amount_ = static_cast<int32_t>(amount);
    txtNumber_->setText(std::to_string(amount_));
}

}  // namespace jade
