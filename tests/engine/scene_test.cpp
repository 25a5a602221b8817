/*
 * Drives the scene graph and the frame loop by hand and checks the hook order, cloning, transforms
 * and task timing that come out. A component appends a word per hook to one shared string, and a
 * helper empties that string as it reads it, so an expectation covers just what ran since the last
 * read. Time moves only through explicit steps, which makes the number of fixed updates
 * predictable.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/node.h"
#include "support/logs.h"

namespace jade {
namespace {

std::string trace;

struct Tracer : Cloned<Tracer> {
    void awake() override { trace += "awake "; }
    void start() override { trace += "start "; }
    void onEnable() override { trace += "on "; }
    void onDisable() override { trace += "off "; }
    void onDestroy() override { trace += "destroy "; }
    void fixedUpdate() override { trace += "fixed "; }
    // The word is written before the callback runs, so it stands in the trace even when the
    // callback destroys the node or throws.
    void update() override {
        trace += "update ";
        onUpdate();
    }
    void lateUpdate() override { trace += "late "; }
    // Both handles go through the map alike; the map alone decides which of them changes.
    void remap(const CloneMap& map) override {
        map(inside);
        map(outside);
    }

    Action onUpdate;
    Handle<Node> inside, outside;
};

std::string takeTrace() {
    return std::exchange(trace, "");
}

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Scene, AComponentLivesThroughItsHooksInOrder) {
    const Ref<Node> parent = Node::create("parent");
    const Handle<Tracer> tracer = Node::create("child", parent)->add<Tracer>();
    EXPECT_EQ(takeTrace(), "awake on ");
    // Fixed updates come every 20 ms, so 45 ms gives two and carries 5 ms over.
    FrameLoop::step(0.045);
    EXPECT_EQ(takeTrace(), "start fixed fixed update late ");
    parent->setActive(false);
    // The inactive node gets no hooks here, but the time still counts: 5 + 10 + 5 ms make up the
    // one fixed update expected below.
    FrameLoop::step(0.01);
    parent->setActive(true);
    FrameLoop::step(0.005);
    EXPECT_EQ(takeTrace(), "off on fixed update late ");

    parent->at("child")->destroy();
    // The parent lets go of the child at once, while the component lives until the next step,
    // which runs its last two hooks and no update.
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_TRUE(tracer);
    FrameLoop::step(0.02);
    EXPECT_EQ(takeTrace(), "off destroy ");
    EXPECT_FALSE(tracer);
}

TEST(Scene, ANodeMayDestroyItselfAndThrowInItsOwnUpdate) {
    Tracer* tracer = Node::create("doomed")->add<Tracer>().get();
    tracer->onUpdate = {tracer, [tracer] {
                            // The node leaves the scene in the middle of its update, yet its name
                            // must stay readable for the message below. The throw must not keep
                            // the next node from updating.
                            tracer->node()->destroyNow();
                            throw Error("still {}", tracer->node()->name());
                        }};
    Node::create("next")->add<Tracer>();
    takeTrace();
    FrameLoop::step(0.01);
    EXPECT_EQ(takeTrace(), "start start update off destroy update late ");
    EXPECT_TRUE(test::faulted("Tracer::update on doomed: still doomed"));
}

TEST(Scene, ACloneRemapsReferencesIntoItself) {
    const Ref<Node> other = Node::create("other"), original = Node::createDetached("cell");
    const Ref<Tracer> tracer = original->add<Tracer>();
    tracer->inside = Node::create("icon", Node::create("frame", original));
    tracer->outside = other;
    EXPECT_FALSE(tracer->running());

    const Ref<Node> copy = original->clone();
    EXPECT_TRUE(copy->get<Tracer>()->running());
    EXPECT_TRUE(copy->get<Tracer>()->inside == copy->at("frame/icon"));
    EXPECT_TRUE(copy->get<Tracer>()->outside == other);
}

TEST(Scene, WorldPositionsWorkUnderAFlatParent) {
    const Ref<Node> parent = Node::create("layer"), child = Node::create("child", parent);
    parent->setLocalTransform({10, 0, 5}, fromEuler({0, 0, 90}), {2, 2, 0});
    child->setLocalPosition({1, 0, 3});
    // Scale makes (1, 0, 3) into (2, 0, 0), the quarter turn makes that (0, 2, 0), and the
    // parent's position is added.
    expectNear(child->position(), {10, 2, 5});
    child->setPosition({6, 0, 99});
    // Going back, (-4, 0) is turned to (0, 4) and halved to (0, 2). The zero scale cannot be
    // divided out, so z becomes 0 whatever was asked.
    expectNear(child->localPosition(), {0, 2, 0});
    parent->setLocalPosition({});
    expectNear(child->position(), {-4, 0, 0});
    EXPECT_THROW(parent->setParent(child), Error);
}

// A node's world matrix is worked out when asked for; what changes above it must still reach it, however often it was
// read in between, and its version must move exactly when the matrix may have.
TEST(Scene, WorldMatricesFollowEveryChangeAboveThem) {
    const Ref<Node> top = Node::create("top"), middle = Node::create("middle", top);
    const Ref<Node> leaf = Node::create("leaf", middle);
    Ref<Node> other = Node::createDetached("other");
    leaf->setLocalPosition({1, 0, 0});
    expectNear(leaf->position(), {1, 0, 0});
    uint32_t version = leaf->worldVersion();

    // Calls depend on their order: each compares with the version that the one before it stored.
    const auto expectLeafAt = [&](const char* after, Vec3 position) {
        // Something else is read first, as a renderer would between the change and the leaf.
        (void)top->worldMatrix();
        expectNear(leaf->position(), position);
        EXPECT_NE(leaf->worldVersion(), version) << after;
        version = leaf->worldVersion();
        (void)leaf->position();
        EXPECT_EQ(leaf->worldVersion(), version) << after << ", and nothing since";
    };
    top->setLocalPosition({0, 5, 0});
    expectLeafAt("the top moved", {1, 5, 0});
    middle->setLocalEulerAngles({0, 0, 90});
    expectLeafAt("the middle turned", {0, 6, 0});
    top->setLocalScale(Vec3(2));
    expectLeafAt("the top grew", {0, 7, 0});
    other->setLocalPosition({0, 0, 3});
    middle->setParent(other);
    // The middle keeps its local turn under the new parent, so the leaf's (1, 0, 0) becomes (0, 1,
    // 0), plus 3 in z.
    expectLeafAt("the middle moved to another parent", {0, 1, 3});
    other.reset();
    expectLeafAt("the last hold on the new parent went, which left the middle on its own", {0, 1, 0});
    leaf->setLocalPosition({0, 2, 0});
    expectLeafAt("the leaf moved", {-2, 0, 0});

    top->setLocalPosition({0, 9, 0});
    EXPECT_EQ(leaf->worldVersion(), version) << "a tree that the leaf has left";
}

TEST(Scene, EulerAnglesAreLeftHandedAndComeBack) {
    expectNear(fromEuler({30, 180, 0}) * Vec3(0, 0, 1), {0, -0.5f, -0.866f});
    // Angles come back as 200 for -160, the same turn.
    expectNear(toEuler(fromEuler({30, -160, 45})), {30, 200, 45});
    expectNear(toEuler(lookRotation({1, 0, 0})), {0, 90, 0});
}

TEST(FrameLoop, TasksRunFromTheNextFrameOnAVirtualClock) {
    const int64_t start = Clock::nowMs();
    std::vector<int64_t> runs;
    FrameLoop::nextFrame(unowned([&] {
        FrameLoop::addTask(unowned([&] {
            // The outer call runs in the frame at 20 ms, so the task it adds first runs at 40. It
            // returns true at one entry and false at two, which ends it after 60.
            runs.push_back(Clock::nowMs() - start);
            return runs.size() < 2;
        }));
    }));
    FrameLoop::advance(100);
    EXPECT_EQ(runs, (std::vector<int64_t>{40, 60}));
}

}  // namespace
}  // namespace jade
