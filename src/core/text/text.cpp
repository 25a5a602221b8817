/*
 * Turns numbers and Value objects into text, fills placeholders, cuts and joins strings, and reads
 * numbers back. The cutting functions share one loop, splitWith(), and differ in how they find the
 * next separator; replaceAll() is such a cut followed by join(). Number reading goes through
 * trim(), which walks whole UTF-8 characters, while the other functions work on bytes. No state is
 * kept between calls.
 */
#include "core/text/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/numbers.h"
#include "core/text/utf8.h"
#include "core/value.h"
#include "engine/base/log.h"

namespace jade {
namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

// Changes to an exponent once the digits do not suffice: with 15 digits 1e14 is written out in
// full, but 1e15 gives "1E+15".
std::string generalForm(double number, int digits) {
    if (number == 0) return "0";  // never "-0"
    return fmt::format("{:.{}G}", number, digits);
}

/// `findNext(from)` gives the position of the next separator, which is `width` bytes long.
template <class Finder>
std::vector<std::string> splitWith(std::string_view text, size_t width, Finder findNext) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t end = findNext(start); end != NOT_FOUND; end = findNext(start)) {
        pieces.emplace_back(text.substr(start, end - start));
        start = end + width;
    }
    // The rest behind the last separator counts as a piece even when it is empty, so the result
    // has at least one entry.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string shiftLetters(std::string_view text, char first, char last, char newFirst) {
    std::string result(text);
    for (char& c : result) {
        // The bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass
        // unchanged.
        if (c >= first && c <= last) c = static_cast<char>(c - first + newFirst);
    }
    return result;
}

}  // namespace

std::string toText(double number) {
    return generalForm(number, 15);
}

// With 15 digits, 0.1f would show as 0.100000001490116.
std::string toText(float number) {
    return generalForm(number, 7);
}

std::string toText(const Value& value) {
    return value.kind() == Value::Kind::Real ? toText(value.asReal()) : value.toString();
}

std::string toFixed(double number, int decimals) {
    // Rounded beforehand because fmt resolves an exact tie to the even digit and would print 1.25
    // as "1.2".
    const double rounded = roundHalfAway(number, decimals);
    // A small negative number can round to -0.0, which equals 0 and is replaced here so that no
    // minus sign shows.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string zeroPadded(int64_t number, int width) {
    // fmt counts the minus sign as part of the width, so a negative number gets one more: (-7, 2)
    // gives "-07".
    return fmt::format("{:0{}}", number, number < 0 ? width + 1 : width);
}

std::string formatTexts(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        if (*at == '{') {
            size_t index = 0;
            const auto [after, error] = std::from_chars(at + 1, end, index);
            // If the index is absent, overflows or has no argument, only the brace is copied and
            // the scan goes on right behind it: "{{0}" gives "{" and then the argument.
            if (error == std::errc() && after != end && *after == '}' && index < arguments.size()) {
                result += arguments[index];
                // Leaves `at` on the closing brace, which the loop's ++at then passes. The
                // inserted text is not scanned for placeholders.
                at = after;
                continue;
            }
        }
        result += *at;
    }
    return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
    return splitWith(text, 1, [&](size_t from) { return text.find(separator, from); });
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at the same place without end. So replaceAll() with an
    // empty `from` returns the text as it was.
    if (separator.empty()) return {std::string(text)};
    return splitWith(text, separator.size(), [&](size_t from) { return text.find(separator, from); });
}

std::vector<std::string> splitAny(std::string_view text, std::string_view separators) {
    return splitWith(text, 1, [&](size_t from) { return text.find_first_of(separators, from); });
}

std::vector<std::string> splitNonEmpty(std::string_view text, char separator) {
    auto pieces = split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string trim(std::string_view text) {
    size_t begin = NOT_FOUND;
    size_t end = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        if (Utf8::isSpace(Utf8::next(text, at))) continue;
        // NOT_FOUND is the largest size_t, so the first visible character sets `begin` and later
        // ones cannot raise it, while `end` follows the last one: " a b " ends with 1 and 4.
        begin = std::min(begin, start);
        end = at;
    }
    return begin == NOT_FOUND ? std::string() : std::string(text.substr(begin, end - begin));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'Z', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'z', 'A');
}

template <class T>
std::optional<T> tryParseNumber(std::string_view text) {
    const std::string trimmed = trim(text);
    const char* begin = trimmed.data();
    const char* const end = begin + trimmed.size();
    // std::from_chars() takes no plus sign. Skipping it in "+-5" would let that pass as -5, so
    // there it stays and makes the reading fail.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++begin;

    T number{};
    const auto [after, error] = std::from_chars(begin, end, number);
    // The first test covers empty text and numbers out of range, such as 300 for uint8_t; the
    // second rejects a remainder, as in "12a".
    if (error != std::errc() || after != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // std::from_chars() also reads "inf" and "nan" for floating-point types.
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

// The template's body is visible only in this source file, so a further number type needs its own
// line here to link.
template std::optional<int8_t> tryParseNumber(std::string_view);
template std::optional<uint8_t> tryParseNumber(std::string_view);
template std::optional<int16_t> tryParseNumber(std::string_view);
template std::optional<uint16_t> tryParseNumber(std::string_view);
template std::optional<int32_t> tryParseNumber(std::string_view);
template std::optional<uint32_t> tryParseNumber(std::string_view);
template std::optional<int64_t> tryParseNumber(std::string_view);
template std::optional<uint64_t> tryParseNumber(std::string_view);
template std::optional<float> tryParseNumber(std::string_view);
template std::optional<double> tryParseNumber(std::string_view);

void detail::throwNotANumber(std::string_view text) {
    throw Error("\"{}\" is not a number in the expected range", text);
}

}  // namespace jade
