/*
 * Ties the shared tap-and-hold button to the god weapon logic: it casts, lists the skills of the
 * weapons that are not equipped, and equips the one picked. Each step does nothing while the logic
 * it needs does not exist.
 */
#include "combat/ui/god_weapon_skill_use_render.h"

#include "growth/god_weapons/god_weapon_battle_logic.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"

namespace jade {

void GodWeaponSkillUseRender::cast() {
    if (const Ref<GodWeaponBattleLogic> battle = GodWeaponBattleLogic::instance.lock()) battle->UseMagic(true);
}

void GodWeaponSkillUseRender::collectOffers(const Offer& offer) const {
    const Ref<GodWeaponLogic> logic = GodWeaponLogic::instance.lock();
    if (!logic) return;
    for (const auto& [id, weapon] : logic->godWeapons) {
        if (id == logic->equipedWeaponId) continue;
        // Slots count from 1, so three skills are asked for as 1, 2 and 3. The weapon's id goes
        // along as the owner and comes back through bringIn.
        for (int slot = 1; slot <= static_cast<int>(weapon->magicList.size()); ++slot)
            offer(weapon->GetMagicBy(slot), id);
    }
}

void GodWeaponSkillUseRender::bringIn(int64_t weaponId) {
    if (const Ref<GodWeaponLogic> logic = GodWeaponLogic::instance.lock()) {
        logic->GodWeaponEquip(static_cast<uint32_t>(weaponId));
    }
}

}  // namespace jade
