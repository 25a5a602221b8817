#include "social/chat/chat_utils.h"

#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/pattern.h"
#include "core/text/text.h"
#include "core/text/utf8.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_strings.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "widgets/text/markup.h"

namespace jade::ChatUtils {
namespace {

constexpr std::array<std::pair<const char*, const char*>, 3> ENTITIES{{{"<", "&lt;"}, {">", "&gt;"}, {"|", "&#166;"}}};

enum LinkPart { KIND, ID, NAME, EXT, COLOR, PART_COUNT };

/// The colour stands in a tag of its own, so nothing else may pass for one.
std::string linkColor(const std::string& written) {
    const std::string digits = replaceAll(written, "#", "");
    return parseColor(digits) ? digits : SystemConst::SYSTEM_COLOR_STRING.front();
}

}  // namespace

std::string visibleTag(const std::string& type, std::string_view name) {
    return formatText("[{0},{1}]", inTag.at(type), name);
}

std::string GetLinkString(std::string_view type, uint64_t id, std::string_view name, std::string_view ext,
                          uint32_t color) {
    return formatText("[[{0},{1},{2},{3},{4}]]", type, id, name, ext, SystemConst::SYSTEM_COLOR_STRING.at(color));
}

std::string GetChatPattern(std::string_view text) {
    static const Pattern LINK(R"((?<newstr>.*?)\[\[(?<ext>[^\[\]]*)\]\])");
    const std::vector<PatternMatch> matches = LINK.findAll(text);
    if (matches.empty()) return std::string(text);

    std::string result;
    for (const PatternMatch& match : matches) {
        const std::vector<std::string> parts = split(match.groups[2], ',');
        // Double brackets that hold no link of ours go, and the player's words around them stay.
        if (parts.size() != PART_COUNT || !inTag.contains(parts[KIND])) {
            result += MessageUtils::defuseOpenEnd(match.groups[1]);
            continue;
        }
        const std::string markup = formatText("[{0}][url={1},{2},{3},{4}][u]{5}[/u][/url][-]", linkColor(parts[COLOR]),
                                              parts[KIND], parts[ID], parts[NAME], parts[EXT], parts[NAME]);
        // With the link taken out from between them, two pieces could join into a tag.
        result += MessageUtils::defuseOpenEnd(match.groups[1]);
        result = replaceAll(result, visibleTag(parts[KIND], parts[NAME]), markup);
    }
    return result + std::string(text.substr(matches.back().end));
}

std::string escape(std::string_view text) {
    std::string result(text);
    for (const auto& [character, entity] : ENTITIES) result = replaceAll(result, character, entity);
    return result;
}

std::string unescape(std::string_view text) {
    std::string result(text);
    for (const auto& [character, entity] : ENTITIES) result = replaceAll(result, entity, character);
    return result;
}

bool checkLength(std::string_view text) {
    using namespace ChatString;
    if (text.size() <= ChatConst::MAX_MESSAGE_CHARACTER_COUNT) return true;
    MessageLogic::ShowErrorMessage(PANEL_CHAT_ERROR[NORMAL_CHANNEL] +
                                   formatText(PANEL_CHAT_ERROR[BYTE_LIMIT], ChatConst::MAX_MESSAGE_CHARACTER_COUNT));
    return false;
}

bool fitsInput(std::string_view joined) {
    // The input counts characters up to the limit, and the message may hold as many bytes: what exceeds the first
    // exceeds the second.
    return Utf8::length(joined) <= ChatConst::MAX_MESSAGE_CHARACTER_COUNT || checkLength(joined);
}

std::string byteCount(std::string_view text) {
    return formatText(SystemStrings::AMOUNT_STRING_MODEL, text.size(), ChatConst::MAX_MESSAGE_CHARACTER_COUNT);
}

}  // namespace jade::ChatUtils
