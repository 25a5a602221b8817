/*
 * Turns a list of points into camera-facing quads. The renderer brings its points into world space
 * and hands them to `appendRibbon`, which also works by itself for other callers.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/quads.h"
#include "engine/scene/node.h"

namespace jade {

Vec3 LineRenderer::worldPoint(Vec3 point) const {
    return worldSpace ? point : node()->toWorld(point);
}

Bounds LineRenderer::worldBounds() const {
    Bounds bounds;
    // Which way the ribbon's sides point depends on the camera, so every point is padded all round
    // by half the larger width.
    const float radius = std::max(startWidth, endWidth) * widthMultiplier / 2;
    for (const Vec3& point : points) bounds.include(worldPoint(point), radius);
    return bounds;
}

void LineRenderer::appendQuads(int slot, const Viewpoint& view, std::vector<QuadVertex>& vertices) const {
    if (slot != 0) return;
    // Kept between calls to reuse its memory, so calls must not overlap.
    static std::vector<Vec3> worldPoints;
    worldPoints.clear();
    for (const Vec3& point : points) worldPoints.push_back(worldPoint(point));
    appendRibbon(worldPoints, {startWidth * widthMultiplier, startColor * tint},
                 {endWidth * widthMultiplier, endColor * tint}, view, vertices);
}

void appendRibbon(std::span<const Vec3> points, RibbonEnd start, RibbonEnd end, const Viewpoint& view,
                  std::vector<QuadVertex>& vertices) {
    // Below two points there is no heading, and `last` would be 0 or wrap round.
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    QuadVertex upper, lower;
    for (size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // Inner points take the direction between their two neighbours, so adjoining quads share
        // an edge; end points use their only segment.
        const Vec3 heading = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        const Vec3 side = directionOf(glm::cross(view.towards(points[i]), heading), Vec3()) *
                          (glm::mix(start.width, end.width, along) / 2);
        const Color32 color = Color32::from(glm::mix(start.color, end.color, along));
        const QuadVertex nextUpper{points[i] + side, {along, 0}, color};
        const QuadVertex nextLower{points[i] - side, {along, 1}, color};
        // The first point only sets the edge, so four points give three quads.
        if (i > 0) vertices.insert(vertices.end(), {lower, nextLower, nextUpper, upper});
        upper = nextUpper;
        lower = nextLower;
    }
}

}  // namespace jade
