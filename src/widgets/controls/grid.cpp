/*
 * Places children in lines of equal cells, then shifts them all by the pivot's share of the whole
 * extent.
 */
#include "widgets/controls/grid.h"

#include "engine/scene/node.h"

namespace jade {

void Grid::place(const std::vector<Ref<Node>>& children) {
    const int count = static_cast<int>(children.size());
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const auto positionOf = [&](int inLine, int line) {
        const Vec2 cell = arrangement == Arrangement::Horizontal ? Vec2(inLine, line) : Vec2(line, inLine);
        return cell * Vec2(cellWidth, -cellHeight);
    };
    // Five children, three to a line, in cells of 100 with a centred pivot: the far corner is
    // (200, -100), the origin (100, -50).
    const Vec2 origin = positionOf(perLine - 1, (count - 1) / perLine) * Vec2(pivot.x, 1 - pivot.y);
    for (int i = 0; i < count; ++i) {
        children[i]->setLocalPosition({positionOf(i % perLine, i / perLine) - origin, children[i]->localPosition().z});
    }
}

}  // namespace jade
