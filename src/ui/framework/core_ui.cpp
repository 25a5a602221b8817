#include "ui/framework/core_ui.h"

#include "assets/ui_atlas_utils.h"
#include "core/events/common_event.h"
#include "core/game_config.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "ui/framework/ui_mgr.h"
#include "ui/framework/ui_script.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

constexpr int STAGE_DELAY_MS = 10;
constexpr int SHOW_DELAY_MS = 1;

/// A piece closes and disposes itself from deep inside its own methods, when no one else may hold it any more.
void keepUntilNextFrame(Ref<CoreUI> piece) {
    FrameLoop::nextFrame(unowned([piece] {}));
}

/// The pieces whose final show, which places them, is still to come.
std::vector<Handle<CoreUI>>& unplaced() {
    static std::vector<Handle<CoreUI>> pieces;
    return pieces;
}

/// A piece that opens at once shows in the middle of its holder until its final show, a timer step later, places it:
/// a tap waits for that, to meet the piece where the player will see it.
bool anUnplacedPieceShows() {
    auto& pieces = unplaced();
    std::erase_if(pieces, [](const Handle<CoreUI>& piece) { return !piece || !piece->isOpened; });
    return std::any_of(pieces.begin(), pieces.end(), [](const Handle<CoreUI>& piece) {
        return piece->displayObject && piece->displayObject->activeInHierarchy();
    });
}

const bool holdsTaps = (Input::holdWhile(unowned(&anUnplacedPieceShows)), true);

}  // namespace

CoreUI::CoreUI() : script_(std::make_unique<UIScript>()) {}

CoreUI::~CoreUI() {
    if (displayObject) displayObject->destroy();
}

void CoreUI::Init(int id, const Ref<Node>& parentNode, const Ref<CoreUI>& parentUI) {
    parent = parentNode;
    funID = id;
    if (parentUI) {
        for (const auto& [name, lent] : parentUI->atlasDictionary) atlasDictionary[name] = lent;
    }
    UIMgr::Regisiter(this);
}

void CoreUI::Open(const Value& param, int id) {
    data = param;
    funID = id;
    if (endIfItLostItsPlace() || (state != UIState::INIT && state != UIState::CLOSED)) return;
    UIMgr::CloseMutexLoadingBy(this);
    if (!displayObject) return doLoad();
    if (!hasOwnAtlas()) return showAgain();
    state = UIState::LOADING;
    request(UI_BASE, uiResource_ + "-res", false, &CoreUI::onAtlasLoadedForOpen);
}

void CoreUI::Reopen(const Value& param, int id) {
    data = param;
    funID = id;
    if (state == UIState::READY) runScriptOr(script_->luaReopen, &CoreUI::reopen, "reopen");
}

void CoreUI::Close() {
    if (state == UIState::CLOSED || state == UIState::DISPOSED) return;
    keepUntilNextFrame(this);
    end(opening_);
    releaseAtlas();
    state = UIState::CLOSED;
    isOpened = false;
    if (displayObject) displayObject->setActive(false);
    UIMgr::RemoveUI(this);
    if (ready_) runHook(&CoreUI::onClosed, "onClosed");
    script_->luaClose();
    if (disposesOnClose) Dispose();
}

void CoreUI::closeWithTheDialogs() {
    if (UIMgr::HasDialogOpened()) listenWhileOpen(CommonEvent::DIALOG_ALL_CLOSED, [this] { Close(); });
}

void CoreUI::Dispose() {
    if (state == UIState::DISPOSED) return;
    keepUntilNextFrame(this);
    state = UIState::DISPOSED;
    if (ready_) runHook(&CoreUI::onDisposed, "onDisposed");
    end(opening_);
    end(loading_);
    if (displayObject) std::exchange(displayObject, nullptr)->destroy();
    atlas.reset();
    atlasDictionary.clear();
    UIMgr::OnDialogDispose(this);
    script_->luaDispose();
    // The script's functions often hold this piece.
    *script_ = {};
    retire();
}

void CoreUI::CloseAndDispose() {
    Close();
    Dispose();
}

void CoreUI::SetActive(bool value) {
    if (state != UIState::READY && state != UIState::HIDE) return;
    displayObject->setActive(value);
    state = value ? UIState::READY : UIState::HIDE;
    onActive(value);
    script_->luaActive(value);
}

void CoreUI::setPosition(float x, float y) {
    displayObject->setLocalPosition({x, y, displayObject->localPosition().z});
}

void CoreUI::setPosition() {
    // In whole units, so that texts stay sharp.
    const Ref<Widget> root = displayObject->get<Widget>();
    const Vec2 middle = root ? glm::trunc(root->localRect().center()) : Vec2();
    setPosition(-middle.x, -middle.y);
    displayObject->setLocalScale(Vec3(1));
}

void CoreUI::AddUISprites(const Ref<Node>& go) {
    if (!go) return;
    std::erase_if(uiSprites_, [&](const Handle<Sprite>& known) { return !known || known->node()->isInside(go.get()); });
    for (const Ref<Sprite>& sprite : go->getAllInChildren<Sprite>()) uiSprites_.emplace_back(sprite);
}

Vec3 CoreUI::GetCamera3DPosition(Vec3 positionRole, Vec3 positionUI) {
    const float depth = GameMain::ui3DCamera->worldToScreen(positionRole).z;
    const Vec2 onScreen = GameMain::uiCamera->worldToScreen(positionUI);
    return GameMain::ui3DCamera->screenToWorld({onScreen, depth}) / GameConfig::REAL_UI_ACTOR_SCALE;
}

