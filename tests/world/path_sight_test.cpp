#include <gtest/gtest.h>

#include "world/path/path_utils.h"

namespace jade {
namespace {

std::string textOf(const NodePath& path) {
    std::string text;
    for (const Ref<MapNode>& node : path) text += fmt::format("{},{} ", node->column(), node->row());
    return text;
}

TEST(PathUtils, ASightReachesAlongRowsFurtherThanTheirRunsCount) {
    // A walk that zigzags over three open rows of 300 nodes, seen from its end, is one line from its start: its cells
    // in the end's own row, and those that the first row past it adds, lie further off than a row's run can tell.
    std::vector<uint8_t> file{300 % 256, 300 / 256, 3, 0};
    file.resize(file.size() + 3 * 300, MapMask::MASK_WALKABLE);
    file.resize(file.size() + 8);
    const Ref<MapMask> mask = MapMask::fromBytes(file);
    // A walk whose last step jumps is looked along instead, by the same sight.
    for (const bool jumps : {false, true}) {
        NodePath walk;
        for (int x = 0; x < 300; ++x) walk.push_back(MapNode::request(x, "2101"[x % 4] - '0'));
        if (jumps) walk.back() = MapNode::request(299, 2);
        const glm::ivec2 end(walk.back()->column(), walk.back()->row());
        const NodePath line = PathUtils::getPathBetween2Point(0, 2, end.x, end.y, *mask);
        PathUtils::optimize(walk, *mask);
        EXPECT_EQ(textOf(walk), textOf(line)) << jumps;
    }
}

}  // namespace
}  // namespace jade
