#pragma once

#include "engine/render/drawable.h"

namespace jade {

/// A ribbon through points that always faces the camera. Its texture is stretched from the first point to the last.
class LineRenderer : public Cloned<LineRenderer, Drawable> {
public:
    std::vector<Vec3> points{Vec3(), Vec3()};
    /// Otherwise the points lie in the node's space. Widths are world units either way.
    bool worldSpace = true;
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor{1};
    Color endColor{1};

protected:
    Bounds worldBounds() const override;
    void appendQuads(int slot, const Viewpoint& view, std::vector<QuadVertex>& vertices) const override;

private:
    Vec3 worldPoint(Vec3 point) const;
};

struct RibbonEnd {
    float width;
    Color color;
};

/// The quads of a ribbon through points in world space, whose width and colour go evenly from one end to the other.
void appendRibbon(std::span<const Vec3> points, RibbonEnd start, RibbonEnd end, const Viewpoint& view,
                  std::vector<QuadVertex>& vertices);

}  // namespace jade
