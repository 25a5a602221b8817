/*
 * Computes headings and distances between points, and picks nodes along a line or at a distance.
 * The map-pixel forms of getDirection() unproject to the world first, so that they share one kind
 * of heading; the node pickers work on the grid and return a node from MapNode::request().
 */
#include "core/map/point2d_utils.h"

#include <cmath>
#include <numbers>

#include "core/numbers.h"

namespace jade::Point2DUtils {
namespace {

constexpr double PI = std::numbers::pi;
constexpr int FULL_TURN = 360;
/// How far the grid is turned against the headings of actors.
constexpr int GRID_ROTATION = 43;

/// How far a line has moved along an axis on which it spans `span`, after `step` of its `steps` steps.
int offsetAfter(int step, int steps, int span) {
    if (std::abs(span) == steps) return span < 0 ? -step : step;
    // Rounds up for either sign, so lines to opposite sides are not mirror images: over 4 steps, a
    // span of 2 gives 1, 1, 2 and a span of -2 gives 0, -1, -1.
    return truncateTo(std::ceil(static_cast<float>(step * span) / static_cast<float>(steps)));
}

}  // namespace

float getDirection(Vec3 begin, Vec3 end) {
    const Vec3 v = end - begin;
    if (v.x == 0 && v.z == 0) return 0;
    const float degrees = glm::degrees(std::atan2(v.x, v.z));
    // A result of -90 becomes 270. The fmod matters for a tiny negative angle, where adding 360
    // rounds to 360 itself and has to come out as 0.
    return degrees < 0 ? std::fmod(degrees + FULL_TURN, float{FULL_TURN}) : degrees;
}

float getDirection(float x1, float y1, float x2, float y2) {
    return getDirection(MapNode::unprojectXZFromMap(x1, y1), MapNode::unprojectXZFromMap(x2, y2));
}

float getDirection(Vec3 begin, float x2, float y2) {
    return getDirection(begin, MapNode::unprojectXZFromMap(x2, y2));
}

float getDirection(float x1, float y1, Vec3 end) {
    return getDirection(MapNode::unprojectXZFromMap(x1, y1), end);
}

double getDirectionUI(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y1 - y2;
    // atan() covers just -90 to 90 degrees, so the quadrant is added back: from (0, 0) to (-1,
    // -1), dx is -1 and dy is 1, giving -45 + 180 = 135.
    const double quadrantStart = dx < 0 ? PI : dy < 0 ? 2 * PI : 0;
    return (std::atan(dy / dx) + quadrantStart) * 180 / PI;
}

double getDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

bool IsInRangeNode(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, int rang) {
    return std::abs(x2 - x1) <= rang && std::abs(y2 - y1) <= rang;
}

Ref<MapNode> GetDirectionUseableNode(uint16_t startX, uint16_t startY, uint16_t endX, uint16_t endY,
                                     const NodeTest& isUnusable, int minDistance) {
    if (getDistance(startX, startY, endX, endY) < minDistance) return MapNode::request(startX, startY);

    const int dx = endX - startX;
    const int dy = endY - startY;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    glm::u16vec2 reached(startX, startY);
    // Stops before `steps`, which would be the end. If the first step is refused, or the end is at
    // most one step away, the start comes back.
    for (int step = 1; step < steps; ++step) {
        const glm::u16vec2 next(startX + offsetAfter(step, steps, dx), startY + offsetAfter(step, steps, dy));
        if (isUnusable(next.x, next.y, endX, endY)) break;
        reached = next;
    }
    return MapNode::request(reached.x, reached.y);
}

Ref<MapNode> GetNodeInCircle(uint16_t nodeX, uint16_t nodeY, int distance, int rotation) {
    const double angle = (rotation + GRID_ROTATION) % FULL_TURN * PI * 2 / FULL_TURN;
    const auto offset = [distance](double share) {
        // Truncation pulls towards the centre: distance 5 at 45 degrees gives 3.53, so 3 nodes on
        // each axis.
        return truncateTo(static_cast<float>(distance) * static_cast<float>(share));
    };
    return MapNode::request(nodeX + offset(std::cos(angle)), nodeY + offset(std::sin(angle)));
}

Ref<MapNode> GetNodeInRange(uint16_t nodeX, uint16_t nodeY, int distance, int rotation) {
    // A caller who wants the heading of rotation 0 itself can pass 360, which the remainder in
    // GetNodeInCircle() makes equal to it.
    return GetNodeInCircle(nodeX, nodeY, distance, rotation == 0 ? MathUtils::RandInt(FULL_TURN) : rotation);
}

}  // namespace jade::Point2DUtils
