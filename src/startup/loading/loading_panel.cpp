/*
 * Puts the busy mark into the game message layer and writes the opening parameter into its label.
 * Hiding the mark for store review hides that text too, since the label sits inside it.
 */
#include "startup/loading/loading_panel.h"

#include "core/web_param.h"

namespace jade {

JADE_FIELDS(LoadingPanelFields, "LoadingPanel");

void LoadingPanel::init() {
    parentLayer = GAME_UILAYER::GameMessageUI;
    parent = GameMain::GameMessageUI;
    disposesOnClose = true;
}

void LoadingPanel::onUIReady() {
    fields->mark->setActive(!WebParam::isAppleReviewVersion);
}

void LoadingPanel::onOpened() {
    if (!data.isNull()) fields->desText->setText(data.toString());
}

void LoadingPanel::delaySetPosition() {
    displayObject->setLocalPosition({});
}

}  // namespace jade
