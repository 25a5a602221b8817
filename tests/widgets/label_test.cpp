/*
 * The tests cover text from markup to glyphs: which tags are hidden, how lines break, how a label
 * sizes itself, where characters and links lie, and how glyphs are thickened and kept in the
 * atlas. makeLabel() gives round numbers, as each Chinese character is a square of 20 units.
 * Colours and atlas textures are read from a test::Drawing, which holds the quads and calls of
 * what is drawn at that moment.
 */
#include "widgets/label.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "support/drawing.h"
#include "widgets/panel.h"
#include "widgets/text/glyph_atlas.h"

namespace jade {
namespace {

/// At size 20, which is also the width of a Chinese character.
Ref<Label> makeLabel(std::string_view text, Overflow overflow = Overflow::ResizeFreely, glm::ivec2 size = {}) {
    const Ref<Node> node = Node::create("label");
    node->add<Panel>();
    const Ref<Label> label = node->add<Label>();
    // With this pivot the text starts at the origin, so positions grow to the right and fall below
    // zero downwards.
    label->setPivot(Pivot::TopLeft);
    label->setFontSize(20);
    label->setOverflow(overflow);
    label->setSize(size);
    label->setText(text);
    return label;
}

/// The text with a bar wherever a line begins.
std::string lines(const Label& label) {
    std::string text = label.text();
    const auto positions = label.characterPositions();
    // Going from back to front keeps the indices of the earlier positions valid while bars are
    // inserted.
    for (size_t i = positions.size() - 1; i > 0; --i) {
        if (positions[i].position.y != positions[i - 1].position.y) text.insert(positions[i].index, "|");
    }
    return text;
}

// What only resembles a tag stays as text: five hex digits, letters beyond f, or a "[-" with more
// behind it. Surplus closing tags vanish without harm. Of the angle-bracket tags, br becomes a
// line break and i is not known, so it is shown. Each stray byte of a cut-off character gives one
// replacement character.
TEST(Markup, ShowsWhatIsNoTag) {
    const std::pair<const char*, const char*> cases[] = {
        {"[ff0000]红[-][00FF0080]绿", "红绿"},
        {"[c][u]a[/u][/c][url=1,2]b[/url][-][-]", "ab"},
        {"[3/4]", "[3/4]"},
        {"[[ffffff]x[-]]", "[x]"},
        {"[fffff] [gggggg] [-12345] [", "[fffff] [gggggg] [-12345] ["},
        {"a\xE4\xB8", "a\uFFFD\uFFFD"},
        // The angle-bracket markup of many of the game's texts.
        {"<font color = '#EEE4B9' >  队长<font color = '#00ff00' ><u>云中君</u></font>发起请求 <br> <br>  "
         "进入</font>阵",
         "  队长云中君发起请求 \n \n  进入阵"},
        {"<font size='13'>a</font><b>b</b><i>c</i> 1<2>3 <", "ab<i>c</i> 1<2>3 <"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(stripMarkup(text), shown);
}

TEST(Label, AngleBracketFontsColourLikeTheOwnMarkup) {
    const Ref<Label> label = makeLabel("<font color='#FF0000'>一<font size='13'>二</font></font><font>三</font>");
    label->setColor({0, 0, 1, 1});
    std::vector<Color32> colors;
    for (const auto& quad : test::Drawing().quads) colors.push_back(quad.color);
    const Color32 own{0, 0, 255, 255}, red{255, 0, 0, 255};
    // A font tag without a colour inherits the one around it: 二 stays red, and 三 has the label's
    // own blue.
    EXPECT_EQ(colors, (std::vector{red, red, own}));
}

TEST(Label, NestedColorsReplaceItsOwnAndFadeWithIt) {
    const Ref<Label> label = makeLabel("一[ff0000]二[00FF0080]三[-]四[-]五");
    label->setColor({0, 0, 1, 0.5f});
    std::vector<Color32> colors;
    for (const auto& quad : test::Drawing().quads) colors.push_back(quad.color);
    const Color32 own{0, 0, 255, 128}, red{255, 0, 0, 128};
    // The label's alpha multiplies that of the tag: 0x80 is 128, and half of it is 64. Each "[-]"
    // goes back one level, so 四 is red again and 五 has the label's colour.
    EXPECT_EQ(colors, (std::vector{own, red, {0, 255, 0, 64}, red, own}));
}

// Four characters fit in the width of 80. In "一二三四，五" the comma may not begin a line and takes 四
// down with it, and an opening bracket may not end one. A run of digits moves as a whole, and a
// blank or line break belongs to the line it ends.
TEST(Label, WrapsChineseAnywhereButBeforeClosingPunctuationAndLatinBetweenWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三四|五六"}, {"一二三四，五", "一二三|四，五"}, {"一二三（四）", "一二三|（四）"},
        {"一二三12345", "一二三|12345"},   {"hello world", "hello |world"},   {"一\n\n二\n", "一\n|\n|二\n|"},
    };
    for (const auto& [text, wrapped] : cases) {
        EXPECT_EQ(lines(*makeLabel(text, Overflow::ResizeHeight, {80, 0})), wrapped);
    }
    // A line takes at least one character even where none fits, or wrapping would never end. A
    // word longer than a line, as in the next check, is split.
    EXPECT_EQ(makeLabel("一二三", Overflow::ResizeHeight, {1, 0})->lineCount(), 3);
    EXPECT_EQ(makeLabel(std::string(20, 'm'), Overflow::ResizeHeight, {200, 0})->lineCount(), 2);
}

TEST(Label, SizesItselfAtOnce) {
    const Ref<Label> label = makeLabel("[ff0000]一二三[-]\n四");
    EXPECT_EQ(label->size(), glm::ivec2(60, 40));
    label->setSpacing({2, 6});
    // Spacing counts between characters and lines, not after the last: 3 * 20 + 2 * 2 = 64 and 2 *
    // 20 + 6 = 46.
    EXPECT_EQ(label->size(), glm::ivec2(64, 46));
    label->setOverflow(Overflow::ResizeHeight);
    label->setWidth(45);
    // Two characters with their gap need 42 of the 45 units, so 三 wraps and there are three lines:
    // 3 * 20 + 2 * 6 = 72. Empty text still keeps the height of one line.
    EXPECT_EQ(label->size(), glm::ivec2(45, 72));
    label->setText("");
    EXPECT_EQ(label->size(), glm::ivec2(45, 20));
}

TEST(Label, ShrinksOrCutsWhatDoesNotFit) {
    const Ref<Label> label = makeLabel("一二三四五", Overflow::Shrink, {80, 20});
    // Five characters in 80 units leave 16 for each, so the height shrinks to 16 as well.
    EXPECT_EQ(label->printedSize(), Vec2(80, 16));
    label->setOverflow(Overflow::Clamp);
    EXPECT_EQ(label->printedSize(), Vec2(80, 20));
    EXPECT_EQ(label->characterPositions().size(), 5u) << "three characters, the ellipsis and the end";
    label->makePixelPerfect();
    EXPECT_EQ(label->size(), glm::ivec2(100, 20));
}

TEST(Label, TellsWhereCharactersAndLinksAre) {
    const Ref<Label> label = makeLabel("一[url=item,7]二\n三[/url]四", Overflow::Clamp, {100, 60});
    label->setAlignment(TextAlign::Right);
    // A local point is (world - 1) / 0.01, so (1.9, 0.9) is (90, -10), on 二. The z scale of 0
    // makes the full matrix impossible to invert, and the lookup has to cope with that.
    label->node()->setLocalTransform({1, 1, 0}, {}, {0.01f, 0.01f, 0});
    // Indices are bytes of the text with its markup. 一 takes 0 to 2 and the url tag 3 to 14, so
    // index 3 lies where 二 is drawn, at 80 in the right-aligned line.
    EXPECT_EQ(label->positionOf(3), Vec2(80, -10));
    EXPECT_EQ(label->positionOf(label->text().size()), Vec2(100, -30));
    // 一 reaches from 60 to 80. The point 74 is past its middle, so the nearest place is behind it,
    // which is byte 15, after the tag.
    EXPECT_EQ(label->indexAt({74, -12}), 15u);
    EXPECT_EQ(label->GetUrlAtPosition({1.9f, 0.9f, 0}), "item,7");
    EXPECT_EQ(label->GetUrlAtPosition({1.7f, 0.7f, 0}), "item,7");
    EXPECT_EQ(label->GetUrlAtPosition({1.7f, 0.9f, 0}), "");
    EXPECT_EQ(label->GetUrlAtPosition({1.7f, 0.2f, 0}), "");
}

TEST(Font, ThickensAGlyphAsARoundPenWould) {
    // One pixel grows by the radius on each side. The bearing moves 2 to the left and 2 up, so
    // that the glyph stays in place.
    const GlyphBitmap dot{.size = {1, 1}, .bearing = {3, 9}, .coverage = {200}};
    const GlyphBitmap thick = thickened(dot, 2);
    ASSERT_EQ(thick.size, glm::ivec2(5, 5));
    EXPECT_EQ(thick.bearing, glm::ivec2(1, 11));
    const auto at = [&](int x, int y) { return int{thick.coverage[static_cast<size_t>(y) * 5 + x]}; };
    // Within the radius the pen takes the glyph's own coverage, no more; past it, less with the distance.
    for (const auto& [x, y, coverage] :
         {std::tuple(2, 2, 200), {0, 2, 200}, {2, 4, 200}, {1, 1, 200}, {0, 1, 153}, {0, 0, 34}}) {
        EXPECT_EQ(at(x, y), coverage) << x << "," << y;
    }
    EXPECT_EQ(thickened(dot, 0).coverage, dot.coverage);
    EXPECT_TRUE(thickened(GlyphBitmap{}, 2).coverage.empty());

    // On a real glyph every pixel that the glyph covers stays covered, where the thickened one places it.
    Font& font = *Font::standard();
    const GlyphBitmap plain = font.render({.code = U'永', .size = 32});
    const GlyphBitmap outlined = font.render({.code = U'永', .size = 32, .outline = 2});
    ASSERT_EQ(outlined.size, plain.size + 4);
    ASSERT_EQ(outlined.bearing, plain.bearing + glm::ivec2(-2, 2));
    for (int y = 0; y < plain.size.y; ++y) {
        for (int x = 0; x < plain.size.x; ++x) {
            const uint8_t inside = plain.coverage[static_cast<size_t>(y) * plain.size.x + x];
            ASSERT_GE(outlined.coverage[static_cast<size_t>(y + 2) * outlined.size.x + x + 2], inside);
        }
    }
}

TEST(GlyphAtlas, FollowsTheScreen) {
    // The raster size rises by 16 for each 360 of screen height up to 1080, but 2160 gives 64 and
    // not 96.
    for (const auto& [height, pixels] : {std::pair(360, 16), {720, 32}, {1080, 48}, {2160, 64}}) {
        Screen::setSize({height * 2, height});
        GlyphAtlas::instance().followScreen();
        EXPECT_EQ(GlyphAtlas::instance().rasterSize(28), pixels);
    }
}

TEST(GlyphAtlas, LabelsMoveToTheNewTextureWhenItFillsUp) {
    const Ref<Label> small = makeLabel("一");
    const Ref<Label> large = makeLabel("");
    large->setFontSize(190);
    // Holding a reference keeps this texture alive, so a new one cannot take its address and pass
    // for the same in the last check.
    const Ref<Texture> first = test::Drawing().calls.at(0).glyphs;
    std::string text;
    // The last byte runs through its 64 values under three prefixes, which makes 192 different
    // characters. With the one of `small` that gives the 193 quads below.
    for (char last = '\x80'; last != '\xC0'; ++last)
        text += {'\xE9', '\x80', last, '\xE9', '\x81', last, '\xE9', '\x82', last};
    large->setText(text);
    // The atlas fills up during this first drawing. The second shows the settled state, in which
    // both labels must use the new texture, including the one whose text did not change.
    test::Drawing();
    const test::Drawing drawing;
    ASSERT_EQ(drawing.calls.size(), 2u);
    EXPECT_EQ(drawing.quads.size(), 193u);
    EXPECT_EQ(drawing.calls[0].glyphs, drawing.calls[1].glyphs);
    EXPECT_NE(GlyphAtlas::instance().texture(), first);
}

}  // namespace
}  // namespace jade
