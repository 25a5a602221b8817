/*
 * Sets text into a widget's rectangle, or the rectangle around its text, and converts between
 * points and bytes of the text. Setters that bear on the line breaks go through arrange, which
 * picks a way by the overflow and ends in arrangeAs; there the text is parsed, laid out into
 * layout_ and the widget invalidated. Settings that just shift or tint the text skip the layout
 * and invalidate. Questions about positions are answered from layout_ by way of lineOrigin, so
 * they need a label that has been arranged.
 */
#include "widgets/label.h"

#include "widgets/text/font.h"

namespace jade {
namespace {

constexpr float SMALLEST_FONT_SIZE = 8;

float alongLine(TextAlign alignment, Pivot pivot) {
    switch (alignment) {
        case TextAlign::Left: return 0;
        case TextAlign::Center: return 0.5f;
        case TextAlign::Right: return 1;
        case TextAlign::Automatic: break;
    }
    return pivotOffset(pivot).x;
}

/// How far up the free height of the rectangle the text stands.
float upTheHeight(VerticalAlign alignment, Pivot pivot) {
    switch (alignment) {
        case VerticalAlign::Top: return 1;
        case VerticalAlign::Center: return 0.5f;
        case VerticalAlign::Bottom: return 0;
        case VerticalAlign::Automatic: break;
    }
    return pivotOffset(pivot).y;
}

}  // namespace

// An equal value returns early, so repeating a setting costs no parsing and no layout.
template <class T>
void Label::change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    arrange();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    arrange();
}

void Label::setMarkup(bool markup) {
    change(markup_, markup);
}

void Label::setFont(const Ref<Font>& font) {
    // The standard font is stored as null, so naming it outright equals the default and arranges
    // nothing anew.
    change(font_, font == Font::standard() ? Ref<Font>() : font);
}

void Label::setFontSize(int size) {
    // At least 1, because painting divides by the font size.
    change(fontSize_, std::max(size, 1));
}

void Label::setBold(bool bold) {
    change(bold_, bold);
}

void Label::setSpacing(Vec2 spacing) {
    change(spacing_, spacing);
}

void Label::setAlignment(TextAlign alignment) {
    // lineOrigin applies the alignment whenever a position is needed, so the line breaks stand and
    // a new mesh is enough.
    if (std::exchange(alignment_, alignment) != alignment) invalidate();
}

void Label::setVerticalAlignment(VerticalAlign alignment) {
    if (std::exchange(verticalAlignment_, alignment) != alignment) invalidate();
}

void Label::setOverflow(Overflow overflow) {
    change(overflow_, overflow);
}

void Label::setMaxLines(int lines) {
    change(maxLines_, std::max(lines, 0));
}

void Label::setEffect(TextEffect effect, const Color& color, float distance) {
    effect_ = effect;
    effectColor_ = color;
    effectDistance_ = distance;
    invalidate();
}

void Label::setGradient(const Color& top, const Color& bottom) {
    gradientTop_ = top;
    gradientBottom_ = bottom;
    invalidate();
}

// Measures the text unwrapped at its full font size, adopts that as the rectangle, then arranges
// again under the label's own overflow. With ResizeHeight the width is a given, so nothing is
// done.
void Label::makePixelPerfect() {
    if (overflow_ == Overflow::ResizeHeight) return;
    arrangeAs({.fontSize = static_cast<float>(fontSize_), .spacing = spacing_, .maxLines = maxLines_, .bold = bold_});
    adoptSize(glm::ceil(layout_.size));
    arrange();
}

// A label that has never been arranged has no lines; a clone brings its original's.
void Label::awake() {
    if (layout_.lines.empty()) arrange();
}

void Label::onRectChanged() {
    // Before the first arrangement there is nothing to redo; awake takes care of that one.
    if (!layout_.lines.empty()) arrange();
}

Font& Label::font() const {
    return *(font_ ? font_ : Font::standard());
}

void Label::arrange() {
    TextFormat format{.fontSize = static_cast<float>(fontSize_), .spacing = spacing_, .maxLines = maxLines_};
    format.bold = bold_;
    if (overflow_ != Overflow::ResizeFreely) format.maxWidth = static_cast<float>(std::max(width(), 1));
    switch (overflow_) {
        case Overflow::Shrink: shrinkToFit(format); break;
        case Overflow::Clamp: clampToFit(format); break;
        case Overflow::ResizeFreely:
            arrangeAs(format);
            adoptSize(glm::ceil(layout_.size));
            break;
        case Overflow::ResizeHeight:
            arrangeAs(format);
            adoptSize({width(), std::ceil(layout_.size.y)});
            break;
    }
}

