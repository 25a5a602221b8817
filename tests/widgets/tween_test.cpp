/*
 * Plays tweens on a node and checks its position, angle or alpha at chosen times. Time passes
 * through FrameLoop::advance(), so an expected value follows from the advances summed since the
 * tween began, under a linear default ease. Callbacks made with note() write to a shared trace,
 * which shows which of them ran and in what order.
 */
#include "widgets/tween/tween.h"

#include "control_fixture.h"
#include "engine/base/log.h"
#include "widgets/tween/tweener.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

class TweenTest : public ControlFixture {
protected:
    TweenTest() { Tween::setDefaultEase(Ease::Linear); }

    // Moves time on, so the order of calls matters. Rounding to one decimal lets callers compare
    // exactly.
    float xAfter(int milliseconds) const {
        FrameLoop::advance(milliseconds);
        return std::round(node->localPosition().x * 10) / 10;
    }

    Ref<Node> node = Node::create("node");
};

TEST(Ease, KnownPoints) {
    const std::tuple<const char*, double, double> cases[] = {
        {"linear", 0.3, 0.3},
        {"in-quad", 0.5, 0.25},
        {"out-cubic", 0.5, 0.875},
        {"out-quart", 0.5, 0.9375},
        {"in-out-quad", 0.75, 0.875},
        {"in-out-sine", 0.25, 0.1464},
        {"in-out-quint", 0.25, 0.0156},
        {"in-back", 0.5, -0.0877},
        {"out-bounce", 0.5, 0.7656},
        {"out-elastic", 0.15, 1.3536},
        {"in-expo", 1, 1},
    };
    for (const auto& [name, time, expected] : cases) {
        EXPECT_NEAR(eased(easeNamed(name).value(), time), expected, 1e-4) << name;
    }
    EXPECT_EQ(easeNamed("in-out-bounce"), Ease::InOutBounce);
    EXPECT_FALSE(easeNamed("cubic"));
}

TEST_F(TweenTest, SetsOutAfterItsDelayFromWhereTheValueThenIs) {
    const Ref<Tween> tween =
        Tween::move(node, {100, 0, 0}, 0.5f)->delay(0.1f)->onStart(note("start"))->onComplete(note("done"));
    EXPECT_EQ(xAfter(80), 0);
    node->setLocalPosition({50, 0, 0});
    // Of the 200 ms passed, 100 came after the delay: a fifth of the way from 50 to 100 is 60. A
    // start read at creation would give 20.
    EXPECT_EQ(xAfter(120), 60);
    EXPECT_EQ(trace, "start");
    EXPECT_EQ(xAfter(400), 100);
    EXPECT_EQ(trace, "start done");
    EXPECT_FALSE(tween->isPlaying());
}

TEST_F(TweenTest, RotatesTheWholeWay) {
    Tween::rotate(node, {0, 0, -1100}, 1);
    // -110 degrees read as 250 here, and -1100 as 340 at the end. The shorter way would lose three
    // whole turns.
    FrameLoop::advance(100);
    EXPECT_NEAR(node->localEulerAngles().z, 250, 0.1);
    FrameLoop::advance(900);
    EXPECT_NEAR(node->localEulerAngles().z, 340, 0.1);
}

TEST_F(TweenTest, Loops) {
    Tween::moveX(node, 10, 0.2f)->loops(2, LoopType::Yoyo)->onComplete(note("done"));
    EXPECT_EQ(xAfter(260), 7);
    EXPECT_EQ(xAfter(500), 0);
    Tween::moveX(node, 10, 0.2f)->loops(Tween::FOREVER)->onComplete(note("never"));
    // Five rounds of 200 ms and 60 ms more give 3. The default loop starts over from 0; Yoyo would
    // be coming back at 7.
    EXPECT_EQ(xAfter(1060), 3);
    EXPECT_EQ(trace, "done");
}

