// The loading screen's two other forms: the gate of a dungeon, and the ripple.

#include "assets/textures/texture_slot.h"
#include "core/game_main.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "scene/camera/image_effects.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/loading/load_scene_panel_fields.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

/// How far each half has slid at full progress.
constexpr float MAX_DUP_MOVE_DIS = 300;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr int RIPPLE_AFTER_CLOSE_MS = 2000;

// Captures a frame with the main camera alone, so that what the other cameras draw stays out of
// the still. The list is copied, so that the cameras switched off are exactly those switched on
// again.
Ref<Texture> pictureOfMap() {
    std::vector<Ref<Camera>> others(Camera::all().begin(), Camera::all().end());
    std::erase(others, GameMain::mainCamera);
    for (const Ref<Camera>& camera : others) camera->setEnabled(false);
    const Image picture = Renderer::capture();
    for (const Ref<Camera>& camera : others) camera->setEnabled(true);
    return Texture::fromImage(picture);
}

void startRipple(WaterWaveEffect& effect) {
    effect.setEnabled(true);
    effect.distanceFactor = 30;
    effect.timeFactor = -30;
    effect.totalFactor = 2;
    effect.waveWidth = 0.2f;
    effect.waveSpeed = 1;
    effect.textureAlpha = 1;
    effect.isMoveDirByX = effect.isMoveDirByY = effect.isTwoTexture = effect.canTouchWater = false;
    // Half the screen size is its centre, where the ripple starts.
    effect.PlayTouchWaterWaveEffectAt(Vec2(Screen::size()) / 2.0f);
}

}  // namespace

// The active node is the only record that this form is open, so it has to be active before
// progress is reported.
bool LoadScenePanel::isDungeon() const {
    return fields_->panelForDup->activeSelf();
}

void LoadScenePanel::openDungeon() {
    fields_->panelForDup->setActive(true);
    showTexture(*fields_->texLeftDup, "bg/loading_left_dup");
    showTexture(*fields_->texRightDup, "bg/loading_right_dup");
    showTexture(*fields_->texCricle, "bg/loading_circle");
}

void LoadScenePanel::slideHalves() {
    Tween::stop(slideTween_);
    // Reads where the halves are now, so a report in mid-slide goes on from there. At half
    // progress the target is 150.
    const auto distance = [this] { return oriLeftDupPos_.x - fields_->texLeftDup->node()->localPosition().x; };
    slideTween_ = Tween::value({this, distance}, {this, &LoadScenePanel::placeHalves},
                               progressShare() * MAX_DUP_MOVE_DIS, SLIDE_SECONDS);
}

// Places both halves from their saved positions instead of moving them by a step, so repeated
// calls do not add up.
void LoadScenePanel::placeHalves(double distance) {
    const Vec3 offset(distance, 0, 0);
    fields_->texLeftDup->node()->setLocalPosition(oriLeftDupPos_ - offset);
    fields_->texRightDup->node()->setLocalPosition(oriRightDupPos_ + offset);
}

void LoadScenePanel::closeDungeon() {
    fields_->panelForDup->setActive(false);
    // Stopped before the halves go back, or a running slide would pull them apart again.
    Tween::stop(slideTween_);
    placeHalves(0);
    clearTexture(*fields_->texLeftDup);
    clearTexture(*fields_->texRightDup);
    clearTexture(*fields_->texCricle);
}

bool LoadScenePanel::isRippling() const {
    return waterWaveEffect_ && waterWaveEffect_->enabled();
}

void LoadScenePanel::openRipple() {
    // The end of an earlier ripple must not take this one's still away.
    rippleTimer_.clear();
    // The still hides the change between two maps that look different; with the same scenery the
    // live scene can stay in view.
    const bool needsStill = !IsShowWaterWaveNoScreenShot && !mapChange().sameScenery;
    if (needsStill) {
        fields_->texWaterWaveBg->setMainTexture(pictureOfMap());
        fields_->texWaterWaveBg->node()->setActive(true);
    }
    waterWaveEffect_ = GameMain::uiDialogMaskCamera->node()->getOrAdd<WaterWaveEffect>();
    startRipple(*waterWaveEffect_);
    // With no still to hold, the load counts as closed at once and its callback is dropped. The
    // effect has to be running by now, because closeRipple times its end only if it is enabled.
    if (!needsStill) Close();
}

// Close calls this after every form, so there may be no ripple to end.
void LoadScenePanel::closeRipple() {
    fields_->texWaterWaveBg->node()->setActive(false);
    fields_->texWaterWaveBg->setMainTexture(nullptr);
    if (!isRippling()) return;
    // The still is gone already, so the ripple plays its last two seconds over the live scene.
    rippleTimer_.setTimeout({this, [this] { waterWaveEffect_->setEnabled(false); }}, RIPPLE_AFTER_CLOSE_MS);
}

}  // namespace jade
