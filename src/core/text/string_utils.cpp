/*
 * Expands and measures game texts. StringUtils::Format cuts a message into spans, which its
 * handler replaces, and plain stretches, which pass through filterShown() unless the channel is
 * exempt. That filter checks the characters as they show and maps each masked one back to its byte
 * in the source. The remaining functions are independent helpers, among them the shortening of
 * large numbers through inUnits().
 */
#include "core/text/string_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/numbers.h"
#include "core/text/pattern.h"
#include "core/text/text.h"
#include "core/text/utf8.h"
#include "core/text/word_filter.h"
#include "widgets/text/markup.h"

namespace jade {
namespace {

// Also compared with the result of u32string::find, whose npos has the same value.
constexpr auto NOT_FOUND = std::string_view::npos;
constexpr std::string_view SPAN_START = "@{";

/// Not chat, system broadcast, special user information, user system tips.
constexpr std::array UNFILTERED_CHANNELS{0, 2009, 2011, 2012};

constexpr double TEN_THOUSAND = 1e4;
constexpr double TEN_MILLION = 1e7;
constexpr double HUNDRED_MILLION = 1e8;

/// The entities in which a player's angle brackets travel, which the chat shows as the brackets.
constexpr std::array<std::pair<std::string_view, char>, 2> BRACKET_ENTITIES{{{"&lt;", '<'}, {"&gt;", '>'}}};

/// The text with its bracket entities as the brackets, and for each of its bytes where it stands in `text`.
std::string withBrackets(std::string_view text, std::vector<size_t>& origins) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        const auto entity = std::ranges::find_if(
            BRACKET_ENTITIES, [&](const auto& each) { return text.substr(at).starts_with(each.first); });
        // Recorded before the position moves, once for each byte of the result, so an entity maps
        // to its ampersand: "a&lt;b" becomes "a<b" with origins 0, 1 and 5.
        origins.push_back(at);
        if (entity != BRACKET_ENTITIES.end()) {
            result.push_back(entity->second);
            at += entity->first.size();
        } else {
            result.push_back(text[at++]);
        }
    }
    return result;
}

/// Masks the forbidden words of the text as it shows, so that no tag typed into the middle of one hides it: a
/// player's "&lt;b&gt;" shows as "<b>", which begins a tag.
std::string filterShown(std::string_view text) {
    std::vector<size_t> origins;
    MarkedText shown;
    parseMarkup(withBrackets(text, origins), true, shown);
    std::u32string characters;
    for (const MarkedChar& each : shown.chars) characters += each.code;
    const std::u32string masked = Utf8::decode(WordFilter::Filter(Utf8::encode(characters)));
    // Masked characters are matched to shown ones by position. If the filter changed the length
    // that is impossible, and the raw text is filtered instead.
    if (masked.size() != characters.size()) return WordFilter::Filter(text);

    std::string result;
    size_t from = 0;
    for (size_t i = 0; i < masked.size(); ++i) {
        if (masked[i] == characters[i]) continue;
        // Two steps back: the shown character's index in the bracketed text, then that byte's
        // origin in the source. Tags in between are copied along with the untouched stretch.
        const size_t at = origins[shown.chars[i].index];
        result.append(text.substr(from, at - from)).push_back('*');
        from = at;
        Utf8::next(text, from);
    }
    return result.append(text.substr(from));
}

/// `n` in multiples of `unit`, cut to tenths before it is rounded.
std::string inUnits(double n, double unit, int decimals, const char* unitWord) {
    // Cutting first keeps 12345999 at 1234.5 ten-thousands, not 1234.6. It also means that more
    // than one decimal never adds a digit, while zero decimals rounds 1234.5 up to 1235.
    const double tenth = unit / 10;
    return toText(roundHalfAway(std::trunc(n / tenth) * tenth / unit, decimals)) + unitWord;
}

}  // namespace

