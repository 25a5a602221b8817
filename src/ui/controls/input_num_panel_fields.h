#pragma once

#include "engine/base/callback.h"
#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "widgets/label.h"

namespace jade {

/// The number pad: the theme's component "number-pad".
class InputNumPanelFields final : public Fields {
public:
    static constexpr int32_t MAX_AMOUNT = 10000000;

    /// The handler gets the amount on OK, and nothing when the pad is closed otherwise.
    void Show(int32_t amount, Callback<void(int32_t)> onInputHandler);
    void onClickClose();

private:
    void onBound() override;
    void onClickOK();
    void setAmount(int64_t amount);

    FieldList<Button> digitKeys_{this, "btn{}", 0, 9};
    Field<Button> btnBack_{this, "btnBack"};
    Field<Button> btnOK_{this, "btnOK"};
    Field<Label> txtNumber_{this, "txtNumber"};
    Field<Node> lockScene_{this, "lockScene"};

    Callback<void(int32_t)> onInputHandler_;
    int32_t amount_ = 0;
};
JADE_FIELDS(InputNumPanelFields, "SharedControls", "numberPad");

}  // namespace jade
