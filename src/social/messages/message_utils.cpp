#include "social/messages/message_utils.h"

#include "items/gems/gem_info.h"

#include <fmt/core.h>

#include "assets/data/my_json.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/pattern.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "core/text/utf8.h"
#include "growth/hallows/hallows_utils.h"
#include "items/model/item_utils.h"

namespace jade::MessageUtils {
namespace {

/// A bracket that begins no tag, because a control character follows it, which labels do not show.
constexpr auto PLAIN_BRACKET = "[\x01";
/// An "@" that begins no span, for the same reason.
constexpr auto PLAIN_AT = "@\x01";
/// What, after an angle bracket, makes it begin no tag, for the same reason.
constexpr auto PLAIN_CONTROL = "\x01";
constexpr auto PLAYER_COLOR = "00ff00";
constexpr auto NPC_COLOR = "ff0000";
constexpr std::array LINK_TYPES{
    MESSAGETYPE_DLG,      MESSAGETYPE_FLY,     MESSAGETYPE_FLYTONPC,        MESSAGETYPE_PATHNPC,
    MESSAGETYPE_PATHMPOS, MESSAGETYPE_GEMSOUL, MESSAGETYPE_FLYMATEACTIVITY, MESSAGETYPE_FINDTROVE};

std::string field(const SpanFields& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

std::string colored(std::string_view text, std::string_view color) {
    return formatText(SystemStrings::COLOR_STRING_MODEL, color, text);
}

std::string inQuality(std::string_view text, int64_t quality) {
    const auto& colors = SystemConst::SYSTEM_COLOR_STRING;
    return colored(text, colors[quality >= 0 && quality < std::ssize(colors) ? quality : 0]);
}

std::string inQuality(std::string_view text, std::string_view quality) {
    return inQuality(text, tryParseNumber(quality).value_or(0));
}

std::string linked(std::string_view address, std::string_view text) {
    return fmt::format("[url={}][u]{}[/u][/url]", address, text);
}

std::string colorText(const SpanFields& fields) {
    const std::string color = field(fields, 1);
    return color.starts_with('#') ? colored(field(fields, 0), color.substr(1)) : inQuality(field(fields, 0), color);
}

std::string gemText(const SpanFields& fields) {
    const Ref<Row> gem = GemUtils::GetGemData(static_cast<int>(tryParseNumber(field(fields, 0)).value_or(0)));
    if (!gem) return field(fields, 0);
    const std::string text =
        formatText("【{0}Lv{1}】 x{2}", MyJson::GetString(gem, "name"), MyJson::GetInt(gem, "level"), field(fields, 1));
    return inQuality(text, MyJson::GetInt(gem, "quality"));
}

}  // namespace

std::string FormatString(std::string_view message, int channel) {
    const std::string unescaped = replaceAll(replaceAll(message, R"(\\n)", "\n"), R"(\\t)", "\t");
    return StringUtils::Format(unescaped, &MessageAnalyse, channel);
}

std::string formatPlayerText(std::string_view message, int channel) {
    // An escape character or a span may vanish from the middle of a tag.
    static const Pattern LINK_TAG(R"(\[(?=url=|/url\]|u?r?l?(@\{|\x1b)))");
    // A player's "|" arrives escaped, so the braces a player typed name no type, and would show nothing.
    static const Pattern UNTYPED_SPAN(R"(@(?=\{(?![^|}]*\|\|\w+\})))");
    static const Pattern LINE_BREAK("[\n\r\t]");
    // The labels read "<br>" as a line break, and the chat shows a player's "&lt;" as "<".
    static const Pattern BREAK_TAG("(<|&lt;)(?=br)");
    const std::string spans = UNTYPED_SPAN.replace(LINK_TAG.replace(Utf8::repaired(message), PLAIN_BRACKET), PLAIN_AT);
    const std::string plainBreaks =
        BREAK_TAG.replace(spans, [](const PatternMatch& match) { return match.groups[0] + PLAIN_CONTROL; });
    return LINE_BREAK.replace(FormatString(plainBreaks, channel), " ");
}

std::string defuseOpenEnd(std::string_view piece) {
    static const Pattern OPEN_END(R"(\[(?=u?r?l?$))");
    return OPEN_END.replace(piece, PLAIN_BRACKET);
}

std::string MessageAnalyse(const std::string& content, const std::string& type, int) {
    const SpanFields fields = split(content, '-');
    if (type == MESSAGETYPE_USER) return getUserString(fields);
    if (type == MESSAGETYPE_NPC) return colored(field(fields, 0), NPC_COLOR);
    if (type == MESSAGETYPE_ITEM) return inQuality("【" + field(fields, 0) + "】", field(fields, 1));
    if (type == MESSAGETYPE_ITEM1) return getItem1Str(fields);
    if (type == MESSAGETYPE_GEMSTONE) return gemText(fields);
    if (type == MESSAGETYPE_COLOR) return colorText(fields);
    if (type == MESSAGETYPE_FATE) return getFateStr(fields);
    for (const char* linkType : LINK_TYPES) {
        if (type == linkType) return getLinkStr(fields, toLower(type));
    }
    return {};
}

std::string getUserString(const SpanFields& fields) {
    const std::string name = field(fields, 0);
    if (fields.size() < 2) return colored(name, PLAYER_COLOR);
    // A bracket would end the tag that the address stands in.
    const std::string addressee = replaceAll(replaceAll(name, "[", "<"), "]", ">");
    return colored(linked("player," + addressee + "," + fields[1], name), PLAYER_COLOR);
}

std::string getItem1Str(const SpanFields& fields) {
    const uint64_t typeID = tryParseNumber<uint64_t>(field(fields, 1)).value_or(0);
    const Ref<Row> item = typeID != 0 ? ItemUtils::GetItemData(typeID) : nullptr;
    if (!item) return {};
    const std::string level = field(fields, 2);
    std::string text =
        "【" + MyJson::GetString(item, "name") + (level.empty() || level == "0" ? "" : "+" + level) + "】";
    if (fields.size() >= 5) {
        text = linked(fmt::format("itemid,{},{},{},{}", fields[3], fields[4], fields[1], fields[2]), text);
    }
    return inQuality(text, MyJson::GetInt(item, "color"));
}

std::string getLinkStr(const SpanFields& fields, const std::string& kind) {
    return fmt::format("[00ff00][u][url={},,{}]{}[/url][/u][-]", kind, join(fields, ","), field(fields, 0));
}

std::string getFateStr(const SpanFields& fields) {
    const auto id = tryParseNumber<int64_t>(field(fields, 0));
    // A link's id is taken as a whole number only, so that it cannot change the query.
    const Ref<Row> fate = id ? HallowSoulUtils::GetHallowSoulData(*id) : nullptr;
    if (!fate) return {};
    return linked("fate," + fields[0], inQuality(MyJson::GetString(fate, "name"), MyJson::GetInt(fate, "color")));
}

std::string getRideSoulStr(const SpanFields&) {
    return SystemStrings::MESSAGEUTILS_STRING[0];
}

}  // namespace jade::MessageUtils
