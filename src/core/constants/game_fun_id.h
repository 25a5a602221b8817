/*
 * Gives compile-time names to plain int ids, from which code gets the parts by integer division
 * and remainder: 160203 splits into family 16, group 2 and entry 3. Nothing here checks that a
 * value is unique or that a name's prefix agrees with its family, so the number decides where an
 * id belongs, not the wording. Names that start alike can lie in different families, and one value
 * carries two names. A new id has to be placed by its digits: a wrong hundred moves it to another
 * tab group, a wrong ten-thousand to another dialog.
 */
#pragma once

/// The function ids that name dialogs, panels, tabs and gated features.
///
/// An id reads as three decimal parts: the family (id / 10000), which one dialog serves; the tab group
/// (id % 10000 / 100), whose panels stay open together; and the entry (id % 100). Scripts may name further ids.
namespace jade::GameFunID {

// These five share group 0 of family 2 and differ only in the entry, so by the rule above their
// panels stay open together. FASHION_DRESS begins group 1: 20100 % 10000 / 100 = 1.
inline constexpr int PACAKGE_BASE = 20000;
inline constexpr int PACAKGE_STORAGE = 20001;
inline constexpr int PACAKGE_SHOP = 20002;
inline constexpr int PACAKGE_EQUIP = 20003;
inline constexpr int PACAKGE_PANEL = 20004;
inline constexpr int FASHION_DRESS = 20100;
inline constexpr int TITLE = 20200;
inline constexpr int ACHIEVE = 20300;
inline constexpr int PROFILE = 20400;

inline constexpr int GEM_BASE = 30000;
// Belongs to family 3 by its number, beside GEM_BASE, and not to family 31, where MAP_DIALOG and
// the other map panels are.
inline constexpr int MAP_TRAVEL_PANEL = 30200;
inline constexpr int SYNTHESIS_PANEL = 30300;
inline constexpr int FASHION_DRESS_COMBINE = 30400;

inline constexpr int GANG_BASE = 40000;

inline constexpr int RIDE_BASE = 50000;
// Group 1 of family 5 runs from here to RIDE_UNREAL_PANEL. The wing ids repeat the pattern in
// group 2, and the GOD_ARMS ids in group 3, with entry 1 the UPSTAR_AUTO_BUY id in each of the
// three.
inline constexpr int RIDE_PANEL = 50100;
inline constexpr int RIDE_PANEL_UPSTAR_AUTO_BUY = 50101;
inline constexpr int RIDE_UNREAL_PANEL = 50102;
inline constexpr int WING_PANEL = 50200;
inline constexpr int WING_PANEL_UPSTAR_AUTO_BUY = 50201;
inline constexpr int WING_UNREAL_PANEL = 50202;
inline constexpr int WING_SUCCINCT_PANEL = 50203;
inline constexpr int GOD_ARMS = 50300;
inline constexpr int GOD_ARMS_UPSTAR_AUTO_BUY = 50301;

inline constexpr int SHOP_MALL = 60000;
inline constexpr int SHOP_SHOPPINGMALL = 60100;
inline constexpr int SHOP_BINDINGMONEY = 60200;
inline constexpr int SHOP_BLACKMARKET = 60300;
inline constexpr int SHOP_XIANMENG = 60400;
inline constexpr int SHOP_MEDAL = 60500;
inline constexpr int SHOP_HONOR = 60600;
inline constexpr int SHOP_BATTLE = 60700;
inline constexpr int SHOP_EQUIPCHANGE = 60800;
inline constexpr int SHOP_CONQUEPOINT = 60900;
// The group part may take two digits: 61000 / 10000 is still 6, and 61000 % 10000 / 100 is 10.
// This is the tenth group of the shop family, not the start of a new family.
inline constexpr int SHOP_INTEGRAL = 61000;

inline constexpr int WELFARE_HALL = 70000;
inline constexpr int WELFARE_HALL_PRAY = 70100;
inline constexpr int WELFARE_HALL_SIGN = 70200;
// The storage and preview ids that follow add 1 and 2 to this one, which keeps the three in group
// 3, while the neighbouring welfare ids each have a group to themselves.
inline constexpr int WELFARE_HALL_DIVINATION = 70300;
inline constexpr int WELFARE_HALL_DIVINATION_STORAGE = 70301;
inline constexpr int WELFARE_HALL_DIVINATION_PREVIEW = 70302;
inline constexpr int WELFARE_HALL_OFFLINEAWARD = 70400;
inline constexpr int WELFARE_HALL_ONLINEAWARD = 70500;
inline constexpr int WELFARE_HALL_CARD = 70600;
inline constexpr int WELFARE_HALL_RECOVER = 70700;
inline constexpr int WELFARE_HALL_FUND = 70800;
inline constexpr int WELFARE_HALL_FINANCING = 70900;

inline constexpr int CHAT_BASE = 80000;

// Entry 0 of group 0, so the family's round number is itself the id of a tab here; in many other
// families that number carries a BASE name.
inline constexpr int TEAM_MY_TEAM = 90000;
inline constexpr int TEAM_NEAR_TEAM = 90100;
inline constexpr int TEAM_NEAR_PLAYER = 90200;

// Starts family 10. The step from 90200 to 100000 changes the dialog, and the two invite ids below
// are families 11 and 12, so a test for family 9 covers none of these three.
inline constexpr int TEAM_APPLY = 100000;
inline constexpr int TEAM_INVITE_FRIEND = 110000;
inline constexpr int TEAM_INVITE_PLAYER = 120000;
// Family 13, apart from the SHOP ids of family 6: dividing by 10000 will not group it with
// SHOP_MALL.
inline constexpr int SHOP_RECHARGE = 130000;

inline constexpr int SOCIALITY_BASE = 140000;
inline constexpr int SOCIALITY_EMAIL = 140100;
inline constexpr int SOCIALITY_FRIEND = 140200;

inline constexpr int LOGIN_AWARD = 150000;

inline constexpr int GOD_WEAPON_BASE = 160000;
// Group 1 of family 16, with entries 1 to 4 below it. PET_PANEL opens group 2 of the same family,
// so weapon and pet ids share the family but not the tab group.
inline constexpr int GOD_WEAPON = 160100;
inline constexpr int GOD_WEAPON_TRAIN = 160101;
inline constexpr int GOD_WEAPON_UPSTAR_AUTO_BUY = 160102;
inline constexpr int GOD_WEAPON_WAKE = 160103;
inline constexpr int GOD_WEAPON_WAKE_AUTO_BUY = 160104;
inline constexpr int PET_PANEL = 160200;
inline constexpr int PET_PANEL_AWAKE_AUTO_BUY = 160201;
inline constexpr int PET_PANEL_BREACH_AUTO_BUY = 160202;
inline constexpr int PET_AWARK_PANEL = 160203;
inline constexpr int PET_TALENT_PANEL = 160204;
inline constexpr int PET_INFOMATION_PANEL = 160205;
inline constexpr int PET_YUANGOD = 160300;

inline constexpr int DUPLICATE_BASE = 170000;
inline constexpr int DUPLICATE_SELF_PANEL = 170100;
// Group 2 of this family is named from entry 1 up. Rounding one of its ids down to the hundred
// gives 170200, a value for which this list has no constant.
inline constexpr int DUPLICATE_TEAM_LIST = 170201;
inline constexpr int DUPLICATE_SEAL_EVIL = 170202;
inline constexpr int DUPLICATE_SEAL_MONSTER = 170203;
inline constexpr int DUPLICATE_TOWER_TEAM = 170204;
inline constexpr int DUPLICATE_PROTECT_THREE_WORLD = 170205;

// A family of its own, 18, although DUPLICATE_SEAL_EVIL is entry 2 in group 2 of family 17.
inline constexpr int DUPLICATE_SEAL_EVIL_PASSWORD = 180000;

// These two are groups 1 and 2 of family 19, whereas QUVAR_DEN_BASE further down is family 687.
// Neither can be derived from that base by adding an offset.
inline constexpr int QUVAR_DEN_DAILY = 190100;
inline constexpr int QUVAR_DEN_WEEK = 190200;

// Ten times PACAKGE_BASE: 200000 is family 20 and 20000 is family 2. Count the zeros when adding
// an id to either family.
inline constexpr int XIANMENG_BASE = 200000;
inline constexpr int XIANMENG_MAP = 200100;
inline constexpr int XIANMENG_INFORMATION = 200200;
inline constexpr int XIANMENG_RECORD = 200300;
inline constexpr int XIANMENG_LIST = 200400;
inline constexpr int XIANMENG_JOIN = 200500;
inline constexpr int XIANMENG_HALL = 200600;
inline constexpr int XIANMENG_STORAGE = 200700;
inline constexpr int XIANMENG_FIGHT_PALACE = 200800;
inline constexpr int XIANMENG_SURRENDER_DEVIL = 200900;
inline constexpr int XIANMENG_TENT = 201000;

inline constexpr int DUPLICATE_SELF_DAILY = 210000;

inline constexpr int CHALLENGE_HALL_DIALOG = 220000;
// From here to DUPLICATE_SELF_LIMITCHALLENGE the ids are tabs of family 22, the family of
// CHALLENGE_HALL_DIALOG, in spite of the prefix that they share with family 17.
inline constexpr int DUPLICATE_SELF_GOD_TRAVEL = 220100;
inline constexpr int DUPLICATE_SELF_TREASURE = 220200;
// The same value as DUPLICATE_SELF_TREASURE, so the two names are interchangeable at run time and
// cannot both be case labels of one switch. The MONEY id below is entry 1 of the same group.
inline constexpr int DUPLICATE_SELF_TREASURE_CAVE_EXP = 220200;
inline constexpr int DUPLICATE_SELF_TREASURE_CAVE_MONEY = 220201;
inline constexpr int DUPLICATE_EXPEDITION = 220300;
inline constexpr int DUPLICATE_SELF_LIMITCHALLENGE = 220400;

inline constexpr int EQUIP_BASE = 250000;
inline constexpr int EQUIP_SUPER_ADDITION = 250100;
inline constexpr int EQUIP_EXTRACTION = 250200;
inline constexpr int EQUIP_TRANSFER = 250300;
inline constexpr int EQUIP_STRENGTHEN = 250400;
inline constexpr int EQUIP_BLESS = 250500;
// Group 6 of the equipment family; GEM_BASE is family 3.
inline constexpr int GEM_PANEL = 250600;
inline constexpr int EQUIP_PLAYER = 250800;
inline constexpr int EQUIP_PACKAGE = 250900;

inline constexpr int SKILL_BASE = 260000;
inline constexpr int SKILL_PERSON = 260100;

inline constexpr int TASK_BASE = 270000;
inline constexpr int TASK_DAILY = 270100;
// Entries 1 to 3 stay within group 1, whose entry 0 is TASK_DAILY.
inline constexpr int TASK_DAILY_LIST = 270101;
inline constexpr int TASK_DAILY_XIANMENG = 270102;
inline constexpr int TASK_DAILY_SEAL_MONSTER = 270103;

inline constexpr int RANK_BASE = 290000;
inline constexpr int RANK_FIGHT_POWER = 290100;
inline constexpr int RANK_EQUIP = 290200;
inline constexpr int RANK_GOD_WEAPON = 290300;
inline constexpr int RANK_PET = 290400;
inline constexpr int RANK_RIDE = 290500;
inline constexpr int RANK_WING = 290600;
inline constexpr int RANK_HALLOWS = 290700;
inline constexpr int RANK_FASHION_DRESS = 290800;
inline constexpr int RANK_XIANMENG = 290900;
// Groups go on past nine here: 291000, 291100 and 291200 are groups 10, 11 and 12 of family 29,
// not families of their own.
inline constexpr int RANK_GEM = 291000;
inline constexpr int RANK_EXP_TREASURECAVE = 291100;
inline constexpr int RANK_MONEY_TREASURECAVE = 291200;

inline constexpr int OPEN_SERVER_ACTIVITY = 300000;
inline constexpr int OPEN_SERVER_ACTIVITY_REBATE = 300100;
inline constexpr int OPEN_SERVER_ACTIVITY_GIFT_BAG = 300300;
inline constexpr int OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE = 300400;
inline constexpr int OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP = 300500;
inline constexpr int OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE2 = 300600;

inline constexpr int MAP_DIALOG = 310000;
inline constexpr int WORLD_MAP_PANEL = 310100;
inline constexpr int OUT_OF_SKY_PANEL = 310200;
inline constexpr int LITTLE_MAP = 310300;

inline constexpr int CHALLENGE_BOSS_BASE = 330000;
inline constexpr int CHALLENGE_BOSS_WILD_PANEL = 330100;
inline constexpr int CHALLENGE_BOSS_DREAMLAND = 330200;
inline constexpr int CHALLENGE_BOSS_WORLD = 330300;
inline constexpr int CHALLENGE_BOSS_TRIALS = 330400;
inline constexpr int CHALLENGE_BOSS_BATTLE_FIELD = 330500;

inline constexpr int ANSWER = 370000;

inline constexpr int VIP = 380000;
// The number in the name is the group: VIP_n is VIP + n * 100, so VIP_3 is 380300 and VIP_12 is
// 380000 + 1200 = 381200. Code that computes a tab from a level relies on this even spacing.
inline constexpr int VIP_1 = 380100;
inline constexpr int VIP_2 = 380200;
inline constexpr int VIP_3 = 380300;
inline constexpr int VIP_4 = 380400;
inline constexpr int VIP_5 = 380500;
inline constexpr int VIP_6 = 380600;
inline constexpr int VIP_7 = 380700;
inline constexpr int VIP_8 = 380800;
inline constexpr int VIP_9 = 380900;
inline constexpr int VIP_10 = 381000;
inline constexpr int VIP_11 = 381100;
inline constexpr int VIP_12 = 381200;

inline constexpr int EQUIPGATHER = 390000;

inline constexpr int SYSTEMSET_BASE = 400000;
inline constexpr int SYSTEMSET_HOOKSET = 400100;
inline constexpr int SYSTEMSET_SYSTEMSET = 400200;
inline constexpr int SYSTEMSET_LOCALNOTIFY = 400300;

inline constexpr int REBATE_HALL = 410000;
inline constexpr int CIRCULATE_REBATE = 410100;

inline constexpr int PROFILE_OTHER_DIALOG = 430000;

// The panels of family 44, groups 1 to 7. PROFILE_OTHER_DIALOG is family 43 and PROFILE is group 4
// of family 2.
inline constexpr int PROFILE_PACKAGE_PANEL = 440100;
inline constexpr int PROFILE_GOD_WEAPON_PANEL = 440200;
inline constexpr int PROFILE_RIDE_PANEL = 440300;
inline constexpr int PROFILE_WING_PANEL = 440400;
inline constexpr int PROFILE_PET_PANEL = 440500;
inline constexpr int PROFILE_HALLOW_PANEL = 440600;
inline constexpr int PROFILE_FAHSION_PANEL = 440700;

inline constexpr int FIRST_CHARGE = 450000;
inline constexpr int DAILY_CHARGE = 460000;
inline constexpr int SEVEN_TARGET = 470000;
inline constexpr int SOCIALITY_FRIEND_APPLY = 480000;
inline constexpr int ACTIVITY_PREDICT_PANEL = 490000;
inline constexpr int HOOKEARNING_TIPS_PANEL = 500000;
inline constexpr int ATTR_ACTIVATION_PANEL = 510000;
inline constexpr int GUIDE_HOTSPOT_PANEL = 520000;
inline constexpr int DISTRIBUTE_PANEL = 530000;
inline constexpr int ACTIVITY_PREVIEW_PANEL = 540000;

inline constexpr int SEVENDAY_ACTIVITY = 550000;
// Group 1 under SEVENDAY_ACTIVITY, family 55; the other OPEN_SERVER_ACTIVITY tabs are in family
// 30, except the DRAGON id, which is family 62.
inline constexpr int OPEN_SERVER_ACTIVITY_SEVENDAY_ACTIVITY = 550100;

inline constexpr int CHAPTER_TASK_START_SHOW = 560000;
inline constexpr int DUPLICATE_TEAM = 570000;
inline constexpr int SITUATION_PLOT_TALK = 580000;
inline constexpr int NPC_DIALOG = 590000;
inline constexpr int FIRST_CHANGE_MAP_DIALOG = 600000;
inline constexpr int CAMP_CHOICE_DIALOG = 610000;
inline constexpr int OPEN_SERVER_ACTIVITY_DRAGON = 620000;
// Families jump to 501 here. The split still works, since the family is simply whatever is left
// above the last four digits: 5010000 / 10000 = 501.
inline constexpr int VERSION_NOTICE_PANEL = 5010000;
inline constexpr int CROSS_BATTLE_DIALOG = 5020000;
inline constexpr int PK_MATCH_RANK_TRACE_PANEL = 5030000;
inline constexpr int ESCORT_DIALOG = 5100000;
inline constexpr int ESCORT_RESULT_PANEL = 5200000;
inline constexpr int APPLE_STATIC_CREATE_ROLE_PANEL = 5550000;
inline constexpr int QUVAR_DEN_BASE = 6870000;

inline constexpr int TIME_LIMITED_ACTIVITY = 6890000;
inline constexpr int TIME_LIMITED_ACTIVITY_WEEKLY = 6890300;

// Groups 1 to 5 of family 693. No constant names the family's round number, and EQUIP_BASE belongs
// to family 25.
inline constexpr int EQUIP_UPGRADE_QUALITY = 6930100;
inline constexpr int EQUIP_ORANGE_TO_GOLDEN = 6930200;
inline constexpr int EQUIP_GOLDEN_TO_RED_GOLDEN = 6930300;
inline constexpr int EQUIP_REAL_GOLDEN_TO_RED = 6930400;
inline constexpr int EQUIP_UPGRADE_LEVEL = 6930500;

// Family 718, so it does not come out as a tab of WELFARE_HALL, which is family 7.
inline constexpr int WELFARE_HALL_INVESTPLAN = 7180000;

// The three ids are entries 1, 2 and 4 of group 0 in family 800. The entries are not consecutive,
// so they cannot be walked by adding one.
inline constexpr int TURN_TABLE_MOUNT = 8000001;
inline constexpr int TURN_TABLE_WING = 8000002;
inline constexpr int TURN_TABLE_PET = 8000004;

// Entry 1 again, but in family 850: compare whole ids, because the entry alone would confuse it
// with TURN_TABLE_MOUNT.
inline constexpr int TURN_TABLE_GEM = 8500001;
inline constexpr int RECONNECT = 10010000;
inline constexpr int REBORN = 10020000;
inline constexpr int LOGIN = 10030000;
inline constexpr int CREATE_ROLE = 10040000;
inline constexpr int MAIN_BOTTON_CENTER_PANEL = 10050000;
inline constexpr int MAIN_TOP_CENTER_PANEL = 10060000;

// Shares family 1007 with the TRACE ids, which take groups 2 to 11. The groups differ, so these
// panels do not count as one set that stays open together.
inline constexpr int MAIN_QUICK = 10070100;
inline constexpr int TRACE_DUPLICATE = 10070200;
inline constexpr int TRACE_BATTLE_FIELD = 10070300;
inline constexpr int TRACE_DREAMLAND_BOSS = 10070400;
inline constexpr int TRACE_WORLD_BOSS = 10070500;
inline constexpr int TRACE_GOD_TRAVEL = 10070600;
inline constexpr int TRACE_TREASURE_CAVE = 10070700;
inline constexpr int TRACE_SEAL_MONSTER = 10070800;
inline constexpr int TRACE_UNLOCK_DUPLICATE = 10070900;
inline constexpr int TRACE_EXPEDITION = 10071000;
inline constexpr int TRACE_LIMITCHALLENGE = 10071100;

inline constexpr int SITUATION_TALK = 10080000;

// This and the icon panel are groups 1 and 2 of family 1011; the TIPS id that follows is family
// 1012, and DISTRIBUTE_PANEL is family 53.
inline constexpr int DISTRIBUTE_PREVIEW_PANEL = 10110100;
inline constexpr int DISTRIBUTE_PREVIEW_ICON_PANEL = 10110200;

inline constexpr int DISTRIBUTE_PREVIEW_TIPS = 10120000;
inline constexpr int TASK_GATHER_OR_ITEM = 10130000;
inline constexpr int RED_SCENE_PANEL = 10150000;
// BACKUP_n is 10160000 + n * 10000: the first is 10170000 and the twenty-first 10370000. Each is
// therefore a whole family, 1017 to 1037, and not a tab of a shared dialog.
inline constexpr int DISTRIBUTE_BACKUP_1 = 10170000;
inline constexpr int DISTRIBUTE_BACKUP_2 = 10180000;
inline constexpr int DISTRIBUTE_BACKUP_3 = 10190000;
inline constexpr int DISTRIBUTE_BACKUP_4 = 10200000;
inline constexpr int DISTRIBUTE_BACKUP_5 = 10210000;
inline constexpr int DISTRIBUTE_BACKUP_6 = 10220000;
inline constexpr int DISTRIBUTE_BACKUP_7 = 10230000;
inline constexpr int DISTRIBUTE_BACKUP_8 = 10240000;
inline constexpr int DISTRIBUTE_BACKUP_9 = 10250000;
inline constexpr int DISTRIBUTE_BACKUP_10 = 10260000;
inline constexpr int DISTRIBUTE_BACKUP_11 = 10270000;
inline constexpr int DISTRIBUTE_BACKUP_12 = 10280000;
inline constexpr int DISTRIBUTE_BACKUP_13 = 10290000;
inline constexpr int DISTRIBUTE_BACKUP_14 = 10300000;
inline constexpr int DISTRIBUTE_BACKUP_15 = 10310000;
inline constexpr int DISTRIBUTE_BACKUP_16 = 10320000;
inline constexpr int DISTRIBUTE_BACKUP_17 = 10330000;
inline constexpr int DISTRIBUTE_BACKUP_18 = 10340000;
inline constexpr int DISTRIBUTE_BACKUP_19 = 10350000;
inline constexpr int DISTRIBUTE_BACKUP_20 = 10360000;
inline constexpr int DISTRIBUTE_BACKUP_21 = 10370000;
inline constexpr int MALL_BUY = 10400000;
inline constexpr int LOADING = 10410000;

}  // namespace jade::GameFunID
