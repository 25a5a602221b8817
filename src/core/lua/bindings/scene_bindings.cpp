/*
 * Lets scripts build and walk the scene tree, reach components by class name and read the clock. A
 * getter paired with a setter looks like a field, so `node.position = p` calls `setPosition`.
 */
#include "core/lua/lua_binder.h"
#include "engine/loop/clock.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

// Returns the first match in the order of `components()`, or null. Base class names count too: if
// a component derived from `A` stands before a plain `A`, asking for `A` gives the derived one.
Ref<Component> componentNamed(Node& node, std::string_view className) {
    for (const Ref<Component>& component : node.components()) {
        if (isOfClass(*component, className)) return component;
    }
    return nullptr;
}

}  // namespace

LUA_CLASS(Node) {
    LUA_MEMBER(create);
    LUA_MEMBER(root);
    LUA_PROPERTY(name, setName);
    LUA_GETTER(path);
    LUA_PROPERTY(parent, setParent);
    LUA_MEMBER(setParentKeepingWorld);
    LUA_GETTER(children);
    LUA_GETTER(childCount);
    LUA_MEMBER(child);
    LUA_PROPERTY(siblingIndex, setSiblingIndex);
    LUA_MEMBER(find);
    LUA_MEMBER(findDescendant);
    // The lambda fixes the signature the binder sees; with `Node&` first, scripts call it as a
    // method.
    type.function("at", [](Node& node, std::string_view path) { return node.at(path); });
    LUA_GETTER(activeSelf);
    LUA_GETTER(activeInHierarchy);
    LUA_MEMBER(setActive);
    LUA_PROPERTY(layer, setLayer);
    LUA_MEMBER(setLayerRecursively);
    LUA_PROPERTY(localPosition, setLocalPosition);
    LUA_PROPERTY(localEulerAngles, setLocalEulerAngles);
    LUA_PROPERTY(localScale, setLocalScale);
    LUA_PROPERTY(position, setPosition);
    LUA_PROPERTY(eulerAngles, setEulerAngles);
    LUA_GETTER(forward);
    LUA_MEMBER(lookAt);
    LUA_MEMBER(toWorld);
    LUA_MEMBER(toLocal);
    LUA_MEMBER(attach);
    type.function("get", componentNamed);
    LUA_MEMBER(clone);
    LUA_MEMBER(destroy);
    LUA_MEMBER(destroyChildren);
    LUA_GETTER(isDestroyed);
}

LUA_CLASS(Component) {
    LUA_GETTER(node);
    LUA_PROPERTY(enabled, setEnabled);
    LUA_MEMBER(destroy);
}

LUA_CLASS(Clock) {
    LUA_GETTER(deltaTime);
    LUA_GETTER(time);
    LUA_GETTER(frameCount);
    LUA_GETTER(nowMs);
}

}  // namespace jade
