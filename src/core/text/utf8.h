#pragma once

#include <string>
#include <string_view>

/// Text counted in characters (code points) instead of bytes. Nothing here throws: a byte that is not valid UTF-8
/// counts as one character, which decodes to U+FFFD.
namespace jade::Utf8 {

/// Decodes the character that starts at byte `at`, which must lie inside `text`, and moves `at` behind it.
char32_t next(std::string_view text, size_t& at);

size_t length(std::string_view text);

/// Up to `count` characters from character `first` on.
std::string substr(std::string_view text, size_t first, size_t count = std::string_view::npos);

/// The longest start of `text` that fits into `maxBytes` without cutting a character in two.
std::string_view truncateBytes(std::string_view text, size_t maxBytes);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

bool isValid(std::string_view text);
/// With U+FFFD in place of whatever is not valid.
std::string repaired(std::string_view text);

bool isSpace(char32_t character);

}  // namespace jade::Utf8
