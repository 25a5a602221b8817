#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/render/color.h"

namespace jade {

class Material;
class Texture;
enum class QuadInk : uint8_t;

/// What one widget draws: quads of one texture, in its node's space.
struct WidgetMesh {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color32 color;
    };

    /// Four to a quad, in order around it.
    std::vector<Vertex> vertices;
    Ref<Texture> texture;
    /// Null for the widgets' own shader.
    Ref<Material> material;
    QuadInk ink{};
    /// Around the vertices; worked out when they are complete.
    Rect bounds;

    /// `uv.min` is the texture coordinate at `rect.min`, and likewise `max`.
    void addQuad(const Rect& rect, const Rect& uv, Color32 color) { addQuad(rect, uv, color, color); }
    void addQuad(const Rect& rect, const Rect& uv, Color32 bottom, Color32 top) {
        vertices.push_back({rect.min, uv.min, bottom});
        vertices.push_back({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top});
        vertices.push_back({rect.max, uv.max, top});
        vertices.push_back({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom});
    }
};

}  // namespace jade
