// The road of a piece's first opening: its script if it has one, its own atlas if it has one, then its layout.

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "assets/ui_atlas_utils.h"
#include "core/d.h"
#include "core/lua/lua_mgr.h"
#include "ui/framework/core_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/framework/ui_script.h"
#include "widgets/atlas.h"
#include "widgets/widget.h"

namespace jade {
namespace {

int scriptIdOf(const CoreUI& piece) {
    return piece.originalFunID != 0 ? piece.originalFunID : piece.funID;
}

}  // namespace

// The state turns to LOADING before a request goes out, because the steps that answer it read the
// state to see whether the piece is still wanted.
void CoreUI::doLoad() {
    uiResource_ = getUIResource();
    state = UIState::LOADING;
    if (isTestLua) {
        bindScript(GetLuaScript(nullptr), uiResource_);
        request(UI_BASE, uiResource_, false, &CoreUI::onUILoaded);
    } else if (const Ref<Row> luaData = DBUtils::GetLuaUIByFunID(scriptIdOf(*this))) {
        // The row's layout name replaces the class's own, and the name of the atlas follows from
        // it.
        uiResource_ = MyJson::GetString(luaData, "uirid");
        request("luas/", MyJson::GetString(luaData, "luaname"), true, &CoreUI::onLuaLoaded);
    } else {
        loadAtlasOrLayout();
    }
}

/// Only the newest request is answered, however often the piece is closed and opened meanwhile.
void CoreUI::request(const std::string& folder, const std::string& name, bool isText, LoadStep next) {
    if (!alive()) return;
    // Made before the old stretch ends, so that the piece is held throughout. Ending the old one
    // retires the owner of its callback, and a late answer goes nowhere.
    const Ref<Stretch> load = make<Stretch>(this);
    end(loading_);
    loading_ = load;
    const auto onLoaded = [this, next](LoadTask& task) {
        // Ended before the next step, which may make a request of its own: ending it afterwards
        // would cut off that new load.
        end(loading_);
        (this->*next)(task);
    };
    GameMain::loadMgr->LoadResource(folder + name, isText ? LoadType::TEXT : LoadType::PREFAB, {load, onLoaded},
                                    {.rURI = name});
}

bool CoreUI::hasOwnAtlas() const {
    return isNeedAtlas && !isTestLua && DBUtils::HasUIRes(uiResource_ + "-res");
}

// `Close` does not end a load, so the answer can still come. A piece closed before it had a layout
// goes back to INIT; one that was waiting only for its atlas stays CLOSED. `Open` accepts both.
bool CoreUI::stopsLoading() {
    if (state == UIState::LOADING) return false;
    if (state == UIState::CLOSED && !displayObject) state = UIState::INIT;
    return true;
}

std::optional<std::string> CoreUI::GetLuaScript(const LoadTask* task) {
    return task ? task->getText(task->rURI) : std::nullopt;
}

std::string CoreUI::getTemplateName(const LoadTask& task) {
    return task.rURI;
}

void CoreUI::bindScript(const std::optional<std::string>& text, const std::string& name) {
    if (!text) return;
    LuaMgr::DoString(*text, name);
    *script_ = UIScript(scriptIdOf(*this), isTestLua);
    script_->luaInit();
}

void CoreUI::onLuaLoaded(LoadTask& task) {
    if (stopsLoading()) return;
    const std::optional<std::string> script = GetLuaScript(&task);
    // Opened without its script, such a piece would stand inert, and not even close.
    if (!script && livesByItsScript) return giveUp();
    bindScript(script, task.rURI);
    loadAtlasOrLayout();
}

void CoreUI::loadAtlasOrLayout() {
    if (hasOwnAtlas()) {
        request(UI_BASE, uiResource_ + "-res", false, &CoreUI::onAtlasLoaded);
    } else {
        request(UI_BASE, uiResource_, false, &CoreUI::onUILoaded);
    }
}

void CoreUI::onAtlasLoaded(LoadTask& task) {
    if (stopsLoading()) return;
    // A failed atlas does not stop the opening: `takeAtlas` returns early and the layout is
    // requested all the same.
    takeAtlas(task);
    request(UI_BASE, uiResource_, false, &CoreUI::onUILoaded);
}

void CoreUI::onAtlasLoadedForOpen(LoadTask& task) {
    if (stopsLoading()) return;
    takeAtlas(task);
    // The script's `luaMainLoaded` runs inside `takeAtlas` and may have closed the piece, so the
    // state is asked again.
    if (state == UIState::LOADING) showAgain();
}

void CoreUI::takeAtlas(LoadTask& task) {
    if (task.failed()) return;
    // `GetAtlas` finds something only while this is set, so it spans the script's hook and is
    // cleared right after.
    atlasTask_ = &task;
    atlas = GetAtlas(task.rURI);
    script_->luaMainLoaded(task);
    atlasTask_.reset();
}

Ref<Atlas> CoreUI::GetAtlas(std::string_view name) {
    const Ref<Atlas> found = atlasTask_ ? atlasTask_->getResource<Atlas>(name) : nullptr;
    if (found) atlasDictionary[found->name()] = found;
    return found;
}

// Unlike the steps before it, this one disposes a piece that was closed meanwhile, rather than
// putting it back to INIT.
void CoreUI::onUILoaded(LoadTask& task) {
    // A page whose dialog went while it loaded would otherwise land on the dialog layer, alone.
    if ((state == UIState::CLOSED || lostItsPlace()) && !task.failed()) return abandon();
    if (!instantiate(task.getResource<Node>(getTemplateName(task)))) return giveUp();
    state = UIState::READY;
    beginShowing();
}

bool CoreUI::instantiate(const Ref<Node>& layout) {
    if (!layout) return false;
    displayObject = layout->cloneDetached();
    UIAtlasUtils::SetTargetAtlasAndFont(displayObject, atlasDictionary);
    AddUISprites(displayObject);
    if (const Ref<Widget> root = displayObject->get<Widget>()) {
        width = root->width();
        height = root->height();
    } else {
        logWarning("the layout {} has no root widget", uiResource_);
    }
    displayObject->setActive(true);
    displayObject->setParent(parent ? parent.lock() : GameMain::GameDialogUI);
    if (guarded(uiResource_, [this] { bindLayout(); })) return true;
    // `Open` takes a null `displayObject` to mean that nothing is loaded, so a layout whose fields
    // failed to bind is dropped whole.
    std::exchange(displayObject, nullptr)->destroy();
    return false;
}

/// Shows nothing, and loads again at the next opening.
void CoreUI::giveUp() {
    D::L(uiResource_, "加载错误");
    state = UIState::INIT;
    end(opening_);
    onAbandoned();
}

void CoreUI::abandon() {
    onAbandoned();
    script_->luaClose();
    // The qualified call passes over the overrides of `Dispose`, which leaves the undoing to
    // `onAbandoned`. `onDisposed` does not run either, as `ready_` is still false.
    CoreUI::Dispose();
}

}  // namespace jade
