#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace jade {

class Material;
class Texture;

/// What one widget draws: quads of one texture, in its node's space.
struct WidgetMesh {
    enum class Ink : uint8_t { Image, Gray, Glyph };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        glm::u8vec4 color;
    };

    /// Four to a quad, in order around it.
    std::vector<Vertex> vertices;
    Ref<Texture> texture;
    /// Null for the widgets' own shader.
    Ref<Material> material;
    Ink ink = Ink::Image;

    /// `uv.min` is the texture coordinate at `rect.min`, and likewise `max`.
    void addQuad(const Rect& rect, const Rect& uv, const Color& color) { addQuad(rect, uv, color, color); }
    void addQuad(const Rect& rect, const Rect& uv, const Color& bottom, const Color& top);
    void addVertex(Vec2 position, Vec2 uv, const Color& color);
};

}  // namespace jade
