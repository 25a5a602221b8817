#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Turns the spans of the server's and the tables' texts, "@{field-field||TYPE}", into the markup of labels.
namespace jade::MessageUtils {

using SpanFields = std::vector<std::string>;

inline constexpr auto MESSAGETYPE_USER = "USER";
inline constexpr auto MESSAGETYPE_NPC = "NPC";
inline constexpr auto MESSAGETYPE_ITEM = "ITEM";
inline constexpr auto MESSAGETYPE_ITEM1 = "ITEM1";
inline constexpr auto MESSAGETYPE_GEMSTONE = "GEMSTONE";
inline constexpr auto MESSAGETYPE_COLOR = "COLOR";
inline constexpr auto MESSAGETYPE_FATE = "FATE";

// Links
inline constexpr auto MESSAGETYPE_DLG = "DLG";
inline constexpr auto MESSAGETYPE_FLY = "FLY";
inline constexpr auto MESSAGETYPE_FLYTONPC = "FLYTONPC";
inline constexpr auto MESSAGETYPE_PATHNPC = "PATHNPC";
inline constexpr auto MESSAGETYPE_PATHMPOS = "PATHMPOS";
inline constexpr auto MESSAGETYPE_GEMSOUL = "GEMSOUL";
inline constexpr auto MESSAGETYPE_FLYMATEACTIVITY = "FLYMATEACTIVITY";
inline constexpr auto MESSAGETYPE_FINDTROVE = "FINDTROVE";

// The server sends these too; like any unknown type, they show nothing.
inline constexpr auto MESSAGETYPE_ANIMALSOUL = "ANIMALSOUL";
inline constexpr auto MESSAGETYPE_PET = "PET";
inline constexpr auto MESSAGETYPE_ARENAPOSUP = "ARENAPOSUP";
inline constexpr auto MESSAGETYPE_ARENADOMAIN = "ARENADOMAIN";
inline constexpr auto MESSAGETYPE_RANK = "RANK";
inline constexpr auto MESSAGETYPE_HEROTYPE = "HEROTYPE";

/// Also restores escaped line breaks and tabs. On a channel that players write to, the text between the spans goes
/// through the word filter; texts of the game data use channel 0.
std::string FormatString(std::string_view message, int channel = 0);

/// The same for what a player wrote. It becomes valid UTF-8 on one line, and a "[url=" in it shows as it stands: only
/// spans make links. Braces after an "@" that name no span type show as they stand too.
std::string formatPlayerText(std::string_view message, int channel);
/// For a piece of such a text: whatever is appended to the result cannot complete a "[url=" that the piece began.
std::string defuseOpenEnd(std::string_view piece);

/// What one span shows. A missing field is empty, and a colour that does not exist is the first.
std::string MessageAnalyse(const std::string& content, const std::string& type, int channel = 0);

/// Name, player id.
std::string getUserString(const SpanFields& fields);
/// Unread, type id, level, item id, owner's id.
std::string getItem1Str(const SpanFields& fields);
/// The address is the kind, an empty part, and all the fields; the first field is what shows.
std::string getLinkStr(const SpanFields& fields, const std::string& kind);
/// Fate id.
std::string getFateStr(const SpanFields& fields);
std::string getRideSoulStr(const SpanFields& fields);

}  // namespace jade::MessageUtils
