/*
 * Names the numeric status ids that are compared with a cell's type. The same number is the key of
 * the status's row in the buff table and the end of its icon's name, so changing one here breaks
 * its match with both. The ids fall into groups: states up to 168, harmful ones from 201, helpful
 * ones from 502, and those of the client from 10001. The numbering has gaps, and a constant's
 * position among its neighbours means nothing to the code.
 */
#pragma once

#include <array>
#include <cstdint>

namespace jade {

/// The status type ids. `StatusCellInfo` inherits them: `StatusCellInfo::STATUS_DIE`.
struct StatusTypes {
    // States
    static constexpr uint32_t STATUS_FIGHT = 1;
    static constexpr uint32_t STATUS_WEAPON_MAGIC = 2;
    static constexpr uint32_t STATUS_ESCORT = 3;
    static constexpr uint32_t STATUS_FOLLOW = 4;
    static constexpr uint32_t STATUS_OFFLINE = 5;
    static constexpr uint32_t STATUS_MAKEOVER = 6;
    static constexpr uint32_t STATUS_RIDE = 7;
    static constexpr uint32_t STATUS_GODSOURCECAMP = 8;
    static constexpr uint32_t STATUS_REBORN = 9;
    static constexpr uint32_t STATUS_POSSESSED = 10;
    // The id 11 is in the VALUE_SAYS_NOTHING list of BuffUtils. That list only answers scripts;
    // the describe function does not ask it.
    static constexpr uint32_t STATUS_TEAM = 11;
    static constexpr uint32_t STATUS_YELLOWNAME = 12;
    static constexpr uint32_t STATUS_WARNING = 13;
    static constexpr uint32_t STATUS_CHALLTASKBOSS = 14;
    static constexpr uint32_t STATUS_EXPDUPACCUEXP = 15;
    static constexpr uint32_t STATUS_FLY = 16;
    static constexpr uint32_t STATUS_PROTECT = 17;
    static constexpr uint32_t STATUS_MONSTER_BORN = 18;
    static constexpr uint32_t STATUS_NOMAGIC = 19;
    static constexpr uint32_t STATUS_PRACTICE = 21;
    static constexpr uint32_t STATUS_EMPERORGANG = 22;
    static constexpr uint32_t STATUS_TRANSACTION = 23;
    // The one entry of CONST_BUFF whose id is not in the client's own range.
    static constexpr uint32_t STATUS_WEIDUAN = 24;
    static constexpr uint32_t STATUS_PEACEPROTECT = 25;
    static constexpr uint32_t STATUS_NEWPLAYERPROTECT = 26;
    // Forbids magic and movement, pauses auto fight and keeps it from starting. It is not among
    // the statuses that HasCantShowTimerBarStatus looks for.
    static constexpr uint32_t STATUS_COUPLE_SHUANGXIU = 28;
    static constexpr uint32_t STATUS_CONFESSTION = 29;
    static constexpr uint32_t STATUS_SWORNBROTHER = 30;
    static constexpr uint32_t STATUS_SINGLE_CROSSBATTLE_MATCHING = 31;
    static constexpr uint32_t STATUS_SEARCHING_CB_XIANMENG = 32;
    static constexpr uint32_t STATUS_MOUNT_TASK4 = 104;
    static constexpr uint32_t STATUS_MOUNT_TASK8 = 108;
    static constexpr uint32_t STATUS_MOUNT_TASK9 = 109;
    // Pauses auto fight and keeps it from starting, but is in neither the list against magic nor
    // the one against movement.
    static constexpr uint32_t STATUS_CRUISE = 110;
    static constexpr uint32_t STATUS_BROTHERHOOD = 111;
    static constexpr uint32_t STATUS_VIP = 151;
    // Its value says nothing to scripts, as with 154 and 155 below; 156 is not on that list.
    static constexpr uint32_t STATUS_DOUBLE_EXP = 152;
    static constexpr uint32_t STATUS_ESCORTBEAUTY = 153;
    static constexpr uint32_t STATUS_EXP_MIDDLE = 154;
    static constexpr uint32_t STATUS_EXP_HIGHT = 155;
    static constexpr uint32_t STATUS_DOUBLE_MONEY = 156;
    static constexpr uint32_t STATUS_CROSSBOSS_SERVER = 158;
    static constexpr uint32_t STATUS_EXP_MULTIFOLD_WEEK = 159;
    static constexpr uint32_t STATUS_ATK_TEN_POWER = 160;
    static constexpr uint32_t STATUS_TOP_FLOWER = 161;
    static constexpr uint32_t STATUS_SM_GUJI = 162;
    static constexpr uint32_t STATUS_TOURNAMENT_MASSELEC_MATCHING = 163;
    // The value counts hundredths of a percent: 5000 is described as 50%. BuffUtils::describe
    // handles this type before it looks at the row's "valuetype".
    static constexpr uint32_t STATUS_KILLMONSTER_EXPADD = 168;

