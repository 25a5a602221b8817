#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace jade {

/// Places its node's children: before its first frame, and whenever it is asked to. The base of `Grid` and `Table`.
class Arranger : public Component {
public:
    /// `None` keeps the order of the children. `Horizontal` and `Vertical` go by where they stand.
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Sorting sorting = Sorting::None;
    /// Whether inactive children are passed over.
    bool hideInactive = true;
    /// The point of the whole arrangement that lies on the node, from (0, 0) at bottom-left to (1, 1) at top-right.
    Vec2 pivot{0, 1};

    /// At once.
    void Reposition();
    /// Before the next drawing, once however often it is asked for.
    void repositionNow() { pending_ = true; }

    /// The children that are placed, in their order.
    std::vector<Ref<Node>> arrangedChildren();

protected:
    /// Orders the children when `sorting` is `Custom`.
    virtual void Sort(std::vector<Ref<Node>>& /*children*/) {}
    virtual void place(const std::vector<Ref<Node>>& children) = 0;

    void start() override { Reposition(); }

private:
    void lateUpdate() override;

    bool pending_ = false;
};

}  // namespace jade
