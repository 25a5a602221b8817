#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace jade {

/// Which picture of a character is wanted. Lengths are in its pixels.
struct GlyphKey {
    char32_t code = 0;
    int size = 0;
    int outline = 0;  ///< How far it is thickened on every side.
    bool bold = false;
};

struct GlyphBitmap {
    glm::ivec2 size;
    glm::ivec2 bearing;  ///< Its top-left corner from the pen on the baseline, y up.
    std::vector<uint8_t> coverage;
};

/// The glyph as a round pen of `pixels` radius drawn along its edges would leave it, `pixels` larger on every side.
/// Spreading the glyph's coverage takes about an eighth of the time that stroking its curves took.
GlyphBitmap thickened(const GlyphBitmap& glyph, int pixels);

/// A typeface in its regular and bold weights. Lengths are fractions of the font size.
class Font : public Object {
public:
    /// Every blank has this width, which lets texts leave room for pictures.
    static constexpr float BLANK_WIDTH = 2.0f / 7;
    /// How far the baseline lies above the bottom of a line.
    static constexpr float BASELINE = 0.14f;

    /// The installed LXGW WenKai. Throws an error that names the file and its package when it is missing.
    static const Ref<Font>& standard();

    /// Throws an error that names a file that is no font.
    Font(const std::string& regularPath, const std::string& boldPath);
    ~Font() override;

    /// Tells fonts apart for as long as the process runs.
    uint8_t id() const { return id_; }
    float advance(char32_t code, bool bold);
    GlyphBitmap render(const GlyphKey& key);

private:
    class Face;

    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    uint8_t id_;
};

}  // namespace jade
