/*
 * Keeps pictures in main memory until a draw needs them, then moves them to the GPU. The factories
 * record size, format and name without touching GL; `bind` makes the GL object, uploads on first
 * use, and afterwards sends just the changed rows and wrap mode. Colour pixels are given up after
 * their upload, while coverage pixels stay, since later writes go through them. Render targets are
 * textures with a framebuffer attached, and `TemporaryTarget` takes them from a shared pool, puts
 * them back when it dies, and relies on `trimPool` to drop idle ones.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/renderer.h"

namespace jade {
namespace {

constexpr int MAX_IDLE_FRAMES = 120;
/// Below this many pixels a picture's memory is freed where it is let go: that is quicker than handing it on.
constexpr size_t RELEASED_ELSEWHERE_PIXELS = 64 * 1024;

Texture::PixelRelease pixelRelease = nullptr;

struct PooledTarget {
    Ref<RenderTarget> target;
    int idleFrames = 0;
};

std::vector<PooledTarget> targetPool;

}  // namespace

Ref<Texture> Texture::decode(std::string_view bytes, std::string name) {
    // Pixels that may never be drawn take several times the room of their file, and the time to decode them.
    if (Renderer::isStarted()) return fromImage(Image::decode(bytes, name), std::move(name));
    // When the bytes yield no size, a full decode decides: it throws the error that carries
    // `name`, or supplies the size after all.
    const std::optional<glm::ivec2> size = Image::sizeOf(bytes);
    Ref<Texture> texture = size ? make<Texture>() : fromImage(Image::decode(bytes, name), name);
    if (size) texture->define(*size, Format::Color, std::move(name));
    // After the full decode this drops the pixels again; the opacity found on the way stays in
    // `opaque_`.
    texture->image_ = {};
    texture->encoded_.assign(bytes);
    return texture;
}

Ref<Texture> Texture::fromImage(Image image, std::string name) {
    const bool isOpaque = image.isOpaque();
    return fromImage(std::move(image), std::move(name), isOpaque);
}

Ref<Texture> Texture::fromImage(Image image, std::string name, bool isOpaque) {
    Ref<Texture> texture = make<Texture>();
    texture->define({image.width, image.height}, Format::Color, std::move(name));
    texture->opaque_ = isOpaque;
    texture->image_ = std::move(image);
    return texture;
}

bool Texture::isOpaque() const {
    // The pixels are read for the answer and dropped again, as they would have been after a decode.
    if (!opaque_ && !encoded_.empty()) opaque_ = Image::decode(encoded_, name_).isOpaque();
    // Coverage textures and render targets leave `opaque_` unset, so they count as not opaque.
    return opaque_.value_or(false);
}

Ref<Texture> Texture::coverage(int width, int height, std::string name) {
    Ref<Texture> texture = make<Texture>();
    texture->define({width, height}, Format::Coverage, std::move(name));
    // Resizing fills with zeros, which makes the blank texture. The cast comes before the product
    // so that large sizes multiply as `size_t`.
    texture->pixels_.resize(static_cast<size_t>(width) * height);
    return texture;
}

void Texture::define(glm::ivec2 size, Format format, std::string name) {
    size_ = size;
    format_ = format;
    name_ = std::move(name);
}

void Texture::setWrap(TextureWrap wrap) {
    // Or-ing keeps an earlier change pending when a second call before the next `bind` sets the
    // same mode again.
    wrapDirty_ |= wrap != wrap_;
    wrap_ = wrap;
}

void Texture::write(int x, int y, int width, int height, const uint8_t* pixels, int pitch) {
    if (width <= 0 || height <= 0) return;
    if (format_ != Format::Coverage || x < 0 || y < 0 || x + width > size_.x || y + height > size_.y) {
        throw Error("{}: cannot write {} x {} pixels at {}, {}", name_, width, height, x, y);
    }
    for (int row = 0; row < height; ++row) {
        std::memcpy(&pixels_[static_cast<size_t>(y + row) * size_.x + x], pixels + row * pitch, width);
    }
    // Changed rows form one range, top included and bottom not; equal ends mean none. Writing 4
    // rows at 10 gives 10 to 14, then 2 rows at 3 widens it to 3 to 14, so the untouched rows
    // between are sent too.
    dirtyTop_ = dirtyTop_ == dirtyBottom_ ? y : std::min(dirtyTop_, y);
    dirtyBottom_ = std::max(dirtyBottom_, y + height);
}

void Texture::bind() {
    const bool fresh = texture_.ensure();
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    // The upload acts on the bound texture, so binding comes first. It also clears the dirty
    // range, which spares a new texture a second transfer.
    if (fresh) upload();
    if (dirtyTop_ != dirtyBottom_) uploadDirtyRows();
    if (fresh || wrapDirty_) {
        const GLint mode = wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
        wrapDirty_ = false;
    }
}

void Texture::upload() {
    if (!encoded_.empty()) {
        image_ = Image::decode(std::exchange(encoded_, {}), name_);
        if (!opaque_) opaque_ = image_.isOpaque();
    }
    const bool coverage = format_ == Format::Coverage;
    const void* pixels = coverage ? static_cast<const void*>(pixels_.data()) : image_.pixels.data();
    // A render target has neither kind of pixels, so it passes null: GL then allocates storage
    // with undefined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size_.x, size_.y, 0, coverage ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels_.empty() && image_.pixels.empty() ? nullptr : pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    dirtyTop_ = dirtyBottom_ = 0;
    if (!coverage) {
        // The size counts pixels, not bytes: a 256 x 256 picture has exactly 65536 and is handed
        // on, while a 255 x 256 one is freed by the assignment below.
        if (pixelRelease && image_.pixels.size() >= RELEASED_ELSEWHERE_PIXELS) pixelRelease(std::move(image_.pixels));
        image_ = {};
        return;
    }
    // Reads as white, with the coverage for alpha.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void Texture::setPixelRelease(PixelRelease release) {
    pixelRelease = release;
}

void Texture::uploadDirtyRows() {
    // Whole rows are sent even for a narrow write, so the source rows lie end to end as they do in
    // `pixels_`.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, size_.x, dirtyBottom_ - dirtyTop_, GL_RED, GL_UNSIGNED_BYTE,
                    &pixels_[static_cast<size_t>(dirtyTop_) * size_.x]);
    dirtyTop_ = dirtyBottom_ = 0;
}

RenderTarget::RenderTarget(glm::ivec2 size) {
    define(glm::max(size, 1), Format::Target, "render target");
}

void RenderTarget::bindForDrawing(bool needsDepth) {
    const bool fresh = framebuffer_.ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    if (fresh) {
        // The texture must exist with storage before it can be attached, and `bind` sees to both.
        // The attachment belongs to the framebuffer, so once is enough.
        bind();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName(), 0);
    }
    if (needsDepth && depth_.ensure()) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    }
}

TemporaryTarget::TemporaryTarget(glm::ivec2 size) {
    // The newest that fits, so that spare ones grow idle and go.
    const auto pooled = std::find_if(targetPool.rbegin(), targetPool.rend(), [&](const PooledTarget& candidate) {
        return candidate.target->size() == glm::max(size, 1);
    });
    if (pooled == targetPool.rend()) {
        target_ = make<RenderTarget>(size);
        return;
    }
    target_ = pooled->target;
    // A reverse iterator's `base()` is one past its element, so stepping on first gives the
    // element itself. With three pooled and the last matching, `base()` is the end and the stepped
    // one is index 2.
    targetPool.erase(std::next(pooled).base());
}

TemporaryTarget::~TemporaryTarget() {
    if (target_) targetPool.push_back({target_});
}

void TemporaryTarget::trimPool() {
    for (PooledTarget& pooled : targetPool) ++pooled.idleFrames;
    // A target survives 120 calls in the pool and goes at the 121st; being lent and returned
    // starts its count at 0 again.
    std::erase_if(targetPool, [](const PooledTarget& pooled) { return pooled.idleFrames > MAX_IDLE_FRAMES; });
}

}  // namespace jade
