/*
 * Shows the scene behind role creation and plays a profession's entrance in it. Two loads run side
 * by side: the scene, begun when the stage is made, and a figure, begun by each `show`. Either may
 * finish first, so `show` records the profession, and `on3DSceneLoaded` catches up on the sky and
 * camera if a choice came before it. Once the figure is loaded, its animations, effects, blur and
 * camera shake start together. `Dispose` must be called at the end, as it gives the game's camera
 * back.
 */
#include "startup/create_role/create_role_stage.h"

#include "assets/data/profession.h"
#include "assets/sound/sound_mgr.h"
#include "core/constants/game_layer.h"
#include "core/game_main.h"
#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/node.h"
#include "scene/camera/camera_shake.h"
#include "scene/camera/image_effects.h"
#include "scene/effects/effect.h"
#include "scene/spot_name.h"
#include "startup/create_role/create_role_assets.h"
#include "widgets/tween/tween.h"
#include "world/actors/gear/attached_models.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

using Assets = CreateRoleAssets;

constexpr float FIELD_OF_VIEW = 50;
constexpr float BLUR_RISE_SECONDS = 0.3f;
constexpr float BLUR_FALL_SECONDS = 0.4f;
/// The figure lands as the blur is at its strongest.
constexpr int LANDING_MS = 300;
constexpr Vec2 LANDING_SHAKE{0, 0.5f};
constexpr float SHAKE_WEAKENING = 0.5f;
constexpr float SHAKE_SECONDS = 0.3f;
constexpr int SHAKE_SWINGS = 7;

}  // namespace

CreateRoleStage::CreateRoleStage() = default;

CreateRoleStage::~CreateRoleStage() = default;

// The blur sits on the interface's 3D camera and the shake on the scene's. Both are ready before
// any load ends, so `show` may be called straight away.
void CreateRoleStage::constructed() {
    blurEffect_ = GameMain::ui3DCamera->node()->add<RadialBlurEffect>();
    blurEffect_->setEnabled(false);
    cameraShake_ = make<CameraShake>(GameMain::scene3DCamera->node());

    create3DScene_ = Effect::Request(Assets::CREATE_3D_SCENE_RID);
    create3DScene_->is3DScene = true;
    // Added before `doLoad`, so that a scene that is ready at once is not missed.
    create3DScene_->AddListener(EntityEvent::MESH_AFTER_READY, {this, &CreateRoleStage::on3DSceneLoaded});
    create3DScene_->doLoad();
}

void CreateRoleStage::on3DSceneLoaded() {
    create3DScene_->AddTo(nullptr, nullptr);
    create3DScene_->setPosition({});
    create3DScene_->setActive(true);
    create3DScene_->GetRoot()->setLayerRecursively(GameLayer::Scene3D);
    const Ref<Node> stage = create3DScene_->mesh()->child(0);
    cameraAnimation_ = stage->at<Animation>("chuangjianjiemian");
    stoneBase_ = stage->at("shitai");

    const Ref<Node> camera = GameMain::scene3DCamera->node();
    // The camera hangs below the animated root, so the clip that `changeSkyBox` plays carries it
    // along.
    camera->setParent(stage->at("chuangjianjiemian/root"));
    camera->setLocalTransform({0, 0, -1}, fromEuler({0, 180, 0}), Vec3(1));
    camera->setActive(true);
    GameMain::scene3DCamera->fieldOfView = FIELD_OF_VIEW;
    // From here on a set `skybox_` also means that the scene stands; `show` and `playActionShake`
    // test it for that.
    skybox_ = camera->add<Skybox>();
    // One material for each profession from 1, so that the lookup in `changeSkyBox` finds every
    // one of them.
    for (uint32_t profession = 1; profession <= Profession::COUNT; ++profession) {
        skyMaterials_[profession] = stage->at<Skybox>("sky_box/" + std::to_string(profession))->material;
        skyMaterials_[profession]->setShader(Shader::find("Mobile/Skybox"));
    }
    // A `show` that came before the scene had to skip this step.
    if (profession_ != 0) changeSkyBox();
}

