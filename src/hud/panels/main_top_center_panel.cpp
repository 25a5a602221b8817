/*
 * Shows an effect for a finished task and closes itself when SHOW_TIME runs out. The screen is
 * checked on opening and again when the panel is placed, and a dialog or loading screen found at
 * either point closes the panel. A dialog that opens later only hides it; the timer still closes
 * it, and closing releases the effect.
 */
#include "hud/panels/main_top_center_panel.h"

#include "core/events/common_event.h"
#include "scene/effects/effect.h"
#include "startup/loading/load_scene_panel.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

constexpr int SHOW_TIME = 2000;
constexpr float TOP = 540;

bool isScreenTaken() {
    return UIMgr::HasDialogOpened() || (LoadScenePanel::Instance && LoadScenePanel::Instance->isOpened());
}

}  // namespace

void MainTopCenterPanel::ClosePanel() {
    DialogUtils::ClosePanel(this);
}

void MainTopCenterPanel::onOpened() {
    if (isScreenTaken()) return ClosePanel();
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] { onDialogOpened(); });
    after(SHOW_TIME, &MainTopCenterPanel::ClosePanel);
}

void MainTopCenterPanel::delaySetPosition() {
    setPosition(0, TOP);
    if (isScreenTaken()) return ClosePanel();

    const Ref<Effect> effect = Effect::Request("fx_ui_wanchengrenwu", true, true);
    effect->isUI = effect->isCoverUI = true;
    // The panel has to be in place by now, since the effect takes its position from a node inside
    // it.
    effect->setPosition(GetCamera3DPosition(effect->position(), fields->finishTaskPos->position()));
    effect_ = effect;
    effect->doLoad();
}

void MainTopCenterPanel::onDialogOpened() {
    displayObject->setActive(false);
    if (effect_) effect_->setActive(false);
}

void MainTopCenterPanel::onClosed() {
    Effect::Release(effect_);
}

}  // namespace jade
