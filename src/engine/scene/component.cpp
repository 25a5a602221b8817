/*
 * Takes a component through its life: `wake` runs `awake`, `refreshRunning` pairs `onEnable` with
 * `onDisable` as its conditions change, and `destroy` stops it at once but leaves `finish` to the
 * frame loop. Hooks go through `run`, which reports their exceptions.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/node.h"

namespace jade {

Object* CloneMap::find(const Object* original) const {
    const auto found = clones_.find(original);
    return found == clones_.end() ? nullptr : found->second;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshRunning();
}

void Component::destroy() {
    if (destroyed_) return;
    const Ref<Component> self = this;
    destroyed_ = true;
    if (node_) {
        // `node_` is a plain pointer, so this `Ref` keeps the node alive for `node()` after the
        // component has left it.
        formerNode_ = node_;
        std::erase(node_->components_, self);
    }
    refreshRunning();
    FrameLoop::finishLater(self);
}

void Component::destroyNow() {
    const Ref<Component> self = this;
    destroy();
    finish();
}

void Component::run(void (Component::*hook)(), const char* name) {
    try {
        (this->*hook)();
    } catch (...) {
        reportException(fmt::format("{}::{} on {}", typeName(typeid(*this)), name, node_ ? node_->path() : "no node"));
    }
}

void Component::wake() {
    if (awake_ || destroyed_) return;
    run(&Component::awake, "awake");
    // Set after the hook, so that `setEnabled` inside `awake` cannot bring on `onEnable` early.
    awake_ = true;
    refreshRunning();
}

void Component::refreshRunning() {
    const bool running = awake_ && enabled_ && !destroyed_ && node_ && node_->activeInHierarchy();
    if (running == running_) return;
    const Ref<Component> self = this;
    running_ = running;
    if (running) {
        FrameLoop::enlist(self);
        run(&Component::onEnable, "onEnable");
    } else {
        run(&Component::onDisable, "onDisable");
    }
}

void Component::finish() {
    destroyed_ = true;
    // Clearing the flag first lets `onDestroy` run once at most, and not for a component that
    // never woke.
    if (std::exchange(awake_, false)) run(&Component::onDestroy, "onDestroy");
    retire();
}

}  // namespace jade