// The old pulses end first, or the last figure's landing could still shake the camera under the
// new one. The figure loads even when the scene is not there yet.
void CreateRoleStage::show(uint32_t profession) {
    profession_ = profession;
    clearShakeEffect();
    if (skybox_) changeSkyBox();
    ChangeModel();
    GameMain::soundMgr->StopAndDisposAllSounds();
    GameMain::soundMgr->Play(Assets::ROLE_SOUND_RIDS.at(profession));
}

void CreateRoleStage::changeSkyBox() {
    PlayEffect(sceneEffect_, Assets::ROLE_SCENE_EFFECT_RIDS.at(profession_));
    // Placed under the camera's parent, the weather moves with the camera. That parent is set in
    // `on3DSceneLoaded`, which is why this waits for the scene.
    if (sceneEffect_) sceneEffect_->AddTo(nullptr, GameMain::scene3DCamera->node()->parent());
    skybox_->material = skyMaterials_.at(profession_);
    // Clips are named by number: profession 3 plays "3".
    cameraAnimation_->play(std::to_string(profession_));
}

void CreateRoleStage::ChangeModel() {
    // The old entrance effect is replaced only when the new figure has loaded, so it is hidden now
    // to keep it from playing on without its figure.
    if (skillEffect_) skillEffect_->setActive(false);
    RolePlayer::Release(roleModel_);
    roleModel_ = Assets::requestModel(profession_);
    // She has wings on the stage, which the dress's effects would crowd.
    if (profession_ == Profession::PROF_SPIRIT_SWORD) roleModel_->fashionDressTypeID.clear();
    roleModel_->setActive(true);
    roleModel_->is3DScene = true;
    roleModel_->AddListener(EntityEvent::MESH_AFTER_READY, {this, &CreateRoleStage::onModelLoaded});
    roleModel_->doLoad();
    roleModel_->setPosition({});
}

void CreateRoleStage::onModelLoaded() {
    roleModel_->GetRoot()->setLayerRecursively(GameLayer::Scene3D);
    // The wings play the same actions as the body, and a figure without wings just skips that
    // turn.
    for (const Ref<RoleBase>& part : {Ref<RoleBase>(roleModel_->roleWing()), Ref<RoleBase>(roleModel_)}) {
        if (!part) continue;
        part->setAction(Assets::STAND_ANIAMTIONS.at(profession_));
        part->PlayAction(Assets::START_ANIAMTIONS.at(profession_));
    }
    if (const std::string& entrance = Assets::ACTION_EFFECT_RIDS.at(profession_); !entrance.empty()) {
        PlayEffect(skillEffect_, entrance, SpotName::SPOT_ROOT);
    }

    const std::string& trail = Assets::TRAIL_EFFECT_RIDS.at(profession_);
    // The spirit sword and the professions numbered after it get a trail on each hand and a
    // flickering blur; those before it get one trail at another spot and a smooth blur.
    const bool bothHands = profession_ >= Profession::PROF_SPIRIT_SWORD;
    PlayEffect(roleRightEffect_, trail, bothHands ? SpotName::SPOT_EFFECT_RHAND : SpotName::SPOT_EFFECT_HURT);
    // An empty name still clears the slot, so the left trail of an earlier two-handed figure does
    // not linger.
    PlayEffect(roleLeftEffect_, bothHands ? trail : "", SpotName::SPOT_EFFECT_LHAND);
    startRadiaBlurEffectShake(BLUR_RISE_SECONDS, BLUR_FALL_SECONDS, bothHands);
    shakeTimer_.setTimeout({this, [this] { playActionShake(LANDING_SHAKE); }}, LANDING_MS);
}

