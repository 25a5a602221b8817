#pragma once

#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "world/walk/auto_transfer_info.h"

namespace jade {

/// Makes any button of a layout fly the hero to a target, and go on there with what the journey was for:
///
///     Field<AutoTransferButton> btnFly{this, "btnFly"};
///     fields->btnFly->info = make<AutoTransferInfo>(mapID, x, y, AutoTransferInfo::NPC, npcID);
///
/// A flight runs to its end even when the button is gone by then, so the owner has nothing to dispose.
class AutoTransferButton final : public Fields {
public:
    Field<Button> btnTransfer{this, ""};

    /// Null for none. It is dropped on arrival, unless `keepsInfo` is set.
    Ref<AutoTransferInfo> info;
    bool keepsInfo = false;
    /// After each click that passed the checks: whether a flight was asked for.
    Callback<void(bool)> onBtnTransferClickHandler;

    void onClickTransfer();

private:
    void onBound() override;
};

}  // namespace jade
