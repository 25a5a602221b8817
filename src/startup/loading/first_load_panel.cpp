/*
 * Fills the first screen from the app package, and passes taps and the answer about an update on
 * to handlers given from outside. Whether the progress label shows is decided once the picture
 * arrives.
 */
#include "startup/loading/first_load_panel.h"

#include "assets/textures/shipped_picture.h"
#include "core/constants/system_strings.h"
#include "core/web_param.h"
#include "startup/loading/assets_name_strings.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

JADE_FIELDS(FirstLoadPanel, "FirstLoadPanel");

void FirstLoadPanel::onBound() {
    // The handler is looked up at each tap, so it may be assigned after binding.
    PointerListener::of(collider_)->onClick.connect(this, [this] { onClickBgHandler(); });
    const auto showBackground = [this](const Ref<Texture>& picture) {
        textureBg_->setMainTexture(picture);
        SetProgressVisible();
    };
    loadShippedPicture(AssetsNameStrings::BG_NAME_UPDATE_RES, {this, showBackground});
}

const std::string& FirstLoadPanel::tipsContent() const {
    return txtProgress_->text();
}

void FirstLoadPanel::SetTipsContent(std::string_view content) {
    txtProgress_->setText(content);
}

void FirstLoadPanel::SetProgressVisible() {
    txtProgress_->node()->setActive(!WebParam::isAppleReviewVersion);
}

void FirstLoadPanel::ShowUpdateAppMessageBox(const Callback<void(const bool&)>& onConfirmUpdateHandler) {
    // Without this, one answer would also run the handlers of earlier calls.
    box_->onAnswer.clear();
    box_->onAnswer.connect(onConfirmUpdateHandler);
    box_->show(SystemStrings::UPDATE_APP_TIPS, SystemStrings::UPDATE_APP_BTN_TEXT);
}

}  // namespace jade
