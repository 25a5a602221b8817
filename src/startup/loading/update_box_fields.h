#pragma once

#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "widgets/label.h"

namespace jade {

/// The question that both loading screens can ask. Either button hides it and then raises `onAnswer`.
struct UpdateBoxFields final : Fields {
    Field<Label> txtContent{this, "txtContent"};
    Field<Label> txtBtnLabel{this, "txtBtnLabel"};
    Field<Button> btnConfirm{this, "btnConfirm"};
    Field<Button> btnClose{this, "btnClose"};
    Signal<bool> onAnswer;

    void show(std::string_view content, std::string_view button) {
        txtContent->setText(content);
        txtBtnLabel->setText(button);
        node()->setActive(true);
    }
    void hide() { node()->setActive(false); }

private:
    void onBound() override {
        btnConfirm->onClick.connect(this, [this] { answer(true); });
        btnClose->onClick.connect(this, [this] { answer(false); });
    }
    void answer(bool confirmed) {
        hide();
        onAnswer(confirmed);
    }
};

}  // namespace jade
