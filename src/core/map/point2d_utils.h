#pragma once

#include <functional>

#include "core/map/map_node.h"

/// Directions and distances on the map.
namespace jade::Point2DUtils {

/// The heading from `begin` to `end` in degrees, 0 up to 360: 0 along world +z, 90 along +x. A pair of floats is a
/// point in map pixels.
float getDirection(Vec3 begin, Vec3 end);
float getDirection(float x1, float y1, float x2, float y2);
float getDirection(Vec3 begin, float x2, float y2);
float getDirection(float x1, float y1, Vec3 end);

/// The angle in degrees, 0 up to 360, counter-clockwise on a screen whose y grows downwards. NaN for equal points.
double getDirectionUI(double x1, double y1, double x2, double y2);

double getDistance(double x1, double y1, double x2, double y2);

/// Whether the nodes are at most `rang` apart on each axis: a square, not a circle.
bool IsInRangeNode(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, int rang);

/// Is given a node and the end of the line; true when the node may not be used.
using NodeTest = std::function<bool(uint16_t x, uint16_t y, uint16_t endX, uint16_t endY)>;

/// The last node on the line from start to end before one that `isUnusable` refuses, never the end itself. The start
/// when the end is nearer than `minDistance`.
Ref<MapNode> GetDirectionUseableNode(uint16_t startX, uint16_t startY, uint16_t endX, uint16_t endY,
                                     const NodeTest& isUnusable, int minDistance);

/// The node `distance` nodes away. Rotation 0 points 43 degrees from the column axis towards the row axis.
Ref<MapNode> GetNodeInCircle(uint16_t nodeX, uint16_t nodeY, int distance, int rotation);
/// Like GetNodeInCircle(), in a random direction when `rotation` is 0.
Ref<MapNode> GetNodeInRange(uint16_t nodeX, uint16_t nodeY, int distance, int rotation);

}  // namespace jade::Point2DUtils
