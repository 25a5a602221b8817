#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace jade {

/// Routes the pointer to the node whose `HitArea` it is on, at the start of each frame. The node that is pressed gets,
/// in this order: press, drag start, drags, drag end, release and, when the pointer did not stray, click.
class Pointer {
public:
    /// Whether the pointer was on a hit area when it last did something; a press that closes a window still counts.
    static bool isOverWidget();
    /// The node under the pointer, the one being held, and the one last pressed. Each may be null.
    static Ref<Node> hoveredObject();
    static Ref<Node> pressedObject();
    static Ref<Node> selectedObject();
    /// Moves the selection, which is the keyboard's focus, as a press does. Null takes it away.
    static void select(const Ref<Node>& node);

    /// In screen pixels.
    static Vec2 lastEventPosition();
    /// Where the pointer last met a hit area.
    static Vec3 lastWorldPosition();
    /// Where a screen point lies in the plane of `node`, as the camera of its layer sees it; nothing without one.
    static std::optional<Vec3> toWorld(const Node& node, Vec2 screenPoint);
    /// The same point in the node's own space; zero without a camera.
    static Vec2 toLocal(const Node& node, Vec2 screenPoint);

    /// Clicks a node from code, as a guide does for the player.
    static void click(const Ref<Node>& node);
};

/// Base of components that answer the pointer on their node. The hooks run while the component does, except that
/// whoever was told of a press is told of its end even when it has been hidden meanwhile.
class PointerHandler : public Component {
public:
    virtual void hovered(bool /*over*/) {}
    virtual void pressed(bool /*down*/) {}
    virtual void clicked() {}
    virtual void selected(bool /*selected*/) {}

    virtual void dragStarted() {}
    /// In screen pixels.
    virtual void dragged(Vec2 /*delta*/) {}
    virtual void dragEnded() {}
    /// A pointer that is held came onto this node, or left it.
    virtual void draggedOver(bool /*over*/) {}
    virtual void wheeled(float /*notches*/) {}

    /// Whether it also gets the presses, drags and wheel of nodes below its own, as a scroll view does.
    virtual bool catchesDrags() const { return false; }
    /// Whether the drags of its node are kept from such a handler above.
    virtual bool keepsDrags() const { return false; }
};

}  // namespace jade
