/*
 * Holds compile-time numbers only, with no state or code. Being inline constexpr, each has a
 * single definition however many files include it, and can serve as a case label.
 */
#pragma once

/// Constants of the main screen's icons and of the previews.
namespace jade::DistributeConst {

inline constexpr int Distribute_POS_ACTIVITY_LIST = 1;
inline constexpr int Distribute_POS_SYSTEM_LIST = 2;

// The numbers 10000001 to 10000004 are divided between this group and the next, so a new id has to
// differ from those in both.
inline constexpr int SYSTEM_ID_SKILL = 30000;
inline constexpr int SYSTEM_ID_EQUIP = 40000;
inline constexpr int SYSTEM_ID_XIANMENG = 70000;
inline constexpr int SYSTEM_ID_MAPTRAVEL = 3100000;
inline constexpr int SYSTEM_ID_GOD_WEAPON = 180000;
inline constexpr int SYSTEM_ID_RIDE = 60000;
inline constexpr int SYSTEM_ID_SOCIALITY = 10000003;
inline constexpr int SYSTEM_ID_SET = 10000004;

inline constexpr int ACTIVITY_ID_EQUIP_GATHER = 3200000;
inline constexpr int ACTIVITY_ID_SHOP = 130000;
inline constexpr int ACTIVITY_ID_DUPLICATE = 710000;
inline constexpr int ACTIVITY_ID_LOGIN_AWARD = 3300000;
inline constexpr int ACTIVITY_ID_WELFARE_HALL = 670000;
inline constexpr int ACTIVITY_ID_RANK = 170000;
inline constexpr int ACTIVITY_ID_RECHARGE = 10000001;
inline constexpr int ACTIVITY_ID_OPEN_SERVER = 10000002;
inline constexpr int ACTIVITY_ID_SEVEN_TARGET = 5040000;
inline constexpr int ACTIVITY_ID_CROSS_BATTLE = 1160000;

// The positions of the numbers in a row's "transform"
inline constexpr int OPEN_VIEW_SCALE = 0;
inline constexpr int OPEN_VIEW_HEIGH = 1;
inline constexpr int OPEN_MODEL_SCALE = 2;
inline constexpr int OPEN_MODEL_HEIGH = 3;
// Positions count from 0, so the list must hold five numbers before this one can be read.
inline constexpr int OPEN_ROTATION = 4;

}  // namespace jade::DistributeConst
