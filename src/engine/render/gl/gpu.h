#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"
#include "engine/render/quads.h"
#include "engine/render/renderer.h"

namespace jade {

/// How one draw looks, apart from its geometry.
struct DrawStyle {
    const Material* material = nullptr;
    /// These three stand in for the material's own when given.
    const Shader* shader = nullptr;
    Texture* texture = nullptr;
    std::optional<RenderState> state;

    Texture* glyphs = nullptr;
    /// Whose alpha multiplies the draw's, stretched over `maskRect` (left, bottom, right, top in the world).
    Texture* mask = nullptr;
    Vec4 maskRect{0};
    Color tint{1};
    Mat4 transform{1};
    /// In place of `transform`, for a skinned mesh.
    std::span<const Vec4> jointRows;
};

/// The GL context as the renderer uses it. It knows the state that it has set, and changes only what a draw needs
/// changed.
class Gpu {
public:
    /// Throws unless an OpenGL ES 3 context is current.
    Gpu();

    /// Null is the window.
    void setTarget(RenderTarget* target, bool needsDepth);
    glm::ivec2 targetSize() const { return targetSize_; }
    void clearColor(Color color);
    /// Put off until a draw uses the depth buffer, which most cameras' draws never do.
    void clearDepth() { depthStale_ = true; }
    /// Whether a fragment as deep as what is there already is drawn, as it is at first.
    void setDepthTiesPass(bool pass);
    /// In pixels of the target.
    void setScissor(const std::optional<Rect>& rect);

    void beginPass(const PassUniforms& pass);
    void drawMesh(Mesh& mesh, MeshPart part, const DrawStyle& style);
    void drawQuads(QuadBuffer& buffer, uint32_t firstQuad, uint32_t quadCount, const DrawStyle& style);
    /// One quad from (-1, -1) to (1, 1), with texture coordinates from (0, 0) to (1, 1).
    void drawScreenQuad(const DrawStyle& style) { drawQuads(screenQuad_, 0, 1, style); }

    /// What has been drawn on the target, opaque.
    Image readPixels() const;

    RenderStats stats;

private:
    /// Null when the shader is broken; that is reported once.
    Program* programFor(const Shader& shader, uint32_t features);
    /// `mesh` is null for quads, which show both sides. `features` come on top of what the style asks for.
    bool prepare(const DrawStyle& style, const Mesh* mesh, uint32_t features = 0);
    void applyState(RenderState state);
    void copyBackdrop();
    void upload(QuadBuffer& buffer);
    void uploadShifts(QuadBuffer& buffer);
    void upload(Mesh& mesh);
    void reserveQuadIndices(uint32_t quadCount);
    void submit(uint32_t firstIndex, uint32_t indexCount);

    std::map<std::pair<const Shader*, uint32_t>, std::unique_ptr<Program>> programs_;
    Program* program_ = nullptr;
    /// What a new context starts with.
    RenderState state_{.depthTest = false, .cullBack = false};
    PassUniforms pass_;
    uint64_t passSerial_ = 0;
    uint64_t backdropPass_ = 0;
    glm::ivec2 targetSize_{0};
    bool depthStale_ = true;
    bool mirrored_ = false;

    Ref<Texture> blank_;
    QuadBuffer screenQuad_;
    GlObject backdrop_{GlObject::Kind::Texture};
    GlObject quadIndices_{GlObject::Kind::Buffer};
    uint32_t indexedQuads_ = 0;
};

}  // namespace jade
