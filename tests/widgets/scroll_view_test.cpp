/*
 * Drags, flings and wheels a list of 1400 in a window 400 high and checks where it comes to rest
 * and which signals are sent on the way. The view scrolls by moving its own node while its clip
 * shifts the other way, so scrolled reads the node's position and windowMiddle adds the clip's
 * centre to it. The list can travel 1400 - 400 = 1000.
 */
#include "widgets/controls/scroll_view.h"

#include "control_fixture.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

/// A window 400 high, at (0, 50), over 1400 of content.
class ScrollViewTest : public ControlFixture {
protected:
    ScrollViewTest() {
        show(R"(<scroll name="view" size="300 400" xy="0 50" bar="bar">
                  <button name="row" size="200 1400" at="top"/></scroll>
                <progress name="bar" size="10 400" xy="200 0" direction="down"/>
                <widget name="handle" size="100 100" xy="-500 0" hit="yes"/>)");
        view = sheet->at<ScrollView>("view");
        view->onDragStarted.connect(note("started"));
        view->onDragFinished.connect(note("finished"));
        // Noted apart from the signal, so that a trace shows it runs after the signal's listeners.
        view->luaOnDragFinished = note("script");
        view->onStoppedMoving.connect(note("stopped"));
        sheet->at<Button>("view/row")->onClick.connect(note("click"));
        FrameLoop::advance(20);
    }

    // The node starts at y 50, which is taken off to count from the top of the list.
    float scrolled() const { return view->node()->localPosition().y - 50; }
    float windowMiddle() const { return view->panel()->clipRect().center().y + view->node()->localPosition().y; }

    /// Without a fling.
    void pull(Vec2 from, float up) {
        pressAt(from);
        // The 7 sideways must have no effect. Holding still before the release lets the speed of
        // the drag die away.
        dragBy({7, up});
        FrameLoop::advance(600);
        release();
    }

    Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, ChildrenForwardDragsAndKeepTaps) {
    pull(MIDDLE, 250);
    FrameLoop::advance(100);
    EXPECT_NEAR(scrolled(), 250, 0.5);
    EXPECT_EQ(view->node()->localPosition().x, 0);
    EXPECT_NEAR(windowMiddle(), 50, 0.01);
    // 250 of the 1000 it can travel.
    EXPECT_NEAR(view->valueY, 0.25, 0.001);
    EXPECT_NEAR(view->verticalScrollBar()->value(), 0.25, 0.001);
    EXPECT_EQ(takeTrace(), "started finished script stopped");
    tapAt(MIDDLE);
    EXPECT_EQ(trace, "click");
}

TEST_F(ScrollViewTest, EmptyRoomAndOutsideHandlesDragToo) {
    // The row reaches 100 to the side and the window 150, so 130 presses the view's own empty
    // room.
    pull(MIDDLE + Vec2(130, 0), 100);
    sheet->at("handle")->add<DragScroll>()->scrollView = view;
    pull(MIDDLE - Vec2(500, 0), 100);
    EXPECT_NEAR(scrolled(), 200, 0.5);
}

TEST_F(ScrollViewTest, AFlingGlidesAndComesToRestInside) {
    pressAt(MIDDLE);
    dragBy({0, 700});
    release();
    // The drag is over but the list still glides, so "stopped" is not there yet.
    EXPECT_EQ(trace, "started finished script");
    FrameLoop::advance(3000);
    EXPECT_NEAR(scrolled(), 1000, 0.5);
    EXPECT_EQ(trace, "started finished script stopped");
}

TEST_F(ScrollViewTest, OverscrollGivesHalfAndSpringsBack) {
    pressAt(MIDDLE);
    dragBy({0, -200});
    // Past the edge the list follows at half the distance: -200 * 0.5.
    EXPECT_NEAR(scrolled(), -100, 0.5);
    release();
    FrameLoop::advance(1000);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    pressAt(MIDDLE);
    dragBy({0, -200});
    // No frame runs before the check, so the list has to be put back at once.
    sheet->setActive(false);
    EXPECT_NEAR(scrolled(), 0, 0.01) << "a window that closes is not left pulled out";
}

