#pragma once

#include <array>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace jade {

/// Keeps sides of its node's widget on points of another widget, every frame. With both sides of an axis set the widget
/// stretches; with one it moves. A node without a widget counts as a point, on either end.
class Anchor : public Cloned<Anchor> {
public:
    enum Side { LEFT, BOTTOM, RIGHT, TOP };

    /// `offset` units right of, or above, the point that lies at the fraction `along` of the target's width or height.
    struct Point {
        float along = 0;
        float offset = 0;
    };

    void setTarget(const Ref<Node>& target);
    /// Follows the edges of the window instead. The node must be below a `UIRoot`.
    void targetScreen();

    /// None frees that side.
    void setSide(Side side, std::optional<Point> point) { sides_[side] = point; }
    /// Each side on the target's same side, this much further out.
    void surround(Vec2 padding);
    /// Keeps the shape that the widget has now and makes it just large enough to cover the target, centred on it: a
    /// picture drawn for one shape of window loses a strip at two edges of another rather than being stretched.
    void cover();
    void clear() {
        sides_ = {};
        covers_ = false;
    }

    /// Places the node now rather than late in the frame.
    void apply();

protected:
    void remap(const CloneMap& map) override;

private:
    void lateUpdate() override { apply(); }
    /// In the space of the node's parent.
    std::optional<Rect> targetRect();
    void placeCovering(const Rect& target);

    Handle<Node> target_;
    std::array<std::optional<Point>, 4> sides_;
    bool toScreen_ = false;
    bool covers_ = false;
    /// The width and height that a covering widget keeps the proportions of.
    Vec2 shape_{0, 0};
    int applying_ = 0;
};

}  // namespace jade