TEST_F(TweenTest, MayBeKilledOrReplacedInItsOwnCallbacks) {
    Ref<Tween> tween = Tween::moveX(node, 10, 0.02f)->onComplete(note("never"));
    tween->onUpdate(unowned([&] {
        // The exchange empties the variable before the kill, so a second run of this callback
        // would dereference null.
        std::exchange(tween, nullptr)->kill();
        Tween::moveX(node, 20, 0)->onComplete(note("second"));
    }));
    EXPECT_EQ(xAfter(20), 10);
    EXPECT_EQ(xAfter(20), 20);
    EXPECT_EQ(trace, "second");
}

TEST_F(TweenTest, EndsWithItsNodeItsOwnerOrAnException) {
    Ref<Object> owner = make<Object>();
    Tween::scale(node, Vec3(2), 0.1f)->onComplete(note("node"));
    Tween::value({owner, [] { return 0.0; }}, {owner, [] {}}, 1, 0.1f)->onComplete(note("owner"));
    Tween::moveX(root, 1, 0.1f)->onUpdate(unowned([] { throw Error("boom"); }))->onComplete(note("threw"));
    FrameLoop::advance(20);
    EXPECT_TRUE(faulted("boom"));
    // Node and owner go while their tweens are 20 ms old. Neither may report completion, nor may
    // the tween that threw.
    node->destroy();
    owner.reset();
    FrameLoop::advance(200);
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, ASequenceRunsItsStepsInEveryRound) {
    make<TweenSequence>()
        ->append(Tween::moveX(node, 10, 0.1f))
        ->join(Tween::moveY(node, 5, 0.2f))
        ->appendCallback(note("half"))
        ->appendInterval(0.1f)
        ->append(Tween::moveX(node, 30, 0.1f))
        ->loops(2)
        ->onComplete(note("done"));
    // The joined y move is the longer, so the callback comes at 200 ms, the pause ends at 300 and
    // the last move at 400.
    EXPECT_EQ(xAfter(280), 10);
    EXPECT_EQ(node->localPosition().y, 5);
    // At 360 ms x is 10 + 0.6 * 20 = 22. At 440 the second round is 40 ms old and started from 0
    // again.
    EXPECT_EQ(xAfter(80), 22);
    EXPECT_EQ(xAfter(80), 4);
    EXPECT_EQ(xAfter(360), 30);
    EXPECT_EQ(trace, "half half done");
}

TEST_F(TweenTest, ALayoutsTweenPlaysEitherWayFromWhereItStands) {
    node = show(R"(<widget name="w" size="10 10" xy="100 0">
                     <tween kind="position" from="-50 0" duration="0.5" play="no"/></widget>)")
               ->at("w");
    const Ref<Tweener> tweener = node->get<PositionTween>();
    tweener->onFinished.connect(note("end"));
    EXPECT_EQ(xAfter(100), 100);
    tweener->playForward();
    // The start is an offset from where the widget stands, so the run goes from 50 to 100, and 300
    // of 500 ms give 80.
    EXPECT_EQ(xAfter(300), 80);
    tweener->playReverse();
    EXPECT_EQ(xAfter(100), 70);
    EXPECT_EQ(xAfter(200), 50);
    EXPECT_EQ(trace, "end");
    EXPECT_FALSE(tweener->enabled());

    tweener->delay = 0.1f;
    tweener->restart();
    // After 100 ms of delay, 100 of 500 ms give 50 + 10: forward again, although the last run was
    // in reverse.
    EXPECT_EQ(xAfter(200), 60);
}

TEST_F(TweenTest, ALayoutsTweenMayBlinkAPlainNode) {
    show(R"(<node name="n"><widget name="w" size="10 10"/>
              <tween kind="alpha" to="0" duration="0.2" loop="ping-pong"/></node>)");
    FrameLoop::advance(260);
    // Alpha reaches 0 at 200 ms and is then 60 ms into its return. The widget takes it from the
    // plain node above.
    EXPECT_NEAR(sheet->at<Widget>("n/w")->finalAlpha(), 0.3, 1e-3);
}

}  // namespace
}  // namespace jade::test
