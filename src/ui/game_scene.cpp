/*
 * Creates the nodes, cameras, lights and layer roots of an empty scene and leaves references to
 * them in static members of `GameMain`. The steps of `build` share those members, so their order
 * counts: the map cameras make sure of `cameraRoot`, which later carries the map component.
 * Drawing is split by layer, as an overlay camera draws what its mask admits and its depth decides
 * its turn. Two small components go on working once the scene stands: one resizes the model
 * cameras after the UI root, the other renews the figures in `GameConfig` when the window changes.
 */
#include "ui/game_scene.h"

#include "core/constants/game_layer.h"
#include "core/constants/system_const.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/map/game_map_display_root.h"
#include "engine/platform/screen.h"
#include "engine/render/light.h"
#include "engine/render/shader.h"
#include "scene/camera/camera_resize.h"
#include "scene/camera/camera_shake.h"
#include "scene/camera/image_effects.h"
#include "scene/materials/shader_type.h"
#include "widgets/panel.h"
#include "widgets/ui_root.h"

namespace jade::GameScene {
namespace {

// A camera of lower depth draws earlier. The values count up from -4, so STAGE is 0, WIDGETS is 1
// and MESSAGES is 4; a name inserted in the middle moves the ones after it.
enum CameraDepth { MAIN = -4, MAP_TOP, MAP_UI, DIALOG_MASK, STAGE, WIDGETS, UI_MODELS, UI_EFFECTS, MESSAGES };

constexpr Vec3 MAP_VIEW{30, 180, 0};
constexpr float MAP_CAMERA_DISTANCE = 20;
// Negative, so the camera also sees what is behind it, which an orthographic view allows. Standing
// 20 units back from its root's origin, it sees from 50 units before that origin to 80 beyond it.
constexpr float MAIN_NEAR_CLIP = -30;
/// The ground that one map tile covers. Tiles are placed in these units.
constexpr Vec3 TILE_SIZE{6.664f, 1, 13.25f};

constexpr float UI_MODEL_CAMERA_SIZE = 5;
constexpr float UI_MODEL_CAMERA_Z = -10;
/// How far before and behind itself an overlay camera sees.
constexpr float OVERLAY_RANGE = 200;

// The map's lights use this mask, so models on the UI layers get nothing from them.
constexpr uint32_t MAP_LAYERS = layerMask(GameLayer::DEFAULT);

/// Keeps the models among the widgets the size of their widgets when the window changes its shape: the widgets'
/// root then draws them smaller than the screen's height alone would, and this camera sees as much more around them.
class FollowsWidgets : public Component {
private:
    void update() override {
        // The model cameras are built before the UI root, so it can still be null here; the size
        // then stays as it was.
        const Ref<UIRoot> widgets = GameMain::uiRoot ? GameMain::uiRoot->get<UIRoot>() : nullptr;
        const Ref<Camera> camera = node()->get<Camera>();
        // With a share of 0.8 the size becomes 5 / 0.8 = 6.25, and a model is drawn at 0.8 of its
        // former height on the screen.
        if (widgets && camera) camera->orthographicSize = UI_MODEL_CAMERA_SIZE / widgets->heightShare();
    }
};

/// Keeps the screen's figures, by which the parts of the main screen take their places at its edges, in step with the
/// window when it changes its shape. The layers keep the scale that they were made with, under a root that draws them
/// at a scale of its own from then on.
class FollowsScreen : public Component {
private:
    void update() override {
        // Compares with the size recorded last, so the rest runs once for each change and not in
        // every frame.
        if (Screen::size() == glm::ivec2(GameConfig::PIXEL_WIDTH, GameConfig::PIXEL_HEIGHT)) return;
        const float layers = GameMain::GameFixedUI->localScale().x;
        // Taken before `setScreenSize` and put back after it, so the actors' scale outlasts the
        // change whatever that call does to it.
        const float actors = GameConfig::REAL_UI_ACTOR_SCALE;
        GameConfig::setScreenSize(Screen::width(), Screen::height());
        // The scale on the screen is the layer's own times the root's: layers made at 0.5 under a
        // root that draws at 1.2 give 0.6.
        GameConfig::REAL_UI_SCALE = layers * node()->get<UIRoot>()->pixelScale();
        GameConfig::REAL_UI_ACTOR_SCALE = actors;
    }
};

/// An orthographic camera that draws one layer over what the cameras before it drew.
Ref<Camera> addOverlay(const char* name, const Ref<Node>& parent, int layer, CameraDepth depth, float size) {
    const Ref<Node> node = Node::create(name, parent);
    node->setLayer(layer);
    const Ref<Camera> camera = make<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    camera->nearClip = -OVERLAY_RANGE;
    camera->farClip = OVERLAY_RANGE;
    camera->depth = static_cast<float>(depth);
    camera->cullingMask = layerMask(layer);
    // Keeps the colours drawn so far but forgets their depth, so nothing from an earlier camera
    // can hide this layer, however near it stood. The main camera replaces this setting.
    camera->clear = CameraClear::Depth;
    node->attach(camera);
    return camera;
}

void buildMapCameras() {
    // A start-up node that exists already is kept, along with whatever is attached to it.
    if (!GameMain::cameraRoot) GameMain::cameraRoot = Node::create("GameMain");
    const Ref<Camera> camera =
        addOverlay("MainCamera", GameMain::cameraRoot, GameLayer::DEFAULT, MAIN, CameraResize::orthographicSize);
    // The first camera of the frame has to wipe the colours as well, or the last frame would show
    // through wherever the map draws nothing.
    camera->clear = CameraClear::Color;
    camera->nearClip = MAIN_NEAR_CLIP;
    camera->farClip = MAIN_FAR_CLIP;
    const Ref<Node> node = camera->node();
    node->setLocalEulerAngles(MAP_VIEW);
    // `forward` follows from the rotation, so the angles must be set first. Backing away along the
    // view keeps the parent's origin in the middle of the picture.
    node->setLocalPosition(-node->forward() * MAP_CAMERA_DISTANCE);
    GameMain::mainCamera = camera;
    CameraResize::Init();

    // Both blurs are attached from the start but switched off, so they cost no search later:
    // whoever wants one enables it through `GameMain`.
    GameMain::blurEffect = node->add<BlurEffect>();
    GameMain::blurEffect->setEnabled(false);
    GameMain::radiaBlurEffect = node->add<RadialBlurEffect>();
    GameMain::radiaBlurEffect->setEnabled(false);
    GameMain::cameraShake = make<CameraShake>(node);

    // A child of the main camera's node, so it moves, turns and shakes with it and the two
    // pictures stay aligned. Its size is read after `CameraResize::Init`, so it takes up a change
    // made there. It stays off until something enables it.
    GameMain::MapTopCamera = addOverlay("MapTopCamera", node, GameLayer::MapTop, MAP_TOP, camera->orthographicSize);
    GameMain::MapTopCamera->setEnabled(false);
    GameMain::overLappingShader = Shader::find(SystemConst::SHADER_STANDARD);
}

void buildModelCameras() {
    GameMain::ui3DCamera = addOverlay("CameraUI3D", nullptr, GameLayer::UI3D, UI_MODELS, UI_MODEL_CAMERA_SIZE);
    GameMain::uiEffect3DCamera =
        addOverlay("CameraUIEffect", nullptr, GameLayer::UIEffect, UI_EFFECTS, UI_MODEL_CAMERA_SIZE);
    // Both cameras must share position and size, or an effect would not lie over the model that it
    // belongs to.
    for (const Ref<Camera>& camera : {GameMain::ui3DCamera, GameMain::uiEffect3DCamera}) {
        camera->node()->setLocalPosition({0, 0, UI_MODEL_CAMERA_Z});
        camera->node()->add<FollowsWidgets>();
    }

    // The node starts inactive, so this camera draws nothing until the stage is switched on. It
    // does not go through `addOverlay` and therefore keeps the camera's default projection and
    // clearing.
    const Ref<Node> stage = Node::create("CameraScene3D");
    stage->setActive(false);
    GameMain::scene3DCamera = stage->add<Camera>();
    GameMain::scene3DCamera->depth = static_cast<float>(STAGE);
    GameMain::scene3DCamera->cullingMask = layerMask(GameLayer::Scene3D);
}

// Returns the node rather than the light, so a caller can switch or turn the whole of it.
Ref<Node> addLight(const char* name, const Ref<Node>& parent, Vec3 angles, Color color, float intensity) {
    const Ref<Node> node = Node::create(name, parent);
    node->setLocalEulerAngles(angles);
    const Ref<Light> light = node->add<Light>();
    light->color = color;
    light->intensity = intensity;
    light->cullingMask = MAP_LAYERS;
    return node;
}

void buildLights() {
    // A warm light at full strength and a cool one at 0.3 from another side, which keeps the faces
    // turned away from the first from going black.
    constexpr Vec3 SUN_ANGLES{50, 205, 0}, SKY_ANGLES{25, 60, 0};
    constexpr Color SUN{1, 0.97f, 0.9f, 1}, SKY{0.75f, 0.85f, 1, 1};
    const Ref<Node> lights = Node::create("lights");
    addLight("LightMap1", lights, SUN_ANGLES, SUN, 1);
    GameMain::lightMapBack = addLight("LightMap2", lights, SKY_ANGLES, SKY, 0.3f);
}

// Needs `cameraRoot`, so it must run after `buildMapCameras`.
void buildSceneRoots() {
    const Ref<Node> scene = Node::create("SceneRoot");
    GameMain::RootUIActor = Node::create("RootUIActor", scene);
    GameMain::RootUIActor->setLayer(GameLayer::UI3D);
    GameMain::RootUIActor->setLocalScale(Vec3(GameConfig::REAL_UI_ACTOR_SCALE));
    GameMain::RootTransAndJump = Node::create("RootTransAndJump", scene);
    GameMain::RootNPC = Node::create("RootNPC", scene);
    GameMain::RootMonster = Node::create("RootMonster", scene);
    GameMain::RootPlayer = Node::create("RootPlayer", scene);
    GameMain::RootEffectPool = Node::create("RootEffectPool", scene);
    GameMain::effectScene = Node::create("RootEffect", scene);

    const Ref<Node> tiles = Node::create("Map", scene);
    // Positions below this node count in tiles: a child at (2, 0, 1) stands at (13.328, 0, 13.25)
    // in the scene.
    tiles->setLocalScale(TILE_SIZE);
    GameMain::gameMap = GameMain::cameraRoot->add<GameMapDisplayRoot>();
    GameMapDisplayRoot& map = *GameMain::gameMap;
    map.mapRoot = Node::create("mapRoot", tiles);
    map.mapbackground = Node::create("mapbackground", tiles);
    map.mapBackgroundMove = Node::create("mapBackgroundMove", map.mapbackground);
    map.first = Node::create("first", map.mapBackgroundMove);
    map.second = Node::create("second", map.mapBackgroundMove);
    // The top pair hangs beside the background and not below `mapBackgroundMove`, so moving that
    // node leaves the top layer where it is.
    map.maptop = Node::create("maptop", tiles);
    map.topfirst = Node::create("topfirst", map.maptop);
    map.topsecond = Node::create("topsecond", map.maptop);
}

Ref<Node> addUIRoot(const char* name, int layer) {
    const Ref<Node> root = Node::create(name);
    root->setLayer(layer);
    root->add<UIRoot>();
    return root;
}

/// Its panel draws the cells that have none of their own.
Ref<Node> addUILayer(const char* name, const Ref<Node>& root, int depth) {
    const Ref<Node> node = Node::create(name, root);
    // The zero flattens everything below the layer in z, so a z set on a widget there does not
    // move it in the world.
    node->setLocalScale({GameConfig::REAL_UI_SCALE, GameConfig::REAL_UI_SCALE, 0});
    node->add<Panel>()->setDepth(depth);
    return node;
}

void buildUILayers() {
    // Panel depths, which order the layers drawn by one camera. Between layers of different
    // cameras the camera's depth decides first.
    constexpr int BELOW_ALL = 0, DIALOGS = 500, ABOVE_DIALOGS = 1000;
    const Ref<Node> mapUI = addUIRoot("UIMap", GameLayer::LifeBar);
    // `GameMain` gets the node of this camera, while `uiCamera` and `uiDialogMaskCamera` hold the
    // camera itself.
    GameMain::MapUICamera = addOverlay("Camera", mapUI, GameLayer::LifeBar, MAP_UI, 1)->node();
    GameMain::GameActorUI = addUILayer("GameActorUI", mapUI, BELOW_ALL);
    GameMain::GameFightUI = addUILayer("GameFightUI", mapUI, ABOVE_DIALOGS);

    const Ref<Node> root = GameMain::uiRoot = addUIRoot("UIRoot", GameLayer::UI);
    GameMain::uiCamera = addOverlay("Camera", root, GameLayer::UI, WIDGETS, 1);
    GameMain::uiDialogMaskCamera = addOverlay("CameraUIDialogMask", root, GameLayer::UIDialogMask, DIALOG_MASK, 1);
    // Adds a second layer to the mask's camera, so what lies on UIBack is also drawn before the
    // stage and the widgets.
    GameMain::uiDialogMaskCamera->cullingMask |= layerMask(GameLayer::UIBack);
    addOverlay("CameraUIMessage", root, GameLayer::UIMessage, MESSAGES, 1);
    GameMain::GameDialogMaskUI = addUILayer("GameDialogMaskUI", root, BELOW_ALL);
    GameMain::GameDialogMaskUI->setLayer(GameLayer::UIDialogMask);
    GameMain::GameFixedUI = addUILayer("GameFixedUI", root, BELOW_ALL);
    GameMain::GameDialogUI = addUILayer("GameDialogUI", root, DIALOGS);
    GameMain::GameMessageUI = addUILayer("GameMessageUI", root, ABOVE_DIALOGS);
    root->add<FollowsScreen>();
}

}  // namespace

void build() {
    ShaderType::Init();
    buildMapCameras();
    buildModelCameras();
    buildLights();
    buildSceneRoots();
    buildUILayers();
}

}  // namespace jade::GameScene
