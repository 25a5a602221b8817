/*
 * Checks the map's grid: reading its file, marking nodes, the precomputed runs along each row,
 * node objects and their reuse, and the geometry helpers. Reading a mask also sets an origin that
 * nodes use for their pixel and world positions, so state is shared between the two. The runs are
 * compared with a slow but simple count made by `plainRun`, both after reading and after changes.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/map/map_const.h"
#include "core/map/map_mask.h"
#include "core/map/point2d_utils.h"
#include "engine/base/log.h"

namespace jade {
namespace {

/// 4 x 3 nodes numbered from 1, origin (5000, 200), offsets (10, 20).
const std::vector<uint8_t> FILE_BYTES{4, 0,  3,  0,  1,    2,    3,   4, 5,  6, 7,  8,
                                      9, 10, 11, 12, 0x88, 0x13, 200, 0, 10, 0, 20, 0};

TEST(MapMask, NothingOutsideTheGridIsReadOrMarked) {
    // Sixteen-bit numbers have their low byte first: 0x88, 0x13 is 0x1388 = 5000. Width and height
    // lead, one byte per node follows row by row, and origin and offsets end the file.
    const Ref<MapMask> mask = MapMask::fromBytes(FILE_BYTES);
    // With four nodes to a row, an unchecked (4, 0) would be index 4, which is node (0, 1); that
    // one must keep its 5.
    mask->setMask(4, 0, 99);
    mask->setMask(-1, 0, 99);
    EXPECT_EQ(mask->getMask(0, 1), 5);
    EXPECT_EQ(mask->getMask(3, 2), 12);
    for (const auto& [x, y] : {std::pair(4, 0), {-1, 1}, {0, 3}, {0, -1}}) EXPECT_EQ(mask->getMask(x, y), 0);

    // Both transports lie outside the grid, yet their surroundings reach into it: two nodes each
    // way, against one for the jump.
    mask->setTransport(4, 0, 1002);
    mask->setTransport(5, 2, 1003);
    mask->setJump(Row::of({{"id", 1}, {"y", 2}}));
    std::string marks;
    for (int y = 0; y < 3; ++y, marks += '/') {
        for (int x = 0; x < 5; ++x) marks += mask->isJump(x, y) ? 'j' : char('0' + mask->getTransportTarget(x, y) % 10);
    }
    // The first transport covers columns 2 and 3, then the second overwrites column 3. The row
    // gives no x, and the jump lands around column 0, row 2, marking columns 0 and 1 of the lower
    // two rows.
    EXPECT_EQ(marks, "00230/jj230/jj230/");

    mask->dispose();
    EXPECT_EQ(mask->getMask(0, 0), 0);
    EXPECT_FALSE(mask->isTransport(3, 0));
}

TEST(MapMask, AShortFileChangesNothing) {
    // Tries every length from 0 to one byte short, so the file breaks off in each of its parts
    // once.
    for (size_t length = 0; length < FILE_BYTES.size(); ++length) {
        EXPECT_THROW(MapMask::fromBytes(std::span(FILE_BYTES).first(length)), Error);
    }
    EXPECT_EQ(MapConst::O, Vec2(0, 0));
}

/// A node's run one way, by walking its row: `way` 1 towards the last column, -1 towards the first.
MapMask::Run plainRun(const MapMask& mask, int x, int y, int way) {
    const auto isOpen = [&](int at) { return mask.getMask(at, y) != MapMask::MASK_BLOCK; };
    // Counts nodes of one kind from `from` on, including that node, until the kind changes or the
    // row ends.
    const auto count = [&](int from, int step, bool open) {
        int nodes = 0;
        for (int at = from; at >= 0 && at < mask.width() && isOpen(at) == open; at += step) ++nodes;
        return nodes;
    };
    // The node itself is counted, hence the 1 taken off: an open node with three open ones ahead
    // has a reach of 3.
    if (isOpen(x)) return {0, static_cast<int8_t>(std::min(count(x, way, true) - 1, MapMask::REACH_LIMIT))};
    // A blocked node's skip leads to the next open node this way, or past the edge; its negative
    // reach tells how far the wall extends back the other way. Limits are applied before the
    // casts, which would otherwise wrap long runs.
    return {static_cast<uint8_t>(std::min(count(x, way, false), MapMask::SKIP_LIMIT)),
            static_cast<int8_t>(std::max(-count(x, -way, false), MapMask::REACH_BACK_LIMIT))};
}

TEST(MapMask, RunsStopAtTheEdgeAndTheirLimitsAndFollowChanges) {
    // 300 x 3 nodes: a row open throughout, one with a wall longer than a skip can count, and one of short runs of
    // every kind of walkable node.
    std::vector<uint8_t> file{300 % 256, 300 / 256, 3, 0};
    for (int x = 0; x < 300; ++x) file.push_back(MapMask::MASK_WALKABLE);
    // The wall covers columns 3 to 262, which is 260 nodes.
    for (int x = 0; x < 300; ++x) file.push_back(x >= 3 && x < 263 ? MapMask::MASK_BLOCK : MapMask::MASK_WALKABLE);
    for (int x = 0; x < 300; ++x) file.push_back(x % 7 < 3 ? MapMask::MASK_BLOCK : x % 14 + 1);
    // Eight zero bytes stand for the origin and the offsets.
    file.resize(file.size() + 8);
    const Ref<MapMask> mask = MapMask::fromBytes(file);
    const auto expectPlainRuns = [&](const std::string& when) {
        ASSERT_EQ(mask->runs().size(), 900u) << when;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 300; ++x) {
                const MapMask::Runs& runs = mask->runs()[y * 300 + x];
                for (const auto& [way, run] : {std::pair(1, runs.ahead), {-1, runs.behind}}) {
                    const MapMask::Run plain = plainRun(*mask, x, y, way);
                    EXPECT_EQ(run.skip, plain.skip) << when << " at " << x << "," << y << " way " << way;
                    EXPECT_EQ(run.reach, plain.reach) << when << " at " << x << "," << y << " way " << way;
                }
            }
        }
    };
    expectPlainRuns("as read");
    // 299 open nodes lie ahead, more than the signed byte of a reach can hold.
    EXPECT_EQ(mask->runs()[0].ahead.reach, MapMask::REACH_LIMIT);
    EXPECT_EQ(mask->runs()[300 + 3].ahead.skip, MapMask::SKIP_LIMIT);
    // On the wall's last node 260 blocked nodes lie behind, so the negative reach stops at its
    // limit.
    EXPECT_EQ(mask->runs()[300 + 262].ahead.reach, MapMask::REACH_BACK_LIMIT);
    // Columns 263 to 299 are 37 open nodes; without the node itself 36 remain.
    EXPECT_EQ(mask->runs()[300 + 299].behind.reach, 36);

    // The three changes cut a long open run, block a node at the edge, and open one inside the
    // wall, so runs must be redone in both directions.
    mask->setMask(100, 0, MapMask::MASK_BLOCK);
    mask->setMask(299, 0, MapMask::MASK_BLOCK);
    mask->setMask(150, 1, MapMask::MASK_SWINGING);
    expectPlainRuns("changed");
    EXPECT_EQ(mask->runs()[0].ahead.reach, 99);

    mask->dispose();
    EXPECT_TRUE(mask->runs().empty());
}

TEST(MapNode, GridPixelsAndWorldAgree) {
    // The mask itself is dropped at once; the origin and offsets it set are what the nodes below
    // use.
    MapMask::fromBytes(FILE_BYTES);
    const Ref<MapNode> node = MapNode::request(10, 4);
    // The expected pixels fit x = 5000 + 25 * (column - row) - 10 and y = 195 + 15 * (column +
    // row): for (10, 4) that is 5140 and 405.
    EXPECT_EQ(Vec2(node->pixelX(), node->pixelY()), Vec2(5140, 405));
    EXPECT_NEAR(node->worldPosition().x, -66.900f, 0.001f);
    EXPECT_NEAR(node->worldPosition().z, 10.481f, 0.001f);
    EXPECT_EQ(MapNode::from3DPoint({-66.9f, 3, 10.5f})->toString(), "10, 4");
    EXPECT_EQ(MapNode::request(0, 0)->pixelY(), 195);
    // Its pixel x is negative, and its column 0: both look unset.
    const Ref<MapNode> edge = MapNode::request(0, 300);
    EXPECT_EQ(edge->pixelX(), -2510);
    EXPECT_EQ(edge->toString(), "0, 300");
}

TEST(MapNode, IsReusedOnlyWhenNobodyHoldsIt) {
    std::vector nodes{MapNode::request(1, 1), MapNode::request(2, 2), MapNode::request(3, 3)};
    MapNode::releaseVector(nodes);
    EXPECT_EQ(MapNode::EffectCount(), "3/3/3");
    // `nodes[0]` is released but still held here, so the next request must pass it over and take
    // another.
    nodes.resize(1);
    EXPECT_EQ(MapNode::request(7, 7)->toString(), "7, 7");
    EXPECT_EQ(nodes[0]->toString(), "1, 1");
    EXPECT_TRUE(MapNode::EffectCount().starts_with("1/3/"));
}

TEST(MapNode, NodesThatAreSimplyDroppedLeaveTheirPlacesToNewOnes) {
    // More than a block's worth, twice over, with the first lot freed between.
    const auto makeMany = [](uint16_t base) {
        std::vector<Ref<MapNode>> nodes;
        for (uint16_t i = 1; i <= 2500; ++i) nodes.push_back(MapNode::request(i, base));
        return nodes;
    };
    makeMany(1);
    const std::vector<Ref<MapNode>> nodes = makeMany(2);
    // Compares addresses: two living nodes sharing a place would make the set smaller than the
    // list.
    std::set<const MapNode*> places;
    for (const Ref<MapNode>& node : nodes) places.insert(node.get());
    EXPECT_EQ(places.size(), nodes.size());
    for (uint16_t i = 1; i <= 2500; ++i) EXPECT_EQ(nodes[i - 1]->toString(), std::to_string(i) + ", 2");
}

TEST(MapNodeInfo, ReadsThreeNumbers) {
    const MapNodeInfo info = MapNodeInfo::fromMpos("20001,15,40");
    EXPECT_EQ(std::tuple(info.mapID, info.nodeX, info.nodeY), std::tuple(20001, 15, 40));
    // 70000 does not fit 16 bits and must be refused, not wrapped to 4464.
    for (const char* bad : {"1,2", "1,70000,3", "a,b,c"}) EXPECT_THROW(MapNodeInfo::fromMpos(bad), Error) << bad;
}

using namespace Point2DUtils;

TEST(Geometry, Directions) {
    // The points differ in height alone, which leaves no direction on the ground and gives 0.
    EXPECT_EQ(getDirection(Vec3(1, 0, 1), Vec3(1, 5, 1)), 0);
    EXPECT_FLOAT_EQ(getDirection(Vec3(), Vec3(2, 9, 0)), 90);
    EXPECT_FLOAT_EQ(getDirection(0, 0, 100, 0), 270);
    // The expected angles run counterclockwise from the right on a screen whose y points down, so
    // (1, 1) is 315.
    EXPECT_DOUBLE_EQ(getDirectionUI(0, 0, 1, 1), 315);
    EXPECT_DOUBLE_EQ(getDirectionUI(0, 0, -1, 0), 180);
    EXPECT_DOUBLE_EQ(getDirectionUI(0, 0, 0, 1), 270);
    // Each axis is compared by itself and the limit is included: (2, -2) is in range although its
    // straight distance is about 2.83.
    EXPECT_TRUE(IsInRangeNode(10, 10, 12, 8, 2));
    EXPECT_FALSE(IsInRangeNode(10, 10, 7, 10, 2));
    EXPECT_EQ(GetNodeInCircle(20, 20, 10, 0)->toString(), "27, 26");
    EXPECT_EQ(GetNodeInCircle(20, 20, 10, -133)->toString(), "20, 10");
}

TEST(Geometry, ALineStopsBeforeTheFirstUnusableNode) {
    const auto anywhere = [](auto...) { return false; };
    const auto wall = [](uint16_t x, auto...) { return x == 14; };
    // Even with every node usable the line ends one short of its target: (13, 7) for (14, 6).
    EXPECT_EQ(GetDirectionUseableNode(10, 10, 14, 6, anywhere, 0)->toString(), "13, 7");
    EXPECT_EQ(GetDirectionUseableNode(10, 10, 8, 15, anywhere, 0)->toString(), "9, 14");
    EXPECT_EQ(GetDirectionUseableNode(10, 10, 20, 11, wall, 0)->toString(), "13, 11");
    // The line is two nodes long, less than the 3 asked for, so the start comes back.
    EXPECT_EQ(GetDirectionUseableNode(10, 10, 12, 10, anywhere, 3)->toString(), "10, 10");
}

}  // namespace
}  // namespace jade
