#pragma once

#include <array>

/// The table ids of maps that the rules name.
namespace jade::MapIDConst {

inline constexpr int FIRST_MAP = 1001;
inline constexpr int SANXIUCUN_MAP = 1002;
inline constexpr int LONGGONG_MAP = 1003;
inline constexpr int LONGZHOU_MAP = 1102;
inline constexpr int RED_NAME_VALLEY_MAP = 1030;
inline constexpr int GANG_TASK_MAP = 1125;
// Also declared as an int64_t in GameMapConst, as are 1012 and 1001, so a changed id has to be
// changed in both places.
inline constexpr int ARENA_MAP = 29998;
inline constexpr int SINGLE_CROSSBATTLE_MAP = 30050;
inline constexpr int MAP_SEAL_MONSTER = 21003;
inline constexpr int MAP_ANSWER = 25001;
inline constexpr int ENTERBOSS_MAPID = 1201;
inline constexpr int MAINCITY_MAPID = 1012;
inline constexpr int QINGYUANXIANJING_MAPID = 1013;
// The same id as QINGYUANXIANJING_MAPID, so the two cannot both be case labels of one switch.
inline constexpr int MAP_CRUISE = 1013;
inline constexpr int XIANMENG_BOSS_MAPID = 21044;
inline constexpr int CAMPWAR_MAPID = 1105;
inline constexpr int CROSSBOSS_MAPID = 29994;
inline constexpr int EXP_TREASURE_PLACE_PMAP_ID = 31001;
inline constexpr int COIN_PLACE_PMAP_ID = 31003;
inline constexpr int ILLUSIONLANDS_MAP_F1 = 21004;
inline constexpr int ILLUSIONLANDS_MAP_F2 = 21005;
inline constexpr int ILLUSIONLANDS_MAP_F3 = 21006;
inline constexpr int ILLUSIONLANDS_MAP_F4 = 21007;
inline constexpr int ILLUSIONLANDS_MAP_F5 = 21008;
inline constexpr int ILLUSIONLANDS_MAP_F6 = 21009;
inline constexpr int ILLUSIONLANDS_MAP_F7 = 21010;
// These five ids fill TRIALSLAND_MAP_START to TRIALSLAND_MAP_END exactly, so a sixth level needs
// the range's end moved too.
inline constexpr int TRIALSLAND_LEVEL1_MAP_ID = 30001;
inline constexpr int TRIALSLAND_LEVEL2_MAP_ID = 30002;
inline constexpr int TRIALSLAND_LEVEL3_MAP_ID = 30003;
inline constexpr int TRIALSLAND_LEVEL4_MAP_ID = 30004;
inline constexpr int TRIALSLAND_LEVEL5_MAP_ID = 30005;
inline constexpr int DREAMLAND_1_MAP_ID = 25200;
inline constexpr int DREAMLAND_2_MAP_ID = 25201;
inline constexpr int DREAMLAND_3_MAP_ID = 25202;
inline constexpr int DREAMLAND_4_MAP_ID = 25203;

// Ranges, each by its first and its last id

inline constexpr int DUPLICATE_MAP_ID_START = 20000;
// Wide enough to take in many ids named above, such as 21003, 25001 and 29998, while 30001 and
// 31001 lie outside.
inline constexpr int DUPLICATE_MAP_ID_END = 29999;
inline constexpr int TRIALSLAND_MAP_START = 30001;
inline constexpr int TRIALSLAND_MAP_END = 30005;
inline constexpr int XIANMENG_CHALLENGE_START = 21251;
inline constexpr int XIANMENG_CHALLENGE_END = 21262;
inline constexpr int OUT_OF_SKY_START = 2001;
inline constexpr int OUT_OF_SKY_END = 2009;
inline constexpr int WORLDBOSS_MAP_ID_START = 30102;
inline constexpr int WORLDBOSS_MAP_ID_END = 30113;
inline constexpr int BOSSMAP_STARTID = 30102;
inline constexpr int BOSSMAP_ENDID = 30113;
inline constexpr int LIMIT_CHALLENGE_MAP_START = 25014;
inline constexpr int LIMIT_CHALLENGE_MAP_END = 25163;
inline constexpr int LIMITCHALLENGE_FIRST_PMAP_ID = 25014;
inline constexpr int LIMITCHALLENGE_LAST_PAMP_ID = 25163;
inline constexpr int EXPEDITION_MAP_START = 25006;
inline constexpr int EXPEDITION_MAP_END = 25011;
inline constexpr int EXPEDITION_FIRST = 25006;
inline constexpr int EXPEDITION_LAST = 25011;
inline constexpr int BORDERLANDS_MAP_START = 30120;
inline constexpr int BORDERLANDS_MAP_END = 30122;
inline constexpr int TOWERTRIALS_MAP_START = 21100;
inline constexpr int TOWERTRIALS_MAP_END = 21149;
// Encloses TOWERTRIALS_MAP_START to TOWERTRIALS_MAP_END: 21120 is in both ranges, 21060 only in
// this one.
inline constexpr int TOWER_FIRST = 21050;
inline constexpr int TOWER_LAST = 21250;
inline constexpr int AUTOFIGHT_MAPID_START = 1001;
inline constexpr int AUTOFIGHT_MAPID_END = 1020;
inline constexpr int AUTOFIGHT_MAPID_START1 = 2001;
inline constexpr int AUTOFIGHT_MAPID_END1 = 2020;
inline constexpr int MAP_UNLOCKDUPLICATE_STARTID = 21450;
inline constexpr int MAP_UNLOCKDUPLICATE_ENDID = 21489;
inline constexpr int GODTRAVEL_MAP_START = 21350;
inline constexpr int GODTRAVEL_MAP_END = 21399;

// Starts at 2002, whereas OUT_OF_SKY_START is 2001: id 2001 is in that range but not in this list.
inline constexpr std::array OUTSKY_MAP_IDS{2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009};
inline constexpr std::array DUPLCIATE_TREASURECAVE_MAPS{31001, 31002, 31003};

}  // namespace jade::MapIDConst
