/*
 * Shows a title and a text in a single shared panel, which Show fills and a tap on the button or
 * the surroundings closes.
 */
#include "hud/menus/module_discription_tips.h"

#include "widgets/input/pointer_listener.h"

namespace jade {

void ModuleDiscriptionTips::Show(const std::string& content, const std::string& title) {
    const Ref<ModuleDiscriptionTips> tip = instance();
    tip->content_ = content;
    tip->title_ = title;
    // An open tip is redrawn directly, so new text replaces the old without a second opening.
    tip->isOpened ? tip->onOpened() : tip->Open();
}

void ModuleDiscriptionTips::onUIReady() {
    PointerListener::of(fields->btnClose)->onClick.connect(this, &ModuleDiscriptionTips::Close);
    PointerListener::of(fields->lockScene)->onClick.connect(this, &ModuleDiscriptionTips::Close);
}

void ModuleDiscriptionTips::onOpened() {
    fields->txtTitle->setText(title_);
    fields->txtContent->setText(content_);
    // Scrolls back after the new content is set.
    fields->view->ResetPosition();
}

void ModuleDiscriptionTips::onClosed() {
    fields->txtTitle->setText("");
    fields->txtContent->setText("");
}

}  // namespace jade
