/*
 * Short accessors that spare the training panel's parts the building of table ids and the checks
 * on item ids and layout components.
 */
#pragma once

// What the parts of the god weapon training panel share.

#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "items/logic/item_logic.h"
#include "widgets/controls/arranger.h"

namespace jade::god_weapon_train {

inline GodWeaponLogic& logic() {
    // The logic must exist by the time of the call, as the handle is dereferenced without a test.
    return *GodWeaponLogic::instance;
}

inline Ref<Row> weaponRow(uint32_t id) {
    return GodWeaponUtils::GetGodWeaponData(int64_t{id});
}

inline Ref<Row> starRow(uint32_t id, int64_t star) {
    return GodWeaponUtils::GetGodWeaponStar(GodWeaponLogic::GenGodWeaponStarId(id, star));
}

inline uint32_t held(int64_t item) {
    // Ids of 0 or below count as none held, without asking the package.
    return item <= 0 ? 0 : ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(item));
}

inline void reposition(const Ref<Node>& table) {
    if (const Ref<Arranger> arranger = table->get<Arranger>()) arranger->repositionNow();
}

}  // namespace jade::god_weapon_train
