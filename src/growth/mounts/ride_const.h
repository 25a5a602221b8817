#pragma once

#include <array>
#include <cstdint>

#include "core/events/event.h"

namespace jade {

class RideInfo;

/// The numbers of the mount system. Item ids are item type ids.
namespace RideConst {
inline constexpr int OPEN_LEVEL = 29;
inline constexpr int MAX_MOUNT_LEVEL = 12;
inline constexpr int MOUNT_LEVEL_STAR = 5;
inline constexpr int SUPER_MOUNT_START_LEVEL = 10;
inline constexpr int SUPER_MOUNT_LEVEL_STAR = 10;
inline constexpr int MOUNT_FIVE_STAR = 50;
inline constexpr int MOUNT_All_STAR = 70;
inline constexpr int UNIT_PRICE_UP_LEVEL_ITEM = 10;
/// By mount level 0..12: the item that raises the mount one star at once, 0 for none.
inline constexpr std::array<int32_t, 13> DIRECT_UPSTAR_PILLS{0,        0,        0,        0, 0, 95001374, 95001394,
                                                             95001375, 95001395, 95001376, 0, 0, 0};
inline constexpr int SKILL_BEGIN = 2000;
inline constexpr std::array<int32_t, 6> SKILL_TYPES{2000, 2001, 2002, 2003, 2004, 2005};
/// The mount level that each skill of SKILL_TYPES needs.
inline constexpr std::array<int32_t, 6> SKILL_NEED_LEVEL{3, 4, 5, 6, 7, 8};
inline constexpr int MAX_SKILL_LEVEL = 20;
/// Percent of movement speed, by the riding status's level − 1.
inline constexpr std::array<int32_t, 13> UPSTAR_ADD_SPEED{40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 80, 80};
inline constexpr int UNREAL_TYPE_NORMAL = 1;
inline constexpr int UNREAL_TYPE_SPECTIAL = 2;
inline constexpr int UNREAL_TYPE_ACTIVITY = 3;
/// The values of the column "array".
inline constexpr int RIDE_ARRAY_NORMAL = 1;
inline constexpr int RIDE_ARRAY_SPECIAL = 2;
inline constexpr int RIDE_ARRAY_ACTIVITY = 3;
inline constexpr int GOD_MEDICINE_OPEN_LEVEL = 4;
inline constexpr int EVIL_MEDICINE_OPEN_LEVEL = 6;
inline constexpr int ITEM_GOD_MEDICINE = 95001046;
inline constexpr int ITEM_DEMON_MEDICINE = 95001045;
inline constexpr int MEDICINE_DEMON_FACTOR_PERCENT = 1;
inline constexpr int MEDICINE_GOD_FACTOR_ATK = 200;
inline constexpr int MEDICINE_GOD_FACTOR_DEF = 120;
inline constexpr int MEDICINE_GOD_FACTOR_LIFE = 2000;
inline constexpr int MAX_UNREAL_STAR = 5;
inline constexpr int RIDE_SPECIAL_SKIN_BEGIN = 100;
inline constexpr int RIDE_ACTIVITY_SKIN_BEGIN = 200;
/// Percent of the level's attributes that a skin at full star adds.
inline constexpr int NORMAL_SKIN_FULLSTAR_PERCENT = 1;
inline constexpr int SPECIAL_SKIN_FULLSTAR_PERCENT = 2;
inline constexpr int ITEM_UPSTAR_MEDICINE = 95000155;
inline constexpr int SITUATION_RIDE_TYPE = 106;
inline constexpr int ITEM_RIDE_SKILL_BOOK_1 = 95001042;
inline constexpr int ITEM_RIDE_SKILL_BOOK_2 = 95001043;
inline constexpr int ITEM_RIDE_SKILL_BOOK_3 = 95001044;
/// The map on which nobody mounts.
inline constexpr int SPECIAL_SCENE_MAP = 39996;
/// The pill kinds of RideLogic::pellets.
inline constexpr int PELLET_GOD = 1;
inline constexpr int PELLET_DEMON = 2;
}  // namespace RideConst

/// The first byte of command 1070.
namespace RideAction {
inline constexpr int MRD_ACT_QUERY = 1;
inline constexpr int MRD_ACT_SEND_STATUS = 2;
inline constexpr int MRD_ACT_SEND_UNREAL = 3;
inline constexpr int MRD_ACT_SEND_PELLEF = 4;
inline constexpr int MRD_ACT_SEND_MULTI = 5;
inline constexpr int MRD_ACT_MOUNT = 11;
inline constexpr int MRD_ACT_DISMOUNT = 12;
inline constexpr int MRD_ACT_UNREAL = 13;
inline constexpr int MRD_ACT_UPLEVEL = 14;
inline constexpr int MRD_ACT_UP_SKIN_STAR = 15;
inline constexpr int MRD_ACT_UPDATE_MAGIC = 16;
inline constexpr int MRD_ACT_DISACTIVE = 17;
}  // namespace RideAction

namespace RideEvents {
inline constexpr Event<Ref<RideInfo>> MSG_RIDING_ACTION{"msg_riding_action"};
/// The growth dialog has set the red point of the tab of this function id.
inline constexpr Event<int> MSG_RIDE_REDPOINT_CHANGED{"msg_ride_redpoint_changed"};
/// The mount has gained a level; the open-server rebates hear it.
inline constexpr Event<> REBATE_UP_LEVEL{"RebateUpLevel"};
// Names that the scripts raise and hear; nothing compiled does.
inline constexpr auto MSG_RIDING_UP_STAR = "msg_riding_up_star";
inline constexpr auto MSG_RIDING_UNREAL = "msg_riding_unreal";
inline constexpr auto MSG_RIDESOUL_ACTION = "msg_ridesoul_action";
inline constexpr auto MSG_RIDESOUL_SELECTCHANGE = "msg_ridesoul_selectchange";
}  // namespace RideEvents

}  // namespace jade
