/*
 * Works out where the target's edges lie in the space of the node's parent, then sizes and moves
 * the node to fit. `apply` does this late in each frame or on request, and takes one of two ways:
 * side by side from `sides_`, or as a whole through `placeCovering`. Target node and window
 * exclude each other, since choosing one drops the other.
 */
#include "widgets/anchor.h"

#include <algorithm>
#include <cmath>

#include "engine/base/scope.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace jade {
namespace {

constexpr float STILL = 0.01f;

}  // namespace

void Anchor::setTarget(const Ref<Node>& target) {
    target_ = target;
    toScreen_ = false;
}

void Anchor::targetScreen() {
    target_ = nullptr;
    toScreen_ = true;
}

void Anchor::surround(Vec2 padding) {
    // In the order of `Side`. A padding of (10, 5) puts left at -10, bottom at -5, right at +10
    // and top at +5.
    sides_ = {Point{0, -padding.x}, Point{0, -padding.y}, Point{1, padding.x}, Point{1, padding.y}};
}

void Anchor::cover() {
    sides_ = {};
    covers_ = true;
    // A size of zero is no shape yet; `placeCovering` then tries again when it runs.
    if (const Ref<Widget> widget = node()->get<Widget>()) shape_ = Vec2(widget->size());
}

void Anchor::remap(const CloneMap& map) {
    map(target_);
}

std::optional<Rect> Anchor::targetRect() {
    const Node* space = node()->parent();
    if (toScreen_) {
        const Ref<UIRoot> root = node()->getInParents<UIRoot>();
        return root ? std::optional(transformRect(root->screenRect(), root->node(), space)) : std::nullopt;
    }
    if (!target_) return std::nullopt;
    // A target that is anchored itself goes first, so that a chain settles within the frame.
    if (const Ref<Anchor> first = target_->get<Anchor>(); first && first->enabled()) first->apply();
    const Ref<Widget> widget = target_->get<Widget>();
    // A target without a widget gives an empty rectangle, so all its edges fall on its origin.
    return transformRect(widget ? widget->localRect() : Rect(), target_.get(), space);
}

void Anchor::apply() {
    // Anchors that target each other would call one another without end; the second entry returns
    // here and leaves the node where it is.
    if (applying_ > 0) return;
    const ScopedCount applying(applying_);
    const std::optional<Rect> target = targetRect();
    if (!target) return;
    if (covers_) return placeCovering(*target);

    const Ref<Widget> widget = node()->get<Widget>();
    const auto edge = [&](int axis, const Point& point) {
        // On a target from 100 to 300, a point at 0.5 with offset 10 lies at 210.
        return glm::mix(target->min[axis], target->max[axis], point.along) + point.offset;
    };
    Vec3 position = node()->localPosition();
    for (const int axis : {0, 1}) {
        // Relies on the order of `Side`: LEFT and BOTTOM are axes 0 and 1, RIGHT and TOP the same
        // plus 2.
        const std::optional<Point>& low = sides_[LEFT + axis];
        const std::optional<Point>& high = sides_[RIGHT + axis];
        const float scale = node()->localScale()[axis];
        if (widget && low && high && scale > 0) {
            glm::ivec2 size = widget->size();
            // Sizes are in the node's own units: a gap of 200 at scale 0.5 needs a size of 400.
            size[axis] = static_cast<int>(std::lround((edge(axis, *high) - edge(axis, *low)) / scale));
            widget->setSize(size);
        }
        // Read after the resize, which changes the edges that the position is worked out from.
        const Rect own = widget ? widget->localRect() : Rect();
        if (low) {
            position[axis] = edge(axis, *low) - own.min[axis] * scale;
        } else if (high) {
            position[axis] = edge(axis, *high) - own.max[axis] * scale;
        }
    }
    // The way through world space rounds, and must not make a node that stands still look moved.
    if (glm::distance(position, node()->localPosition()) > STILL) node()->setLocalPosition(position);
}

void Anchor::placeCovering(const Rect& target) {
    const Ref<Widget> widget = node()->get<Widget>();
    if (!widget) return;
    if (shape_.x <= 0 || shape_.y <= 0) shape_ = Vec2(widget->size());
    const Vec2 scale(node()->localScale());
    if (shape_.x <= 0 || shape_.y <= 0 || scale.x <= 0 || scale.y <= 0) return;

    const Vec2 reach = target.size() / scale;
    // The larger ratio covers both axes. A 1000 by 500 shape on a 1200 by 800 target gives 1.2 and
    // 1.6, so it becomes 1600 by 800 and overhangs by 200 at left and right.
    const float factor = std::max(reach.x / shape_.x, reach.y / shape_.y);
    // Rounded up, so that no line of the target stays bare; the small allowance keeps an exact fit exact.
    const auto side = [&](float length) { return static_cast<int>(std::ceil(length * factor - STILL)); };
    widget->setSize({side(shape_.x), side(shape_.y)});

    const Rect own = widget->localRect();
    const Vec2 middle = target.center() - own.center() * scale;
    Vec3 position = node()->localPosition();
    position.x = middle.x;
    position.y = middle.y;
    if (glm::distance(position, node()->localPosition()) > STILL) node()->setLocalPosition(position);
}

}  // namespace jade