// Tries one size after another, a whole unit smaller each time, until the text is neither
// truncated nor too high. From 10 it tries 10 and 9, then clamps at 8. A font that starts at 8 or
// less is clamped at its own size.
void Label::shrinkToFit(TextFormat format) {
    for (; format.fontSize > SMALLEST_FONT_SIZE; --format.fontSize) {
        arrangeAs(format);
        if (!layout_.truncated && layout_.size.y <= static_cast<float>(height())) return;
    }
    clampToFit(format);
}

void Label::clampToFit(TextFormat format) {
    const float lineAdvance = std::max(format.fontSize + spacing_.y, 1.0f);
    // The last line has no spacing below it, so one spacing is added to the height first. A height
    // of 100 with font 28 and spacing 4 gives 104 / 32, thus 3 lines. One line is kept however low
    // the label is.
    const int fitting = std::max(1, static_cast<int>((static_cast<float>(height()) + spacing_.y) / lineAdvance));
    format.maxLines = maxLines_ > 0 ? std::min(maxLines_, fitting) : fitting;
    arrangeAs(format);
}

void Label::arrangeAs(const TextFormat& format) {
    // Cutting a text shortens what was parsed, so it is parsed each time.
    parseMarkup(text_, markup_, layout_.text);
    layout_.arrange(font(), format);
    invalidate();
}

Vec2 Label::lineOrigin(size_t line) const {
    const Rect rect = localRect();
    const float left = rect.min.x + (rect.size().x - layout_.lines[line].width) * alongLine(alignment_, pivot());
    // Free height is shared out from the top: a text 60 high, centred in a rectangle from -50 to
    // 50, starts at 50 - 40 * 0.5 = 30. A text higher than the rectangle makes the free height
    // negative and sticks out instead.
    const float top = rect.max.y - (rect.size().y - layout_.size.y) * (1 - upTheHeight(verticalAlignment_, pivot()));
    return {left, top - static_cast<float>(line) * layout_.lineAdvance() - layout_.format.fontSize / 2};
}

size_t Label::lineAt(float y) const {
    // Origins lie halfway up their lines, so rounding finds the nearest line. Points above or
    // below the text are clamped to the first or last line.
    const float line = std::round((lineOrigin(0).y - y) / std::max(layout_.lineAdvance(), 1.0f));
    return static_cast<size_t>(glm::clamp(line, 0.0f, static_cast<float>(layout_.lines.size() - 1)));
}

std::vector<CharacterPosition> Label::characterPositions() const {
    std::vector<CharacterPosition> positions;
    for (size_t line = 0; line < layout_.lines.size(); ++line) {
        const Vec2 origin = lineOrigin(line);
        for (uint32_t i = layout_.lines[line].begin; i < layout_.lines[line].end; ++i) {
            positions.push_back({layout_.text.chars[i].index, origin + Vec2(layout_.cells[i].x, 0)});
        }
    }
    // This entry is there even for an empty text, so positionOf can fall back on it when no
    // character lies at or after the index.
    positions.push_back({text_.size(), lineOrigin(layout_.lines.size() - 1) + Vec2(layout_.lines.back().width, 0)});
    return positions;
}

Vec2 Label::positionOf(size_t index) const {
    const std::vector<CharacterPosition> positions = characterPositions();
    return std::find_if(positions.begin(), positions.end() - 1, [&](const auto& each) { return each.index >= index; })
        ->position;
}

size_t Label::indexAt(Vec2 localPoint) const {
    const size_t line = lineAt(localPoint.y);
    const float x = localPoint.x - lineOrigin(line).x;
    const auto& chars = layout_.text.chars;
    uint32_t i = layout_.lines[line].begin;
    for (; i < layout_.lines[line].end; ++i) {
        // The caret goes before the first character whose middle is right of the point: with a
        // cell at 20, 10 wide, a tap at 24 lands before it and one at 26 after. A line break stops
        // the search, which keeps the caret on the tapped line.
        if (chars[i].code == U'\n' || x < layout_.cells[i].x + layout_.cells[i].width / 2) break;
    }
    return i < chars.size() ? chars[i].index : text_.size();
}

std::string Label::GetUrlAtPosition(Vec3 worldPoint) const {
    const Vec2 point = node()->toLocal(worldPoint);
    const size_t line = lineAt(point.y);
    const Vec2 inLine = point - lineOrigin(line);
    // Half a line of slack above the first and below the last, for a finger.
    if (std::abs(inLine.y) > layout_.lineAdvance()) return {};
    for (uint32_t i = layout_.lines[line].begin; i < layout_.lines[line].end; ++i) {
        const TextLayout::Cell& cell = layout_.cells[i];
        const int16_t link = layout_.text.chars[i].link;
        // The spacing counts as part of the cell, so a tap between two letters of a link still
        // hits it.
        if (link >= 0 && inLine.x >= cell.x && inLine.x <= cell.x + cell.width + spacing_.x) {
            return layout_.text.links[link];
        }
    }
    return {};
}

}  // namespace jade
