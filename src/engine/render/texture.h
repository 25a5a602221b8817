#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"

namespace jade {

enum class TextureWrap { Clamp, Repeat };

/// A picture for drawing. Texture coordinates run from (0, 0) at its top-left corner to (1, 1). It reaches the GPU when
/// it is first drawn, and its memory goes with its last `Ref`. One decoded while rendering is off keeps only its file,
/// and reads its pixels when they are first needed.
class Texture : public Object {
public:
    /// A PNG or JPEG file's bytes. Throws an `Error` that gives `name` when they are no picture.
    static Ref<Texture> decode(std::string_view bytes, std::string name);
    static Ref<Texture> fromImage(Image image, std::string name = {});
    /// With its opacity known already, which takes a pass over every pixel to find.
    static Ref<Texture> fromImage(Image image, std::string name, bool isOpaque);
    /// A blank texture of one byte a pixel that `write` fills piece by piece: a glyph atlas.
    static Ref<Texture> coverage(int width, int height, std::string name = {});

    const std::string& name() const { return name_; }
    glm::ivec2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    /// Whether no pixel lets anything through.
    bool isOpaque() const;

    TextureWrap wrap() const { return wrap_; }
    void setWrap(TextureWrap wrap);

    /// Replaces a rectangle of a coverage texture; `pitch` is the distance in bytes between the rows of `pixels`.
    void write(int x, int y, int width, int height, const uint8_t* pixels, int pitch);

    /// For the renderer: binds it to the active texture unit, bringing the GPU's copy up to date.
    void bind();

    /// Takes the pixels of a large picture once the GPU has them. Memory that another thread decoded into goes back to
    /// that thread's heap, and handing it back can take the kernel longer than a frame; whoever owns threads for the
    /// work may free it there. Null frees it at once.
    using PixelRelease = void (*)(std::vector<Color32> pixels);
    static void setPixelRelease(PixelRelease release);

protected:
    enum class Format { Color, Coverage, Target };

    void define(glm::ivec2 size, Format format, std::string name);
    unsigned glName() const { return texture_.id(); }

private:
    void upload();
    void uploadDirtyRows();

    std::string name_;
    glm::ivec2 size_{0};
    Format format_ = Format::Color;
    TextureWrap wrap_ = TextureWrap::Clamp;
    /// Known once the pixels have been seen.
    mutable std::optional<bool> opaque_;
    bool wrapDirty_ = true;
    /// A coverage texture's. A colour texture keeps `image_`, and gives it up once the GPU has it.
    std::vector<uint8_t> pixels_;
    Image image_;
    /// In place of `image_`, until the GPU asks: the file that it came from.
    std::string encoded_;
    int dirtyTop_ = 0;
    int dirtyBottom_ = 0;
    GlObject texture_{GlObject::Kind::Texture};
};

/// A texture that cameras and image effects draw into. Like the screen, it has (0, 0) at its bottom-left corner.
class RenderTarget : public Texture {
public:
    explicit RenderTarget(glm::ivec2 size);

    /// For the renderer: draws go here from now on. The depth buffer is made when first asked for.
    void bindForDrawing(bool needsDepth);

private:
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    GlObject depth_{GlObject::Kind::Renderbuffer};
};

/// A render target with undefined contents, on loan from a pool for as long as this lives.
class TemporaryTarget {
public:
    /// Holds none.
    TemporaryTarget() = default;
    explicit TemporaryTarget(glm::ivec2 size);
    TemporaryTarget(TemporaryTarget&&) = default;
    TemporaryTarget& operator=(TemporaryTarget other) {
        std::swap(target_, other.target_);
        return *this;
    }
    ~TemporaryTarget();

    RenderTarget* get() const { return target_.get(); }
    RenderTarget& operator*() const { return *target_; }

    /// Frees the pooled targets that nobody has asked for in a while. Called once a frame.
    static void trimPool();

private:
    Ref<RenderTarget> target_;
};

}  // namespace jade