    // Harmful
    static constexpr uint32_t STATUS_DIE = 201;
    static constexpr uint32_t STATUS_DROP_MGCATK = 202;
    static constexpr uint32_t STATUS_DROP_PHYATK = 203;
    static constexpr uint32_t STATUS_DROP_MGCDEF = 204;
    static constexpr uint32_t STATUS_DROP_PHYDEF = 205;
    // Forbids magic and movement, pauses auto fight and holds back the timer bar. It is not among
    // the statuses that HasCantAutoFightStatus checks, unlike STATUS_DIE.
    static constexpr uint32_t STATUS_DIZZINESS = 206;
    // Forbids magic and pauses auto fight, but leaves movement free.
    static constexpr uint32_t STATUS_SILENCE = 207;
    // Forbids movement only: magic stays possible and auto fight is not paused.
    static constexpr uint32_t STATUS_IMMOBILIZED = 208;
    // In VALUE_FOLLOWS by its number, so the value can be put behind the description.
    static constexpr uint32_t STATUS_SPEED_DOWN = 209;
    static constexpr uint32_t STATUS_SEAL = 210;
    static constexpr uint32_t STATUS_EVILMARK = 211;
    static constexpr uint32_t STATUS_DROP_CRIT = 212;
    static constexpr uint32_t STATUS_WEEK = 213;
    static constexpr uint32_t STATUS_POISON = 214;
    static constexpr uint32_t STATUS_DROP_DOUBLEDEF = 215;
    static constexpr uint32_t STATUS_BURNING = 216;
    static constexpr uint32_t STATUS_WEAPON_SPEED_DOWN = 217;
    static constexpr uint32_t STATUS_WEAPON_DEC_DODGERATE = 218;
    static constexpr uint32_t STATUS_WEAPON_DEC_DEF_PERCENT = 219;
    static constexpr uint32_t STATUS_WEAPON_DEC_DEF_CONST = 220;
    static constexpr uint32_t STATUS_WEAPON_DEC_ATK_PERCENT = 221;
    static constexpr uint32_t STATUS_WEAPON_DEC_CRITEnacityRate = 222;
    // Forbids the same as STATUS_DIZZINESS, except that it does not hold back the timer bar.
    static constexpr uint32_t STATUS_WEAPON_DIZZINESS = 223;
    // The same id as STATUS_WEAPON_DIZZINESS, so a role that has one has the other, and the bans
    // on magic and movement hold for both names. A switch cannot have a case for each.
    static constexpr uint32_t STATUS_QTEBEATTACK = 223;
    static constexpr uint32_t STATUS_WEAPON_FIRE_DEC_DEF = 224;
    static constexpr uint32_t STATUS_HIGHLY_POISON = 229;
    static constexpr uint32_t STATUS_BLEEDING = 230;
    static constexpr uint32_t STATUS_DROP_ATK_CONST = 240;
    // Its value can follow the description, while that of STATUS_DROP_ATK_CONST, 240, does not.
    static constexpr uint32_t STATUS_DROP_DEF_CONST = 241;
    static constexpr uint32_t STATUS_PROVOKE = 242;
    static constexpr uint32_t STATUS_REDUCE_DIZZINESS = 243;
    static constexpr uint32_t STATUS_BAD_DROPATKDEF = 244;
    static constexpr uint32_t STATUS_LOWER_DODGE = 245;
    static constexpr uint32_t STATUS_LOWER_CRITENACITY = 246;
    static constexpr uint32_t STATUS_LOWER_HIT = 247;
    // The number at the end of these seven names is the id less 247: 250 is STATUS_LOVEKNOT_3.
    static constexpr uint32_t STATUS_LOVEKNOT_1 = 248;
    static constexpr uint32_t STATUS_LOVEKNOT_2 = 249;
    static constexpr uint32_t STATUS_LOVEKNOT_3 = 250;
    static constexpr uint32_t STATUS_LOVEKNOT_4 = 251;
    static constexpr uint32_t STATUS_LOVEKNOT_5 = 252;
    static constexpr uint32_t STATUS_LOVEKNOT_6 = 253;
    static constexpr uint32_t STATUS_LOVEKNOT_7 = 254;
    // Forbids magic and movement and pauses auto fight, as the weapon's dizziness does.
    static constexpr uint32_t STATUS_ARENANOTATK = 268;
    // In none of StatusLogic's lists, so it stops neither magic, movement nor auto fight.
    static constexpr uint32_t STATUS_FORBID_TALK = 401;

