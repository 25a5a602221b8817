/*
 * Turns characters into advance widths and coverage bitmaps through FreeType. A Font picks one of
 * its two faces by weight and passes the call on, except that the width of a blank is answered
 * without a face. A face renders a glyph's outline at the wanted pixel size, copies the pixels out
 * of FreeType's memory and thickens them by the key's outline. The faces share one FreeType
 * library, started when the first of them opens. A font file that cannot be opened throws, while a
 * glyph that cannot be rendered comes back empty.
 */
#include "widgets/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/scope.h"

namespace jade {
namespace {

constexpr const char* STANDARD_REGULAR = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
constexpr const char* STANDARD_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";

FT_Library library() {
    // Set once. If the start throws, the static stays unset and the next call tries again.
    static const FT_Library instance = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw Error("FreeType does not start");
        return created;
    }();
    return instance;
}

GlyphBitmap copyBitmap(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap copy{.size = {glyph.bitmap.width, glyph.bitmap.rows}, .bearing = {glyph.left, glyph.top}};
    for (int row = 0; row < copy.size.y; ++row) {
        // Rows in FreeType's buffer may be padded, so the pitch leads from row to row while only
        // the visible width is copied.
        const uint8_t* pixels = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), pixels, pixels + copy.size.x);
    }
    return copy;
}

uint8_t nextFontId = 0;

}  // namespace

GlyphBitmap thickened(const GlyphBitmap& glyph, int pixels) {
    if (pixels <= 0 || glyph.coverage.empty()) return glyph;
    // With y up, the top-left corner moves left and up by the pen's radius.
    GlyphBitmap thick{.size = glyph.size + 2 * pixels, .bearing = glyph.bearing + glm::ivec2(-pixels, pixels)};

    // Rows are worked in whole blocks of columns, which the compiler turns into single vector operations.
    constexpr int BLOCK = 16;
    const int span = (thick.size.x + BLOCK - 1) / BLOCK * BLOCK;
    // The glyph on a blank margin that takes in the pen's farthest reach from every pixel worked.
    const int reach = pixels + 1;
    // For 2 `pixels` and a glyph 10 wide, `reach` is 3, `margin` 5, the result 14 wide, `span` 16
    // and `stride` 22. The last column read below is 15 + 3 + 3 = 21, which is just inside the
    // row.
    const int margin = pixels + reach;
    const int stride = span + 2 * reach;
    std::vector<uint8_t> source(static_cast<size_t>(stride) * (glyph.size.y + 2 * margin), 0);
    for (int row = 0; row < glyph.size.y; ++row) {
        std::copy_n(&glyph.coverage[static_cast<size_t>(row) * glyph.size.x], glyph.size.x,
                    &source[static_cast<size_t>(row + margin) * stride + margin]);
    }

    // A pixel takes the most that any pixel of the glyph within the pen's reach gives it: all of it within the
    // radius, and less over the next pixel's distance, which shades the rim as the pen's edge would.
    std::vector<uint8_t> spread(static_cast<size_t>(span) * thick.size.y, 0);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // With 2 `pixels`, the offset (2, 2) is 2.83 away, so its share is 0.17 and its weight
            // 44; a full pixel of 255 then gives 43.
            const float share = std::clamp(static_cast<float>(reach) - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
            const auto weight = static_cast<uint16_t>(std::lround(share * 256));
            if (weight == 0) continue;
            for (int row = 0; row < thick.size.y; ++row) {
                const uint8_t* from = &source[static_cast<size_t>(row + reach + dy) * stride + reach + dx];
                uint8_t* to = &spread[static_cast<size_t>(row) * span];
                for (int block = 0; block < span; block += BLOCK, from += BLOCK, to += BLOCK) {
                    if (weight == 256) {
                        for (int i = 0; i < BLOCK; ++i) to[i] = std::max(to[i], from[i]);
                    } else {
                        for (int i = 0; i < BLOCK; ++i) {
                            // Weights here are at most 255, so the product is at most 65025 and
                            // fits into 16 bits.
                            to[i] = std::max(to[i], static_cast<uint8_t>(static_cast<uint16_t>(from[i] * weight) >> 8));
                        }
                    }
                }
            }
        }
    }

    thick.coverage.resize(static_cast<size_t>(thick.size.x) * thick.size.y);
    for (int row = 0; row < thick.size.y; ++row) {
        std::copy_n(&spread[static_cast<size_t>(row) * span], thick.size.x,
                    &thick.coverage[static_cast<size_t>(row) * thick.size.x]);
    }
    return thick;
}

class Font::Face {
public:
    explicit Face(const std::string& path) {
        if (FT_New_Face(library(), path.c_str(), 0, &face_) != 0) throw Error("cannot read the font {}", path);
    }
    Face(const Face&) = delete;
    ~Face() { FT_Done_Face(face_); }

    float advance(char32_t code) {
        // Widths are stored as fractions of the em, so one entry serves every font size.
        const auto [entry, isNew] = advances_.try_emplace(code);
        if (isNew) {
            FT_Fixed units = 0;
            FT_Get_Advance(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_SCALE, &units);
            entry->second = static_cast<float>(units) / face_->units_per_EM;
        }
        return entry->second;
    }

    /// Unhinted, because glyphs are drawn scaled and between pixels. Empty when the glyph is broken.
    GlyphBitmap render(const GlyphKey& key) {
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(face_, 0, key.size) != 0 ||
            FT_Load_Char(face_, key.code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face_->glyph, &glyph) != 0) {
            return {};
        }
        // Captures by reference because the conversion below frees the outline and puts the bitmap
        // into `glyph`. If the conversion fails, `glyph` is still the outline. Either way exactly
        // one glyph is left to free.
        const ScopeExit release([&] { FT_Done_Glyph(glyph); });
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) != 0) return {};
        return thickened(copyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)), key.outline);
    }

private:
    FT_Face face_ = nullptr;
    std::unordered_map<char32_t, float> advances_;
};

const Ref<Font>& Font::standard() {
    static const Ref<Font> font = [] {
        try {
            return make<Font>(STANDARD_REGULAR, STANDARD_BOLD);
        } catch (const Error& error) {
            throw Error("{}: install the package fonts-lxgw-wenkai", error.what());
        }
    }();
    return font;
}

// Members are set in the order of their declaration, so a file that throws does so before an id is
// taken.
Font::Font(const std::string& regularPath, const std::string& boldPath)
    : regular_(std::make_unique<Face>(regularPath)), bold_(std::make_unique<Face>(boldPath)), id_(nextFontId++) {}

// Defined here because the unique pointers need the complete Face to delete it.
Font::~Font() = default;

float Font::advance(char32_t code, bool bold) {
    return code == U' ' || code == U'\t' ? BLANK_WIDTH : (bold ? bold_ : regular_)->advance(code);
}

GlyphBitmap Font::render(const GlyphKey& key) {
    return (key.bold ? bold_ : regular_)->render(key);
}

}  // namespace jade