void CoreUI::setLayer() {
    UIMgr::CloseMutexUIBy(this);
    if (state == UIState::CLOSED || state == UIState::DISPOSED) return;
    if (panels_.empty()) {
        for (const Ref<Panel>& panel : displayObject->getAllInChildren<Panel>()) panels_.emplace_back(panel);
    }
    takeTopDepths();
    UIMgr::AddUI(this);
}

void CoreUI::raise() {
    if (isOpened) takeTopDepths();
}

void CoreUI::takeTopDepths() {
    // Just above the others on the layer, and only as high as this opening puts it: a piece shown again stacked on
    // itself, and one opened again on the height of its last opening, so that pieces opened over each other in turn
    // climbed a step each time, and a long session took the layer over the layers above it.
    const int base = UIMgr::GetParentLayer(parentLayer, this);
    maxOriginLayer = base;
    for (const Handle<Panel>& panel : panels_) {
        if (!panel) continue;
        panel->setDepth(base + panel->originDepth);
        maxOriginLayer = std::max({maxOriginLayer, panel->originDepth, panel->depth()});
    }
}

std::string CoreUI::layoutOf(Ref<Fields> (*create)()) {
    for (const FieldsUse& use : FieldsUse::all()) {
        if (use.create == create) return use.layout;
    }
    const Ref<Fields> example = create();
    const Fields& fields = *example;
    throw Error("no JADE_FIELDS names a layout for {}", typeName(typeid(fields)));
}

Object* CoreUI::opening() {
    if (!opening_ && alive()) opening_ = make<Stretch>(this);
    return opening_.get();
}

void CoreUI::end(Ref<Stretch>& stretch) {
    if (stretch) std::exchange(stretch, nullptr)->retire();
}

void CoreUI::runHook(void (CoreUI::*hook)(), const char* name) {
    try {
        (this->*hook)();
    } catch (...) {
        reportException(fmt::format("{}::{}", typeName(typeid(*this)), name));
    }
}

void CoreUI::runScriptOr(const LuaHook& script, void (CoreUI::*hook)(), const char* name) {
    script ? void(script()) : runHook(hook, name);
}

// Any hook may close the piece, and even open it again. So each step below holds on to its own opening, and goes on
// only while that lasts.

void CoreUI::beginShowing() {
    const Ref<Object> current = opening();
    runScriptOr(script_->luaBeforeUIReady, &CoreUI::beforeUIReady, "beforeUIReady");
    if (!current->alive()) return;
    if (!isNeedDelayOpen) {
        if (becomeReady()) runOpenedHooks();
        return;
    }
    displayObject->setActive(false);
    after(STAGE_DELAY_MS, [this] {
        if (becomeReady()) after(STAGE_DELAY_MS, &CoreUI::runOpenedHooks);
    });
}

void CoreUI::showAgain() {
    const Ref<Object> current = opening();
    SetAtlasForOpen();
    displayObject->setActive(true);
    state = UIState::READY;
    if (ready_) {
        isOpened = true;
        setLayer();
    } else {
        becomeReady();
    }
    if (current->alive()) runOpenedHooks();
}

bool CoreUI::becomeReady() {
    if (endIfItLostItsPlace()) return false;
    const Ref<Object> current = opening();
    ready_ = true;
    runScriptOr(script_->luaUIReady, &CoreUI::onUIReady, "onUIReady");
    if (current->alive() && !script_->luaUIReady) script_->luaUIReadyUpdate();
    if (current->alive()) setLayer();
    if (!current->alive()) return false;
    isOpened = true;
    setPosition();
    return true;
}

void CoreUI::runOpenedHooks() {
    if (endIfItLostItsPlace()) return;
    const Ref<Object> current = opening();
    runHook(&CoreUI::beforeOnOpend, "beforeOnOpend");
    if (current->alive()) runScriptOr(script_->luaOnOpend, &CoreUI::onOpened, "onOpened");
    if (current->alive() && !script_->luaOnOpend) script_->luaOnOpendUpdate();
    if (!current->alive()) return;
    after(SHOW_DELAY_MS, &CoreUI::showFinally);
    unplaced().emplace_back(this);
}

void CoreUI::showFinally() {
    std::erase(unplaced(), this);
    if (endIfItLostItsPlace()) return;
    displayObject->setActive(true);
    runScriptOr(script_->luaDelaySetPosition, &CoreUI::delaySetPosition, "delaySetPosition");
}

bool CoreUI::lostItsPlace() const {
    if (displayObject) return displayObject->isDestroyed();
    const Ref<Node> place = parent.lock();
    return parent.expired() || (place && place->isDestroyed());
}

bool CoreUI::endIfItLostItsPlace() {
    if (state == UIState::DISPOSED || !lostItsPlace()) return false;
    // Its widgets are gone, so neither its hooks nor its script may run on them.
    ready_ = false;
    *script_ = {};
    Close();
    Dispose();
    return true;
}

void CoreUI::SetAtlasForOpen() {
    for (const Handle<Sprite>& sprite : uiSprites_) {
        if (sprite) UIAtlasUtils::bindSprite(*sprite, atlasDictionary);
    }
}

void CoreUI::releaseAtlas() {
    if (!atlas) return;
    atlasDictionary.clear();
    atlas.reset();
}

}  // namespace jade
