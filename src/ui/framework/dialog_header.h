#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class DialogBase;

/// The widgets of the theme's component "header".
struct DialogHeaderField : Fields {
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> btnBack{this, "btnBack"};
    OptionalField<Node> btnQuestion{this, "btnQuestion"};
    Field<Node> btnCopper{this, "money2Bg"};
    Field<Node> btnEmoney2{this, "emoney2Bg"};
    Field<Label> txtEmoney{this, "txtEmoney"};
    Field<Label> txtEmoney2{this, "txtEmoney2"};
    Field<Label> txtMoney{this, "txtMoney"};
    Field<Label> txtMoney2{this, "txtMoney2"};
    Field<Sprite> iconMoney{this, "iconMoney"};
};

/// The title bar of a large dialog: close, back, help and the hero's currencies. `DialogBase::useHeader` makes one and
/// looks after it. Close and back always go through the dialog stack.
class DialogHeader final : public Object {
public:
    static constexpr int NO_MODULE_MONEY = -1;

    /// The hero's count of an attribute (`IDEAL_ITEM_TYPE`); none while there is no hero.
    static inline Callback<std::optional<uint64_t>(int type)> heroCount;
    /// Shows a help text, as it stands in its table.
    static inline Callback<void(const std::string& title, const std::string& desc)> showHelp;

    explicit DialogHeader(const Ref<DialogBase>& dialog);

    /// Binds the header's widgets and connects its buttons.
    void SetDisplayObject(const Ref<Node>& node);
    void SetViewData(const Ref<DialogHeaderField>& fields);

    /// Starts and stops following the hero's currencies.
    void Show();
    void Hide();
    void Dispose();

    /// Which attribute the fourth counter shows from the next refresh on; `NO_MODULE_MONEY` hides it.
    void SetModuleIdealItemType(int type);
    /// Writes the fourth counter directly.
    void SetModuleIdealItemCount(int64_t count);
    /// Offers or withdraws the help button, if the header has one. Offered, it shows while an open piece has a help
    /// text, or always once the dialog answers it itself.
    void SetBtnQuestionActive(bool active);
    /// The dialog has taken the help button's tap for a help of its own.
    void KeepOwnHelp();
    /// Shows the offered help button again as the open pieces have help or not; the UI manager calls it as they change.
    void RefreshBtnQuestion();
    /// Null until the widgets are bound.
    Ref<Node> closeButton() const { return fields_ ? Ref<Node>(fields_->btnClose) : Ref<Node>(); }

private:
    void changeLabelValue();

    Handle<DialogBase> dialog_;
    Ref<DialogHeaderField> fields_;
    int moduleMoneyType_ = NO_MODULE_MONEY;
    bool isShow_ = false;
    bool questionWanted_ = true;
    bool ownHelp_ = false;
};

}  // namespace jade
