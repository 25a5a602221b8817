#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/color.h"
#include "engine/render/gl/gl_object.h"

namespace jade {

class Camera;
class Material;
class Texture;

/// What a quad's colour is multiplied with. Quads of every ink share a draw, so pictures and text can alternate freely.
enum class QuadInk : uint8_t {
    Image,  ///< the draw's texture
    Gray,   ///< the same, drained of colour
    Glyph,  ///< the draw's glyph texture, as alpha
};

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
    QuadInk ink = QuadInk::Image;
    /// Which of its buffer's shifts moves it; the first, for most, moves nothing.
    uint16_t shift = 0;
};

/// Quads that stay on the GPU until they are changed. Four vertices make a quad, in order around it; both sides show.
class QuadBuffer {
public:
    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    /// The vertices for changing; they are sent to the GPU again before the next draw.
    std::vector<QuadVertex>& edit() {
        dirty_ = true;
        return vertices_;
    }
    uint32_t quadCount() const { return static_cast<uint32_t>(vertices_.size() / 4); }

    /// What the GPU adds to the positions of the vertices, by their `shift`; the first is always nothing. Empty while
    /// no vertex is shifted, and otherwise long enough for every vertex's. Moving the owners of vertices by their
    /// shifts sends the GPU a few bytes instead of every vertex again.
    const std::vector<Vec4>& shifts() const { return shifts_; }
    std::vector<Vec4>& editShifts() {
        shiftsDirty_ = true;
        return shifts_;
    }
    /// Where a vertex is drawn, as the GPU works it out. Without shifts, none applies.
    Vec3 placeOf(const QuadVertex& vertex) const {
        return shifts_.empty() ? vertex.position : vertex.position + Vec3(shifts_.at(vertex.shift));
    }

private:
    friend class Gpu;

    std::vector<QuadVertex> vertices_;
    bool dirty_ = true;
    GlObject buffer_{GlObject::Kind::Buffer};
    GlObject layout_{GlObject::Kind::VertexArray};
    std::vector<Vec4> shifts_;
    bool shiftsDirty_ = true;
    GlObject shiftTexture_{GlObject::Kind::Texture};
    /// Of the texture as it was last sent.
    int shiftRows_ = 0;
};

/// Two opposite corners of a rectangle in world space, upright on the screen.
struct ClipRect {
    Vec3 from;
    Vec3 to;
};

/// One draw call. Its pointers need only last until the camera has drawn.
struct QuadDraw {
    QuadBuffer* buffer = nullptr;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
    /// From the vertices' space to the world's.
    Mat4 transform{1};
    /// Null for the plain widget shader, "Tavel/Unlit/Transparent Colored".
    const Material* material = nullptr;
    /// Stands in for the material's main texture when given.
    Texture* texture = nullptr;
    /// A coverage texture, for `QuadInk::Glyph`.
    Texture* glyphs = nullptr;
    float alpha = 1;
    std::optional<ClipRect> clip;
    /// Whose alpha shapes what shows, stretched over `maskRect`; null for none.
    Texture* mask = nullptr;
    ClipRect maskRect;
};

/// The widget layer, as the renderer sees it. A camera paints the quads in the order given, without depth, and then the
/// meshes, lines and particles of its layers over them.
class QuadSource {
public:
    /// Appends what `camera` sees. Called once for each camera of each frame that is drawn; it must not change the
    /// scene.
    virtual void collectQuads(const Camera& camera, std::vector<QuadDraw>& draws) = 0;

protected:
    ~QuadSource() = default;
};

}  // namespace jade
