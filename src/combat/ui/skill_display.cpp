/*
 * Turns a skill type into the icon and texts that screens show. Icon and name come from the type's
 * effect row, description and distance from the record of a type at a level, and the level from
 * the skills the hero has learned. Nothing is kept between calls.
 */
#include "combat/ui/skill_display.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_const.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_strings.h"
#include "combat/skills/skill_utils.h"
#include "core/text/text.h"
#include "social/messages/message_utils.h"

namespace jade::SkillDisplay {

// Without a row `onShown` is dropped as well, so a caller must not depend on it to go on.
void showIcon(TextureWidget& icon, int32_t type, TEXTURE_TYPE kind, Action onShown) {
    if (const Ref<Row> effect = SkillUtils::GetSkillEffectData(type)) {
        showTexture(icon, MyJson::GetString(effect, "rid"), kind, std::move(onShown));
    }
}

int32_t learnedLevel(int32_t type) {
    const Ref<MagicInfo> skill = SkillLogic::instance->GetSkill(type);
    return skill ? skill->level : 0;
}

int32_t shownLevel(int32_t type) {
    return std::max(learnedLevel(type), 1);
}

// The last two digits count the phases: 1301 % 100 is 1 and passes, while 1302 does not.
bool isNormalAttack(int32_t type) {
    return type % 100 == 1;
}

std::string name(int32_t type) {
    return MyJson::GetString(SkillUtils::GetSkillEffectData(type), "name");
}

std::string levelText(int32_t type, const char* pattern) {
    const int32_t level = learnedLevel(type);
    return level > 0 ? formatText(pattern, level, SkillConst::SKILL_MAX_LEVEL) : SkillStrings::NOT_LEARNED;
}

std::string description(int32_t type, int32_t level) {
    const std::string desc = MyJson::GetString(SkillUtils::GetSkillRecord(type, level), "desc");
    // The message channel's blue gives way to the panels' own text colour.
    return replaceAll(MessageUtils::FormatString(desc), "0ab7ff", "bdd6ea");
}

// Each limit belongs to the band above it: a distance of exactly SKILL_DISTANCE_NEAR no longer
// reads as near.
std::string distance(int32_t type, int32_t level) {
    const Ref<Row> skill = SkillUtils::GetSkillRecord(type, level);
    if (!skill) return {};
    const int32_t cells = MyJson::GetInt(skill, "distance");
    if (cells < SkillConst::SKILL_DISTANCE_NEAR) return SkillStrings::NEAR;
    return cells < SkillConst::SKILL_DISTANCE_MIDDLE ? SkillStrings::MIDDLE : SkillStrings::FAR;
}

}  // namespace jade::SkillDisplay
