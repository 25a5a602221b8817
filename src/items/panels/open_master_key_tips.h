#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

struct OpenMasterKeyTipsFields;

/// Shows what opening locked slots costs and grants, and asks whether to.
class OpenMasterKeyTips final : public CoreUI, public SingleUI<OpenMasterKeyTips> {
public:
    static void Show(std::string cost, std::string gains, Action onConfirm);

private:
    void init() override { disposesOnClose = coversModels = true; }
    std::string getUIResource() override { return "OpenMasterKeyTips"; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    void onBtnConfirmClick();

    Ref<OpenMasterKeyTipsFields> fields_;
    std::string cost_;
    std::string gains_;
    Action onConfirm_;
};

}  // namespace jade
