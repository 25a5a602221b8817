#pragma once

#include <array>
#include <cstdint>

namespace jade::ItemConst {

// The type ids of what lies on the ground
inline constexpr int MONSTERTYPE_MAP_MONEY = 998;
inline constexpr int MONSTERTYPE_MAP_ITEM = 999;

// Fashion: its kind, and its first and last type id
inline constexpr int ITEM_FASHION_POSITION_TYPE = 901;
inline constexpr int ITEM_FASHION_POSITION_BENGIN = 99010001;
inline constexpr int ITEM_FASHION_POSITION_END = 99019999;

// Items that the rules name
inline constexpr int MOUNT_FRAGMENT = 95001421;
inline constexpr int EQUIP_FRAGMENT = 95001372;
inline constexpr int JEWELRY_FRAGMENT = 95001373;
inline constexpr int REBORN_ITEM = 95000217;
inline constexpr int RED_PACKET_ID = 95000058;
inline constexpr int FIREWORKS_ITEMTYPE_ID = 95000738;
inline constexpr int QIXI_ITEMTYPE_ID = 95000773;

inline constexpr int REBORN_PRICE = 20;

// Colours, lowest first
inline constexpr uint32_t EQUIP_COLOR_0 = 0;
inline constexpr uint32_t EQUIP_COLOR_GREEN = 1;
inline constexpr uint32_t EQUIP_COLOR_BLUE = 2;
inline constexpr uint32_t EQUIP_COLOR_PURPLE = 3;
inline constexpr uint32_t EQUIP_COLOR_ORANGE = 4;
inline constexpr uint32_t EQUIP_COLOR_GOLDEN = 5;
inline constexpr uint32_t EQUIP_COLOR_JIN = 6;
inline constexpr uint32_t EQUIP_COLOR_MO = 7;
inline constexpr uint32_t EQUIP_COLOR_RED = 8;

// The cooldown of the bag's arrange button and the step of its display, in milliseconds
inline constexpr int ARRANGE_TOTAL_COUNT_DOWN = 30000;
inline constexpr int ARRANGE_COUNT_DOWN_DELAY = 100;

// The bag's tabs
inline constexpr uint32_t SORT_ALL = 0;
inline constexpr uint32_t SORT_EQUIP = 1;
inline constexpr uint32_t SORT_GRUG = 2;
inline constexpr uint32_t SORT_PROP = 4;
inline constexpr uint32_t SORT_CANUSE = 6;

// Amounts that are shown like items
inline constexpr int VIRTUAL_ITEM_MOENY = 3;
inline constexpr int VIRTUAL_ITEM_REIKI = 6;
inline constexpr int VIRTUAL_ITEM_EXP = 7;
inline constexpr int VIRTUAL_ITEM_XIANMENG_CON = 8;

inline constexpr uint32_t SPECIAL_MONEY2 = 1;
inline constexpr uint32_t SPECIAL_EMONEY2 = 4;
inline constexpr uint32_t SPECIAL_EMONEY = 5;
inline constexpr uint32_t SPECIAL_REIKI = 6;
inline constexpr uint32_t SPECIAL_EXP = 7;
inline constexpr uint32_t SPECIAL_ESSENCE = 10;
inline constexpr uint32_t SPECIAL_MONEY = 18;
inline constexpr uint32_t SPECIAL_CELESCORE = 400;

/// The medicines that the main screen may buy, and the hero level from which each one qualifies.
inline constexpr std::array<uint32_t, 6> ITEM_MEDICINE_TYPE{40001001, 40001002, 40002003, 40002004, 40003005, 40004006};
inline constexpr std::array<uint32_t, 6> BUY_MEDICINE_NEED_LEVEL{1, 20, 40, 60, 80, 100};

}  // namespace jade::ItemConst
