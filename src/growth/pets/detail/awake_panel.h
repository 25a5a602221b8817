#pragma once

// What the pet awake panel's files share.

#include "core/constants/property_utils.h"
#include "core/game_main.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_info.h"
#include "world/hero/player_info.h"

namespace jade::pet_awake_panel {

/// Pets whose type is above this are in the special list.
inline constexpr int LAST_NORMAL_TYPE = PetConst::SPECIAL_PET_BEGIN_TYPEID - 1;

inline constexpr std::array<int, 7> ROW_TYPES{PropertyUtils::PROPERTY_LIFE,       PropertyUtils::PROPERTY_PHYATK,
                                              PropertyUtils::PROPERTY_PHYDEF,     PropertyUtils::PROPERTY_HIT,
                                              PropertyUtils::PROPERTY_DODGE,      PropertyUtils::PROPERTY_CRITICAL,
                                              PropertyUtils::PROPERTY_CRITENACITY};

inline Ref<PetInfo> petOf(int32_t type) {
    return GameMain::playerInfo ? GameMain::playerInfo->GetPetInfoByType(type) : nullptr;
}

inline bool isSpecial(int32_t type) {
    return type > LAST_NORMAL_TYPE;
}

}  // namespace jade::pet_awake_panel
