#pragma once

#include "world/path/astar.h"

/// Straight lines on a walk mask. A line changes one column or one row at a time, and the one from A to B need not be
/// the one from B to A.
namespace jade::PathUtils {

/// How many nodes `compact` may drop between two that it keeps.
inline constexpr int MINIMIZE_NODE_STEP = 7;

/// Whether the line meets a blocked node, its ends included.
bool hasBarrier(int x1, int y1, int x2, int y2, const MapMask& mapMask);
/// The nodes of the line; none when one is blocked.
NodePath getPathBetween2Point(int x1, int y1, int x2, int y2, const MapMask& mapMask);

/// Replaces the detours of a path of neighbouring nodes by the longest clear lines, working back from its end.
void optimize(NodePath& path, const MapMask& mapMask);
/// `optimize`, and then keeps only the nodes at which a walker turns or reports.
void compact(NodePath& path, const MapMask& mapMask);

/// A walkable node of the current map up to `radius` away, the furthest first, trying the eight directions from
/// `findDir` (in steps of 45 degrees). The node itself when there is none.
Ref<MapNode> getNearFollowPoint(uint16_t nodeX, uint16_t nodeY, int findDir, int radius);

}  // namespace jade::PathUtils
