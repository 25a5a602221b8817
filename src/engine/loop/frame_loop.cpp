/*
 * Drives one frame at a time: `step` advances the clock, then runs systems, component hooks and
 * tasks in a fixed order, and finishes destroyed objects last. Components enter through `enlist`,
 * which queues them for `start` and adds them to a list for each phase they want; `runPhase` walks
 * such a list and afterwards sweeps out those that no longer belong. All of it shares one
 * `LoopState`, whose lists may grow while hooks run, so loops go by index and removals wait until
 * a loop is over.
 */
#include "engine/loop/frame_loop.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

constexpr int64_t FIXED_STEP_MICROS = Clock::FIXED_STEP_MS * 1000;
constexpr int PHASE_COUNT = 3;
constexpr int STAGE_COUNT = 3;

struct LoopState {
    /// Indexed by the bit number of `Component::Phase`.
    std::vector<Ref<Component>> phases[PHASE_COUNT];
    std::vector<Ref<Component>> unstarted;
    std::vector<Action> systems[STAGE_COUNT];
    std::vector<Callback<bool()>> tasks;
    std::vector<Ref<Component>> destroyedComponents;
    std::vector<Ref<Node>> destroyedNodes;
    int64_t fixedDebtMicros = 0;
    bool quitRequested = false;
};

// Systems may be added during static initialisation.
LoopState& state() {
    static LoopState instance;
    return instance;
}

void runStage(FrameLoop::Stage stage) {
    auto& systems = state().systems[static_cast<int>(stage)];
    // The size is read again on each turn, so a system added by another of the same stage still
    // runs in this pass.
    for (size_t i = 0; i < systems.size(); ++i) guarded("frame system", [&] { systems[i](); });
    std::erase_if(systems, [](const Action& system) { return !system; });
}

// Runs the first `count` tasks and keeps those that return true. Finished ones are only emptied
// inside the loop, so that the indexes stay valid, and erased after it.
void runTasks(size_t count) {
    auto& tasks = state().tasks;
    for (size_t i = 0; i < count; ++i) {
        bool again = false;
        guarded("frame task", [&] { again = tasks[i](); });
        if (!again) tasks[i].reset();
    }
    std::erase_if(tasks, [](const Callback<bool()>& task) { return !task; });
}

template <class F>
void forEachRunning(std::string_view context, F function) {
    for (const Ref<Component>& component : Node::root()->getAllInChildren<Component>()) {
        // Asked right before each call, since the hook of an earlier component may have stopped
        // this one.
        if (component->running()) guarded(context, [&] { function(*component); });
    }
}

}  // namespace

void FrameLoop::step(double seconds) {
    const int64_t micros = std::llround(seconds * 1e6);
    // Counted before anything runs, so a task added during this frame waits for the next one.
    const size_t dueTasks = state().tasks.size();
    Clock::beginFrame(micros);
    runStage(Stage::Input);
    // Time not yet covered by fixed steps carries over: a 50 ms frame runs two steps of 20 ms and
    // leaves 10 ms, and a following 10 ms frame completes a third.
    for (state().fixedDebtMicros += micros; state().fixedDebtMicros >= FIXED_STEP_MICROS;) {
        state().fixedDebtMicros -= FIXED_STEP_MICROS;
        runPhase(0, &Component::fixedUpdate, "fixedUpdate");
    }
    runPhase(1, &Component::update, "update");
    runStage(Stage::Animation);
    runTasks(dueTasks);
    runPhase(2, &Component::lateUpdate, "lateUpdate");
    runStage(Stage::Layout);
    finishDestroyed();
}

void FrameLoop::advance(int64_t milliseconds) {
    // Splits the time into steps of at most 20 ms: 50 becomes 20, 20 and 10.
    for (; milliseconds > 0; milliseconds -= Clock::FIXED_STEP_MS) {
        step(static_cast<double>(std::min<int64_t>(milliseconds, Clock::FIXED_STEP_MS)) / 1000);
    }
}

void FrameLoop::addSystem(Stage stage, Action system) {
    state().systems[static_cast<int>(stage)].push_back(std::move(system));
}

