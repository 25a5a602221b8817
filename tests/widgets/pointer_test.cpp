/*
 * Posts presses, moves and releases and checks which node hears of them, and in what order. Tests
 * put widgets up with show, connect notes to their signals and compare the words gathered in
 * trace, which takeTrace empties between steps. hitAt leaves gestures out and asks directly which
 * hit area lies at an offset from the middle.
 */
#include "control_fixture.h"
#include "engine/base/log.h"
#include "widgets/controls/button.h"
#include "widgets/input/hit_area.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

class PointerTest : public ControlFixture {
protected:
    void traceAll(const Ref<Node>& node) {
        const Ref<PointerListener> listener = PointerListener::of(node);
        // This signal carries a bool that picks the word, so it needs a lambda where the wordless
        // ones take a note directly.
        listener->onPress.connect(unowned([this](bool down) { note(down ? "press" : "release").function(); }));
        listener->onDragStart.connect(note("start"));
        listener->onDrag.connect(unowned([this](Vec2 delta) { dragged += delta; }));
        listener->onDragOut.connect(note("out"));
        listener->onDragOver.connect(note("over"));
        listener->onDragEnd.connect(note("end"));
        listener->onClick.connect(note("click"));
    }

    static std::string hitAt(Vec2 offset) {
        const Ref<HitArea> area = HitArea::at(MIDDLE + offset);
        return area ? area->node()->name() : "nothing";
    }

    // Sum of the reported distances, including those moved while the pointer is off the node.
    Vec2 dragged;
};

TEST_F(PointerTest, ATapIsPressReleaseClickEvenWithinOneFrame) {
    traceAll(show(R"(<widget name="a" size="200 200"/>)")->at("a"));
    // Both events wait for the same frame, and neither may swallow the other.
    Input::postPointerDown(MIDDLE);
    Input::postPointerUp(MIDDLE);
    FrameLoop::advance(40);
    EXPECT_EQ(trace, "press release click");
}

TEST_F(PointerTest, ADragStaysWithThePressedNodeAndIsNoClick) {
    traceAll(show(R"(<widget name="a" size="200 200"/>)")->at("a"));
    pressAt(MIDDLE);
    // The node reaches 100 from its middle, so 300 takes the pointer out and -250 brings it back
    // in, at 50.
    dragBy({300, 0});
    dragBy({-250, 0});
    release();
    EXPECT_EQ(takeTrace(), "press start out over end release");
    EXPECT_EQ(dragged, Vec2(50, 0));

    pressAt(MIDDLE);
    dragBy({20, 0});
    release();
    EXPECT_EQ(trace, "press start end release click") << "an unsteady hand still clicks";
}

TEST_F(PointerTest, WhatIsDrawnLastAndShowsIsHit) {
    show(R"(<widget name="back" size="900 900" hit="yes"/>
            <widget name="raised" size="100 100" xy="-300 0" depth="5" hit="yes"/>
            <panel name="clip" size="200 200" clip="yes"><widget name="wide" size="800 100" hit="yes"/></panel>
            <widget name="front" size="800 50" hit="yes"/>
            <widget name="generous" size="10 10" xy="0 300" hit="100 100"/>)");
    FrameLoop::advance(20);
    // The clipping panel draws after the sheet's own widgets, so wide wins here. At x 200 its
    // clip, which ends at 100, shuts it out and front is hit.
    EXPECT_EQ(hitAt({0, 0}), "wide");
    EXPECT_EQ(hitAt({200, 0}), "front");
    EXPECT_EQ(hitAt({200, 40}), "back");
    EXPECT_EQ(hitAt({-300, 0}), "raised");
    // The widget is 10 wide, but its hit area of 100 reaches from (-50, 250) to (50, 350).
    EXPECT_EQ(hitAt({40, 340}), "generous");
    EXPECT_EQ(hitAt({500, 0}), "nothing");

    sheet->at<Panel>("clip")->setAlpha(0);
    EXPECT_EQ(hitAt({0, 0}), "front");
    sheet->at<HitArea>("front")->setEnabled(false);
    EXPECT_EQ(hitAt({0, 0}), "back");
    // A z scale of 0 makes the node's matrix singular, so the hit test must not depend on its full
    // inverse.
    sheet->setLocalScale({0.5f, 0.5f, 0});
    EXPECT_EQ(hitAt({-150, 0}), "raised");
    sheet->setLocalScale({});
    EXPECT_EQ(hitAt({0, 0}), "nothing");
}

TEST_F(PointerTest, ALaterCameraComesFirst) {
    show(R"(<widget name="low" size="100 100" hit="yes"/><panel><widget size="100 100" hit="yes"/></panel>)");
    const Ref<Node> later = Camera::all().front()->node()->clone();
    Camera::all().front()->cullingMask = layerMask(UIRoot::LAYER);
    Camera::all().back()->cullingMask = layerMask(9);
    Camera::all().back()->depth = 1;
    // By drawing order the panel's widget would win. On layer 9, low is seen by the second camera,
    // whose greater depth puts it first.
    sheet->at("low")->setLayer(9);
    EXPECT_EQ(hitAt({}), "low");
}

TEST_F(PointerTest, APressThatHidesItsWindowIsReleasedAndDoesNotReachTheMap) {
    traceAll(show(R"(<widget name="a" size="200 200"/>)")->at("a"));
    PointerListener::of(sheet->at("a"))->onPress.connect(unowned([this] { sheet->setActive(false); }));
    pressAt(MIDDLE);
    EXPECT_TRUE(Pointer::isOverWidget());
    // The hidden node still hears the release that belongs to its press, but gets no click.
    release();
    EXPECT_EQ(trace, "press release");
    pressAt(MIDDLE);
    EXPECT_FALSE(Pointer::isOverWidget());
}

TEST_F(PointerTest, AClickMayThrowOrDestroyItsWindow) {
    // A Handle turns false once its button is destroyed, which is checked below.
    const Handle<Button> button = show(R"(<button name="a" size="200 200"/>)")->at<Button>("a");
    button->onClick.connect(unowned([] { throw Error("boom"); }));
    tapAt(MIDDLE);
    // The error is recorded as a fault under the node's path instead of ending the frame loop.
    EXPECT_TRUE(faulted("Sheet/a"));

    button->onClick.clear();
    // Clears sheet before the window goes, so the fixture is not left holding a destroyed one.
    button->onClick.connect(unowned([this] { std::exchange(sheet, nullptr)->destroyNow(); }));
    tapAt(MIDDLE);
    EXPECT_FALSE(button);
    tapAt(MIDDLE);
}

TEST_F(PointerTest, AButtonShadesItsFaceAndKeepsItsOwnersColour) {
    const Ref<Button> button = show(R"(<button name="a" size="200 200"/>)")->at<Button>("a");
    button->onClick.connect(note("button"));
    PointerListener::of(button->node())->onClick.connect(note("listener"));
    pressAt(MIDDLE);
    EXPECT_LT(button->face()->color().r, 0.8f);
    // Set while the button is shaded; the release has to leave this colour, not the one from
    // before the press.
    button->face()->setColor({0, 1, 0, 1});
    release();
    tapAt({0, 0});
    EXPECT_EQ(button->face()->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(takeTrace(), "button listener");

    // Not being interactable silences the node's listener too, whereas a disabled button leaves it
    // working.
    button->setInteractable(false);
    tapAt(MIDDLE);
    EXPECT_EQ(trace, "");
    button->setInteractable(true);
    button->setEnabled(false);
    tapAt(MIDDLE);
    EXPECT_EQ(trace, "listener");
    EXPECT_EQ(button->face()->color(), Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace jade::test
