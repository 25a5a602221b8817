/*
 * Loads a layout and its script side by side and starts the script when the second of them
 * arrives, in whichever order that happens. `StartBind` is the meeting point: both callbacks store
 * their half and then call it. If the layout fails, no binder is made and the script is never run.
 */
#include "ui/scripted/ui_main_mgr.h"

#include "assets/loading/load_mgr.h"
#include "assets/ui_atlas_utils.h"
#include "core/game_main.h"
#include "engine/base/log.h"
#include "widgets/widget.h"

namespace jade {
namespace {

constexpr auto LAYOUT_NAME = "LuaUI";
constexpr float LAYOUT_TOP = -50;

/// Null when the bundle lacks the template.
Ref<Node> instantiate(const LoadTask& task, std::string_view name, std::string_view logPrefix) {
    const Ref<Node> layout = task.getResource<Node>(name);
    logInfo("{}创建UI完成", logPrefix);
    if (!layout) {
        logInfo("{}实例化返回值为空", logPrefix);
        logInfo("{}UI返回为空", logPrefix);
        return nullptr;
    }
    const Ref<Node> node = layout->clone(GameMain::GameDialogUI);
    // Undoes any scale saved in the template, so only the dialog layer's scale applies.
    node->setLocalScale(Vec3(1));
    UIAtlasUtils::SetTargetAtlasAndFont(node);
    return node;
}

}  // namespace

void UIBinder::LuaInited(const std::string& luaScript) {
    // Made at the first call and kept until the program ends. All binders share it, so globals
    // left by one script are visible to the next.
    static const Ref<LuaEnv> luaEnv = make<LuaEnv>();
    runScript(*luaEnv, luaScript, uiName, uiName);
}

Ref<Node> UIBinder::GetCom(std::string_view name) const {
    return Node::root()->findDescendant(name);
}

void UIMainMgr::start() {
    GameMain::loadMgr->LoadResource("luaui", LoadType::PREFAB, {this, &UIMainMgr::onLayoutLoaded});
    GameMain::loadMgr->LoadResource("luauiscript", LoadType::TEXT, {this, &UIMainMgr::onScriptLoaded});
}

void UIMainMgr::onUILoaded(LoadTask& task) {
    // The copy stays in the scene through its parent; it gets no binder, so no script is started
    // for it here.
    instantiate(task, "LuaUIDynamic", "onUILoaded::");
}

void UIMainMgr::onLayoutLoaded(LoadTask& task) {
    const Ref<Node> node = instantiate(task, LAYOUT_NAME, "");
    if (!node) return;
    // A layout 400 wide goes to x = -200; its z is kept.
    node->setLocalPosition({-node->at<Widget>("")->width() / 2, LAYOUT_TOP, node->localPosition().z});
    binder_ = node->add<UIBinder>();
    binder_->uiName = LAYOUT_NAME;
    StartBind();
}

void UIMainMgr::onScriptLoaded(LoadTask& task) {
    // Being optional, it tells an empty script that has arrived from one still on its way.
    script_ = task.getText();
    logInfo("LuaScript:{}", script_.value_or(""));
    StartBind();
}

void UIMainMgr::StartBind() {
    if (binder_ && script_) binder_->LuaInited(*script_);
}

}  // namespace jade
