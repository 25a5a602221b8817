/*
 * Brings the client's UI up inside a test process and drives it by piece id and by node path.
 * startUI builds the scene and loads the shared prefabs; the variants for pictures, scripted
 * pieces and start-up scripts call it themselves, and its check of GameMain::uiRoot lets them be
 * combined in one process. Opening and tapping both end in settle, which alternates finished loads
 * with simulated frames, so a caller can assert as soon as they return. The reading helpers do not
 * wait, so loads or changes that a test starts by other means need a settle first.
 */
#include "support/ui.h"

#include "assets/data/db_utils.h"
#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "core/game_config.h"
#include "core/lua/lua_mgr.h"
#include "engine/data/files.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/renderer.h"
#include "support/gl.h"
#include "support/node_paths.h"
#include "support/paths.h"
#include "support/pointer.h"
#include "support/scene.h"
#include "ui/controls/pools_ui.h"
#include "ui/framework/dialog_mask_panel.h"
#include "ui/game_scene.h"
#include "ui/scripted/lua_ui.h"
#include "widgets/input/hit_area.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/tween/tween.h"

namespace jade::test {
namespace {

constexpr int SETTLE_MS = 100;
/// In case something loads for ever.
constexpr int MOST_SETTLE_ROUNDS = 20;

}  // namespace

void startUI() {
    if (GameMain::uiRoot) return;
    startAssets();
    Tween::setDefaultEase(Ease::Linear);
    GameScene::build();
    startScene();
    DialogUtils::listenToScripts();
    DialogMaskPanel::create();
    for (const UIResource::SharedAtlas& atlas : UIResource::COMMON_ATLASES) {
        GameMain::loadMgr->LoadResource(atlas.url, LoadType::PREFAB, unowned(&UIResource::addSharedAtlas));
    }
    GameMain::loadMgr->LoadResource("ui/PoolsUI", LoadType::PREFAB,
                                    unowned([](LoadTask& task) { task.getResource<Node>()->clone()->add<PoolsUI>(); }));
    // PoolsUI::Instance is used right below, but its component is added in a load callback, so the
    // queued loads must end here.
    finishLoads();
    // Out of the way of tests that count what is on the dialog layer.
    PoolsUI::Instance->node()->setParent(GameMain::uiRoot);
}

// Rendering starts ahead of startUI, so the scene is built with the 1920 x 1080 screen already
// there. If the UI is up already, startUI returns at once and the existing scene stays.
void startUIWithPictures() {
    startRendering({1920, 1080});
    startUI();
}

void registerScriptedUI() {
    startUI();
    DBHelper luaDB(GameConfig::LocalDBConnectionURL + GameDB::LUA_DB_URL);
    registerLuaUI(luaDB);
}

// The scripts run inside the load callbacks, so what they define can be relied on once finishLoads
// has returned. A row whose file yields no text is passed over without an error.
void runStartUpScripts() {
    startUI();
    DBHelper luaDB(GameConfig::LocalDBConnectionURL + GameDB::LUA_DB_URL);
    for (const Ref<Row>& row : DBUtils::GetBaseLua(luaDB)) {
        GameMain::loadMgr->LoadResource("luas/" + MyJson::GetString(row, "luaname"), LoadType::TEXT,
                                        unowned([](LoadTask& task) {
                                            if (const auto script = task.getText())
                                                LuaMgr::DoString(*script, task.name);
                                        }));
    }
    finishLoads();
}

// One round is sure to run; another follows if a step of the last one ended with a busy loader or
// a changed list of open pieces. Twenty rounds of 100 ms bound the wait to about 2 s of simulated
// time, and reaching that bound returns quietly instead of throwing.
void settle() {
    // A piece that is still being staged may open another; its load is over before the round is.
    bool loaded = true;
    for (int round = 0; loaded && round < MOST_SETTLE_ROUNDS; ++round) {
        finishLoads();
        loaded = false;
        for (int passed = 0; passed < SETTLE_MS; passed += Clock::FIXED_STEP_MS) {
            // Compared again after the frame, this notices a piece that opened or closed within
            // it, even when nothing is left loading.
            const std::vector<int> open = UIMgr::openedFunIDs();
            FrameLoop::advance(Clock::FIXED_STEP_MS);
            loaded |= GameMain::loadMgr->isBusy() || open != UIMgr::openedFunIDs();
        }
    }
}

// The lookup has to follow settle, because a piece may need loads and frames before it counts as
// open.
Ref<DialogBase> openDialog(int funID, const Value& param) {
    DialogUtils::OpenDialog(funID, param);
    settle();
    const Ref<DialogBase> dialog = UIMgr::GetOpenedDialog(funID);
    if (!dialog) throw Error("the dialog {} did not open", funID);
    return dialog;
}

Ref<CoreUI> openPanel(int funID, const Value& param) {
    DialogUtils::OpenPanel(funID, nullptr, nullptr, param);
    settle();
    const Ref<CoreUI> panel = UIMgr::GetOpenedUI(funID);
    if (!panel) throw Error("the panel {} did not open", funID);
    return panel;
}

Ref<Node> find(std::string_view path) {
    return findOne(path);
}

bool shows(std::string_view path) {
    return !findAll(path).empty();
}

std::string digitsOf(const Ref<Node>& display) {
    std::string digits;
    for (const Ref<Sprite>& sprite : display->findDescendant("values")->getAllInChildren<Sprite>()) {
        // Two sprites share a place while it rolls. With the 1 filled to 0.3 and the 2 to 0.7, the
        // place reads 2; at exactly half it would add nothing. The digit is the last character of
        // the sprite's name.
        if (sprite->running() && sprite->fillAmount() > 0.5f) digits += sprite->spriteName().back();
    }
    return digits;
}

std::string digitsOf(std::string_view path) {
    return digitsOf(find(path));
}

std::string textOf(std::string_view path) {
    return find(path)->at<Label>("")->text();
}

std::vector<std::string> textsIn(std::string_view path) {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : find(path)->getAllInChildren<Label>()) {
        if (label->running() && label->finalAlpha() > 0 && !label->text().empty()) texts.push_back(label->text());
    }
    return texts;
}

void tap(std::string_view path) {
    const Ref<Node> node = find(path);
    const Vec2 point = screenPointOf(node);
    const Ref<HitArea> hit = HitArea::at(point);
    // The tap goes to whatever takes input at that screen point, so that area must belong to the
    // node's own subtree. Checking first turns a blocked tap into an error that names the blocker.
    if (!hit || !hit->node()->isInside(node.get())) {
        throw Error("{} is covered by {}", path, hit ? hit->node()->path() : "nothing that takes taps");
    }
    tapAt(point);
    settle();
}

void savePicture(const std::string& name) {
    files::write(fmt::format("{}/../pictures/tests/{}.png", contentDir(), name), Renderer::capture().encodePng());
}

}  // namespace jade::test