    // Helpful
    static constexpr uint32_t STATUS_WELL_MGCATK = 502;
    // When the row has no "valuetype" from 1 to 3, a value of 300 is written straight behind the
    // text. The types 517, 518, 524, 533 and 540 below are treated alike.
    static constexpr uint32_t STATUS_WELL_PHYATK = 503;
    static constexpr uint32_t STATUS_WELL_MGCDEF = 504;
    static constexpr uint32_t STATUS_WELL_PHYDEF = 505;
    static constexpr uint32_t STATUS_WELL_DAMAGE_REDUCE = 506;
    static constexpr uint32_t STATUS_MAGIC_INVALID = 507;
    static constexpr uint32_t STATUS_WELL_PKMATCH_RECOVER = 508;
    static constexpr uint32_t STATUS_WELL_PKMATCH_ADDATK = 509;
    static constexpr uint32_t STATUS_WELL_PKMATCH_ADDDEF = 510;
    static constexpr uint32_t STATUS_WELL_PKMATCH_ANGER = 511;
    static constexpr uint32_t STATUS_WELL_BATTLE_SHOUT = 512;
    static constexpr uint32_t STATUS_WELL_REBOUND = 513;
    static constexpr uint32_t STATUS_WELL_GODBLESS = 514;
    static constexpr uint32_t STATUS_WELL_ARROWBLESS = 515;
    static constexpr uint32_t STATUS_WELL_SUCKBLOOD = 516;
    static constexpr uint32_t STATUS_WELL_SWORDBLESS = 517;
    static constexpr uint32_t STATUS_WELL_SPIRITCRAZY = 518;
    static constexpr uint32_t STATUS_WELL_WUXINFBLESS = 519;
    static constexpr uint32_t STATUS_WELL_INVINCIBLE = 520;
    static constexpr uint32_t STATUS_WELL_BOSS = 521;
    static constexpr uint32_t STATUS_CONSTDAMAGE = 522;
    static constexpr uint32_t STATUS_WELL_LIGHT = 523;
    // The value can follow this description, but not that of STATUS_PET_ADD_MAXLIFE, 534.
    static constexpr uint32_t STATUS_ADD_MAXLIFE = 524;
    static constexpr uint32_t STATUS_WELL_CRAZY = 525;
    static constexpr uint32_t STATUS_WELL_CRAZY2 = 526;
    static constexpr uint32_t STATUS_WELL_TRANSFER_BLOOD = 527;
    static constexpr uint32_t STATUS_WELL_DEF = 528;
    static constexpr uint32_t STATUS_WELL_WIND = 529;
    static constexpr uint32_t STATUS_ATK_CRIT = 530;
    static constexpr uint32_t STATUS_ADD_ATK_CONST = 533;
    static constexpr uint32_t STATUS_PET_ADD_MAXLIFE = 534;
    static constexpr uint32_t STATUS_BOOS_DYING = 537;
    static constexpr uint32_t STATUS_SPIRIT = 540;
    // The cell's own value is not used in the description. The figure comes from the level of the
    // first hallows skill, and without a valid level the text is empty.
    static constexpr uint32_t STATUS_WELL_FABLE = 546;
    static constexpr uint32_t STATUS_WELL_PROTECTED = 551;
    static constexpr uint32_t STATUS_WELL_FIRE_WALL = 552;
    static constexpr uint32_t STATUS_WELL_FIRE_CIRCLE = 553;
    static constexpr uint32_t STATUS_WELL_MAGIC_LIGHT = 554;
    // On the list of statuses whose value says nothing, next to the experience ones.
    static constexpr uint32_t STATUS_WELL_BIGGER = 555;
    static constexpr uint32_t STATUS_SPECIAL_MOUNT = 1201;

