/*
 * Asks the player to confirm a cost, and runs the given action if the answer is yes. Show stores
 * the two texts and the action in the single tip, and onOpened copies the texts to the labels once
 * the layout is bound.
 */
#include "items/panels/open_master_key_tips.h"

#include "widgets/controls/button.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"

namespace jade {

struct OpenMasterKeyTipsFields : Fields {
    Field<Label> txtContent{this, "Panel/content/txtContent"};
    Field<Label> txtContent2{this, "Panel/content/txtContent2"};
    Field<Button> btnConfirm{this, "Panel/btnConfirm"};
    Field<Button> btnClose{this, "Panel/btnClose"};
    Field<Node> maskBg{this, "Panel/maskbg"};
};
JADE_FIELDS(OpenMasterKeyTipsFields, "OpenMasterKeyTips");

void OpenMasterKeyTips::Show(std::string cost, std::string gains, Action onConfirm) {
    const Ref<OpenMasterKeyTips> tip = instance();
    tip->cost_ = std::move(cost);
    tip->gains_ = std::move(gains);
    tip->onConfirm_ = std::move(onConfirm);
    // The texts are stored before this because onOpened reads them. A tip that is already open is
    // refreshed in place by calling onOpened directly.
    tip->isOpened ? tip->onOpened() : tip->Open();
}

void OpenMasterKeyTips::onUIReady() {
    fields_ = bindFields<OpenMasterKeyTipsFields>(displayObject);
    fields_->btnConfirm->onClick.connect(this, &OpenMasterKeyTips::onBtnConfirmClick);
    fields_->btnClose->onClick.connect(this, &OpenMasterKeyTips::Close);
    // A tap beside the panel counts as a refusal, like the close button: the action is not run.
    PointerListener::of(fields_->maskBg)->onClick.connect(this, &OpenMasterKeyTips::Close);
}

void OpenMasterKeyTips::onOpened() {
    fields_->txtContent->setText(cost_);
    fields_->txtContent2->setText(gains_);
}

void OpenMasterKeyTips::delaySetPosition() {
    constexpr Vec2 CORNER{-350, 260};
    setPosition(CORNER.x, CORNER.y);
}

void OpenMasterKeyTips::onBtnConfirmClick() {
    // Runs before Close, since the tip is set to be disposed of when it closes and the action is a
    // member of it.
    onConfirm_();
    Close();
}

}  // namespace jade
