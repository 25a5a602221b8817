#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

/// Tells the player that the ingots do not suffice, and offers the recharge:
/// `EmoneyShortageDialog::Instance()->Open()`.
class EmoneyShortageDialog final : public CoreUI, public SingleUI<EmoneyShortageDialog> {
public:
    /// Set before an opening; runs on confirmation, ahead of the recharge dialog. Every close forgets it.
    Action onComfirmClickHandler;

    void Close() override;

private:
    void init() override {
        coversModels = true;
        // A question too: asked from the revive panel, which stays above the dialogs, it went under it.
        staysAboveDialogs = true;
    }
    std::string getUIResource() override { return "emoneyshortagedialog"; }
    void onUIReady() override;

    void confirm();
};

}  // namespace jade
