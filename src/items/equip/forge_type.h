#pragma once

#include "core/constants/const_map.h"
#include "core/constants/game_fun_id.h"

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

}  // namespace jade
