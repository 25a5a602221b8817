/*
 * Runs TweenLine, a pooled queue of timed steps, through its whole life: requested for an owner,
 * filled with steps, started, then finished or disposed. Handlers append letters to a shared
 * story, so the order of the callbacks can be read as one string, while value and the node show
 * what the tweens wrote.
 */
#include "ui/controls/tween_line.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

struct TweenLineTest : testing::Test {
    Action note(char what) {
        return {owner, [this, what] { story += what; }};
    }
    TweenData::Handler noteStep(char what) {
        return {owner, [this, what] { story += what; }};
    }
    // The getter and setter work on the fixture's value, so steps queued one after another all
    // move the same number.
    Ref<TweenData> addValue(double to, TweenData::Handler onComplete = {}) {
        return line->AddValueTween({owner, [this] { return value; }}, {owner, [this](double now) { value = now; }}, to,
                                   0.1f, onComplete);
    }

    Ref<Object> owner = make<Object>();
    Ref<Node> node = Node::create("node");
    std::string story;
    double value = 0;
    Handle<TweenLine> line = TweenLine::Request(note('!'), owner.get());
};

TEST_F(TweenLineTest, RunsItsStepsInTurnAndReturnsToThePool) {
    const Ref<TweenData> move = line->AddTween(node, 0.1, Ease::Linear, noteStep('a'), noteStep('s'));
    move->tweenType = TweenType::Transform | TweenType::Scale;
    move->position = {10, 0, 0};
    move->scale = Vec3(2);
    move->delay = 0.1f;
    // A step without a node does not wait out its 9 seconds: its handler still runs in turn, and
    // the whole line is done within 460 ms.
    line->AddTween(nullptr, 9, Ease::Linear, noteStep('b'));
    // The value passes through a float, which cannot hold 16777217, so 16777216 arrives below.
    addValue((1 << 24) + 1, noteStep('c'));
    line->start();
    // The second start must not run the steps twice; the story below would show doubled letters.
    line->start();
    FrameLoop::advance(60);
    // The letter s comes once within the 0.1 s delay and again by 160 ms, both before the step
    // completes with a.
    EXPECT_EQ(story, "s");
    FrameLoop::advance(100);
    EXPECT_EQ(story, "ss");
    EXPECT_EQ(value, 0);
    FrameLoop::advance(300);
    EXPECT_EQ(story, "ssabc!");
    EXPECT_EQ(node->localPosition().x, 10);
    EXPECT_EQ(node->localScale().x, 2);
    EXPECT_EQ(value, 1 << 24);
    EXPECT_FALSE(line);
    EXPECT_EQ(TweenLine::EffectCount(), "1/1/1");
    EXPECT_EQ(TweenData::EffectCount(), "3/3/3");
}

TEST_F(TweenLineTest, OnlyItsOwnerDisposesIt) {
    EXPECT_THROW(TweenLine::Request({}, nullptr), Error);
    addValue(1);
    line->start();
    // The node is not the owner, so this call is ignored and the value keeps moving; the owner's
    // own call stops it where it stands, without the closing note.
    line->dispose(node.get());
    FrameLoop::advance(60);
    const double reached = value;
    EXPECT_GT(reached, 0);
    line->dispose(owner.get());
    FrameLoop::advance(200);
    EXPECT_EQ(value, reached);
    EXPECT_EQ(story, "");
}

TEST_F(TweenLineTest, AHandlerMayDisposeItAndBeGivenItAgain) {
    const Object* first = line.get();
    addValue(1, {owner, [&] {
                     // Stopping from inside a running step hands the object back at once, and the
                     // request returns the same one. What was queued before, the x step and the !
                     // note, must not leak into the new run.
                     TweenLine::stop(line);
                     line = TweenLine::Request(note('?'), owner.get());
                     EXPECT_EQ(line, first);
                     // The last step adds another from its own completion, and the line still runs
                     // that one before it finishes with ?.
                     addValue(5, {owner, [&] { addValue(7); }});
                     line->start();
                 }});
    addValue(-1, noteStep('x'));
    line->start();
    FrameLoop::advance(600);
    EXPECT_EQ(story, "?");
    EXPECT_EQ(value, 7);
}

TEST_F(TweenLineTest, TheLineOfADeadOwnerIsTakenBack) {
    addValue(1);
    line->start();
    // Dropping the only reference kills the owner while its line is running. The next request
    // takes that line back, which makes the old handle false.
    owner = make<Object>();
    FrameLoop::advance(200);
    TweenLine::Request({}, owner.get());
    EXPECT_FALSE(line);
    EXPECT_EQ(TweenLine::EffectCount(), "0/1/1");
}

}  // namespace
}  // namespace jade