    // Known to the client only
    static constexpr uint32_t STATUS_XIANMENG_TOTEM = 10001;
    static constexpr uint32_t STATUS_VIP_CARD_1 = 10002;
    static constexpr uint32_t STATUS_VIP_CARD_2 = 10003;
    static constexpr uint32_t STATUS_VIP_CARD_3 = 10004;
    static constexpr uint32_t STATUS_WORLD_LEV = 10005;
    static constexpr uint32_t STATUS_COUPLE_SKILL = 10006;
    static constexpr uint32_t STATUS_CROSS_GANG_SERVER_BUFF = 10007;
    static constexpr uint32_t STATUS_VIP_APPOINT_GODS = 10008;
    // Has no buff row for callers: GetBuffData answers null for it, as for STATUS_DIE and
    // STATUS_USEMAGIC, so CheckIsShowBuff is false.
    static constexpr uint32_t STATUS_SIMULATOR_FIGHT = 10009;
    // Forbids movement and pauses auto fight, but does not forbid magic.
    static constexpr uint32_t STATUS_DINGSHEN_BY_GUIDE = 10010;
    static constexpr uint32_t STATUS_PK_RED = 10011;
    // Never shown as a buff. STATUS_USEMAGIC_FLASH is not on that list, so it depends on the table
    // whether that one shows.
    static constexpr uint32_t STATUS_USEMAGIC = 10012;
    static constexpr uint32_t STATUS_USEMAGIC_FLASH = 10013;
    static constexpr uint32_t STATUS_CONTENTION = 10014;
    static constexpr uint32_t STATUS_SPECIAL_EXPRESSION = 10015;
    static constexpr uint32_t STATUS_MOVE_BUFF = 10016;

    // A buff row's "valuetype"
    static constexpr uint32_t STATUS_VALUETYPE_ONE = 1;
    // Hundredths of a percent: a value of 1250 reads "12%". These three numbers are repeated by
    // the ValueType enum in buff_utils.cpp, which is the one that the describe function uses, so
    // both have to change together.
    static constexpr uint32_t STATUS_VALUETYPE_TWO = 2;
    // Whole percent: a value of 12 reads "12%".
    static constexpr uint32_t STATUS_VALUETYPE_THREE = 3;

    /// For scripts.
    static constexpr std::array CONST_BUFF{STATUS_XIANMENG_TOTEM,   STATUS_WORLD_LEV,  STATUS_WEIDUAN,
                                           STATUS_VIP_APPOINT_GODS, STATUS_CONTENTION, STATUS_CROSS_GANG_SERVER_BUFF};
};

}  // namespace jade
