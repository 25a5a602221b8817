/*
 * Names the numbers by which skills are told apart: ranges of types for each kind of owner, single
 * types, and the values of table columns. It holds constants only and has no state, so a class
 * that inherits it gains names and no data. Ranges may lie inside one another and two names may
 * share a value, so a match with one name does not rule out another.
 */
#pragma once

#include <cstdint>

namespace jade {

/// Skill types, and the values of the skill tables' columns. `MagicInfo` inherits them: `MagicInfo::MAGICTYPE_1004`.
struct MagicTypes {
    // The types of each kind of owner, both ends included
    static constexpr int32_t MAGICTYPE_USER_BEGIN = 1;
    // Takes in the profession types, such as 101 to 408, as well as the low types 1 to 4 further
    // down.
    static constexpr int32_t MAGICTYPE_USER_END = 999;
    static constexpr int32_t MAGICTYPE_MONSTER_BEGIN = 1000;
    static constexpr int32_t MAGICTYPE_MONSTER_END = 1999;
    static constexpr int32_t MAGICTYPE_MOUNT_BEGIN = 2000;
    static constexpr int32_t MAGICTYPE_MOUNT_END = 2999;
    // Lies inside the mount range, and the next pair lies inside this one: 2802 matches all three.
    // Code that must tell them apart has to test the narrowest range first.
    static constexpr int32_t MAGICTYPE_MOUNT_SPECIAL_BEGIN = 2500;
    static constexpr int32_t MAGICTYPE_MOUNT_SPECIAL_END = 2999;
    static constexpr int32_t MAGICTYPE_FLASHION_BEGIN = 2801;
    static constexpr int32_t MAGICTYPE_FLASHION_END = 2806;
    static constexpr int32_t MAGICTYPE_PET_BEGIN = 3000;
    static constexpr int32_t MAGICTYPE_PET_END = 3999;
    static constexpr int32_t MAGICTYPE_GANG_BEGIN = 4000;
    static constexpr int32_t MAGICTYPE_GANG_END = 4999;
    static constexpr int32_t MAGICTYPE_WING_BEGIN = 5000;
    static constexpr int32_t MAGICTYPE_WING_END = 5005;
    static constexpr int32_t MAGICTYPE_FABAO_BEGIN = 6000;
    static constexpr int32_t MAGICTYPE_FABAO_END = 6099;
    static constexpr int32_t MAGICTYPE_GODWEAPON_BEGIN = 7000;
    static constexpr int32_t MAGICTYPE_GODWEAPON_END = 7499;
    // Follows straight after the last god weapon type, 7499, so a bound that is off by one takes
    // in the wrong kind.
    static constexpr int32_t MAGICTYPE_HALLOWS_BEGIN = 7500;
    static constexpr int32_t MAGICTYPE_HALLOWS_END = 7505;
    static constexpr int32_t MAGICTYPE_LOVEKNOT_BEGIN = 7600;
    static constexpr int32_t MAGICTYPE_LOVEKNOT_END = 7650;
    // The two halo ranges touch: 8048 is the last of the first and 8049 the first of the second.
    // Each has six types.
    static constexpr int32_t MAGICTYPE_HALO_BEGIN = 8043;
    static constexpr int32_t MAGICTYPE_HALO_END = 8048;
    static constexpr int32_t MAGICTYPE_HALO_REFINE_BEGIN = 8049;
    static constexpr int32_t MAGICTYPE_HALO_REFINE_END = 8054;
    // Apart from the 6000 range, so a test against MAGICTYPE_FABAO_BEGIN and MAGICTYPE_FABAO_END
    // does not cover these.
    static constexpr int32_t MAGICTYPE_FABAO_BLESS_BEGIN = 9000;
    static constexpr int32_t MAGICTYPE_FABAO_BLESS_END = 9005;
    // The same value as MAGICTYPE_HALLOWS_BEGIN, here as a single type.
    static constexpr int32_t MAGICTYPE_HALLOWS = 7500;

