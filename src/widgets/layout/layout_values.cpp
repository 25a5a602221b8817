/*
 * Splits and converts attribute text for the layout builders, handing malformed numbers to
 * XmlNode::fail().
 */
#include "widgets/layout/layout_values.h"

#include <fmt/core.h>

#include <charconv>

namespace jade {

// The words are views into the attribute's text, so they must not outlive it. The last word has
// `end` at npos: substr() stops at the end of the text, and the next search ends the loop.
std::vector<std::string_view> readWords(const XmlNode& xml, std::string_view name) {
    const std::string_view text = xml.attribute(name).value_or("");
    std::vector<std::string_view> words;
    for (size_t begin = text.find_first_not_of(' '); begin != text.npos;) {
        const size_t end = text.find(' ', begin);
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(' ', end);
    }
    return words;
}

float toNumber(const XmlNode& xml, std::string_view word) {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so "4px" fails, and so does "inf", which from_chars()
    // accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        xml.fail(fmt::format("\"{}\" is no number", word));
    }
    return value;
}

Pivot readPivot(const XmlNode& xml, std::string_view name, Pivot fallback) {
    return static_cast<Pivot>(xml.choice(
        name, {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"},
        static_cast<size_t>(fallback)));
}

}  // namespace jade
