#pragma once

#include "core/constants/const_map.h"
#include "core/constants/game_fun_id.h"
#include "core/events/event.h"

namespace jade {

/// The ways in which the forge improves equipment.
enum class FORGE_TYPE {
    NONE = -1,
    SUPER_ADDITION = 0,
    EXTRACTION = 1,
    TRANSFER = 2,
    STRENGTHEN = 3,
    BLESS = 4,
    UPGRADE_QUALITY = 5,
    UPGRADE_LEVEL = 7,
    ORANGE_TO_GOLDEN = 8,
    GOLDEN_TO_RED_GOLDEN = 9,
    REAL_GOLDEN_TO_RED = 10,
};

namespace EquipConst {

// What the upgrade panels show as their cost, and what each kind of quality upgrade takes
inline constexpr int ITEM_UPGRADE_QUALITY_COST_ID = 95000062;
inline constexpr int ITEM_ORANGE_TO_GOLDEN_COST_ID = 95000059;
inline constexpr int ITEM_GOLDEN_TO_RED_GOLDEN_COST_ID = 95000060;
inline constexpr int ITEM_REAL_GOLDEN_TO_RED_COST_ID = 95000061;

// The lowest required level of a piece for each quality upgrade
inline constexpr uint32_t EQUIP_SHENGPIN_LEVEL = 60;
inline constexpr uint32_t EQUIP_TOGOLDEN_LEVEL = 60;
inline constexpr uint32_t EQUIP_TOREALGOLDEN_LEVEL = 80;
inline constexpr uint32_t EQUIP_TOGOD_LEVEL = 100;

/// Copper.
inline constexpr int64_t NEED_MONEY_OF_TRANSFER = 100000;
inline constexpr uint32_t EQUIP_TRANSFER_MIN_CLOLOR = 4;
inline constexpr int EQUIP_MAX_RANDOM_PROPERTY_COUNT = 5;
/// The hero level from which all slots can be added to at once.
inline constexpr uint32_t ADD_ALL_LEVEL = 50;
inline constexpr auto ADD_ALL_LEVEL_LIMITE_TIPS = "50级开启一键追加功能";

inline constexpr auto EQUIP_FUNID = constMap<FORGE_TYPE, int>({
    {FORGE_TYPE::SUPER_ADDITION, GameFunID::EQUIP_SUPER_ADDITION},
    {FORGE_TYPE::EXTRACTION, GameFunID::EQUIP_EXTRACTION},
    {FORGE_TYPE::TRANSFER, GameFunID::EQUIP_TRANSFER},
    {FORGE_TYPE::STRENGTHEN, GameFunID::EQUIP_STRENGTHEN},
    {FORGE_TYPE::BLESS, GameFunID::EQUIP_BLESS},
    {FORGE_TYPE::UPGRADE_QUALITY, GameFunID::EQUIP_UPGRADE_QUALITY},
    {FORGE_TYPE::ORANGE_TO_GOLDEN, GameFunID::EQUIP_ORANGE_TO_GOLDEN},
    {FORGE_TYPE::GOLDEN_TO_RED_GOLDEN, GameFunID::EQUIP_GOLDEN_TO_RED_GOLDEN},
    {FORGE_TYPE::REAL_GOLDEN_TO_RED, GameFunID::EQUIP_REAL_GOLDEN_TO_RED},
    {FORGE_TYPE::UPGRADE_LEVEL, GameFunID::EQUIP_UPGRADE_LEVEL},
});

}  // namespace EquipConst

/// Of these, only the addition's is raised; the others are kept for the scripts.
namespace EquipForgeEvent {

inline constexpr auto EVT_STRENGTH_CHANGE = "evt_strength_change";
inline constexpr Event<> EVT_ADDITION_CHANGE{"evt_addition_change"};
inline constexpr auto EVT_SHENGPIN_CHANGE = "evt_shengpin_change";
inline constexpr auto EVT_TOGOLDEN_CHANGE = "evt_togolden_change";
inline constexpr auto EVT_TOREALGOLDEN_CHANGE = "evt_torealgolden_change";
inline constexpr auto EVT_TORED_CHANGE = "evt_tored_change";
inline constexpr auto EVT_FIRESUIT_CHANGE = "evt_firesuit_change";

}  // namespace EquipForgeEvent

}  // namespace jade
