/*
 * Gathers the quads that the canvas holds for its layers and turns them into plain rectangles that
 * a test can compare, with a printer for failed comparisons.
 */
#include "support/drawing.h"

#include <ostream>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "widgets/draw/canvas.h"

namespace jade::test {

// "fx_10" has the frame's 30 x 30, which tells it from the 10 x 20 of "fx_1" and "fx_2".
Ref<Atlas> smallAtlas() {
    const AtlasSprite plain{.size = {10, 20}};
    const AtlasSprite frame{.position = {50, 0}, .size = {30, 30}, .border = glm::ivec4(10)};
    return make<Atlas>(
        "small-res", Texture::fromImage(Image::filled(100, 100, {})),
        Atlas::Sprites{{"plain", plain}, {"frame", frame}, {"fx_1", plain}, {"fx_2", plain}, {"fx_10", frame}});
}

Drawing::Drawing() {
    Canvas::instance().collect(ALL_LAYERS, calls);
    for (const QuadDraw& call : calls) {
        for (uint32_t quad = call.firstQuad; quad < call.firstQuad + call.quadCount; ++quad) {
            const QuadBuffer& buffer = *call.buffer;
            const QuadVertex& low = buffer.vertices()[quad * 4];
            // A quad has four vertices, and 0 and 2 are opposite corners: quad 3 reads vertices 12
            // and 14. Colour and ink come from the first alone.
            const QuadVertex& high = buffer.vertices()[quad * 4 + 2];
            quads.push_back({{buffer.placeOf(low), buffer.placeOf(high)}, {low.uv, high.uv}, low.color, low.ink});
        }
    }
}

}  // namespace jade::test

void jade::PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << ' ' << rect.min.y << " to " << rect.max.x << ' ' << rect.max.y;
}
