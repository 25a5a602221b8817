#pragma once

#include <string>
#include <vector>

#include "widgets/text/text_layout.h"
#include "widgets/widget.h"

namespace jade {

/// `Automatic` follows the pivot.
enum class TextAlign { Automatic, Left, Center, Right };
/// Where the text stands between the top and the bottom of the label; Automatic follows the pivot.
enum class VerticalAlign { Automatic, Top, Center, Bottom };

/// What a label does about a text that does not fit.
enum class Overflow {
    Shrink,        ///< Wraps, and takes a smaller font.
    Clamp,         ///< Wraps, and ends in an ellipsis.
    ResizeFreely,  ///< Never wraps; the label is as large as its text.
    ResizeHeight,  ///< Wraps; the label is as high as its text.
};

enum class TextEffect { None, Outline, Shadow };

/// Where a character begins: its left edge, halfway up its line, in the label's space.
struct CharacterPosition {
    size_t index = 0;  ///< In bytes of the text.
    Vec2 position;
};

/// Text with markup (see `parseMarkup`). Its size is up to date as soon as a setter returns. A colour in the markup
/// replaces the label's own. The text stands at the top, middle or bottom of the rectangle as the pivot does, unless
/// its vertical alignment says where.
class Label : public Cloned<Label, Widget> {
public:
    static constexpr int DEFAULT_FONT_SIZE = 28;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Off, brackets show as they stand: for what the player types.
    void setMarkup(bool markup);

    /// Null, the default, stands for `Font::standard`.
    void setFont(const Ref<Font>& font);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    void setBold(bool bold);
    /// Added between characters and between lines. A line is one font size high.
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing);

    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment);
    VerticalAlign verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(VerticalAlign alignment);
    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow overflow);
    /// 0 for no limit.
    void setMaxLines(int lines);

    /// `distance` is the outline's thickness, or how far right and down the shadow lies.
    void setEffect(TextEffect effect, const Color& color, float distance);
    /// Tints each line from top to bottom, where the markup gives no colour.
    void setGradient(const Color& top, const Color& bottom);

    /// The extent of the text as it is set.
    Vec2 printedSize() const { return layout_.size; }
    int lineCount() const { return static_cast<int>(layout_.lines.size()); }
    void makePixelPerfect() override;

    /// One for each character that shows, blanks and line breaks too, and a last one for the end of the text.
    std::vector<CharacterPosition> characterPositions() const;
    /// The position of the character at that byte, or of the next one that shows: where a caret stands.
    Vec2 positionOf(size_t index) const;
    /// The byte before which a caret goes for a tap at this point of the label's space.
    size_t indexAt(Vec2 localPoint) const;
    /// The address of the link under a point of the world; empty when there is none.
    std::string GetUrlAtPosition(Vec3 worldPoint) const;

protected:
    void awake() override;
    void buildMesh(WidgetMesh& mesh) override;
    void onRectChanged() override;

private:
    /// One layer of the text: its outline or shadow, or its face.
    struct Pass;

    template <class T>
    void change(T& setting, const T& value);
    Font& font() const;
    void arrange();
    void shrinkToFit(TextFormat format);
    void clampToFit(TextFormat format);
    void arrangeAs(const TextFormat& format);
    /// The left end of a line, halfway up it.
    Vec2 lineOrigin(size_t line) const;
    size_t lineAt(float y) const;
    void paint(WidgetMesh& mesh) const;
    void paintPass(WidgetMesh& mesh, const Pass& pass) const;

    std::string text_;
    Ref<Font> font_;
    int fontSize_ = DEFAULT_FONT_SIZE;
    int maxLines_ = 0;
    Vec2 spacing_;
    TextAlign alignment_ = TextAlign::Automatic;
    VerticalAlign verticalAlignment_ = VerticalAlign::Automatic;
    Overflow overflow_ = Overflow::ResizeFreely;
    bool markup_ = true;
    bool bold_ = false;
    TextEffect effect_ = TextEffect::None;
    Color effectColor_;
    float effectDistance_ = 0;
    Color gradientTop_{1};
    Color gradientBottom_{1};
    TextLayout layout_;
};

}  // namespace jade
