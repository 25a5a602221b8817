/*
 * Turns a status cell into what is displayed for it: a table row, an icon name and a description.
 * The type picks the row through GetBuffData, which answers null for a few types before the table
 * is asked. The describe function then puts the cell's value into the row's text as the row's
 * "valuetype" says, after two types that follow rules of their own.
 */
#include "combat/status/buff_utils.h"

#include "assets/data/table_cache.h"
#include "assets/textures/texture_slot.h"
#include "combat/status/status_records.h"
#include "core/text/text.h"
#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_logic.h"
#include "social/messages/message_utils.h"

namespace jade::BuffUtils {
namespace {

/// A row's "valuetype".
enum ValueType { PLAIN = 1, HUNDREDTHS = 2, PERCENT = 3 };

constexpr std::array NEVER_SHOWN{StatusTypes::STATUS_DIE, StatusTypes::STATUS_SIMULATOR_FIGHT,
                                 StatusTypes::STATUS_USEMAGIC};
constexpr std::array<uint32_t, 8> VALUE_FOLLOWS{209, 241, 503, 517, 518, 524, 533, 540};
constexpr std::array<uint32_t, 6> VALUE_SAYS_NOTHING{11, 152, 154, 155, 166, 555};

TableCache buffs{"select * from client_zr_base_buff where id = ?"};

bool isAmong(uint32_t type, std::span<const uint32_t> types) {
    return std::ranges::find(types, type) != types.end();
}

std::string percent(uint32_t value) {
    return toText(value) + "%";
}

}  // namespace

Ref<Row> GetBuffData(uint32_t type) {
    return isAmong(type, NEVER_SHOWN) ? nullptr : buffs.row(type);
}

void showIcon(TextureWidget& widget, uint32_t type) {
    showTexture(widget, "role_head_buff_icon_" + toText(type), TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
}

std::string describe(const StatusCellInfo& cell) {
    const Ref<Row> buff = GetBuffData(cell.type);
    const std::string text = MessageUtils::FormatString(MyJson::GetString(buff, "desc"));
    if (cell.type == StatusTypes::STATUS_WELL_FABLE) {
        // The hallows' status tells the effect of their first skill at its level.
        const Ref<HallowsLogic> hallows = HallowsLogic::instance.lock();
        const Ref<HallowsData> first = hallows ? hallows->skillData(0) : nullptr;
        const int level = first ? first->level : 0;
        // Level 0 also stands for no hallows and no first skill, so the description stays empty
        // then. The upper check keeps the index inside the effect table.
        if (level <= 0 || level >= std::ssize(HallowsConst::HALLOWS_FIRST_SKILL_EFFECT)) return {};
        return formatText(text, HallowsConst::HALLOWS_FIRST_SKILL_EFFECT[level]);
    }
    // This type skips "valuetype". The division is between integers: 1250 gives "12%", and
    // anything under 100 gives "0%".
    if (cell.type == StatusTypes::STATUS_KILLMONSTER_EXPADD) return text + "： " + percent(cell.value / 100);
    switch (MyJson::GetInt(buff, "valuetype")) {
        case PLAIN: return formatText(text, cell.value);
        case HUNDREDTHS: return formatText(text, percent(cell.value / 100));
        case PERCENT: return formatText(text, percent(cell.value));
        default:
            // A row with no known "valuetype" gets the bare number behind its text, but only for
            // the types in VALUE_FOLLOWS. A value of 0 or an empty text adds nothing.
            return !text.empty() && cell.value != 0 && isNeedStatusValue(cell.type) ? text + toText(cell.value) : text;
    }
}

bool isNeedStatusValue(uint32_t type) {
    return isAmong(type, VALUE_FOLLOWS);
}

bool isNoNeedStatusValue(uint32_t type) {
    return isAmong(type, VALUE_SAYS_NOTHING);
}

}  // namespace jade::BuffUtils