    // Profession skills are profession * 100 + slot: 1 to 3 are the phases of the normal attack, 8 is the blink.
    static constexpr int32_t MAGICTYPE_WARRIOR_PUGONG1 = 101;
    static constexpr int32_t MAGICTYPE_WARRIOR_PUGONG2 = 102;
    static constexpr int32_t MAGICTYPE_WARRIOR_PUGONG3 = 103;
    static constexpr int32_t MAGICTYPE_WARRIOR_DLB = 104;
    static constexpr int32_t MAGICTYPE_WARRIOR_DDZ = 105;
    static constexpr int32_t MAGICTYPE_WARRIOR_JQB = 106;
    static constexpr int32_t MAGICTYPE_WARRIOR_XFZ = 107;
    static constexpr int32_t MAGICTYPE_WARRIOR_FLASH = 108;
    static constexpr int32_t MAGICTYPE_ARCHER_PUGOGN1 = 201;
    static constexpr int32_t MAGICTYPE_ARCHER_PUGOGN2 = 202;
    static constexpr int32_t MAGICTYPE_ARCHER_PUGOGN3 = 203;
    // The digit in a name need not be the slot: SKILL5 is 205, but SKILL4 is 206.
    static constexpr int32_t MAGICTYPE_ARCHER_SKILL5 = 205;
    static constexpr int32_t MAGICTYPE_ARCHER_SKILL4 = 206;
    static constexpr int32_t MAGICTYPE_ARCHER_JY = 207;
    static constexpr int32_t MAGICTYPE_ARCHER_FLASH = 208;
    // The phases 302 and 303 have no names here but follow from the rule above.
    static constexpr int32_t MAGICTYPE_LOILI_PUGONG1 = 301;
    static constexpr int32_t MAGICTYPE_LOILI_GHSH = 305;
    static constexpr int32_t MAGICTYPE_LOILI_GWSP = 307;
    static constexpr int32_t MAGICTYPE_LOILI_FLASH = 308;
    static constexpr int32_t MAGICTYPE_SHAMAN_PUGONG1 = 401;
    static constexpr int32_t MAGICTYPE_SHAMAN_PUGONG2 = 402;
    static constexpr int32_t MAGICTYPE_SHAMAN_PUGONG3 = 403;
    static constexpr int32_t MAGICTYPE_SHAMAN_HDSG = 405;
    static constexpr int32_t MAGICTYPE_SHAMAN_SQLJ = 406;
    static constexpr int32_t MAGICTYPE_SHAMAN_WLHF = 407;
    static constexpr int32_t MAGICTYPE_SHAMAN_FLASH = 408;

    // Other skills that are known by name
    static constexpr int32_t MAGICTYPE_MAGIC_GOD_BOSS_SKILL = 1003;
    // Here the number in the name is the type itself, as in the MONSTER and PET names below.
    static constexpr int32_t MAGICTYPE_1004 = 1004;
    static constexpr int32_t MAGICTYPE_ACTORDIE = 1015;
    static constexpr int32_t MAGICTYPE_ACTORBOME = 1016;
    static constexpr int32_t MAGICTYPE_ACTORDUWU = 1017;
    static constexpr int32_t MAGICTYPE_TRIGERTRAP = 1019;
    static constexpr int32_t MAGICTYPE_MONSTER_1028 = 1028;
    static constexpr int32_t MAGICTYPE_MONSTER_1244 = 1244;
    static constexpr int32_t MAGICTYPE_MONSTER_1257 = 1257;
    static constexpr int32_t MAGICTYPE_MONSTER_1258 = 1258;
    static constexpr int32_t MAGICTYPE_MONSTER_1270 = 1270;
    static constexpr int32_t MAGICTYPE_MONSTER_1273 = 1273;
    static constexpr int32_t MAGICTYPE_MONSTER_1277 = 1277;
    static constexpr int32_t MAGICTYPE_MONSTER_1324 = 1324;
    // The first pair has ice before fire, the other two fire before ice, so odd or even does not
    // tell the element: ice is 1286, 1289 and 1291.
    static constexpr int32_t MAGICTYPE_TOWERSKILL1_ICE = 1286;
    static constexpr int32_t MAGICTYPE_TOWERSKILL1_FIRE = 1287;
    static constexpr int32_t MAGICTYPE_TOWERSKILL2_FIRE = 1288;
    static constexpr int32_t MAGICTYPE_TOWERSKILL2_ICE = 1289;
    static constexpr int32_t MAGICTYPE_TOWERSKILL3_FIRE = 1290;
    static constexpr int32_t MAGICTYPE_TOWERSKILL3_ICE = 1291;
    static constexpr int32_t MAGICTYPE_PET_3021 = 3021;
    static constexpr int32_t MAGICTYPE_PET_3036 = 3036;
    static constexpr int32_t MAGICTYPE_PET_3091 = 3091;
    // These suffixes are not types: the name with 1001 has type 7003, while 1001 itself falls in
    // the monster range. The steps between the types vary too (6, 3, 4), so none can be computed
    // from the suffix.
    static constexpr int32_t MAGICTYPE_GODWEAPON_1001 = 7003;
    static constexpr int32_t MAGICTYPE_GODWEAPON_1003 = 7009;
    static constexpr int32_t MAGICTYPE_GODWEAPON_1004 = 7012;
    static constexpr int32_t MAGICTYPE_GODWEAPON_1005 = 7016;
    static constexpr int32_t MAGICTYPE_GODWEAPON_1006 = 7020;
    static constexpr int32_t MAGICTYPE_GODWEAPON_1007 = 7024;
    static constexpr int32_t MAGICTYPE_GODWEAPON_1008 = 7028;
    static constexpr int32_t MAGICTYPE_GODWEAPON_1009 = 7032;
    static constexpr int32_t MAGICTYPE_GODWEAPON_1010 = 7036;
    static constexpr int32_t MAGICTYPE_GODWEAPON_1011 = 7041;
    // From here to 8102 the types lie outside the ranges above, so range tests miss them and they
    // must be compared one by one.
    static constexpr int32_t MAGICTYPE_GODEQUIP_SKILLID = 7901;
    static constexpr int32_t MAGICTYPE_SPIRIT_SKILL = 8060;
    static constexpr int32_t MAGICTYPE_YUANGOD_SKILL1 = 8100;
    static constexpr int32_t MAGICTYPE_YUANGOD_SKILL2 = 8101;
    static constexpr int32_t MAGICTYPE_YUANGOD_SKILL3 = 8102;
    // These equal MAGICTYPE_USER_BEGIN and the values after it, so they also pass a test for the
    // user range.
    static constexpr int32_t MAGICTYPE_GODDEFENCE_1 = 1;
    static constexpr int32_t MAGICTYPE_GODDEFENCE_2 = 2;
    static constexpr int32_t MAGICTYPE_GODDEFENCE_3 = 3;
    static constexpr int32_t MAGICTYPE_GODDEFENCE_4 = 4;