// The old effect goes even when the name is empty. A spot needs a loaded figure to hang on, so
// callers pass one only from `onModelLoaded`.
void CreateRoleStage::PlayEffect(Handle<Effect>& slot, const std::string& name, const char* spot) {
    Effect::Release(slot);
    if (name.empty()) return;
    const Ref<Effect> effect = Effect::Request(name);
    slot = effect;
    effect->is3DScene = true;
    effect->isSpot = true;
    if (spot) effect->AddTo(roleModel_, roleModel_->GetSpot(spot));
    effect->doLoad();
}

// Each call adds to the present rotation. Figure and pedestal may both be missing during a load,
// and whichever is there turns alone.
void CreateRoleStage::turn(float degrees) {
    for (const Ref<Node>& node : {roleModel_ ? roleModel_->GetMesh() : nullptr, stoneBase_.lock()}) {
        if (node) node->setLocalRotation(fromEuler({0, degrees, 0}) * node->localRotation());
    }
}

void CreateRoleStage::startRadiaBlurEffectShake(float riseSeconds, float fallSeconds, bool flickers) {
    const Ref<TweenSequence> pulse = make<TweenSequence>();
    // This lambda captures by reference and is used only within this call. The getter and setter
    // inside it outlive the call, so they capture just `this`.
    const auto blurTo = [&](double factor, float seconds, Ease ease) {
        const auto get = [this] { return blurEffect_->blurFactor; };
        const auto set = [this](double value) { blurEffect_->blurFactor = static_cast<float>(value); };
        pulse->append(Tween::value({this, get}, {this, set}, factor, seconds)->ease(ease));
    };
    // With a rise of 0.3 s the flicker takes three steps of 0.1 s, to 0.015, back to 0.008 and up
    // to 0.04. The other way climbs to 0.02 in one go. Both then fade to 0 in 0.4 s, 0.7 s in
    // total.
    if (flickers) {
        blurTo(0.015, riseSeconds / 3, Ease::InOutSine);
        blurTo(0.008, riseSeconds / 3, Ease::InOutSine);
        blurTo(0.04, riseSeconds / 3, Ease::InSine);
    } else {
        blurTo(0.02, riseSeconds, Ease::OutCubic);
    }
    blurTo(0, fallSeconds, Ease::InCubic);
    blurPulse_ = pulse->onComplete({this, &CreateRoleStage::onCompleteBlurShake});
    blurEffect_->setEnabled(true);
}

void CreateRoleStage::playActionShake(Vec2 maxShake) {
    // Until the stage stands, the camera is not where it will look from.
    if (!skybox_) return;
    cameraShake_->StartShakeBy({maxShake, 0}, SHAKE_WEAKENING, SHAKE_SECONDS, SHAKE_SWINGS);
}

void CreateRoleStage::clearShakeEffect() {
    shakeTimer_.clear();
    if (cameraShake_->isShaking()) cameraShake_->ShakeOver();
    Tween::stop(blurPulse_);
    // Called directly, so the blur is off and at 0 whether the pulse was cut short, had finished
    // or never began.
    onCompleteBlurShake();
}

void CreateRoleStage::onCompleteBlurShake() {
    if (!blurEffect_) return;
    blurEffect_->setEnabled(false);
    // The tween's getter reads this value, so the next pulse starts from no blur.
    blurEffect_->blurFactor = 0;
}

void CreateRoleStage::Dispose() {
    // Must come before the shake and the blur are destroyed below, because it uses both.
    clearShakeEffect();
    cameraShake_->Destroy();
    if (blurEffect_) blurEffect_->destroy();
    if (skybox_) skybox_->destroy();
    // The camera is the game's, and must not go down with the stage.
    GameMain::scene3DCamera->node()->setParent(nullptr);
    GameMain::scene3DCamera->node()->setActive(false);

    for (const auto& effect : {skillEffect_, sceneEffect_, roleRightEffect_, roleLeftEffect_}) Effect::Release(effect);
    // The member is emptied before the release, so nothing reached from it can find the old figure
    // there.
    RolePlayer::Release(std::exchange(roleModel_, nullptr));
    if (create3DScene_) create3DScene_->Dispose();
    retire();
}

}  // namespace jade
