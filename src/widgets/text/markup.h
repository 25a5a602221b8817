#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace jade {

/// One visible character of a text, with the markup that is in force there.
struct MarkedChar {
    static constexpr int16_t NO_LINK = -1;

    char32_t code = 0;
    uint32_t index = 0;  ///< Byte offset in the source text.
    Color32 color;       ///< Counts only when `colored`.
    int16_t link = NO_LINK;
    bool colored = false;
    bool underlined = false;
};

struct MarkedText {
    std::vector<MarkedChar> chars;
    std::vector<std::string> links;
};

/// "rrggbb" or "rrggbbaa", in either case; none for anything else.
std::optional<Color> parseColor(std::string_view digits);

/// Reads "[rrggbb]" and "[rrggbbaa]" (closed by "[-]"), "[u]", "[url=address]" and "[c]" with their closing tags,
/// and the angle-bracket "font" (with its colour), "u", "b" and "br" that many of the game's texts carry.
/// Tags may nest or stay open; any other bracket is text. With `markup` off, everything is. Bytes that are no UTF-8
/// become U+FFFD. `out` is overwritten and keeps its capacity.
void parseMarkup(std::string_view text, bool markup, MarkedText& out);

/// The text as it shows, without its tags.
std::string stripMarkup(std::string_view text);

}  // namespace jade
