#pragma once

#include "widgets/text/markup.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace jade {

class Font;

/// How a text is set. Lengths are in the label's own units.
struct TextFormat {
    float fontSize = 0;
    glm::vec2 spacing{0};  ///< Added between characters and between lines.
    float maxWidth = 0;    ///< Lines wrap here; 0 for never.
    int maxLines = 0;      ///< What does not fit is cut and ends in an ellipsis; 0 for no limit.
    bool bold = false;
};

/// A text broken into lines. A line is one font size high.
struct TextLayout {
    struct Line {
        uint32_t begin = 0;  ///< Range of `text.chars`, with the line break or blank that ends the line.
        uint32_t end = 0;
        float width = 0;
    };
    /// Where a character stands in its line.
    struct Cell {
        float x = 0;
        float width = 0;
    };

    MarkedText text;
    std::vector<Cell> cells;  ///< One for each of `text.chars`.
    std::vector<Line> lines;  ///< At least one.
    TextFormat format;
    glm::vec2 size{0};
    bool truncated = false;

    /// Breaks `text` into lines: anywhere between Chinese characters, between Latin words, never before closing
    /// or after opening punctuation. Cutting to `maxLines` shortens `text`.
    void arrange(Font& font, const TextFormat& newFormat);

    float lineAdvance() const { return format.fontSize + format.spacing.y; }

private:
    void measure(Font& font);
    uint32_t findLineEnd(uint32_t begin) const;
    void addLine(uint32_t begin, uint32_t end);
    void truncate(Font& font);
};

}  // namespace jade