TEST_F(ScrollViewTest, RefusesDragsWhenDisabledOrFitting) {
    view->setEnabled(false);
    pull(MIDDLE, 100);
    view->setEnabled(true);
    view->disableDragIfFits = true;
    // 300 fits into the window of 400, so there is nothing to scroll.
    sheet->at<Widget>("view/row")->setHeight(300);
    EXPECT_FALSE(view->shouldMoveVertically());
    pull(MIDDLE + Vec2(130, 0), 100);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(trace, "");
}

TEST_F(ScrollViewTest, TheWheelCountsAsADragAndStopsAtTheEdge) {
    view->scrollWheelFactor = 2;
    // The pointer has to be over the view for the wheel to reach it.
    Input::postPointerMove(MIDDLE);
    Input::postWheel(-1);
    FrameLoop::advance(1000);
    EXPECT_NEAR(scrolled(), 480, 0.5);
    EXPECT_EQ(trace, "started finished script stopped");
    Input::postWheel(5);
    FrameLoop::advance(1000);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, TheWheelBringsBackFittingContentThatCodeMovedOut) {
    sheet->at<Widget>("view/row")->setHeight(300);
    view->restrictWithinBounds(true);
    const float home = scrolled();
    // The 50 is what scrolled takes off, so this leaves the list 200 away from home.
    view->node()->setLocalPosition({0, 50 + home + 200, 0});
    FrameLoop::advance(20);
    ASSERT_FALSE(view->shouldMoveVertically());
    Input::postPointerMove(MIDDLE + Vec2(130, 0));
    Input::postWheel(1);
    FrameLoop::advance(1000);
    EXPECT_NEAR(scrolled(), home, 0.01);
    EXPECT_EQ(trace, "") << "a list that fits turns no page";
}

TEST_F(ScrollViewTest, CodeScrollsItWhileTheWindowStays) {
    // The final false leaves the scroll bar alone, which still reads 0 after a frame.
    view->SetDragAmount(0, 1, false);
    EXPECT_NEAR(scrolled(), 1000, 0.01);
    FrameLoop::advance(20);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    view->verticalScrollBar()->setValue(0.5f);
    EXPECT_NEAR(scrolled(), 500, 0.01);

    view->setEnabled(false);
    // Even while disabled, the view shifts its clip against the node's move, so the window holds
    // its place.
    view->node()->setLocalPosition({0, -10000, 0});
    FrameLoop::advance(20);
    EXPECT_EQ(windowMiddle(), 50);
    view->ResetPosition();
    EXPECT_NEAR(scrolled(), 0, 0.01);
    // Moves the window itself, unlike a change of the node's position.
    view->placeAt({0, -80});
    FrameLoop::advance(20);
    EXPECT_EQ(windowMiddle(), -80);
}

TEST_F(ScrollViewTest, AListenersSpringTakesOverFromTheFling) {
    view->onDragFinished.connect(unowned([this] {
        // Begun during the release: 450 less the start of 50 is 400, and the fling may not add to
        // it. The view counts as stopped only after the spring has arrived.
        SpringPanel::Begin(view->node(), {0, 450, 0}, 8)->onFinished.connect(note("arrived"));
    }));
    pressAt(MIDDLE);
    dragBy({0, 300});
    release();
    FrameLoop::advance(2000);
    EXPECT_EQ(scrolled(), 400);
    EXPECT_EQ(trace, "started finished script arrived stopped");
}

TEST_F(ScrollViewTest, ASpringFinishesOnceEvenWhenAlreadyThere) {
    // The target is where the node already stands, and the spring must still report its end.
    const Ref<SpringPanel> spring = SpringPanel::Begin(view->node(), view->node()->localPosition(), 8);
    spring->onFinished.connect(note("arrived"));
    spring->luaOnFinished = unowned([&] { note(SpringPanel::current == spring ? "current" : "other").function(); });
    FrameLoop::advance(100);
    // Arrives within one frame without overshooting, and the listeners of the first spring are not
    // called again.
    SpringPanel::Begin(view->node(), {0, 300, 0}, 2000);
    FrameLoop::advance(20);
    EXPECT_EQ(scrolled(), 250);
    EXPECT_EQ(trace, "arrived current");
}

}  // namespace
}  // namespace jade::test
