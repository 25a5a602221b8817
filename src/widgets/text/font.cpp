#include "widgets/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/scope.h"

namespace jade {
namespace {

constexpr const char* STANDARD_REGULAR = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
constexpr const char* STANDARD_BOLD = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
/// FreeType counts lengths in 64ths of a pixel.
constexpr int SUBPIXELS = 64;

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw Error("FreeType does not start");
        return created;
    }();
    return instance;
}

void thicken(FT_Glyph& glyph, int pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, pixels * SUBPIXELS, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyBitmap(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap copy{.size = {glyph.bitmap.width, glyph.bitmap.rows}, .bearing = {glyph.left, glyph.top}};
    for (int row = 0; row < copy.size.y; ++row) {
        const uint8_t* pixels = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), pixels, pixels + copy.size.x);
    }
    return copy;
}

uint8_t nextFontId = 0;

}  // namespace

class Font::Face {
public:
    explicit Face(const std::string& path) {
        if (FT_New_Face(library(), path.c_str(), 0, &face_) != 0) throw Error("cannot read the font {}", path);
    }
    Face(const Face&) = delete;
    ~Face() { FT_Done_Face(face_); }

    float advance(char32_t code) {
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
        const ScopeExit release([&] { FT_Done_Glyph(glyph); });
        if (key.outline > 0) thicken(glyph, key.outline);
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) != 0) return {};
        return copyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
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

Font::Font(const std::string& regularPath, const std::string& boldPath)
    : regular_(std::make_unique<Face>(regularPath)), bold_(std::make_unique<Face>(boldPath)), id_(nextFontId++) {}

Font::~Font() = default;

float Font::advance(char32_t code, bool bold) {
    return code == U' ' || code == U'\t' ? BLANK_WIDTH : (bold ? bold_ : regular_)->advance(code);
}

GlyphBitmap Font::render(const GlyphKey& key) {
    return (key.bold ? bold_ : regular_)->render(key);
}

}  // namespace jade
