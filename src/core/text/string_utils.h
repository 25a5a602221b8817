#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// The markup of game texts: spans "@{content||NAME}" and colour tags "[rrggbb]...[-]".
namespace jade::StringUtils {

/// What a player may not use in a name.
inline constexpr std::array SPECIAL_WORD{"@", "{", "}", "|", "<", ">", "/",  ":",  "=", "\"", "'",
                                         "-", "_", ".", ",", ";", "!", "#",  "$",  "%", "^",  "&",
                                         "*", "(", ")", "+", "?", "~", "/n", "/t", "[", "]"};

/// Gives the text that replaces a span. `name` is empty for a span without "||NAME".
using SpanHandler = std::function<std::string(const std::string& content, const std::string& name, int channel)>;

/// Expands the spans of `message`. The plain text between them goes through the word filter, except on the chat
/// channels that only the system writes to and on channel 0 (not chat).
std::string Format(std::string_view message, const SpanHandler& handler, int channel);

/// Wraps every number and percentage in `formatColor`, an opening colour tag, and "[-]".
std::string FormatNumber(std::string_view msg, std::string_view formatColor);

/// How many characters of `b` occur in `a`, as a percentage of the length of `a`. It can exceed 100.
int matchString(std::string_view a, std::string_view b);

std::string Trim(std::string_view msg);

/// Whether `words` begins or ends with white space or holds a SPECIAL_WORD.
bool CheckSpecialWord(std::string_view words);

/// `msg` in the colour of item quality `index` (0 to 10; throws for any other).
std::string GetColorString(std::string_view msg, int index);

}  // namespace jade::StringUtils

namespace jade::StringsCommonUtils {

/// Shortens numbers from ten million on with "万" or "亿". `measurement` is the largest unit allowed (10000 or
/// 100000000) and `fractionNum` the most digits after the point.
std::string DigitToReferedMeasurement(double n, uint32_t measurement, int fractionNum);

}  // namespace jade::StringsCommonUtils
