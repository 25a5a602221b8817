#pragma once

#include <unordered_map>

#include "engine/base/object.h"

namespace jade {

class Node;

/// Tells the components of a fresh clone which of its nodes and components stands for which original.
class CloneMap {
public:
    /// Points a `Ref` or `Handle` at the clone of its object. One that points outside the cloned tree stays.
    template <template <class> class Pointer, class T>
    void operator()(Pointer<T>& pointer) const {
        if (Object* clone = find(pointer.object())) pointer = static_cast<T*>(clone);
    }

private:
    friend class Node;
    Object* find(const Object* original) const;

    std::unordered_map<const Object*, Object*> clones_;
};

/// Behaviour on a node, added with `node->add<T>(...)`. It wakes inside that call, starts before its first frame and
/// runs while it is enabled on an active node. An exception from a hook is reported and goes no further.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

    /// Never null; not yet known in the constructor. A destroyed component still knows its node.
    Node* node() const {
        if (!node_) detail::throwNullRef();
        return node_;
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene.
    bool running() const { return running_; }

    /// Stops now and leaves its node; `onDestroy` runs, and handles die, at the end of the frame.
    void destroy();
    void destroyNow();
    bool isDestroyed() const { return destroyed_; }

protected:
    virtual void awake() {}
    virtual void start() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    /// This node, or one above it, got another parent or another place among its siblings.
    virtual void onParentChanged() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

    /// The copy that goes into a clone of the node; see `Cloned`. Null, the default, leaves this component out.
    virtual Ref<Component> copy() const { return nullptr; }
    /// Runs on a copy before it wakes: pass each `Ref` and `Handle` to a node or component through `map`.
    virtual void remap(const CloneMap& /*map*/) {}

private:
    friend class Node;
    friend class FrameLoop;

    enum Phase : uint8_t { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4, ALL_PHASES = 7 };

    // The defaults take the component off that phase's list, so only those that override a step pay for it. They are
    // private so that an override cannot call them.
    /// Every 20 ms of game time, before `update`.
    virtual void fixedUpdate() { wanted_ &= ~FIXED_UPDATE; }
    virtual void update() { wanted_ &= ~UPDATE; }
    virtual void lateUpdate() { wanted_ &= ~LATE_UPDATE; }

    void run(void (Component::*hook)(), const char* name);
    void wake();
    void refreshRunning();
    void finish();

    Node* node_ = nullptr;
    /// Set once the node has let go of this component.
    Ref<Node> formerNode_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    uint8_t wanted_ = ALL_PHASES;
    uint8_t listed_ = 0;
};

/// Makes a component part of clones, through its copy constructor: `class Label : public Cloned<Label, Widget>`.
template <class Self, class Base = Component>
class Cloned : public Base {
public:
    using Base::Base;

protected:
    Ref<Component> copy() const override { return make<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace jade
