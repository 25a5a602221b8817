#pragma once

#include <map>
#include <string>
#include <string_view>

/// The forms that a chat text takes on its way. A link travels as "[[kind,id,name,ext,colour]]" at the end of the text,
/// and shows wherever the text has its tag, "[number,name]".
namespace jade::ChatUtils {

/// The kinds of link, and their tag numbers.
inline const std::map<std::string, std::string, std::less<>> inTag{{"item", "1"}, {"team", "2"},  {"pet", "3"},
                                                                   {"ride", "4"}, {"trove", "5"}, {"trage", "6"}};

/// Throws for an unknown kind.
std::string visibleTag(const std::string& type, std::string_view name);
/// `color` is an index of `SystemConst::SYSTEM_COLOR_STRING`.
std::string GetLinkString(std::string_view type, uint64_t id, std::string_view name, std::string_view ext,
                          uint32_t color);
/// Turns the tags of a received text into label links. The text ends at its last link, and a malformed link is dropped
/// with the text before it.
std::string GetChatPattern(std::string_view text);

/// "<", ">" and "|" travel as entities, so that nobody can type a span.
std::string escape(std::string_view text);
std::string unescape(std::string_view text);

/// False, after telling the player, for a typed text that is too long to send.
bool checkLength(std::string_view text);
/// Whether a text put behind what the input holds fits the input whole, so that no emoticon's or link's tag is cut
/// down to plain text; if not, says how long a message may be, as `checkLength` does.
bool fitsInput(std::string_view joined);
/// What the counter beside an input shows: "6/100".
std::string byteCount(std::string_view text);

}  // namespace jade::ChatUtils
