/*
 * Checks the way search, the straightening of paths, the jump table and the route between maps,
 * mostly on small masks drawn as text. useMask turns such rows into the bytes that MapMask reads
 * and installs them in a fresh GameMain::astar; paths are then compared as text such as "1,1 2,2".
 * Where the answer is too long to write by hand, plainWay and optimizeByTryingAll work out a slow
 * second one from the same mask. GameMain::astar is shared, so a test must set its own mask before
 * it searches. Random cases use fixed seeds, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "core/game_main.h"
#include "net/byte_array.h"
#include "support/assets.h"
#include "support/logs.h"
#include "world/path/jump_finder.h"
#include "world/path/map_finder.h"
#include "world/path/path_utils.h"

namespace jade {
namespace {

/// Makes the current mask from rows of characters: '#' blocks, '.' is plain ground, a digit is that mask value.
MapMask& useMask(const std::vector<std::string>& rows) {
    ByteArray file;
    // The width comes from the first row alone, so the rows must be of equal length; a shorter one
    // would shift all cells after it.
    file.writeUShort(rows[0].size()).writeUShort(rows.size());
    for (const std::string& row : rows) {
        for (const char cell : row) file.writeByte(cell == '#' ? 0 : cell == '.' ? 1 : cell - '0');
    }
    // A new Astar drops whatever the last search left. Read the mask returned below only until the
    // next call, which puts another in its place.
    GameMain::astar = make<Astar>();
    GameMain::astar->setMapMasks(MapMask::fromBytes(file.writeUInt64(0).datas()));
    return *GameMain::astar->getMapMasks();
}

MapMask& useOpenGround(int side) {
    return useMask(std::vector(side, std::string(side, '.')));
}

std::string textOf(const NodePath& path) {
    std::string text;
    for (const Ref<MapNode>& node : path)
        text += fmt::format("{}{},{}", text.empty() ? "" : " ", node->column(), node->row());
    return text;
}

// Searches the mask that was set last; an empty text stands for a refused or failed search.
std::string way(int x1, int y1, int x2, int y2) {
    return textOf(GameMain::astar->findPath(x1, y1, x2, y2));
}

TEST(Astar, EndsAndRefusals) {
    useMask({"######",  //
             "#..#.#",  //
             "#..#.#",  //
             "######"});
    EXPECT_EQ(way(1, 1, 2, 2), "1,1 2,2");
    EXPECT_EQ(way(1, 1, 3, 1), "1,1 2,1 3,1") << "a blocked end is reached from beside it";
    EXPECT_EQ(way(1, 1, 1, 1), "");
    // The mask is six nodes wide, so column 6 is the first past its edge. This start, the one at
    // -1 and the equal ends above are refused without an error in the log.
    EXPECT_EQ(way(6, 1, 1, 1), "");
    EXPECT_EQ(way(-1, 1, 1, 1), "");
    EXPECT_FALSE(test::logged("find error"));
    // Column 3 walls off (4,1), so here the search runs and fails, and that is logged.
    EXPECT_EQ(way(1, 1, 4, 1), "");
    EXPECT_TRUE(test::logged("find error"));
    EXPECT_EQ(way(2, 2, 1, 1), "2,2 1,1") << "nothing is left of the search before";
}

TEST(Astar, OfTwoEqualWaysTheNeighbourMetLastWins) {
    useMask({"#######",  //
             "#.....#",  //
             "#..#..#",  //
             "#.....#",  //
             "#######"});
    // Round the block at (3,2) both ways cost 10 + 14 + 14 + 10 = 48. (3,3) is met after (3,1), as
    // neighbours are taken row by row, and of equal costs the one met later is looked at first.
    EXPECT_EQ(way(1, 2, 5, 2), "1,2 2,2 3,3 4,2 5,2");
    // (2,2) and (4,2) both cost 14 and are rated 20 from the end; (4,2) is met later in the same
    // row.
    EXPECT_EQ(way(3, 1, 3, 3), "3,1 4,2 3,3");
}

TEST(Astar, AmongEqualCostsANewCellGoesBeforeTheFirstThatTheBisectionMeets) {
    // Here the cheapest of the equally good ways is not the one met last: the new cell goes into the middle of the
    // cells of its cost, where the bisection of the open list first meets that cost.
    useMask({".....#.........#",  //
             ".........##...#.",  //
             "..##............",  //
             "#.........#....."});
    EXPECT_EQ(way(10, 1, 2, 2), "10,1 9,2 8,2 7,2 6,2 5,2 4,2 3,1 2,2");
    useMask({"......#.##.....",  //
             "..........##...",  //
             "..........#....",  //
             ".......#.....#.",  //
             "......#..#..#..",  //
             "....#.....#...."});
    EXPECT_EQ(way(0, 4, 12, 3), "0,4 1,3 2,3 3,3 4,3 5,3 6,3 7,2 8,3 9,3 10,3 11,3 12,3");
}

/// The search as it reads most plainly: a sorted list, every cost's cell taken out and put back, a parent for each
/// cell. The game's own must find the very same ways, since they shape what is sent.
std::string plainWay(const MapMask& mask, glm::ivec2 start, glm::ivec2 end, int distance) {
    struct Entry {
        // Cost so far plus the estimate to the end; the open list is sorted by this alone.
        int f;
        glm::ivec2 node;
    };
    // Ten for each column and row between, so a diagonal step that costs 14 is rated 20. The
    // estimate can exceed the true cost, so the way found need not be the cheapest, and the order
    // of looking helps decide which it is.
    const auto estimate = [](glm::ivec2 offset) { return (std::abs(offset.x) + std::abs(offset.y)) * 10; };
    const auto onMask = [&](glm::ivec2 node) { return node.x >= 0 && node.y >= 0 && !mask.isInvalid(node.x, node.y); };
    // A start off the mask is refused, but a blocked one is not.
    if (start == end || !onMask(start)) return "";
    std::map<std::pair<int, int>, int> costs;
    std::map<std::pair<int, int>, glm::ivec2> parents;
    std::set<std::pair<int, int>> closed;
    std::vector<Entry> open{{0, start}};  // the cheapest last
    costs[{start.x, start.y}] = 0;
    // Ranks count from the back, where the cheapest entry is taken. With costs 60 40 40 40 30, a
    // new 40 meets its own cost at rank 2, so it is taken after the 30 and one 40 but before the
    // other two. This order among equals shapes the way, so a tidier sort would give other paths.
    const auto insert = [&](Entry entry) {
        const size_t count = open.size();
        size_t rank = 0;
        if (count == 0 || entry.f <= open.back().f) {
            rank = 0;
        } else if (entry.f > open.front().f) {
            rank = count;
        } else if (entry.f == open.front().f) {
            // This puts it right behind the dearest entry in the vector, so it is taken just
            // before that one and after all the others.
            rank = count - 1;
        } else {
            size_t low = 0;
            size_t high = count;
            // SIZE_MAX means that the cost has not been met yet. If it never is, low ends at the
            // number of cheaper entries, which is the rank.
            rank = SIZE_MAX;
            while (low < high && rank == SIZE_MAX) {
                const size_t middle = low + (high - low) / 2;
                const int cost = open[count - 1 - middle].f;
                if (entry.f == cost) {
                    rank = middle;
                } else if (entry.f > cost) {
                    low = middle + 1;
                } else {
                    high = middle;
                }
            }
            if (rank == SIZE_MAX) rank = low;
        }
        open.insert(open.end() - static_cast<ptrdiff_t>(rank), entry);
    };
    // Row by row, with the row above first. The order is part of the result: it settles equal
    // costs and which neighbour ends the search.
    constexpr int STEPS[8][3]{{-1, -1, 14}, {0, -1, 10}, {1, -1, 14}, {-1, 0, 10},
                              {1, 0, 10},   {-1, 1, 14}, {0, 1, 10},  {1, 1, 14}};
    while (!open.empty()) {
        const glm::ivec2 node = open.back().node;
        open.pop_back();
        // One step lowers the estimate by 20 at most, so only from this near can a neighbour lie
        // within the distance.
        if (estimate(end - node) <= distance + 20) {
            for (const auto& step : STEPS) {
                const glm::ivec2 next = node + glm::ivec2(step[0], step[1]);
                // MASK_BLOCK is not tested here, so a blocked end can be the last node, though
                // blocked neighbours are kept out of the open list below.
                if (estimate(end - next) > distance || !onMask(next)) continue;
                std::vector<glm::ivec2> way{next};
                // Goes back over the parents. The start has none, so it stops the loop and is
                // added by hand.
                for (glm::ivec2 at = node; at != start; at = parents[{at.x, at.y}]) way.push_back(at);
                way.push_back(start);
                std::string text;
                for (auto at = way.rbegin(); at != way.rend(); ++at)
                    text += fmt::format("{}{},{}", text.empty() ? "" : " ", at->x, at->y);
                return text;
            }
        }
        const int cost = costs[{node.x, node.y}];
        closed.insert({node.x, node.y});
        for (const auto& step : STEPS) {
            const glm::ivec2 next = node + glm::ivec2(step[0], step[1]);
            const std::pair key{next.x, next.y};
            // A closed node is not opened again, even if a cheaper way to it turns up. Bounds are
            // not tested here, so nodes off the mask stay out only if getMask answers MASK_BLOCK
            // for them.
            if (mask.getMask(next.x, next.y) == MapMask::MASK_BLOCK || closed.contains(key)) continue;
            const int g = cost + step[2];
            const auto known = costs.find(key);
            // At equal cost the first parent stays.
            if (known != costs.end() && known->second <= g) continue;
            if (known != costs.end()) {
                // The old entry goes before the new one comes in, so a node is listed once at most
                // and takes its place among equals anew.
                std::erase_if(open, [&](const Entry& entry) { return entry.node == next; });
            }
            costs[key] = g;
            parents[key] = node;
            insert({g + estimate(end - next), next});
        }
    }
    return "";
}

TEST(Astar, FindsTheWaysOfThePlainSearch) {
    std::mt19937 dice(11);
    int found = 0;
    for (int round = 0; round < 150; ++round) {
        const int width = 8 + static_cast<int>(dice() % 50);
        const int height = 8 + static_cast<int>(dice() % 40);
        std::vector<std::string> rows(height, std::string(width, '.'));
        const unsigned density = dice() % 40;
        for (std::string& row : rows) {
            for (char& cell : row) cell = dice() % 100 < density ? '#' : '.';
        }
        const MapMask& mask = useMask(rows);
        for (int query = 0; query < 4; ++query) {
            // One search leaves the grid to the next, which must see a node that changed in between.
            if (query == 2) {
                const int x = static_cast<int>(dice() % width), y = static_cast<int>(dice() % height);
                GameMain::astar->getMapMasks()->setMask(
                    x, y, mask.getMask(x, y) == MapMask::MASK_BLOCK ? MapMask::MASK_WALKABLE : MapMask::MASK_BLOCK);
            }
            // The start's column and the end's row may be -1, so ends off the mask come up now and
            // then.
            const glm::ivec2 start(static_cast<int>(dice() % (width + 1)) - 1, static_cast<int>(dice() % height));
            const glm::ivec2 end(static_cast<int>(dice() % width), static_cast<int>(dice() % (height + 1)) - 1);
            // Only the last query allows a distance. Below 10 the end itself must be reached; from
            // 10 on a node beside it will do.
            const int distance = query == 3 ? static_cast<int>(dice() % 40) : 0;
            const std::string expected = plainWay(mask, start, end, distance);
            EXPECT_EQ(textOf(GameMain::astar->findPath(start.x, start.y, end.x, end.y, distance)), expected)
                << "round " << round << ", query " << query;
            found += !expected.empty();
        }
    }
    // Two empty texts are equal as well, so more than half of the 600 queries must have found a
    // way.
    EXPECT_GT(found, 300);
}

/// Rooms of four by four nodes behind walls, carved depth first: one long way between any two rooms.
std::vector<std::string> mazeRows(int rooms, unsigned seed) {
    // One wall and four open nodes: room r covers 5r + 1 to 5r + 4. The last room ends at the
    // mask's edge, with no wall behind it.
    constexpr int PITCH = 5;
    const int side = rooms * PITCH;
    std::vector<std::string> rows(side, std::string(side, '#'));
    const auto open = [&](glm::ivec2 first, glm::ivec2 second) {
        // Both rooms and the wall between them are cleared as one rectangle: rooms (0,0) and (1,0)
        // give columns 1 to 9 and rows 1 to 4.
        const glm::ivec2 from = glm::min(first, second) * PITCH + 1;
        const glm::ivec2 to = (glm::max(first, second) + 1) * PITCH;
        for (int y = from.y; y < to.y; ++y) std::fill(rows[y].begin() + from.x, rows[y].begin() + to.x, '.');
    };
    std::mt19937 dice(seed);
    for (std::vector<glm::ivec2> trail{{0, 0}}; !trail.empty();) {
        std::vector<glm::ivec2> closed;
        for (const glm::ivec2& step : {glm::ivec2{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
            const glm::ivec2 room = trail.back() + step;
            // A room is unvisited while its first node is still '#'. No room is carved into twice,
            // so no second way arises between two rooms.
            if (std::min(room.x, room.y) >= 0 && std::max(room.x, room.y) < rooms &&
                rows[room.y * PITCH + 1][room.x * PITCH + 1] == '#')
                closed.push_back(room);
        }
        // A dead end steps back along the trail until a room has an unvisited neighbour; the trail
        // runs empty once there is none left.
        if (closed.empty()) {
            trail.pop_back();
            continue;
        }
        const glm::ivec2 next = closed[dice() % closed.size()];
        open(trail.back(), next);
        trail.push_back(next);
    }
    return rows;
}

TEST(Astar, FindsTheWaysOfThePlainSearchThroughMazesAndOpenGround) {
    // A maze keeps a few tens of cells open at a time, ever changing; open ground that a wall parts but for a gap at
    // its far end keeps some hundreds open, more than the open list first has room for.
    for (const unsigned seed : {1u, 2u, 3u}) {
        const MapMask& mask = useMask(mazeRows(16, seed));
        for (const auto& [start, end] : {std::pair{glm::ivec2{1, 1}, glm::ivec2{79, 79}}, {{78, 2}, {3, 77}}}) {
            EXPECT_EQ(textOf(GameMain::astar->findPath(start.x, start.y, end.x, end.y)), plainWay(mask, start, end, 0))
                << "maze " << seed;
        }
    }
    std::vector<std::string> rows(200, std::string(200, '.'));
    for (int y = 0; y < 199; ++y) rows[y][100] = '#';
    const MapMask& mask = useMask(rows);
    for (const glm::ivec2& start : {glm::ivec2{0, 0}, {99, 100}}) {
        const std::string expected = plainWay(mask, start, {199, 0}, 0);
        // The gap is in row 199, so even from (99,100) the way takes at least 99 steps down and
        // 199 up, 298 in all. Each space in the text is one step.
        EXPECT_GT(std::count(expected.begin(), expected.end(), ' '), 250) << "the way goes round the wall";
        EXPECT_EQ(textOf(GameMain::astar->findPath(start.x, start.y, 199, 0)), expected);
    }
}

TEST(PathUtils, ALineMovesItsRowFirstAndSoDependsOnItsDirection) {
    const MapMask& mask = useMask({"####",  //
                                   "#.##",  //
                                   "#..#",  //
                                   "####"});
    // From (1,1) the line goes by (1,2); back from (2,2) it would go by (2,1), which is a wall.
    EXPECT_EQ(textOf(PathUtils::getPathBetween2Point(1, 1, 2, 2, mask)), "1,1 1,2 2,2");
    EXPECT_TRUE(PathUtils::hasBarrier(2, 2, 1, 1, mask));
    EXPECT_EQ(textOf(PathUtils::getPathBetween2Point(2, 2, 1, 1, mask)), "");
}

TEST(PathUtils, AStraightPathKeepsEveryEighthNodeFromItsEnd) {
    const MapMask& mask = useOpenGround(30);
    NodePath path = GameMain::astar->findPath(1, 5, 20, 5);
    PathUtils::compact(path, mask);
    // Counted back from 20 come 12 and 4; eight more would pass the start, which stays as the
    // first node.
    EXPECT_EQ(textOf(path), "1,5 4,5 12,5 20,5");
}

TEST(PathUtils, ANodeThatSomeoneHoldsKeepsItsPlace) {
    const MapMask& mask = useOpenGround(30);
    NodePath path = GameMain::astar->findPath(1, 5, 20, 5);
    const Ref<MapNode> held = path[1];
    // A raw pointer, since a second Ref would make this a held node too.
    const MapNode* const reused = path[2].get();
    PathUtils::compact(path, mask);
    EXPECT_EQ(textOf(path), "1,5 4,5 12,5 20,5");
    EXPECT_EQ(held->toString(), "2, 5");
    EXPECT_NE(path[1], held);
    EXPECT_EQ(path[2].get(), reused) << "a node that only the path holds takes its new place";
}

/// `optimize` without its shortcut: every earlier node is tried.
void optimizeByTryingAll(NodePath& path, const MapMask& mask) {
    // The size is made signed before the subtraction, so an empty path gives -1 and the loop is
    // not entered. Nodes are tried from the path's start, so the first line found cuts out the
    // most.
    for (int anchor = static_cast<int>(path.size()) - 1; anchor > 1;) {
        int from = 0;
        NodePath line;
        for (; from < anchor - 1; ++from) {
            // Drawn from the earlier node to the anchor, since the line the other way may cross
            // other nodes.
            line = PathUtils::getPathBetween2Point(path[from]->column(), path[from]->row(), path[anchor]->column(),
                                                   path[anchor]->row(), mask);
            if (!line.empty()) break;
        }
        if (!line.empty()) {
            // A walk that comes back to the anchor's node loses the loop, and the node is kept once.
            const bool isLoop = line.size() == 1;
            const auto gap = path.erase(path.begin() + from + 1, path.begin() + anchor + isLoop);
            // Both ends of the line are in the path already, so only the nodes between them go in.
            if (!isLoop) path.insert(gap, line.begin() + 1, line.end() - 1);
        }
        // Nodes up to this index have not moved, so it can serve as the next anchor. Where no line
        // was found it is anchor - 1, so the loop still moves on.
        anchor = from;
    }
}

TEST(PathUtils, SkippingWhatIsOutOfSightChangesNoPath) {
    constexpr int SIDE = 40;
    std::mt19937 dice(7);
    int found = 0;
    for (int round = 0; round < 60; ++round) {
        MapMask& mask = useOpenGround(SIDE);
        for (int i = 0; i < SIDE; ++i) mask.setMask(i, 0, 0), mask.setMask(0, i, 0);
        // The tries grow from 0 to 708, some on the same node. The ends may be walled off, and
        // then both versions must leave the path empty.
        for (int walls = round * 12; walls > 0; --walls) mask.setMask(dice() % SIDE, dice() % SIDE, 0);
        NodePath path = round % 2 ? GameMain::astar->findPath(1, 1, 38, 37) : GameMain::astar->findPath(37, 2, 2, 38);
        found += !path.empty();

        NodePath expected;
        // Nodes of its own, so that neither run can change what the other reads.
        for (const Ref<MapNode>& node : path) expected.push_back(MapNode::request(node->column(), node->row()));
        optimizeByTryingAll(expected, mask);
        PathUtils::optimize(path, mask);
        EXPECT_EQ(textOf(path), textOf(expected)) << round;
    }
    EXPECT_GT(found, 40);
}

TEST(PathUtils, AWalkThatCrossesItselfStraightensAsByTryingAll) {
    // Random walks that cross themselves and now and then step on a blocked node, from the middle of mazes and of
    // masks more than 64 nodes wide, so that their rows' nodes lie in more than one word: a node visited twice counts
    // where the walk first came.
    std::mt19937 dice(11);
    for (int round = 0; round < 40; ++round) {
        const int width = 60 + dice() % 80;
        MapMask& mask = round % 4 ? useOpenGround(width) : useMask(mazeRows(14, round));
        // Mazes get no further walls; on open ground the tries number between a half and a sixth
        // of the nodes.
        for (int walls = round % 4 ? width * width / (2 + round % 5) : 0; walls > 0; --walls)
            mask.setMask(dice() % mask.width(), dice() % mask.height(), 0);
        NodePath walk;
        for (glm::ivec2 at = glm::ivec2(mask.width(), mask.height()) / 2; walk.size() < 600;) {
            const glm::ivec2 next = at + glm::ivec2(dice() % 3, dice() % 3) - 1;
            const bool onMask = next.x >= 0 && next.y >= 0 && next.x < mask.width() && next.y < mask.height();
            // A blocked node is taken one time in eight, which also lets a walk go on from a spot
            // closed in by walls.
            if (next == at || !onMask || (mask.getMask(next.x, next.y) == 0 && dice() % 8)) continue;
            walk.push_back(MapNode::request(next.x, next.y));
            at = next;
        }
        NodePath expected;
        for (const Ref<MapNode>& node : walk) expected.push_back(MapNode::request(node->column(), node->row()));
        optimizeByTryingAll(expected, mask);
        PathUtils::optimize(walk, mask);
        EXPECT_EQ(textOf(walk), textOf(expected)) << round;
    }
}

TEST(PathUtils, ANearPointIsTheFurthestInTheFirstOpenDirection) {
    const auto nearPoint = [](int direction) { return PathUtils::getNearFollowPoint(5, 5, direction, 3)->toString(); };
    MapMask& mask = useOpenGround(12);
    EXPECT_EQ(nearPoint(2), "5, 8");
    EXPECT_EQ(nearPoint(-1), "8, 2");
    mask.setMask(5, 8, 0);
    // 10 looks the same way as 2; with (5,8) blocked, the point comes one node nearer.
    EXPECT_EQ(nearPoint(10), "5, 7");
    mask.setMask(5, 7, 0), mask.setMask(5, 6, 0);
    // All three nodes that way are blocked now, so the next direction, a diagonal, gives its
    // furthest point.
    EXPECT_EQ(nearPoint(2), "2, 8");
    useMask(std::vector(12, std::string(12, '#')));
    // With nothing open in any direction, the point asked from is given back.
    EXPECT_EQ(nearPoint(2), "5, 5");
}

TEST(JumpFinder, NamesTheFirstTakeoffOfAChain) {
    test::openGameDB();
    useMask({"##########",  //
             "#555667788"});
    // The digits mark regions: 5 at columns 1 to 3, 6 at 4 and 5, 7 at 6 and 7, 8 at 8 and 9. The
    // jumps lead from 5 to 6 twice, from 6 to 7 and from 7 to 6; none touches 8.
    for (const auto& [x, tox] : {std::pair{1, 4}, {2, 4}, {5, 6}, {7, 5}}) {
        test::addRow("client_zr_base_map_jump", Row::of({{"mapid", 77}, {"x", x}, {"y", 1}, {"tox", tox}, {"toy", 1}}));
    }
    JumpFinder finder;
    // The node to walk to first: a takeoff, the end itself if no chain of jumps leads there, or
    // the start if the end is blocked.
    const auto takeoff = [&](int from, int to) { return finder.findJump(from, 1, to, 1)->column(); };
    finder.build(77);
    EXPECT_EQ(takeoff(3, 5), 2) << "the last row that fits";
    EXPECT_EQ(takeoff(3, 7), 2) << "two jumps";
    EXPECT_EQ(takeoff(3, 9), 9) << "nothing lands there";
    EXPECT_EQ(takeoff(8, 7), 7) << "the jumps only go round";
    EXPECT_EQ(takeoff(3, 10), 3) << "a blocked end";
    finder.build(78);
    EXPECT_EQ(takeoff(3, 5), 5) << "a map without jumps";
}

TEST(MapFinder, FindsTheShortestRoute) {
    using Route = std::vector<int64_t>;
    test::openGameDB();
    // This map gets a row but no link, so no route may lead to it. The row has to be in before
    // build is called.
    test::addRow("client_zr_base_map", Row::of({{"id", 1950}}));
    MapFinder finder;
    finder.build();
    EXPECT_EQ(finder.GetMinPath(1002, 1012), (Route{1002, 1012}));
    EXPECT_EQ(finder.GetMinPath(1002, 1950), Route{});
    EXPECT_EQ(finder.GetMinPath(1002, 4444), Route{});
    EXPECT_EQ(finder.GetMinPath(1003, 1002), (Route{1003, 1012, 1002}));
}

}  // namespace
}  // namespace jade
