/*
 * Defines the numbering of attributes and the ways to translate it: type to table column and back,
 * type to display name and back, and lists of types for panels. The column maps are searched at
 * compile time or run time without building anything, while the display names come from functions
 * that pair the groups here with PropertyStrings by position. The kinds of random properties form
 * a second, separate numbering that reuses many of the same integers, so a bare number means
 * nothing until it is known which numbering it belongs to.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/constants/const_map.h"

/// The attribute types: small ids under which an attribute node keeps its values.
namespace jade::PropertyUtils {

/// Where a node keeps the fight power that it computed.
inline constexpr int PROPERTY_FIGHTPOWER = 1;
/// An amount that adds to the fight power one for one.
inline constexpr int PROPERTY_FIGHTPOWER_ONLY = 2;

inline constexpr int PROPERTY_PHYATK = 11;
inline constexpr int PROPERTY_PHYDEF = 13;
inline constexpr int PROPERTY_LIFE = 15;
// This type and PROPERTY_MAX_VIT are in none of the display groups below, so property() returns an
// empty string for them.
inline constexpr int PROPERTY_MAX_ANGER = 16;
inline constexpr int PROPERTY_MAX_VIT = 17;
inline constexpr int PROPERTY_HIT = 21;
inline constexpr int PROPERTY_DODGE = 22;
inline constexpr int PROPERTY_CRITICAL = 23;
inline constexpr int PROPERTY_CRITENACITY = 24;
inline constexpr int PROPERTY_PARRY = 25;
inline constexpr int PROPERTY_PARRYBROKEN = 26;
inline constexpr int PROPERTY_DOUBLEDMG = 27;
inline constexpr int PROPERTY_CRITDMG = 28;
inline constexpr int PROPERTY_TOUGH = 29;
inline constexpr int PROPERTY_RES_DOUBLEDMG = 30;
inline constexpr int PROPERTY_TRUE_HURT = 31;
inline constexpr int PROPERTY_RES_TRUE_HURT = 32;
inline constexpr int PROPERTY_MOVE_SPEED = 33;
inline constexpr int PROPERTY_ADDDMG = 34;
inline constexpr int PROPERTY_SUBDMG = 35;
inline constexpr int PROPERTY_IGNOREDEF = 36;
inline constexpr int PROPERTY_FATAL = 37;
inline constexpr int PROPERTY_SUPPRESS = 38;
inline constexpr int PROPERTY_LUCK = 39;
inline constexpr int PROPERTY_RESIST_IGNORE = 40;
inline constexpr int PROPERTY_HITRATE = 41;
// Types 42 to 46 lie past the end of PROPERTY_FOUR, which stops at 41. To give one a display name,
// extend that group, its texts in PropertyStrings and PROPERTY_WHOLE_TYPES together.
inline constexpr int PROPERTY_DODGERATE = 42;
inline constexpr int PROPERTY_CRITICALRATE = 43;
inline constexpr int PROPERTY_CRITENACITYRATE = 44;
inline constexpr int PROPERTY_PETSUBDMG = 45;
inline constexpr int PROPERTY_GODWEAPONSUBDMG = 46;

// The ADD and DEC types run in parallel: 51 to 55 match 56 to 60 at a distance of 5, and the
// weapon types 61 to 64 match 65 to 68 at a distance of 4. The PVP pair is the other way round,
// with DEC at 69 before ADD at 70. Plain types must stay below PERCENT_PROPERTY_OFFSET, or they
// would run into the bonus types.
inline constexpr int ROLE_PROPERTY_DIZZINESS_ADD = 51;
inline constexpr int ROLE_PROPERTY_SILENCE_ADD = 52;
inline constexpr int ROLE_PROPERTY_IMMOBILIZED_ADD = 53;
inline constexpr int ROLE_PROPERTY_REPEL_ADD = 54;
inline constexpr int ROLE_PROPERTY_SPEEDDOWN_ADD = 55;
inline constexpr int ROLE_PROPERTY_DIZZINESS_DEC = 56;
inline constexpr int ROLE_PROPERTY_SILENCE_DEC = 57;
inline constexpr int ROLE_PROPERTY_IMMOBILIZED_DEC = 58;
inline constexpr int ROLE_PROPERTY_REPEL_DEC = 59;
inline constexpr int ROLE_PROPERTY_SPEEDDOWN_DEC = 60;
inline constexpr int ROLE_PROPERTY_ADD_KNIFE_DMG = 61;
inline constexpr int ROLE_PROPERTY_ADD_BOW_DMG = 62;
inline constexpr int ROLE_PROPERTY_ADD_SWORD_DMG = 63;
inline constexpr int ROLE_PROPERTY_ADD_SPELL_DMG = 64;
inline constexpr int ROLE_PROPERTY_DEC_KNIFE_DMG = 65;
inline constexpr int ROLE_PROPERTY_DEC_BOW_DMG = 66;
inline constexpr int ROLE_PROPERTY_DEC_SWORD_DMG = 67;
inline constexpr int ROLE_PROPERTY_DEC_SPELL_DMG = 68;
inline constexpr int ROLE_PROPERTY_DEC_PVP_DMG = 69;
inline constexpr int ROLE_PROPERTY_ADD_PVP_DMG = 70;

/// Type 100 + t is a bonus on type t, in hundredths of a percent.
inline constexpr int PERCENT_PROPERTY_OFFSET = 100;

// The columns in which table rows carry attributes

inline constexpr auto PROPERTY_FIELD_ATK = "atk";
inline constexpr auto PROPERTY_FIELD_DEF = "def";
inline constexpr auto PROPERTY_FIELD_LIFE = "life";
// No type maps to this column in PROPERTY_INDEX2NAME, nor to the critdmg and luck columns below,
// so a search for them in PROPERTY_NAME2INDEX finds null.
inline constexpr auto PROPERTY_FIELD_MANA = "mana";
inline constexpr auto PROPERTY_FIELD_HIT = "hit";
inline constexpr auto PROPERTY_FIELD_DODGE = "dodge";
inline constexpr auto PROPERTY_FIELD_CRIT = "crit";
inline constexpr auto PROPERTY_FIELD_CRITTENACITY = "critenacity";
inline constexpr auto PROPERTY_FIELD_TRUE_HURT = "truehurt";
inline constexpr auto PROPERTY_FIELD_RES_TRUE_HURT = "restruehurt";
inline constexpr auto PROPERTY_FIELD_CRITDMG = "critdmg";
inline constexpr auto PROPERTY_FIELD_LUCK = "luck";

// Covers nine types only. Use find() where the type may be another one, such as PROPERTY_PARRY,
// because at() throws for it. The key and value types are spelled out since they cannot be deduced
// from the braces; the number of entries is.
inline constexpr auto PROPERTY_INDEX2NAME = constMap<int, const char*>({
    {PROPERTY_PHYATK, PROPERTY_FIELD_ATK},
    {PROPERTY_PHYDEF, PROPERTY_FIELD_DEF},
    {PROPERTY_LIFE, PROPERTY_FIELD_LIFE},
    {PROPERTY_HIT, PROPERTY_FIELD_HIT},
    {PROPERTY_DODGE, PROPERTY_FIELD_DODGE},
    {PROPERTY_CRITICAL, PROPERTY_FIELD_CRIT},
    {PROPERTY_CRITENACITY, PROPERTY_FIELD_CRITTENACITY},
    {PROPERTY_TRUE_HURT, PROPERTY_FIELD_TRUE_HURT},
    {PROPERTY_RES_TRUE_HURT, PROPERTY_FIELD_RES_TRUE_HURT},
});
// The keys become string_view so that the search compares characters; with const char* keys ==
// would compare addresses, and a column name read at run time would not match. Searching for "atk"
// gives 11.
inline constexpr auto PROPERTY_NAME2INDEX = PROPERTY_INDEX2NAME.inverted<std::string_view>();

// Groups of types, in the order in which panels list them

inline constexpr std::array PROPERTY_BASE_TYPES{PROPERTY_PHYATK, PROPERTY_PHYDEF,   PROPERTY_LIFE,       PROPERTY_HIT,
                                                PROPERTY_DODGE,  PROPERTY_CRITICAL, PROPERTY_CRITENACITY};
// Together with PROPERTY_TYPE_DEF this splits the seven base types in two: three here, four there,
// none in both. A new base type should go into one of them as well.
inline constexpr std::array PROPERTY_TYPE_ACT{PROPERTY_PHYATK, PROPERTY_HIT, PROPERTY_CRITICAL};
inline constexpr std::array PROPERTY_TYPE_DEF{PROPERTY_PHYDEF, PROPERTY_LIFE, PROPERTY_DODGE, PROPERTY_CRITENACITY};
// Order matters in this group and the next two: the entry at position i takes the name at position
// i in the PropertyStrings array of the same name.
inline constexpr std::array PROPERTY_TWO{PROPERTY_PHYATK, PROPERTY_PHYDEF, PROPERTY_LIFE};
inline constexpr std::array PROPERTY_THREE{21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// Adding a type here does not extend PROPERTY_WHOLE_TYPES, which is written out by hand: 3 + 10 +
// 11 = 24 entries.
inline constexpr std::array PROPERTY_FOUR{31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};
/// The three groups above: every type that has a display name.
inline constexpr std::array PROPERTY_WHOLE_TYPES{11, 13, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                                 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};

// Kinds of the random properties of equipment

inline constexpr int RANDATTRTYPE_GENERAL_BEGIN = 1;
// BEGIN and END bound the numbers set aside for a class of kinds, both inclusive to judge by the
// next class, which starts at 21. MAX marks a kind actually in use, here 1.
inline constexpr int RANDATTRTYPE_GENERAL_END = 20;
inline constexpr int RANDATTRTYPE_GENERAL_REQLEVEL = 1;
inline constexpr int RANDATTRTYPE_GENERAL_MAX = RANDATTRTYPE_GENERAL_REQLEVEL;

inline constexpr int RANDATTRTYPE_ATK_BEGIN = 21;
inline constexpr int RANDATTRTYPE_ATK_END = 50;
inline constexpr int RANDATTRTYPE_ATK_DOUBLEDMG = 21;
inline constexpr int RANDATTRTYPE_ATK_MONSTERDROPMONEY = 22;
inline constexpr int RANDATTRTYPE_ATK_MAXDMG = 23;
inline constexpr int RANDATTRTYPE_ATK_HIT = 24;
inline constexpr int RANDATTRTYPE_ATK_CRIT = 25;
inline constexpr int RANDATTRTYPE_ATK_KILLRELIFE = 26;
inline constexpr int RANDATTRTYPE_ATK_CRITDMG = 27;
inline constexpr int RANDATTRTYPE_ATK_ATK = 28;
inline constexpr int RANDATTRTYPE_ATK_ATK_LEV_MUL_4 = 29;
inline constexpr int RANDATTRTYPE_ATK_HIT_LEV_MUL_4 = 30;
inline constexpr int RANDATTRTYPE_ATK_CRIT_LEV_MUL_4 = 31;
// Lower than the LEV_MUL kinds 29 to 31, which still lie between BEGIN and END. A loop that runs
// up to MAX does not reach them.
inline constexpr int RANDATTRTYPE_ATK_MAX = RANDATTRTYPE_ATK_ATK;

inline constexpr int RANDATTRTYPE_DEF_BEGIN = 51;
inline constexpr int RANDATTRTYPE_DEF_END = 80;
inline constexpr int RANDATTRTYPE_DEF_DEF = 51;
inline constexpr int RANDATTRTYPE_DEF_LIFE = 52;
inline constexpr int RANDATTRTYPE_DEF_RESISTCRIT = 53;
inline constexpr int RANDATTRTYPE_DEF_DODGE = 54;
inline constexpr int RANDATTRTYPE_DEF_CRITENCRITY = 55;
inline constexpr int RANDATTRTYPE_DEF_BEATKREBOUND = 56;
inline constexpr int RANDATTRTYPE_DEF_BEATKRELIFE = 57;
inline constexpr int RANDATTRTYPE_DEF_KILLMONSTEREXP = 58;
inline constexpr int RANDATTRTYPE_DEF_DEF_LEV_MUL_4 = 59;
inline constexpr int RANDATTRTYPE_DEF_DODGE_LEV_MUL_4 = 60;
inline constexpr int RANDATTRTYPE_DEF_TENCRIT_LEV_MUL_4 = 61;
inline constexpr int RANDATTRTYPE_DEF_LIFE_LEV_MUL_5 = 62;
// As with the attack kinds, MAX is 58 and the LEV_MUL kinds 59 to 62 come after it.
inline constexpr int RANDATTRTYPE_DEF_MAX = RANDATTRTYPE_DEF_KILLMONSTEREXP;

// These six fill 81 to 86, between the defence and riding ranges, and have no BEGIN or END. Each
// element takes an odd number for ATK and the next even one for DEF.
inline constexpr int FABAO_PROP_WATER_ATK = 81;
inline constexpr int FABAO_PROP_WATER_DEF = 82;
inline constexpr int FABAO_PROP_FIRE_ATK = 83;
inline constexpr int FABAO_PROP_FIRE_DEF = 84;
inline constexpr int FABAO_PROP_WOOD_ATK = 85;
inline constexpr int FABAO_PROP_WOOD_DEF = 86;

// Opens the whole riding range, 91 to 100, in spite of the ATK in its name: the DEF and LIFE kinds
// lie in it too.
inline constexpr int RANDATTRTYPE_RIDING_ATK_BEGIN = 91;
inline constexpr int RANDATTRTYPE_RIDING_END = 100;
inline constexpr int RANDATTRTYPE_RIDING_ATK = 91;
inline constexpr int RANDATTRTYPE_RIDING_DEF = 92;
inline constexpr int RANDATTRTYPE_RIDING_LIFE = 93;
inline constexpr int RANDATTRTYPE_RIDING_MAX = RANDATTRTYPE_RIDING_LIFE;

/// The display name of a type; empty for a type that has none.
std::string property(int64_t type);
/// The type that has this display name.
std::optional<int> property(std::string_view name);
/// The display name between "【" and "】".
std::string formatPropName(int type);

/// value / scale in single precision, as the server computes fight power, without the fraction; 0 when negative.
uint32_t getUInt(float value, int scale);

}  // namespace jade::PropertyUtils
