/*
 * Checks the text layer: number conversion and parsing, formatting, UTF-8, patterns, markup, the
 * word filter, property names, JSON, and their use from scripts. Inputs are mostly edge cases,
 * such as values out of range, broken bytes and unfinished markup, with the defined result for
 * each. `expectTexts` compares tables of results with their expected texts. The filter's words
 * live in a shared table, so a test adds what it needs before filtering.
 */
#include "core/text/text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/constants/property_utils.h"
#include "core/json.h"
#include "core/lua/lua_mgr.h"
#include "core/numbers.h"
#include "core/text/pattern.h"
#include "core/text/string_utils.h"
#include "core/text/utf8.h"
#include "core/text/word_filter.h"
#include "engine/base/log.h"

namespace jade {
namespace {

void expectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Numbers, ConversionsAreDefinedForEveryInput) {
    // Halves go to the even neighbour: 2.5 gives 2 and -3.5 gives -4.
    EXPECT_EQ(roundTo(2.5), 2);
    EXPECT_EQ(roundTo(-3.5), -4);
    EXPECT_EQ(truncateTo(-2.9), -2);
    EXPECT_EQ(truncateTo(1e30), 2147483647);
    // 2^63 is one more than the largest signed 64-bit value, so the result stops at that limit;
    // the plain cast would be undefined.
    EXPECT_EQ(truncateTo<int64_t>(0x1p63), 9223372036854775807);
    EXPECT_EQ(truncateTo<uint32_t>(-5.0), 0u);
    EXPECT_EQ(truncateTo(NAN), 0);
    // The true quotient, 2147483648, does not fit, and the built-in division would be undefined
    // here.
    EXPECT_EQ(divide(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(modulo(-7, 3), -1);
    EXPECT_THROW(divide(1, 0), Error);
    EXPECT_EQ(MathUtils::RandInt(0), 0);
    // The cast turns a negative result into a huge number, so one comparison checks both ends of 0
    // to 2.
    for (int i = 0; i < 100; ++i) EXPECT_LT(static_cast<unsigned>(MathUtils::RandInt(-3)), 3u);
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(parseNumber(" +42 "), 42);
    EXPECT_EQ(parseNumber<uint64_t>("18446744073709551615"), 18446744073709551615u);
    EXPECT_EQ(parseNumber<double>("-1.5e2"), -150);
    // For 16 unsigned bits -1 and 65536 must fail, not wrap; the last entry is a full-width digit,
    // which is not accepted as 1.
    for (const char* bad : {"", "4 2", "1.0", "0x10", "-1", "+-1", "65536", "１"}) {
        EXPECT_FALSE(tryParseNumber<uint16_t>(bad)) << bad;
    }
    EXPECT_FALSE(tryParseNumber<float>("nan"));
    EXPECT_THROW(parseNumber("x"), Error);
}

TEST(Text, FormattingAndCutting) {
    // Inserted text is not read again: the `{1}` put in for `{0}` stays as it is, and replacing
    // `%1` by `%1%` ends. Placeholders without an argument or a closing brace remain. A float
    // prints its own short form, a byte prints as a number and null as nothing. A result that
    // rounds to zero loses its minus sign, splitting keeps empty pieces, and trimming also removes
    // the wide space.
    expectTexts({
        {formatText("@{{0}-#F||COLOR} {1}{1} {2} {} {0", "{1}", 7), "@{{1}-#F||COLOR} 77 {2} {} {0"},
        {formatText("{0} {1} {2} {3}", 0.1f, 0.1 + 0.2, uint8_t{65}, Value()), "0.1 0.3 65 "},
        {toFixed(1.25, 1), "1.3"},
        {toFixed(-0.01, 1), "0.0"},
        {join(split(",a,,b,", ','), "|"), "|a||b|"},
        {join(splitAny("a=1;b", "=;"), "|"), "a|1|b"},
        {replaceAll("%1+%1", "%1", "%1%"), "%1%+%1%"},
        {trim("\u3000 中 文\t\n"), "中 文"},
        {trim("  "), ""},
    });
}

TEST(Text, CharactersAreNeverCutInTwo) {
    // The stray byte counts as one character, making four.
    EXPECT_EQ(Utf8::length("a中😀\xff"), 4u);
    // Six bytes would end inside the last character (1 + 3 + 3 = 7), so the cut falls back to
    // four. The literal is split before its `a`, which would otherwise belong to the hex escape.
    expectTexts({
        {Utf8::substr("青玉京城", 1, 2), "玉京"},
        {Utf8::substr("青", 5), ""},
        {std::string(Utf8::truncateBytes("a中文", 6)), "a中"},
        {Utf8::repaired("中\xe4"
                        "a"),
         "中\uFFFDa"},
    });
}

TEST(Text, PatternsSurviveEmptyMatchesAndBrokenText) {
    // After an empty match the search moves on by a whole character, not a byte. The two dashes in
    // the middle are the match of `x` and the empty one after it.
    EXPECT_EQ(Pattern("x*").replace("中x文", "-"), "-中--文-");
    EXPECT_EQ(Pattern(R"(\w+)").replace("中\xff文", "$0"), "$0\xff$0");
    EXPECT_THROW(Pattern("("), Error);
}

TEST(Markup, SpansAreExpandedAndPlainTextIsFiltered) {
    // A word is entered as its first character and the rest.
    WordFilter::addWord("坏", "话");
    const auto format = [](const char* message, int channel) {
        const auto show = [](auto content, auto name, int on) {
            return formatText("<{0}:{1}:{2}>", content, name, on);
        };
        return StringUtils::Format(message, show, channel);
    };
    // Plain text is filtered on channel 2010 but not on 2009, and what stands inside a span
    // reaches the callback unfiltered. A single `|` makes no span, and an unclosed one stays as
    // text. When a new span opens inside an unfinished one, the text of the unfinished one is
    // lost.
    expectTexts({
        {format("说坏话", 2010), "说**"},
        {format("说坏话", 2009), "说坏话"},
        {format("a@{b}c", 0), "a<b::0>c"},
        {format("坏话@{坏话||颜色}@{x||Y}", 1), "**<坏话:颜色:1><x:Y:1>"},
        {format("@{a}b@{c", 0), "<a::0>b@{c"},
        {format("@{a|b}c@{d}", 0), "@{a|b}c<d::0>"},
        {format("@{a|b@{c}d", 0), "<c::0>d"},
    });
}

TEST(Markup, NumbersAreColouredAndShortened) {
    using StringsCommonUtils::DigitToReferedMeasurement;
    // The expected texts fit a second argument that sets the largest unit: 100000000 allows 亿,
    // 10000 stops at 万, and less leaves the number whole. Shortening starts at eight digits. One
    // decimal is cut, so 1234.5678 gives 1234.5, but with none the number is rounded to 1235.
    expectTexts({
        {StringUtils::FormatNumber("伤12.5%加@1.5%", "[f]"), "伤[f]12[-].[f]5%[-]加[f]@1.5%[-]"},
        {StringUtils::GetColorString("剑", 8), "[ff3838]剑[-]"},
        {DigitToReferedMeasurement(9999999, 100000000, 1), "9999999"},
        {DigitToReferedMeasurement(12345678, 100000000, 1), "1234.5万"},
        {DigitToReferedMeasurement(12345678, 100000000, 0), "1235万"},
        {DigitToReferedMeasurement(20000000, 100000000, 1), "2000万"},
        {DigitToReferedMeasurement(129456789, 100000000, 2), "1.2亿"},
        {DigitToReferedMeasurement(123456789, 10000, 1), "12345.6万"},
        {DigitToReferedMeasurement(123456789, 9999, 1), "123456789"},
    });
    // Three of the second text's four characters occur in the first, the repeated one counted
    // twice: 75 percent.
    EXPECT_EQ(StringUtils::matchString("一二三四", "一一五三"), 75);
    EXPECT_EQ(StringUtils::matchString("", "a"), 0);
}

TEST(WordFilter, TheFirstWordInTheTableWins) {
    WordFilter::addWord("a", "b");
    WordFilter::addWord("a", "bc");
    WordFilter::addWord("丑", "");
    WordFilter::addWord("xy", "z");
    // `ab` was added before `abc`, so it wins although it is shorter. A single character can be a
    // word, while the entry under the two characters `xy` hides nothing.
    expectTexts({{WordFilter::Filter("xabc a"), "x**c a"}, {WordFilter::Filter("丑丑xyz"), "**xyz"}});
    // True means refused: for a listed word, a space at either end, even a wide one, or an
    // underscore. A space inside is accepted.
    for (const char* name : {"大ab", " 侠", "侠\u3000", "大_侠"}) EXPECT_TRUE(WordFilter::CheckDirtyWord(name)) << name;
    EXPECT_FALSE(WordFilter::CheckDirtyWord("大 侠a"));
}

TEST(Properties, NamesAndColumnsGoBothWays) {
    EXPECT_EQ(PropertyUtils::property("怪伤"), 39);
    expectTexts({{PropertyUtils::formatPropName(24), "【抗暴】"}, {PropertyUtils::property(42), ""}});
    EXPECT_EQ(PropertyUtils::PROPERTY_NAME2INDEX.at("restruehurt"), 32);
    EXPECT_FALSE(PropertyUtils::PROPERTY_NAME2INDEX.contains("luck"));
}

TEST(Json, KeepsOrderAndAllSixtyFourBits) {
    // The id is 2^64 - 1, which a double would round, and the keys are out of alphabetical order
    // to show that theirs is kept.
    const char* text = R"({"z":[1,-2.5,true,null],"id":18446744073709551615,"a":{"名":"\"\n"}})";
    EXPECT_EQ(toJson(parseJson(text)), text);
    EXPECT_EQ(Serialization({1, "\xff"}), "{\"target\":[1,\"\uFFFD\"]}");
    EXPECT_THROW(parseJson("{\"a\":"), Error);
    // The brackets are balanced, so the depth alone must be refused, before recursion can use up
    // the stack.
    EXPECT_THROW(parseJson(std::string(100'000, '[') + std::string(100'000, ']')), Error);
}

TEST(Scripts, ReachConstantsAndHelpers) {
    const ValueList results = LuaMgr::DoString(R"(
        return jade.GameFunID.LOADING, jade.SystemStrings.SEX[2], jade.CommonEvent.LOGIN_OK,
            jade.SystemConst.ROLE_NAME_COLORS[100], jade.PropertyStrings.PROPERTY_SPECIAL[27].name,
            jade.StringUtils.Format("a@{b||C}", function(content, name) return name .. content end, 0),
            jade.DateTime.of(2025, 6, 2).dayOfWeek, jade.Point2DUtils.GetNodeInCircle(5, 5, 3, 317).column)");
    EXPECT_EQ(join(results, " "), "10410000 女 user_login_ok FF3838 神圣 aCb 1 8");
}

}  // namespace
}  // namespace jade
