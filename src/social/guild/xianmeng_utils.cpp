/*
 * Reads guild levels, totems and bosses from the client tables, with one static cache for each
 * query, collects the guild skill types and defuses markup in player text. The property class at
 * the end turns guild data into hero attributes: it adds the guild's skills, then the totem row
 * for the guild's level. The row getters share one lookup, so a null result means either id 0 or
 * no such row, and the caller has to test for it.
 */
#include "social/guild/xianmeng_utils.h"

#include <algorithm>

#include "assets/data/table_cache.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "social/guild/xianmeng_logic.h"

namespace jade {
namespace XianmengUtils {
namespace {

constexpr int32_t FIRST_SKILL = 4000, LAST_SKILL = 4999;

Ref<Row> lookUp(TableCache& cache, int64_t id) {
    return id == 0 ? nullptr : cache.row(id);
}

}  // namespace

Ref<Row> GetXianmengData(int64_t level) {
    static TableCache levels{SQL_Xianmeng};
    return lookUp(levels, level);
}

Ref<Row> GetXianmengTotemData(int64_t level) {
    static TableCache totems{SQL_XianmengTotem};
    return lookUp(totems, level);
}

Ref<Row> GetXianmengBossData(int64_t id) {
    static TableCache bosses{SQL_XianmengBoss};
    return lookUp(bosses, id);
}

// The list is static, so a second call searches what the first one gathered and appends only types
// not yet in it. The reference stays valid, but a later call that appends can invalidate iterators
// into it.
const std::vector<int32_t>& ReadAllXianmengSkillRecordDatas() {
    static std::vector<int32_t> types;
    static TableCache all{SQL_ALL_MAGIC_TYPE, TableCache::Misses::AskAgain};
    for (const Ref<Row>& row : all.rows()) {
        const int32_t type = MyJson::GetInt(row, "type");
        if (type < FIRST_SKILL || type > LAST_SKILL || MyJson::GetInt(row, "level") != 1) continue;
        if (std::ranges::find(types, type) == types.end()) types.push_back(type);
    }
    return types;
}

std::string shownText(std::string_view text) {
    constexpr std::string_view FULL_WIDTH_BRACKET = "［";
    std::string shown;
    shown.reserve(text.size());
    for (const char character : text) {
        // Going byte by byte is sound in UTF-8, where '[' never occurs inside a multi-byte
        // character. "[a]" becomes "［a]": the closing bracket may stay, as nothing has been
        // opened.
        if (character == '[') {
            shown += FULL_WIDTH_BRACKET;
        } else {
            shown += character;
        }
    }
    return shown;
}

}  // namespace XianmengUtils

void XianmengProperty::calcAttribute() {
    const XianmengLogic& guild = *XianmengLogic::instance;
    if (SkillLogic::instance) {
        for (const int32_t type : guild.skills) {
            if (const Ref<MagicInfo> skill = SkillLogic::instance->GetSkill(type)) {
                addValuesOf(*skill);
                skill->SetParent(this);
            }
        }
    }
    if (!guild.mySelfXianmengInfomation) return;
    const Ref<Row> totem = XianmengUtils::GetXianmengTotemData(guild.mySelfXianmengInfomation->level);
    if (!totem) return;
    addValue(PropertyUtils::PROPERTY_PHYATK, MyJson::GetInt(totem, "atk"));
    addValue(PropertyUtils::PROPERTY_PHYDEF, MyJson::GetInt(totem, "def"));
    addValue(PropertyUtils::PROPERTY_LIFE, MyJson::GetInt(totem, "life"));
}

}  // namespace jade
