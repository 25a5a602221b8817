#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace jade {

class Value;

// Values as text

inline std::string toText(std::string_view text) {
    return std::string(text);
}
inline std::string toText(const std::string& text) {
    return text;
}
inline std::string toText(const char* text) {
    return text ? text : "";
}
inline std::string toText(std::nullptr_t) {
    return {};
}
/// Up to 15 significant digits, without trailing zeros.
std::string toText(double number);
/// Up to 7 significant digits, without trailing zeros.
std::string toText(float number);
/// Null gives the empty text.
std::string toText(const Value& value);

template <class T>
requires std::integral<T> || std::is_enum_v<T> std::string toText(T value) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else {
        return std::to_string(value);
    }
}

/// Exactly `decimals` digits after the point, halves away from zero: (1.25, 1) gives "1.3".
std::string toFixed(double number, int decimals);

/// Zeros in front up to `width` digits: (7, 2) gives "07".
std::string zeroPadded(int64_t number, int width);

// Placeholders

/// formatText() for arguments that are texts already.
std::string formatTexts(std::string_view pattern, std::span<const std::string> arguments);

/// Fills "{0}", "{1}"... Every other brace, and a placeholder without an argument, stays as it stands, so a pattern
/// may hold markup spans and may come from a table or a script.
template <class... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
    const std::array<std::string, sizeof...(Arguments)> texts{toText(arguments)...};
    return formatTexts(pattern, texts);
}

// Cutting and joining

/// The pieces between the separators, empty ones included: "a,,b," gives four and "" gives one.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// Like split(), cutting at each of the ASCII characters in `separators`.
std::vector<std::string> splitAny(std::string_view text, std::string_view separators);
/// Like split(), without the empty pieces.
std::vector<std::string> splitNonEmpty(std::string_view text, char separator);

/// The text forms of `items` with `separator` between them.
template <class Range>
std::string join(const Range& items, std::string_view separator) {
    std::string result;
    bool first = true;
    for (const auto& item : items) {
        if (!first) result += separator;
        result += toText(item);
        first = false;
    }
    return result;
}

/// Without the white space at both ends, Unicode's included (a full-width blank is white space).
std::string trim(std::string_view text);
/// Replaces from left to right; what was put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

// Numbers from text

/// Reads a decimal number with an optional sign and white space around it. Nothing for any other text, or for a
/// number that T cannot hold. T is a fixed-width integer, float or double.
template <class T = int32_t>
std::optional<T> tryParseNumber(std::string_view text);

namespace detail {
[[noreturn]] void throwNotANumber(std::string_view text);
}

/// Like tryParseNumber(), but throws where that gives nothing.
template <class T = int32_t>
T parseNumber(std::string_view text) {
    if (const auto number = tryParseNumber<T>(text)) return *number;
    detail::throwNotANumber(text);
}

}  // namespace jade
