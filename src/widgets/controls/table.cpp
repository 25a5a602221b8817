#include "widgets/controls/table.h"

#include "widgets/widget.h"

namespace jade {
namespace {

/// Around the child's widgets, from its origin, in the table's units. Measured in the child's own space, so that it
/// holds while a window opens from a scale of zero.
Rect extentOf(const Node& child) {
    const Rect own = widgetBounds(&child, &child).value_or(Rect());
    const Vec2 scale = child.localScale();
    return {glm::min(own.min * scale, own.max * scale), glm::max(own.min * scale, own.max * scale)};
}

/// Where each of a run of cells begins; the last element is the length of the whole.
std::vector<float> startsOf(const std::vector<float>& lengths, float gap) {
    std::vector<float> starts{0};
    for (const float length : lengths) starts.push_back(starts.back() + length + gap);
    starts.back() -= gap;
    return starts;
}

}  // namespace

void Table::place(const std::vector<Ref<Node>>& children) {
    const size_t perRow = columns > 0 ? std::min<size_t>(columns, children.size()) : children.size();
    std::vector<Rect> extents;
    std::vector<float> widths(perRow);
    std::vector<float> heights((children.size() + perRow - 1) / perRow);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = extents.emplace_back(extentOf(*children[i])).size();
        widths[i % perRow] = std::max(widths[i % perRow], size.x);
        heights[i / perRow] = std::max(heights[i / perRow], size.y);
    }

    const std::vector<float> lefts = startsOf(widths, gap.x);
    const std::vector<float> tops = startsOf(heights, gap.y);
    const Vec2 topLeft{-pivot.x * lefts.back(), (1 - pivot.y) * tops.back()};
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 cell{widths[i % perRow], heights[i / perRow]};
        const Vec2 cellMin = topLeft + Vec2(lefts[i % perRow], -tops[i / perRow] - cell.y);
        const Vec2 position = cellMin + (cell - extents[i].size()) * cellAlignment - extents[i].min;
        children[i]->setLocalPosition({position, children[i]->localPosition().z});
    }
}

}  // namespace jade
