/*
 * Offers a way to the recharge shop when currency is short; confirming runs the caller's handler
 * and opens the shop, while the other buttons just close.
 */
#include "hud/notices/emoney_shortage_dialog.h"

#include "core/constants/game_fun_id.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

struct EmoneyShortageFields : Fields {
    Field<Node> btnConfirm{this, "Panel/btnConfirm"};
    FieldList<Node> waysOut{this, {"Panel/btnCancel", "Panel/btnClose", "boxPanel/box"}};
};
JADE_FIELDS(EmoneyShortageFields, "emoneyshortagedialog");

void EmoneyShortageDialog::onUIReady() {
    const Ref<EmoneyShortageFields> fields = bindFields<EmoneyShortageFields>(displayObject);
    PointerListener::of(fields->btnConfirm)->onClick.connect(this, &EmoneyShortageDialog::confirm);
    for (const Ref<Node>& wayOut : fields->waysOut) {
        PointerListener::of(wayOut)->onClick.connect(this, &EmoneyShortageDialog::Close);
    }
}

void EmoneyShortageDialog::Close() {
    // Drops the handler on every close, so it can't run for a later opening.
    onComfirmClickHandler.reset();
    CoreUI::Close();
}

void EmoneyShortageDialog::confirm() {
    // Must come before Close, which clears the handler.
    onComfirmClickHandler();
    Close();
    DialogUtils::OpenDialog(GameFunID::SHOP_RECHARGE);
}

}  // namespace jade
