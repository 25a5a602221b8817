/*
 * Packs rendered glyphs into one texture and remembers where each went. A lookup that misses
 * renders the glyph, finds it a place on a shelf, writes its pixels and stores its quad and
 * texture coordinates. Texture, shelves and glyph map belong together and are reset together,
 * since a stored place means nothing in another texture. When no place is left, a new texture is
 * started and all widgets are invalidated.
 */
#include "widgets/text/glyph_atlas.h"

#include "engine/loop/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace jade {
namespace {

constexpr int FIRST_SIDE = 2048;
constexpr int LARGEST_SIDE = 4096;
/// A texture that fills up within this many frames is too small for what is on the screen.
constexpr int64_t SHORT_LIFE = 300;
/// Blank pixels around a glyph. Its quad takes in one of them, so that its edges are filtered like the rest.
constexpr int PADDING = 2;
constexpr int SOLID_SIDE = 4;
constexpr int SHELF_STEP = 8;

/// Few sizes, so that labels share glyphs. Each is drawn at no less than half its size, where linear filtering still
/// reads every pixel; small text is thus oversampled, and stays even wherever it falls between pixels.
constexpr std::array RASTER_SIZES{16, 24, 32, 48, 64, 96, 128, 192};
constexpr int OVERSAMPLED_UP_TO = 48;

// The code takes the bits from 32 up, the font's id 24 to 31, the size 12 to 23, the outline 1 to
// 11 and the weight bit 0. A size has to stay below 4096 to keep out of the id's bits.
uint64_t packed(const Font& font, const GlyphKey& key) {
    return uint64_t{key.code} << 32 | uint32_t{font.id()} << 24 | key.size << 12 | (key.outline & 0x7FF) << 1 |
           int{key.bold};
}

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    startTexture(FIRST_SIDE);
}

void GlyphAtlas::followScreen() {
    const Vec2 scale = Vec2(Screen::size()) / UIRoot::DESIGN_SIZE;
    const float density = std::min(scale.x, scale.y);
    if (std::exchange(density_, density) != density) Widget::invalidateAll();
}

int GlyphAtlas::rasterSize(float fontSize) const {
    const float onScreen = fontSize * density_;
    int chosen = RASTER_SIZES.front();
    for (const int size : RASTER_SIZES) {
        // At 20 pixels on the screen, 24 is the first size that is large enough, and 32 replaces
        // it because it is within 2 * 20. At 60 the choice is 64, as larger sizes do not
        // oversample. Beyond 192 the last size is used.
        const bool oversamples = size <= OVERSAMPLED_UP_TO && static_cast<float>(size) <= 2 * onScreen;
        if (static_cast<float>(chosen) < onScreen || oversamples) chosen = size;
    }
    return chosen;
}

Rect GlyphAtlas::solidUv() const {
    // Relies on `startTexture` placing the solid square first, at (PADDING, PADDING). Both corners
    // are its centre, so filtering reads solid pixels only.
    const Vec2 center = Vec2(PADDING + SOLID_SIDE / 2) / Vec2(texture_->size());
    return {center, center};
}

GlyphAtlas::Glyph GlyphAtlas::glyph(Font& font, const GlyphKey& key) {
    const uint64_t id = packed(font, key);
    if (const auto found = glyphs_.find(id); found != glyphs_.end()) return found->second;
    const Glyph stored = store(font.render(key), key.size);
    // Entered only after `store` returns, because that may clear the map. Empty glyphs are kept
    // too, so they are not rendered again.
    glyphs_[id] = stored;
    return stored;
}

GlyphAtlas::Glyph GlyphAtlas::store(const GlyphBitmap& bitmap, int size) {
    if (bitmap.coverage.empty()) return {};
    std::optional<glm::ivec2> place = allocate(bitmap.size);
    if (!place) {
        replaceFullTexture();
        place = allocate(bitmap.size);
        if (!place) return {};
    }
    texture_->write(place->x, place->y, bitmap.size.x, bitmap.size.y, bitmap.coverage.data(), bitmap.size.x);

    // One blank pixel is added on each side. A 10 by 12 bitmap with bearing (1, 11) at size 32
    // gets a quad from (0, -2) to (12, 12) pixels, which is (0, -0.0625) to (0.375, 0.375).
    const Vec2 extent = bitmap.size + 2;
    const Vec2 bottomLeft(bitmap.bearing.x - 1, bitmap.bearing.y - bitmap.size.y - 1);
    const Vec2 uvTopLeft = Vec2(*place - 1) / Vec2(texture_->size());
    const Vec2 uvBottomRight = uvTopLeft + extent / Vec2(texture_->size());
    return {.rect = {bottomLeft / Vec2(size), (bottomLeft + extent) / Vec2(size)},
            .uv = {{uvTopLeft.x, uvBottomRight.y}, {uvBottomRight.x, uvTopLeft.y}}};
}

std::optional<glm::ivec2> GlyphAtlas::allocate(glm::ivec2 size) {
    const int side = texture_->width() - PADDING;
    const int width = size.x + PADDING;
    // Heights are rounded up so that similar glyphs share a shelf: 20 rows and the padding make
    // 22, which becomes 24.
    const int height = (size.y + PADDING + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::find_if(shelves_.begin(), shelves_.end(),
                              [&](const Shelf& each) { return each.height == height && each.used + width <= side; });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + height > side || width > side) return std::nullopt;
        // Appended at the end, so the last shelf is also the lowest and the next one starts below
        // it.
        shelf = shelves_.insert(shelf, {.top = top, .height = height});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + width), shelf->top) + PADDING;
}

void GlyphAtlas::replaceFullTexture() {
    // Has to be worked out before `startTexture`, which resets the starting frame.
    const bool tooSmall = Clock::frameCount() - startedInFrame_ < SHORT_LIFE;
    startTexture(tooSmall ? LARGEST_SIDE : texture_->width());
    Widget::invalidateAll();
}

void GlyphAtlas::startTexture(int side) {
    texture_ = Texture::coverage(side, side, "glyphs");
    shelves_.clear();
    glyphs_.clear();
    startedInFrame_ = Clock::frameCount();

    std::array<uint8_t, SOLID_SIDE * SOLID_SIDE> solid;
    solid.fill(UINT8_MAX);
    // A blank texture has room for this square, so the result is used unchecked.
    const glm::ivec2 place = *allocate(glm::ivec2(SOLID_SIDE));
    texture_->write(place.x, place.y, SOLID_SIDE, SOLID_SIDE, solid.data(), SOLID_SIDE);
}

}  // namespace jade
