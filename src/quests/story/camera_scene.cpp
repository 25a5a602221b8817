/*
 * Plays a boss's entrance by loading a stage and a figure at the same time, then starting the
 * figure's action and the camera clip together. Construction begins a fade to black and, half a
 * second later, both loads; whichever finishes last sets the clip going through
 * `startPlaySceneAnim`. Meanwhile the scene borrows the game's 3D camera and raises it and the
 * mask camera above the main screen. A failed load, a time limit and the end of the clip all call
 * `onOver`, after which `Dispose` has to give the cameras back and release the models.
 */
#include "quests/story/camera_scene.h"

#include "assets/data/my_json.h"
#include "core/constants/game_layer.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "scene/effects/effect.h"
#include "scene/spot_name.h"
#include "ui/framework/dialog_mask_panel.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_npc.h"

namespace jade {

namespace {

/// Loading begins once the screen is black.
constexpr int TO_BLACK_MS = 500;
constexpr float FROM_BLACK_SECONDS = 2;
constexpr int END_TO_BLACK_MS = 1000;
constexpr float END_FROM_BLACK_SECONDS = 0.5f;
constexpr int LOAD_LIMIT_MS = 5000;
// Counted from the same moment as `LOAD_LIMIT_MS`, but not replaced when the clip starts. After 4
// s of loading, for instance, the clip has 11 s at most before `onOver` is called.
constexpr int SCENE_LIMIT_MS = 15000;
/// Over the main screen. The black fades go over that in turn.
constexpr float CAMERA_DEPTH = 5;
constexpr float FIELD_OF_VIEW = 40;

// The mask takes seconds for both times, so 500 ms is passed on as 0.5. Without a mask panel the
// scene goes on with no fade.
void fadeThroughBlack(int toBlackMs, float fromBlackSeconds) {
    if (!DialogMaskPanel::Instance) return;
    DialogMaskPanel::Instance->ShowFullScreenBlackMask(static_cast<float>(toBlackMs) / 1000, fromBlackSeconds);
}

}  // namespace

// Only a reference to the cue is kept, so the caller's cue must outlive the scene.
CameraScene::CameraScene(const CameraSceneCue& cue, Ref<Row> situation) : cue_(cue), situation_(std::move(situation)) {}
CameraScene::~CameraScene() = default;

void CameraScene::constructed() {
    fadeThroughBlack(TO_BLACK_MS, FROM_BLACK_SECONDS);
    GameMain::timerMgr->setTimeout({this, &CameraScene::delayPlayAnimation}, TO_BLACK_MS);
}

void CameraScene::delayPlayAnimation() {
    endTimer_.setTimeout({this, [this] { onOver(); }}, LOAD_LIMIT_MS);
    GameMain::timerMgr->setTimeout({this, [this] { onOver(); }}, SCENE_LIMIT_MS);
    loadStage();
    loadModel();
}

/// Not at once: a load may fail inside `doLoad`.
void CameraScene::endSoon() {
    GameMain::timerMgr->setTimeout({this, [this] { onOver(); }}, 0);
}

void CameraScene::loadStage() {
    const Ref<Effect> stage = Effect::Request(MyJson::GetString(situation_, "appearcameraeffect"));
    create3DScene_ = stage;
    stage->is3DScene = true;
    // Both listeners are added before `doLoad`, as a load that ends inside that call would
    // otherwise go unheard.
    stage->AddListener(EntityEvent::MESH_AFTER_READY, {this, &CameraScene::onStageLoaded});
    stage->AddListener(EntityEvent::MESH_LOAD_ERROR, {this, &CameraScene::endSoon});
    stage->doLoad();
}

void CameraScene::loadModel() {
    const uint32_t npcID = MyJson::GetUInt(situation_, "appearmonsterid");
    const Ref<Row> npc = MonsterUtils::getNPCData(npcID);
    if (!npc) {
        logWarning("NPC {} has no row", npcID);
        // Without a figure the clip can't start, so the scene ends now instead of staying black
        // until the loading limit.
        return endSoon();
    }
    monsterModel_ = RoleNPC::Request();
    monsterModel_->typeID = npcID;
    monsterModel_->resourceID = MyJson::GetString(npc, "rid");
    monsterModel_->is3DScene = true;
    monsterModel_->AddListener(EntityEvent::MESH_AFTER_READY, {this, &CameraScene::onModelReady});
    monsterModel_->AddListener(EntityEvent::MESH_LOAD_ERROR, {this, &CameraScene::endSoon});
    monsterModel_->doLoad();
}

void CameraScene::onStageLoaded() {
    create3DScene_->AddTo(nullptr, nullptr);
    create3DScene_->setPosition({});
    create3DScene_->GetRoot()->setLayerRecursively(GameLayer::Scene3D);
    const Ref<Node> stage = create3DScene_->mesh()->child(0);
    cameraAnimation_ = stage->at<Animation>("camera");
    // The clip must wait for the figure; `startPlaySceneAnim` plays it once both are there.
    cameraAnimation_->stop();
    GameMain::RootEffectPool->setActive(true);
    GameMain::effectScene->setActive(true);

    Camera& camera = *GameMain::scene3DCamera;
    // As a child of the node that the clip moves, the camera follows it, raised by the cue's
    // height and turned half round.
    camera.node()->setParent(stage->at("camera/root"));
    camera.node()->setLocalTransform({0, cue_.cameraHeight, 0}, fromEuler({0, 180, 0}), Vec3(1));
    camera.node()->setActive(true);
    // The old depths are kept for `Dispose`, which also tells by them that the cameras were taken.
    // The stage camera goes to 5 and the mask to 6, so the closing fade still covers the stage.
    restingDepths_ = {std::exchange(camera.depth, CAMERA_DEPTH),
                      std::exchange(GameMain::uiDialogMaskCamera->depth, CAMERA_DEPTH + 1)};
    camera.fieldOfView = FIELD_OF_VIEW;
    skybox_ = camera.node()->add<Skybox>();
    skybox_->material = stage->at<Skybox>("sky_box")->material;
    skybox_->material->setShader(Shader::find("Mobile/Skybox"));
    startPlaySceneAnim();
}

void CameraScene::onModelReady() {
    // Stage and figure both stand at the origin, which keeps the figure where the clip looks for
    // it.
    monsterModel_->setPosition({});
    monsterModel_->GetRoot()->setLayerRecursively(GameLayer::Scene3D);
    const Ref<Effect> effect = Effect::Request(cue_.bossEffectID);
    bossEffect_ = effect;
    effect->is3DScene = effect->isSpot = true;
    effect->AddTo(monsterModel_, monsterModel_->GetSpot(SpotName::SPOT_ROOT));
    effect->doLoad();
    startPlaySceneAnim();
}

void CameraScene::startPlaySceneAnim() {
    // Called after each load, in either order. The flag is exchanged last, so a call that comes
    // too early doesn't set it and the later one can still start the play.
    if (!cameraAnimation_ || !monsterModel_ || !monsterModel_->isReady() || std::exchange(isPlaying_, true)) return;
    onBegun();
    monsterModel_->PlayAction(MyJson::GetString(situation_, "appearanim"));
    cameraAnimation_->play();
    // A clip of 6.5 s gives 6500 ms: the fade starts at 5500 and is fully black at 6500, just as
    // `onOver` is called.
    const int length = truncateTo(cameraAnimation_->length(cameraAnimation_->defaultClip()) * 1000);
    endTimer_.setTimeout({this, [this] { onOver(); }}, length);
    GameMain::timerMgr->setTimeout({this, [] { fadeThroughBlack(END_TO_BLACK_MS, END_FROM_BLACK_SECONDS); }},
                                   length - END_TO_BLACK_MS);
}

void CameraScene::Dispose() {
    if (skybox_) skybox_->destroy();
    if (restingDepths_) {
        // The camera is the game's, and must not go down with the stage.
        GameMain::scene3DCamera->node()->setParent(nullptr);
        GameMain::scene3DCamera->node()->setActive(false);
        std::tie(GameMain::scene3DCamera->depth, GameMain::uiDialogMaskCamera->depth) = *restingDepths_;
    }
    Effect::Release(bossEffect_);
    RoleNPC::Release(std::exchange(monsterModel_, nullptr));
    Effect::Release(create3DScene_);
    retire();
}

}  // namespace jade
