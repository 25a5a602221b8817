/*
 * Breaks a marked text into lines and places each character within its line. The caller fills
 * `text` first; `arrange` then measures every character and adds lines until the text or the line
 * limit ends. `cells` runs parallel to `text.chars`, and lines are index ranges into both.
 * Truncation overwrites and drops characters, so arranging anew at a larger width needs `text`
 * filled again.
 */
#include "widgets/text/text_layout.h"

#include "widgets/text/font.h"

#include <algorithm>
#include <string_view>

namespace jade {
namespace {

constexpr std::u32string_view NEVER_FIRST = U"，。、；：！？）》〉】」』”’…％,.;:!?)]}%";
constexpr std::u32string_view NEVER_LAST = U"（《〈【「『“‘([{";
constexpr char32_t FIRST_WIDE_CHARACTER = 0x2000;
constexpr char32_t ELLIPSIS = U'…';
/// Keeps a text from wrapping in a box that was sized to it.
constexpr float WIDTH_TOLERANCE = 0.01f;

bool isBlank(char32_t code) {
    return code == U' ' || code == U'\t';
}
bool isInWord(char32_t code) {
    // Everything below U+2000 but space and tab counts as part of a word, digits and hyphens
    // included, so a line does not break at a hyphen.
    return code < FIRST_WIDE_CHARACTER && !isBlank(code);
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (isBlank(before)) {
        return true;
    }
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos) {
        return false;
    }
    return !isInWord(before) || !isInWord(after);
}

}  // namespace

void TextLayout::arrange(Font& font, const TextFormat& newFormat) {
    format = newFormat;
    truncated = false;
    lines.clear();
    measure(font);

    const auto count = static_cast<uint32_t>(text.chars.size());
    for (uint32_t begin = 0;; begin = lines.back().end) {
        addLine(begin, findLineEnd(begin));
        // A closing line break opens one more, empty line: "a\n" gives two lines. An empty text
        // gives one.
        const bool endsInBreak = lines.back().end > begin && text.chars[lines.back().end - 1].code == U'\n';
        if (lines.back().end == count && !endsInBreak) {
            break;
        }
        if (static_cast<int>(lines.size()) == format.maxLines) {
            if (lines.back().end < count) {
                truncate(font);
            }
            break;
        }
    }

    // The spacing after the last line is taken off: 3 lines of size 20 with spacing 4 are 3 * 24 -
    // 4 = 68 high.
    size = {0, static_cast<float>(lines.size()) * lineAdvance() - format.spacing.y};
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
    }
}

void TextLayout::measure(Font& font) {
    cells.clear();
    for (const MarkedChar& each : text.chars) {
        cells.push_back({.width = each.code == U'\n' ? 0 : font.advance(each.code, format.bold) * format.fontSize});
    }
}

uint32_t TextLayout::findLineEnd(uint32_t begin) const {
    const auto& chars = text.chars;
    uint32_t lastBreak = begin;
    float x = 0;
    for (uint32_t i = begin; i < chars.size(); ++i) {
        if (chars[i].code == U'\n') {
            return i + 1;
        }
        if (i > begin && canBreakBetween(chars[i - 1].code, chars[i].code)) {
            lastBreak = i;
        }
        // The first character is taken however wide it is, so every line moves forward. With cells
        // of 10 and a `maxWidth` of 50, "abc defg" overflows at "e" and breaks before "d", the
        // last place allowed.
        if (i > begin && format.maxWidth > 0 && x + cells[i].width > format.maxWidth + WIDTH_TOLERANCE) {
            // One blank may hang over the edge. More wrap like letters, since they may hold room for a picture.
            if (isBlank(chars[i].code)) {
                return i + 1;
            }
            return lastBreak > begin ? lastBreak : i;
        }
        x += cells[i].width + format.spacing.x;
    }
    return static_cast<uint32_t>(chars.size());
}

void TextLayout::addLine(uint32_t begin, uint32_t end) {
    Line line{.begin = begin, .end = end};
    float x = 0;
    for (uint32_t i = begin; i < end; ++i) {
        cells[i].x = x;
        const float right = x + cells[i].width;
        // A blank past the edge does not widen the line, which would otherwise measure wider than
        // its box.
        const bool hangs = isBlank(text.chars[i].code) && format.maxWidth > 0 && right > format.maxWidth;
        if (text.chars[i].code != U'\n' && !hangs) {
            line.width = right;
        }
        x = right + format.spacing.x;
    }
    lines.push_back(line);
}

void TextLayout::truncate(Font& font) {
    const Line last = lines.back();
    const float width = font.advance(ELLIPSIS, format.bold) * format.fontSize;
    // The ellipsis takes the place of the first character that has to go.
    uint32_t cut = text.chars[last.end - 1].code == U'\n' ? last.end - 1 : last.end;
    const auto fitsAt = [&](uint32_t at) {
        const float x = cells[at - 1].x + cells[at - 1].width + format.spacing.x;
        return format.maxWidth <= 0 || x + width <= format.maxWidth + WIDTH_TOLERANCE;
    };
    // With cells and ellipsis 10 wide and a `maxWidth` of 50, a line of five characters keeps
    // four. If none fits, the ellipsis stands alone.
    while (cut > last.begin && !fitsAt(cut)) {
        --cut;
    }
    text.chars.resize(cut + 1);
    cells.resize(cut + 1);
    // Only the code changes, so the ellipsis keeps the colour, link and underline of the character
    // it replaces.
    text.chars[cut].code = ELLIPSIS;
    cells[cut].width = width;
    lines.pop_back();
    addLine(last.begin, cut + 1);
    truncated = true;
}

}  // namespace jade
