/*
 * Registers the tweens, the tab bar and the move animations with the Lua binder. A script requests
 * a TweenLine, adds tweens to it and starts it; the details of one tween, such as its delay, ease
 * and handlers, are fields of TweenData. Tabbar, TabAnimation and SigleUIAnimation are constructed
 * directly, and each offers `Dispose`.
 */
#include "core/lua/lua_binder.h"
#include "engine/scene/node.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/controls/tab_animation.h"
#include "ui/controls/tabbar.h"
#include "ui/controls/tween_line.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/hit_area.h"

namespace jade {

LUA_NAMESPACE(TweenType) {
    type.constant("Position", TweenType::Position);
    type.constant("Scale", TweenType::Scale);
    type.constant("Value", TweenType::Value);
    type.constant("Transform", TweenType::Transform);
}

LUA_CLASS(TweenData) {
    LUA_MEMBER(tweenType);
    LUA_MEMBER(target);
    LUA_MEMBER(duration);
    LUA_MEMBER(delay);
    LUA_MEMBER(ease);
    LUA_MEMBER(position);
    LUA_MEMBER(scale);
    LUA_MEMBER(endValue);
    LUA_MEMBER(OnGetVector);
    LUA_MEMBER(OnSetVector);
    LUA_MEMBER(OnGetValueChange);
    LUA_MEMBER(OnSetValueChange);
    LUA_MEMBER(onStartHandler);
    LUA_MEMBER(onUpdateHandler);
    LUA_MEMBER(onCompleteHandler);
    LUA_MEMBER(startParam);
    LUA_MEMBER(updateParam);
    LUA_MEMBER(completeParam);
    LUA_MEMBER(completeParams);
}

LUA_CLASS(TweenLine) {
    // The script passes its owner as a Ref, and the call gets the bare pointer. The lambda's Ref
    // keeps the owner alive only while the call runs.
    type.function("Request",
                  [](Action onComplete, Ref<Object> owner) { return TweenLine::Request(onComplete, owner.get()); });
    // Fixes the signature at a target and a duration, so a script has no further argument to pass
    // here.
    type.function("AddTween",
                  [](TweenLine& line, Ref<Node> target, double duration) { return line.AddTween(target, duration); });
    type.function("dispose", [](TweenLine& line, Ref<Object> owner) { line.dispose(owner.get()); });
    LUA_MEMBER(AddValueTween);
    LUA_MEMBER(start);
    LUA_GETTER(running);
    LUA_MEMBER(disposeL);
    LUA_MEMBER(Reset);
}

LUA_CLASS(SigleUIAnimation) {
    type.constructor<Ref<Node>>();
    LUA_MEMBER(startPos);
    LUA_MEMBER(endPos);
    LUA_MEMBER(duration);
    LUA_MEMBER(ease);
    LUA_MEMBER(boxColliders);
    LUA_MEMBER(luaMoveCompleteCallBack);
    LUA_MEMBER(PlayMoveAnimation);
    LUA_MEMBER(Dispose);
}

LUA_CLASS(Tabbar) {
    // Without arguments this makes a bar with no tabs and no selection; tabs can then come through
    // AddTab.
    type.constructor<std::vector<Ref<Toggle>>, int>().defaults(ValueList(), Tabbar::NO_SELECTION);
    LUA_MEMBER(selectHandler);
    // Both selection fields are read-only to scripts, which select through SetSelectedItem or
    // SetSelectedIndex instead.
    LUA_READONLY(selectedIndex);
    LUA_READONLY(selectedItem);
    LUA_MEMBER(AddTab);
    LUA_MEMBER(RemoveTab);
    LUA_MEMBER(ClearTab);
    LUA_MEMBER(SetSelectedItem);
    LUA_MEMBER(SetSelectedIndex);
    LUA_MEMBER(Dispose);
}

LUA_ENUM(DIRECTION_TYPE) {
    LUA_CONSTANT(LEFT_TO_RIGHT);
    LUA_CONSTANT(TOP_TO_BOTTOM);
}

LUA_CLASS(TabAnimation) {
    type.constructor<std::vector<Ref<Node>>>();
    LUA_MEMBER(ignoreBoxColliders);
    LUA_MEMBER(AddTab);
    LUA_MEMBER(ShowTabMove1);
    LUA_MEMBER(ShowTabMove2);
    LUA_MEMBER(Clear);
    LUA_MEMBER(Dispose);
}

}  // namespace jade
