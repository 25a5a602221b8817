#pragma once

#include "engine/base/callback.h"
#include "widgets/input/pointer.h"

namespace jade {

class Panel;
class ProgressBar;

/// Lets the widgets below a clipping panel be dragged, from anywhere in the view and from any hit area inside it.
///
/// It scrolls by moving its own node. The window stays where it is in the parent's space, because the panel's clip
/// offset is made to follow: to scroll from code, set the node's local position, or spring it (`SpringPanel`). To move
/// the window itself, use `placeAt`.
class ScrollView final : public Cloned<ScrollView, PointerHandler> {
public:
    enum class Movement { Horizontal, Vertical, Both };

    Movement movement = Movement::Vertical;
    /// Whether the content returns into the window when it is let go; and whether it can be pulled out of it at all.
    bool restrictWithinPanel = true;
    bool overscroll = true;
    bool disableDragIfFits = false;
    /// Scales the way that a notch of the wheel scrolls.
    float scrollWheelFactor = 0.4f;
    /// Whether the content glides on after a drag, and its speed in units a second. Zero stops it.
    bool momentum = true;
    Vec2 currentMomentum;

    /// While `isCalcValue` is set or a scroll bar is attached, the values tell how far the view is scrolled: from 0, at
    /// the left or the top, to 1.
    bool isCalcValue = false;
    float valueX = 0;
    float valueY = 0;

    /// A turn of the wheel counts as a drag.
    Signal<> onDragStarted;
    Signal<> onDragFinished;
    /// For scripts; each is called right after the signal of its name.
    Action luaOnDragStarted;
    Action luaOnDragFinished;
    /// In each frame of gliding.
    Signal<> onMomentumMove;
    /// In each frame in which the view has moved, for whatever reason.
    Signal<> onScrollViewMovingHandler;
    /// Once after a drag, when gliding and springing are over.
    Signal<> onStoppedMoving;

    Ref<Panel> panel() const;
    /// Around the active widgets of the content, in the node's space; measured now.
    Rect bounds() const;
    /// Whether the content is larger than the window along an axis that moves.
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;
    bool isDragging() const { return dragging_; }

    /// The node's local position when nothing is scrolled.
    Vec2 home() const { return home_; }
    /// Puts the window, unscrolled, at this local position.
    void placeAt(Vec2 localPosition);

    /// Stops, and jumps to the start of the content.
    void ResetPosition() { SetDragAmount(0, 0, true); }
    /// Stops, and jumps to these values.
    void SetDragAmount(float x, float y, bool updateScrollbars = true);
    /// Glides as for so many notches of the wheel; 0 ends such a glide.
    void Scroll(float notches);
    /// Brings the values and the scroll bars up to date after the content has changed.
    void InvalidateBounds();
    /// Brings content that lies outside the window back, at once or on a spring.
    void restrictWithinBounds(bool instant);
    /// Ends gliding and springing where they stand.
    void stop();

    /// Bars that show the values, and scroll the view when their own value is set.
    Ref<ProgressBar> horizontalScrollBar() const;
    Ref<ProgressBar> verticalScrollBar() const;
    void setScrollBars(const Ref<ProgressBar>& horizontal, const Ref<ProgressBar>& vertical);

    void pressed(bool down) override;
    void dragStarted() override;
    void dragged(Vec2 delta) override;
    void dragEnded() override;
    void wheeled(float notches) override;

private:
    /// How far the node may be from home: `start` shows the left and top of the content, `end` its right and bottom.
    struct Range {
        Vec2 start;
        Vec2 end;

        Vec2 clamp(Vec2 offset) const { return glm::clamp(offset, glm::min(start, end), glm::max(start, end)); }
    };

    void awake() override;
    void start() override { InvalidateBounds(); }
    void onDisable() override;
    void remap(const CloneMap& map) override;
    void lateUpdate() override;
    bool catchesDrags() const override { return true; }

    /// 1 along the axes that move, 0 along the others.
    Vec2 axes() const;
    Vec2 offset() const;
    void setOffset(Vec2 offset);
    Range range() const;
    bool canDrag() const;
    bool isSpringing() const;

    void beginDrag();
    void finishDrag();
    void turnWheel(float seconds);
    void glide(float seconds);
    void followPosition();
    void holdWindow();
    void refreshValues(bool updateScrollbars);
    void listenToBars();
    void onBarChanged();

    Handle<Panel> panel_;
    Vec2 home_;
    bool hasHome_ = false;
    Vec2 shownOffset_;
    bool moved_ = false;
    bool dragging_ = false;
    bool wheeling_ = false;
    /// From the start of a drag until `onStoppedMoving`.
    bool unsettled_ = false;
    bool settingBars_ = false;
    /// Where the pointer would have taken the view, were there no edges; and that of the frame before.
    Vec2 pull_;
    Vec2 lastPull_;
    Vec2 wheelLeft_;
    Handle<ProgressBar> bars_[2];
};

/// Hands its node's drags to a scroll view. Nodes inside the view need none; this is for those that lie elsewhere.
class DragScroll final : public Cloned<DragScroll, PointerHandler> {
public:
    /// While it is unset, drags go to the view that the node lies in.
    Handle<ScrollView> scrollView;

private:
    void remap(const CloneMap& map) override { map(scrollView); }
    void pressed(bool down) override;
    void dragStarted() override;
    void dragged(Vec2 delta) override;
    void dragEnded() override;
    void wheeled(float notches) override;
    bool keepsDrags() const override { return static_cast<bool>(scrollView); }
};

}  // namespace jade
