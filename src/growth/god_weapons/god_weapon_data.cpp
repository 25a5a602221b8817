/*
 * Turns a server reply or a star table row into one weapon's skills and fight attributes. Skill
 * ids come first and `genMagicInfo` then builds or refreshes the matching skill objects, so the
 * ids must be set before it runs. `calcAttribute` reads the same star, fragment, pill and skill
 * fields to compute the totals.
 */
#include "growth/god_weapons/god_weapon_data.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/property_utils.h"
#include "core/numbers.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/god_weapons/msg_god_weapon.h"

namespace jade {

void GodWeaponData::setData(const GodWeaponAction& action) {
    isActive = true;
    id = action.data0;
    isEquiped = action.data1 != 0;
    star = action.data2;
    starFragment = action.data3;
    pillNum = action.data4;
    skillIdList = {action.magic1, action.magic2, action.magic3, action.magic4, action.magic5};
    genMagicInfo();
}

void GodWeaponData::genMagicInfo() {
    for (size_t i = 0; i < skillIdList.size(); ++i) magicList[i] = GetMagicInfoItem(skillIdList[i], magicList[i]);
}

Ref<MagicInfo> GodWeaponData::GetMagicInfoItem(uint32_t skillId, const Ref<MagicInfo>& current) {
    if (skillId == 0) return current;
    Ref<MagicInfo> skill = current;
    // The object already in the slot is updated in place, so whoever holds a reference to it sees
    // the new level; a new one is made only for an empty slot.
    if (skill) {
        skill->type = SkillUtils::GetSkillType(skillId);
        skill->level = static_cast<uint16_t>(SkillUtils::GetSkillLevel(skillId));
        if (const Ref<Row> row = SkillUtils::GetSkillRecord(uint64_t{skillId}))
            skill->index = MyJson::GetInt(row, "index");
    } else {
        skill = MagicInfo::fromSkill(skillId);
    }
    skill->DataChanged();
    return skill;
}

void GodWeaponData::setInitSkills() {
    if (const Ref<Row> row = GodWeaponUtils::GetGodWeaponStar(int64_t{id} * 100 + star)) {
        skillIdList[0] = MyJson::GetUInt(row, "skill");
    }
    genMagicInfo();
}

std::vector<uint32_t> GodWeaponData::getSkills() const {
    std::vector<uint32_t> skills;
    for (const uint32_t skill : skillIdList) {
        if (skill != 0) skills.push_back(skill);
    }
    return skills;
}

Ref<MagicInfo> GodWeaponData::GetMagicBy(int i) const {
    return i >= 1 && i <= 5 ? magicList[i - 1] : nullptr;
}

bool GodWeaponData::isMaxPillCount() const {
    return int64_t{pillNum} >= MyJson::GetLong(GodWeaponUtils::GetGodWeaponData(int64_t{id}), "vitalitynum");
}

bool GodWeaponData::CanActivity() const {
    return GodWeaponLogic::instance && GodWeaponLogic::instance->CanActivity(id);
}

void GodWeaponData::calcAttribute() {
    using namespace PropertyUtils;
    if (!isActive) setInitSkills();
    const int64_t starId = int64_t{id} * 100 + star;
    const Ref<Row> current = GodWeaponUtils::GetGodWeaponStar(starId);
    // The next star matters only once fragments are collected: star 3 of weapon 1000 reads row
    // 100003 and, with fragments, also 100004.
    const Ref<Row> next = starFragment > 0 ? GodWeaponUtils::GetGodWeaponStar(starId + 1) : nullptr;
    const double need = static_cast<double>(MyJson::GetLong(next, "maxprogress"));
    for (int k = 1; k <= GodWeaponConst::MAX_PROPERTY; ++k) {
        const std::string type = fmt::format("attrib{}type", k), value = fmt::format("attrib{}value", k);
        int64_t amount = MyJson::GetLong(current, value);
        if (next && need != 0) {
            // A full set of fragments gives 60 percent of the step to the next star, and the rest
            // comes with the star itself: from 1000 towards 1500 with 20 of 100 fragments, 500 *
            // 20 * 0.6 / 100 adds 60.
            const int64_t gap = (MyJson::GetLong(next, value) - amount) * int64_t{starFragment};
            amount += truncateTo<int32_t>(static_cast<double>(gap) * 0.6 / need);
        }
        if (current) addValue(MyJson::GetInt(current, type), amount);
    }
    for (const Ref<MagicInfo>& skill : magicList) {
        if (skill) addValuesOf(*skill);
    }
    // Pills scale the sums of the star and the skills, so this step has to stay last. With 3 pills
    // the percentage is 15, and a total of 1234 gains 185, the fraction being cut.
    const int64_t percent = int64_t{pillNum} * GodWeaponConst::MEDICINE_DEMON_FACTOR_PERCENT;
    for (const int type : {PROPERTY_LIFE, PROPERTY_PHYATK, PROPERTY_PHYDEF, PROPERTY_HIT, PROPERTY_DODGE,
                           PROPERTY_CRITICAL, PROPERTY_CRITENACITY}) {
        const auto scaled = static_cast<float>(GetAttribute(type) * percent);
        addValue(type, truncateTo<uint32_t>(scaled / 100.0f));
    }
}

}  // namespace jade
