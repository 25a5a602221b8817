#pragma once

#include "engine/base/callback.h"
#include "widgets/input/pointer.h"

namespace jade {

class Sprite;

/// A value from 0 to 1, shown by a fill, a thumb or both: a progress bar, a slider or a scroll bar.
class ProgressBar final : public Cloned<ProgressBar, PointerHandler> {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Raised by a change of the value, whoever made it.
    Signal<> onChange;
    /// Whether the pointer sets the value. The node needs a hit area for that.
    bool draggable = false;

    float value() const { return value_; }
    /// Clamped; what is not a number, as 0 / 0, counts as 0.
    void setValue(float value);

    void setDirection(Direction direction);
    Ref<Sprite> foreground() const;
    /// The sprite whose fill amount follows the value. `setDirection` gives it the matching fill.
    void setForeground(const Ref<Sprite>& foreground);
    /// A child that rides on the end of the fill or, without a fill, along the bar's own widget.
    void setThumb(const Ref<Node>& thumb);

private:
    void remap(const CloneMap& map) override;
    void pressed(bool down) override;
    void dragged(Vec2) override { followPointer(); }
    bool keepsDrags() const override { return draggable; }

    int axis() const;
    /// Where the values 0 and 1 lie along the axis, in the node's space.
    std::pair<float, float> ends() const;
    void followPointer();
    void show();

    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Handle<Sprite> foreground_;
    Handle<Node> thumb_;
};

}  // namespace jade
