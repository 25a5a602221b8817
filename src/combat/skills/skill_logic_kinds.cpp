/*
 * Sorts skill types into kinds by comparing the number with ranges and short lists. A blink is one
 * of the types in PROF_FLASH_MAIGC, and the wider checks for flash and facing skills build on
 * that. The checks keep no state, though isMouseDirection may read a table row through SkillUtils.
 */
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using M = MagicTypes;
using SkillUtils::isAmong;

// Both ends belong to the range, so each END constant has to be the last type itself, not one past
// it.
bool isBetween(int32_t type, int32_t first, int32_t last) {
    return type >= first && type <= last;
}

}  // namespace

bool SkillLogic::isPlayerSkill(int32_t type) {
    return isBetween(type, M::MAGICTYPE_USER_BEGIN, M::MAGICTYPE_USER_END);
}

bool SkillLogic::isRideSkill(int32_t type) {
    return isBetween(type, M::MAGICTYPE_MOUNT_BEGIN, M::MAGICTYPE_MOUNT_END);
}

bool SkillLogic::isPetSkill(int32_t type) {
    return isBetween(type, M::MAGICTYPE_PET_BEGIN, M::MAGICTYPE_PET_END);
}

bool SkillLogic::isXianmengSkill(int32_t type) {
    return isBetween(type, M::MAGICTYPE_GANG_BEGIN, M::MAGICTYPE_GANG_END);
}

bool SkillLogic::isWingSkill(int32_t type) {
    return isBetween(type, M::MAGICTYPE_WING_BEGIN, M::MAGICTYPE_WING_END);
}

bool SkillLogic::isGodWeaponSkill(int32_t type) {
    return isBetween(type, M::MAGICTYPE_GODWEAPON_BEGIN, M::MAGICTYPE_GODWEAPON_END);
}

bool SkillLogic::isFlashSkill(int32_t type) {
    return isShunyiSkill(type) || type == M::MAGICTYPE_WARRIOR_PUGONG1 || type == M::MAGICTYPE_LOILI_PUGONG1;
}

// AutoUpSkill leaves these types out, so the list affects upgrades as well as movement.
bool SkillLogic::isShunyiSkill(int32_t type) {
    return isAmong(type, SkillUtils::PROF_FLASH_MAIGC);
}

bool SkillLogic::isMovingSkill(int32_t type) {
    return type == M::MAGICTYPE_WARRIOR_XFZ || type == M::MAGICTYPE_LOILI_GWSP;
}

bool SkillLogic::isMouseDirection(int32_t type) {
    return isShunyiSkill(type) || SkillUtils::IsCrimeSkill(type);
}

// Any number between the two tower constants counts too, so types placed there later join in.
bool SkillLogic::isOngoingDamage(int32_t type) {
    constexpr std::array OTHERS{M::MAGICTYPE_ARCHER_JY,      M::MAGICTYPE_MONSTER_1257,   M::MAGICTYPE_MONSTER_1324,
                                M::MAGICTYPE_GODWEAPON_1003, M::MAGICTYPE_GODWEAPON_1004, M::MAGICTYPE_GODWEAPON_1005,
                                M::MAGICTYPE_GODWEAPON_1007, M::MAGICTYPE_GODWEAPON_1009, M::MAGICTYPE_GODWEAPON_1011};
    return isBetween(type, M::MAGICTYPE_TOWERSKILL1_ICE, M::MAGICTYPE_TOWERSKILL3_ICE) || isAmong(type, OTHERS);
}

const std::array<int32_t, 6>& SkillLogic::getMyProfessionSkillTypes() {
    // Profession 2 reads index 1, the row that starts with 201. Outside 1 to 4, at() throws.
    return PROF_NORMAL_MAIGC.at(GameMain::playerInfo->profession - 1);
}

}  // namespace jade
