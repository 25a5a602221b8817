/*
 * Blinks the hero's life bar for as long as the panel is open. Opening remembers the player and
 * starts the repeating blink; closing turns the bar back on, whichever phase the blink was in, and
 * lets go of the player.
 */
#include "hud/panels/main_red_scene_panel.h"

#include "ui/framework/dialog_utils.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

constexpr int BLINK_PERIOD = 500;

}  // namespace

void MainRedScenePanel::init() {
    parentLayer = GAME_UILAYER::GameMessageUI;
    isNeedAtlas = true;
}

void MainRedScenePanel::Init(int id, const Ref<Node>&, const Ref<CoreUI>& parentUI) {
    CoreUI::Init(id, GameMain::GameMessageUI, parentUI);
}

void MainRedScenePanel::ClosePanel() {
    if (state != UIState::CLOSED) DialogUtils::ClosePanel(this);
}

void MainRedScenePanel::onOpened() {
    player_ = GameMain::player;
    if (player_) every(BLINK_PERIOD, &MainRedScenePanel::blink);
}

void MainRedScenePanel::onClosed() {
    if (player_) player_->ShowLifeBar(true);
    player_.reset();
}

void MainRedScenePanel::blink() {
    if (player_) player_->ShowLifeBar(lifeBarStatus_);
    // One tick shows the bar and the next hides it, so a full cycle takes two periods.
    lifeBarStatus_ = !lifeBarStatus_;
}

}  // namespace jade
