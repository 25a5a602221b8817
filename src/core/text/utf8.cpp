/*
 * Walks UTF-8 text one character at a time on top of the utfcpp library. Counting, cutting and
 * decoding all step with next(), so they agree on where a character begins, also in damaged text.
 * Byte positions go in and out of next(), while callers of length() and substr() count characters.
 */
#include "core/text/utf8.h"

#include <utf8.h>

#include <algorithm>

namespace jade::Utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The byte position `count` characters behind `at`, or the end of the text.
size_t advance(std::string_view text, size_t at, size_t count) {
    // Stops at the end of the text, so a `count` of npos means "all the rest".
    for (; count > 0 && at < text.size(); --count) next(text, at);
    return at;
}

}  // namespace

char32_t next(std::string_view text, size_t& at) {
    auto position = text.begin() + at;
    uint32_t character = 0;
    // The public utf8::next() reports a bad byte by throwing, which hostile text would make expensive.
    if (utf8::internal::validate_next(position, text.end(), character) != utf8::internal::UTF8_OK) {
        // Moves on by a single byte, so decoding resumes at the very next one. A three-byte
        // character that lost its last byte therefore counts as two characters.
        ++at;
        return REPLACEMENT;
    }
    at = position - text.begin();
    return character;
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); next(text, at)) ++count;
    return count;
}

std::string substr(std::string_view text, size_t first, size_t count) {
    // A `first` beyond the end gives the text's size, for which substr() returns an empty text
    // instead of throwing.
    const size_t begin = advance(text, 0, first);
    return std::string(text.substr(begin, advance(text, begin, count) - begin));
}

std::string_view truncateBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t fitting = 0;
    // The text is longer than `maxBytes` here, so next() is not called at its end. For "a天" (1 + 3
    // bytes) and a limit of 3, `at` goes 0, 1, 4 and `fitting` stays at 1.
    for (size_t at = 0; at <= maxBytes; next(text, at)) fitting = at;
    return text.substr(0, fitting);
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) characters += next(text, at);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // Surrogates and values above 0x10FFFF have no valid UTF-8 form, and the unchecked append
        // would write them regardless.
        const bool valid = utf8::internal::is_code_point_valid(character);
        utf8::unchecked::append(valid ? character : REPLACEMENT, std::back_inserter(text));
    }
    return text;
}

bool isValid(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::string repaired(std::string_view text) {
    // The round trip puts three bytes in place of each bad one, so the result can be longer than
    // the input.
    return isValid(text) ? std::string(text) : encode(decode(text));
}

bool isSpace(char32_t character) {
    if (character < 0x80) return character == ' ' || (character >= '\t' && character <= '\r');
    constexpr std::u32string_view OTHER_SPACES = U"\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    // The zero-width space U+200B lies just behind the range and does not count as white space.
    return (character >= 0x2000 && character <= 0x200A) || OTHER_SPACES.find(character) != OTHER_SPACES.npos;
}

}  // namespace jade::Utf8
