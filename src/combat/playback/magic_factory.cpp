/*
 * Maps a skill type to a new or pooled performer for its attack and for its hit. Single types are
 * looked up first, then the families that SkillLogic tells apart, and whatever is left goes to a
 * default. Callers get a performer that has not begun yet.
 */
#include "combat/playback/magic_factory.h"

#include "combat/playback/flying_attacks.h"
#include "combat/playback/god_weapon_attacks.h"
#include "combat/playback/magic_hurt.h"
#include "combat/playback/moving_attacks.h"
#include "combat/skills/skill_logic.h"

namespace jade::MagicFactory {
namespace {

using M = MagicTypes;

// Called only for types that isGodWeaponSkill accepts. One without a case of its own gets the
// normal attack, so a new weapon needs a case only if it plays differently.
Ref<MagicAttackBasic> createGodWeaponAttack(int32_t type) {
    switch (type) {
        case M::MAGICTYPE_GODWEAPON_1004: return make<MagicGodWeapon1004Attack>();
        case M::MAGICTYPE_GODWEAPON_1005: return make<MagicGodWeapon1005Attack>();
        case M::MAGICTYPE_GODWEAPON_1006: return make<MagicGodWeapon1006Attack>();
        case M::MAGICTYPE_GODWEAPON_1007: return make<MagicGodWeapon1007Attack>();
        case M::MAGICTYPE_GODWEAPON_1008: return make<MagicGodWeapon1008Attack>();
        case M::MAGICTYPE_GODWEAPON_1009: return make<MagicGodWeapon1009Attack>();
        case M::MAGICTYPE_GODWEAPON_1010: return MagicGodweapon1010Attack::Request();
        case M::MAGICTYPE_GODWEAPON_1011: return make<MagicGodWeapon1011Attack>();
        default: return MagicGodWeaponNormalAttack::Request();
    }
}

}  // namespace

Ref<MagicAttackBasic> CreateAttack(int32_t type) {
    switch (type) {
        case M::MAGICTYPE_WARRIOR_PUGONG1:
        case M::MAGICTYPE_LOILI_PUGONG1:
        case M::MAGICTYPE_MONSTER_1244:
        case M::MAGICTYPE_MONSTER_1258: return MagicAssault::Request();
        case M::MAGICTYPE_ARCHER_PUGOGN1:
        case M::MAGICTYPE_ARCHER_PUGOGN2:
        case M::MAGICTYPE_ARCHER_PUGOGN3:
        case M::MAGICTYPE_SHAMAN_PUGONG1:
        case M::MAGICTYPE_SHAMAN_PUGONG2:
        case M::MAGICTYPE_SHAMAN_PUGONG3: return MagicRemoteAttack::Request();
        case M::MAGICTYPE_LOILI_GHSH: return make<MagicMultiStagePathYH>();
        case M::MAGICTYPE_SHAMAN_HDSG: return make<MagicMultiStagePath>();
        case M::MAGICTYPE_PET_3036: return make<MagicPath>();
        default: break;
    }
    // The first family that matches wins, so the order matters for a type that belongs to two of
    // them. A type listed in the switch above never gets here.
    if (SkillLogic::isShunyiSkill(type)) return MagicFlashMove::Request();
    if (SkillLogic::isPetSkill(type)) return MagicPetAttackBasic::Request();
    if (SkillLogic::isGodWeaponSkill(type)) return createGodWeaponAttack(type);
    // The default takes its behaviour from a script table named after the type, if there is one.
    return LuaMagicAttack::Request();
}

// The hit is chosen apart from the attack, so the two halves of a cast can vary independently.
Ref<MagicHurtBasic> CreateHurt(int32_t type) {
    if (type == M::MAGICTYPE_1004) return make<MagicHurt1004>();
    return MagicHurtNormal::Request();
}

}  // namespace jade::MagicFactory
