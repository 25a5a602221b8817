/*
 * Turns a `DrawStyle` into GL state. `prepare` picks or compiles the program for a shader and its
 * features, applies the render state, then sets uniforms and textures; the draw calls submit
 * geometry only when it succeeds. State is compared with what was last set, so GL calls that
 * change blending, depth writes, culling or winding behind this class would leave its record
 * wrong. The target is set before scissors and backdrop copies, which rely on its size.
 */
#include "engine/render/gl/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/gl/shader_source.h"
#include "engine/render/texture.h"

namespace jade {
namespace {

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

void setCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void requireGles3() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // `glGetString` gives null when no context is current, and a string view must not be built
    // from null.
    const std::string_view version = text ? text : "no context";
    if (!version.starts_with("OpenGL ES 3")) throw Error("OpenGL ES 3 is needed, but this is: {}", version);
}

// Each combination of bits is a program of its own, so one shader can be compiled several times
// for different styles.
uint32_t featuresOf(const DrawStyle& style, const Mesh* mesh) {
    uint32_t features = style.material->features();
    if (style.texture) features |= ShaderFeature::TEXTURED;
    if (style.glyphs) features |= ShaderFeature::GLYPHS;
    if (style.mask) features |= ShaderFeature::MASKED;
    if (!style.jointRows.empty()) features |= ShaderFeature::SKINNED;
    if (mesh && mesh->blendsJoints()) features |= ShaderFeature::BLENDS_JOINTS;
    return features;
}

}  // namespace

Gpu::Gpu() : blank_(Texture::fromImage(Image::filled(1, 1, {}), "blank")) {
    requireGles3();
    // The default of 4 expects padded rows: a row of 3 one-byte pixels would be read as 4 bytes,
    // and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    screenQuad_.edit() = {{{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}};
}

void Gpu::setTarget(RenderTarget* target, bool needsDepth) {
    if (target) {
        target->bindForDrawing(needsDepth);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    targetSize_ = target ? target->size() : Screen::size();
    glViewport(0, 0, targetSize_.x, targetSize_.y);
}

void Gpu::clearColor(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::setScissor(const std::optional<Rect>& rect) {
    setCapability(GL_SCISSOR_TEST, rect.has_value());
    if (!rect) return;
    const glm::ivec2 from = glm::round(glm::clamp(rect->min, Vec2(0), Vec2(targetSize_)));
    // The lower bound is the rounded `from`, so the size cannot become negative, which GL rejects.
    // On a target 100 wide, a rectangle from -10 to 50.4 gives 0 to 50.
    const glm::ivec2 to = glm::round(glm::clamp(rect->max, Vec2(from), Vec2(targetSize_)));
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

void Gpu::beginPass(const PassUniforms& pass) {
    pass_ = pass;
    // The first pass gets 1, which differs from the initial `backdropPass_` of 0, so its first
    // backdrop is really copied.
    ++passSerial_;
}

Program* Gpu::programFor(const Shader& shader, uint32_t features) {
    const auto [entry, fresh] = programs_.try_emplace({&shader, features});
    // The entry exists before compiling starts. A failure leaves it null, and later calls find
    // that null instead of compiling again.
    if (fresh) {
        std::unique_ptr<Program>& program = entry->second;
        guarded("compiling a shader", [&] { program = std::make_unique<Program>(shader, features); });
        // Makes `prepare` call `use` on the next program, whatever compiling has left bound.
        program_ = nullptr;
    }
    return entry->second.get();
}

bool Gpu::prepare(const DrawStyle& style, const Mesh* mesh, uint32_t features) {
    const Shader* shader = style.shader ? style.shader : style.material->shader();
    Program* program = shader ? programFor(*shader, featuresOf(style, mesh) | features) : nullptr;
    if (!program) return false;
    if (program != std::exchange(program_, program)) program->use();
    if (program->readsBackdrop()) copyBackdrop();

    // A state given by the style wins, then that of a shader given by the style, and the
    // material's own comes last.
    RenderState state = style.state.value_or(style.shader ? shader->state : style.material->state());
    state.cullBack &= mesh != nullptr;
    applyState(state);

    program->setPass(pass_, passSerial_);
    program->setMaterial(*style.material, style.texture, *blank_);
    if (style.glyphs) {
        glActiveTexture(GL_TEXTURE0 + Program::GLYPH_UNIT);
        style.glyphs->bind();
    }
    if (style.mask) {
        glActiveTexture(GL_TEXTURE0 + Program::MASK_UNIT);
        style.mask->bind();
        program->setMaskRect(style.maskRect);
    }
    // GLM stores columns, so the transpose yields rows. The fourth is left out, as it is 0, 0, 0,
    // 1 for an affine transform.
    const Mat4 transposed = glm::transpose(style.transform);
    const Vec4 ownRows[] = {transposed[0], transposed[1], transposed[2]};
    const std::span<const Vec4> rows = style.jointRows.empty() ? ownRows : style.jointRows;
    program->setObject(rows, style.tint);

    // A negative determinant means that the transform flips the winding. Scaling x by -1 gives -1
    // here, so clockwise triangles become the front. For a skin, the first joint decides for the
    // whole mesh.
    const bool mirrored = glm::dot(glm::cross(Vec3(rows[0]), Vec3(rows[1])), Vec3(rows[2])) < 0;
    if (mirrored != std::exchange(mirrored_, mirrored)) glFrontFace(mirrored ? GL_CW : GL_CCW);
    return true;
}

void Gpu::setDepthTiesPass(bool pass) {
    glDepthFunc(pass ? GL_LEQUAL : GL_LESS);
}

void Gpu::applyState(RenderState state) {
    // The test comes before the exchange, so that a draw without depth testing leaves the clear
    // pending.
    if (state.depthTest && std::exchange(depthStale_, false)) {
        // `glClear` obeys the depth mask, so writing has to be on. Recording that in `state_` lets
        // the comparison below switch it off again for a draw that doesn't write.
        if (!std::exchange(state_.depthWrite, true)) glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (state.source != state_.source || state.destination != state_.destination) {
        setCapability(GL_BLEND, state.blends());
        // Alpha adds up as coverage, so that an opaque picture stays opaque.
        glBlendFuncSeparate(toGl(state.source), toGl(state.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (state.depthTest != state_.depthTest) setCapability(GL_DEPTH_TEST, state.depthTest);
    if (state.depthWrite != state_.depthWrite) glDepthMask(state.depthWrite);
    if (state.cullBack != state_.cullBack) setCapability(GL_CULL_FACE, state.cullBack);
    state_ = state;
}

void Gpu::copyBackdrop() {
    // One copy serves the whole pass: a later draw that reads the backdrop doesn't see what was
    // drawn after the first such draw.
    if (std::exchange(backdropPass_, passSerial_) == passSerial_) return;
    backdrop_.ensure();
    glActiveTexture(GL_TEXTURE0 + Program::BACKDROP_UNIT);
    glBindTexture(GL_TEXTURE_2D, backdrop_.id());
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, targetSize_.x, targetSize_.y, 0);
    // The default filter wants mipmaps; with only level 0 the texture would be incomplete and
    // couldn't be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Image Gpu::readPixels() const {
    Image image = Image::filled(targetSize_.x, targetSize_.y, {});
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.data() + static_cast<size_t>(y) * image.width; };
    // GL delivers the bottom row first. With 5 rows, 0 swaps with 4 and 1 with 3, while 2 stays in
    // place.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    for (Color32 *pixel = row(0), *end = row(image.height); pixel != end; ++pixel) pixel->a = UINT8_MAX;
    return image;
}

}  // namespace jade
