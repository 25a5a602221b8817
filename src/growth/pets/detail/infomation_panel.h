#pragma once

// What the pet information panel's files share.

#include "core/game_main.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_logic.h"
#include "items/logic/item_logic.h"
#include "world/hero/player_info.h"

namespace jade::pet_infomation_panel {

/// The seven rows, top to bottom: their attribute ids.
inline constexpr std::array<int32_t, 7> ROW_ATTRIBUTES{15, 11, 13, 21, 22, 23, 24};

inline PetLogic& logic() {
    return *PetLogic::instance;
}

inline PlayerInfo* hero() {
    return GameMain::playerInfo.get();
}

inline Ref<PetInfo> petOf(int32_t type) {
    return hero() ? hero()->GetPetInfoByType(type) : nullptr;
}

inline uint32_t bagCount(int64_t item) {
    return ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(item)) : 0;
}

}  // namespace jade::pet_infomation_panel
