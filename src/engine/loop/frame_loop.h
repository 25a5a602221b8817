#pragma once

#include "engine/base/callback.h"

namespace jade {

class Component;
class Node;

/// Runs the scene. Every call that leaves it catches, reports with its context and goes on. A frame is, in order:
/// `Input` stage, fixed steps, updates, `Animation` stage, tasks, late updates, `Layout` stage, destruction.
/// Drawing is up to the caller, between frames.
class FrameLoop {
public:
    /// Where the engine's own systems, which are not components, join a frame.
    enum class Stage { Input, Animation, Layout };

    /// One frame that covers this much game time.
    static void step(double seconds);
    /// As many frames of at most one fixed step as cover this much game time.
    static void advance(int64_t milliseconds);

    /// Runs `system` in that stage of every frame, after those added before it, until its owner dies.
    static void addSystem(Stage stage, Action system);
    /// Runs `task` once a frame, from the next on, until it returns false, throws or loses its owner.
    static void addTask(Callback<bool()> task);
    static void nextFrame(Action action);

    /// Tell every running component; the platform calls these.
    static void notifyPause(bool paused);
    static void notifyFocus(bool focused);

    /// Asks the main loop to end after this frame.
    static void quit();
    static bool quitRequested();
    /// Calls `onQuit` everywhere, then destroys the scene, newest top node first, and drops all tasks.
    static void shutdown();

private:
    friend class Component;
    friend class Node;

    static void enlist(const Ref<Component>& component);
    static void finishLater(const Ref<Component>& component);
    static void finishLater(const Ref<Node>& node);

    static void startComponents();
    static void runPhase(int index, void (Component::*hook)(), const char* name);
    static void finishDestroyed();
};

}  // namespace jade
