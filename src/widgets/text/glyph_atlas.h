#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "widgets/text/font.h"

namespace jade {

class Texture;

/// The one texture that holds the glyphs in use. When it is full a blank one takes its place, and the labels build
/// their quads again; until they have, they keep the old one alive and draw from it.
class GlyphAtlas {
public:
    struct Glyph {
        Rect rect;  ///< From the pen on the baseline, in fractions of the font size.
        Rect uv;
    };

    static GlyphAtlas& instance();

    const Ref<Texture>& texture() const { return texture_; }
    /// Of an area that is solid, for underlines.
    Rect solidUv() const;
    /// The size in pixels at which glyphs are rendered for a font size, so that they are crisp on this screen.
    int rasterSize(float fontSize) const;
    /// Renders the glyph the first time, which may replace the texture.
    Glyph glyph(Font& font, const GlyphKey& key);

    /// Has the labels take glyphs of another size when the screen's size has changed.
    void followScreen();

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    GlyphAtlas();
    void startTexture(int side);
    void replaceFullTexture();
    std::optional<glm::ivec2> allocate(glm::ivec2 size);
    Glyph store(const GlyphBitmap& bitmap, int size);

    Ref<Texture> texture_;
    std::vector<Shelf> shelves_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    /// Pixels to a unit of the design space.
    float density_ = 1;
    int64_t startedInFrame_ = 0;
};

}  // namespace jade