void FrameLoop::addTask(Callback<bool()> task) {
    state().tasks.push_back(std::move(task));
}

void FrameLoop::nextFrame(Action action) {
    addTask(unowned([action = std::move(action)] {
        action();
        return false;
    }));
}

void FrameLoop::notifyPause(bool paused) {
    forEachRunning("onPause", [&](Component& component) { component.onPause(paused); });
}

void FrameLoop::notifyFocus(bool focused) {
    forEachRunning("onFocus", [&](Component& component) { component.onFocus(focused); });
}

void FrameLoop::quit() {
    state().quitRequested = true;
}

bool FrameLoop::quitRequested() {
    return state().quitRequested;
}

void FrameLoop::shutdown() {
    forEachRunning("onQuit", [](Component& component) { component.onQuit(); });
    // `onQuit` has run by now, while the tree was still whole. Children go from last to first, and
    // the loop relies on `destroyNow` taking each one off the root.
    for (const Node* root = Node::root(); root->childCount() > 0;) root->child(root->childCount() - 1)->destroyNow();
    finishDestroyed();
    state().tasks.clear();
    state().unstarted.clear();
    for (auto& phase : state().phases) phase.clear();
}

void FrameLoop::enlist(const Ref<Component>& component) {
    if (!component->started_) state().unstarted.push_back(component);
    // Adds the component only to phases it wants and is not yet listed in: with `wanted_` 0b110
    // and `listed_` 0b010, only index 2 gains an entry. This keeps a hook from running twice per
    // phase.
    for (int index = 0; index < PHASE_COUNT; ++index) {
        if (component->wanted_ & ~component->listed_ & (1 << index)) state().phases[index].push_back(component);
    }
    component->listed_ |= component->wanted_;
}

void FrameLoop::finishLater(const Ref<Component>& component) {
    state().destroyedComponents.push_back(component);
}

void FrameLoop::finishLater(const Ref<Node>& node) {
    state().destroyedNodes.push_back(node);
}

void FrameLoop::startComponents() {
    auto& unstarted = state().unstarted;
    for (size_t i = 0; i < unstarted.size(); ++i) {
        // A copy of the reference, because `start` may enlist further components and so reallocate
        // the list. Those are started in this same pass.
        const Ref<Component> component = unstarted[i];
        // A component that is not running keeps `started_` false, so a later `enlist` queues it
        // again. The exchange lets one that was queued twice start only once.
        if (!component->running_ || std::exchange(component->started_, true)) continue;
        component->run(&Component::start, "start");
    }
    unstarted.clear();
}

namespace {

constexpr size_t COMPONENTS_AHEAD = 8;

}  // namespace

void FrameLoop::runPhase(int index, void (Component::*hook)(), const char* name) {
    // Comes first so that `start` precedes the first hook of a component. Those enlisted during
    // the hooks below lie beyond `count` and wait for the next run of this phase.
    startComponents();
    const uint8_t bit = 1 << index;
    auto& components = state().phases[index];
    // Hooks only ever append to the list, and it keeps each component in memory until the sweep below.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        // A crowd's components lie all over memory: ask for one a few turns before its hook runs.
        if (i + COMPONENTS_AHEAD < count) __builtin_prefetch(components[i + COMPONENTS_AHEAD].get());
        Component* component = components[i].get();
        if (component->running_ && component->started_) component->run(hook, name);
    }
    std::erase_if(components, [bit](const Ref<Component>& component) {
        if (component->running_ && (component->wanted_ & bit)) return false;
        // Clearing the bit lets `enlist` add the component again later.
        component->listed_ &= ~bit;
        return true;
    });
}

void FrameLoop::finishDestroyed() {
    // `finish` may queue more objects, so rounds repeat until both lists are empty. Each list is
    // moved out before it is walked, which lets new entries go into the emptied one.
    while (!state().destroyedComponents.empty() || !state().destroyedNodes.empty()) {
        for (const Ref<Component>& component : std::exchange(state().destroyedComponents, {})) component->finish();
        for (const Ref<Node>& node : std::exchange(state().destroyedNodes, {})) node->finish();
    }
}

}  // namespace jade