    static constexpr int32_t MAGICTYPE_USER_MAXELEVEL = 120;
    static constexpr int32_t MAGICTYPE_GODWEAPON_MAXELEVEL = 120;

    // "sort"
    static constexpr int32_t MAGICSORT_NO_USE = -1;
    static constexpr int32_t MAGICSORT_ATTACK = 1;
    static constexpr int32_t MAGICSORT_MUTIATTACK = 2;
    static constexpr int32_t MAGICSORT_ATK_ATTACH = 3;
    static constexpr int32_t MAGICSORT_MUTIATK_ATTACH = 4;
    static constexpr int32_t MAGICSORT_SELF_ATTACH_ATK = 5;
    static constexpr int32_t MAGICSORT_SELF_ATTACH_MUTIATK = 6;
    static constexpr int32_t MAGICSORT_ATTACH = 7;
    // The same value as the next constant, so a switch cannot have a case for both.
    // MagicInfo::calcAttribute compares with the other name.
    static constexpr int32_t MAGICSORT_ALWAYS = 8;
    static constexpr int32_t MAGIC_SORT_BUFFSTATE = 8;
    static constexpr int32_t MAGIC_SORT_TALENT = 27;

    // "sortflag"
    static constexpr int32_t MAGIC_SORTFLAG_TYPE_PROF = 1;
    static constexpr int32_t MAGIC_SORTFLAG_TYPE_GANG = 4;
    static constexpr int32_t MAGIC_SORTFLAG_TYPE_PASSIVE = 5;
    static constexpr int32_t MAGIC_SORTFLAG_TYPE_HALLOWS = 6;
    static constexpr int32_t MAGIC_SORTFLAG_TYPE_GODARMS = 7;
    static constexpr int32_t MAGIC_SORTFLAG_TYPE_YUANGOD = 8;
    static constexpr int32_t MAGIC_SORTFLAG_TYPE_HALO = 9;

    // "usetype"
    static constexpr int32_t MAGIC_USETYPE_ACTIVE = 0;
    static constexpr int32_t MAGIC_USETYPE_PASSIVE = 1;

    // "releaseorder"
    static constexpr int32_t MAGIC_RELEASE_ORDER_1 = 1;
    static constexpr int32_t MAGIC_RELEASE_ORDER_2 = 2;
    static constexpr int32_t MAGIC_RELEASE_ORDER_3 = 3;

    // The bits of "target"
    static constexpr int32_t MAGIC_TARGET_USER = 1;
    static constexpr int32_t MAGIC_TARGET_PET = 2;
    static constexpr int32_t MAGIC_TARGET_MONSTER = 4;

    // "rangetype"
    static constexpr int32_t MAGIC_RANGE_NO_USE = -1;
    // 0 is a real kind here; the value for no use is -1.
    static constexpr int32_t MAGIC_RANGE_SINGLE = 0;
    static constexpr int32_t MAGIC_RANGE_CIRCLE = 1;
    static constexpr int32_t MAGIC_RANGE_SECTOR = 2;
    static constexpr int32_t MAGIC_RANGE_END = 3;
};

}  // namespace jade