std::string StringUtils::Format(std::string_view message, const SpanHandler& handler, int channel) {
    // Group 1 is the content and group 3 the name; group 2 only makes the name and its bars
    // optional.
    static const Pattern REGEX(R"(@\{([^|]+)(\|\|(\w+))?\})");
    const bool filtered = std::ranges::find(UNFILTERED_CHANNELS, channel) == UNFILTERED_CHANNELS.end();
    const auto plain = [filtered](std::string_view text) { return filtered ? filterShown(text) : std::string(text); };
    if (!REGEX.isFoundIn(message)) return plain(message);

    std::string result;
    std::string_view rest = message;
    for (size_t start = rest.find(SPAN_START); start != NOT_FOUND; start = rest.find(SPAN_START)) {
        result += plain(rest.substr(0, start));
        rest.remove_prefix(start);
        const size_t close = rest.find('}');
        // Without a closing brace the rest, including its "@{", is plain text for the last line.
        if (close == NOT_FOUND) break;

        // The content group is greedy and may run across braces, so the search sees the text only
        // up to the first one. Otherwise "@{a} @{b}" would be a single span.
        if (const auto span = REGEX.find(rest.substr(0, close + 1))) {
            result += handler(span->groups[1], span->groups[3], channel);
            rest.remove_prefix(close + 1);
        } else {
            // Something like "@{}" is no span, so its opening is kept as typed. Moving past it
            // lets the loop advance.
            result += SPAN_START;
            rest.remove_prefix(SPAN_START.size());
        }
    }
    return result + plain(rest);
}

std::string StringUtils::FormatNumber(std::string_view msg, std::string_view formatColor) {
    // The percentage stands before the bare digits, so "50%" is wrapped whole and its sign is not
    // left outside.
    static const Pattern NUMBER(R"(@(\d+\.\d+%)|(\d+%)|(\d+))");
    return NUMBER.replace(
        msg, [formatColor](const PatternMatch& match) { return formatText("{0}{1}[-]", formatColor, match.text()); });
}

int StringUtils::matchString(std::string_view a, std::string_view b) {
    const std::u32string known = Utf8::decode(a);
    if (known.empty()) return 0;
    // Repeats in b count each time: "abx" against "abcd" gives 2 * 100 / 4 = 50, "aaab" against
    // "ab" gives 200. An empty a has returned already, which avoids a division by zero.
    const size_t shared =
        std::ranges::count_if(Utf8::decode(b), [&](char32_t character) { return known.find(character) != NOT_FOUND; });
    return static_cast<int>(shared * 100 / known.size());
}

std::string StringUtils::Trim(std::string_view msg) {
    return trim(msg);
}

bool StringUtils::CheckSpecialWord(std::string_view words) {
    return trim(words).size() != words.size() ||
           std::ranges::any_of(SPECIAL_WORD, [words](const char* special) { return contains(words, special); });
}

std::string StringUtils::GetColorString(std::string_view msg, int index) {
    return formatText(SystemStrings::COLOR_STRING_MODEL, SystemConst::SYSTEM_COLOR_STRING.at(index), msg);
}

std::string StringsCommonUtils::DigitToReferedMeasurement(double n, uint32_t measurement, int fractionNum) {
    // Negative numbers fall under the first test too and are written in full.
    if (n < TEN_MILLION || measurement < TEN_THOUSAND) return toText(n);
    // With one decimal, 250000000 becomes 2.5 hundred-millions if the measurement allows that
    // unit, and 25000 ten-thousands if it stops at 10000.
    if (n >= HUNDRED_MILLION && measurement >= HUNDRED_MILLION) {
        return inUnits(n, HUNDRED_MILLION, fractionNum, SystemStrings::NUM_MEASUREMENT[0]);
    }
    return inUnits(n, TEN_THOUSAND, fractionNum, SystemStrings::NUM_MEASUREMENT[1]);
}

}  // namespace jade
