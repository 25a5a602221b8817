/*
 * Ties the shared tap-and-hold button to the pets: it casts the big skill, lists the skills of the
 * pets not in the fighting position, and sends the picked one to fight.
 */
#include "combat/ui/pet_skill_use_render.h"

#include "growth/pets/pet_battle_logic.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_logic.h"
#include "world/hero/player_info.h"

namespace jade {

void PetSkillUseRender::cast() {
    if (const Ref<PetBattleLogic> battle = PetBattleLogic::instance.lock()) battle->UseBigMagic(true);
}

void PetSkillUseRender::collectOffers(const Offer& offer) const {
    if (!GameMain::playerInfo) return;
    for (const Ref<PetInfo>& pet : GameMain::playerInfo->pets) {
        if (pet->position == PetConst::POSITION_FIGHT) continue;
        // Slots run from 1 to MAX_PET_SKILL. An empty one may be offered too, since the receiver
        // skips null skills.
        for (int slot = 1; slot <= PetConst::MAX_PET_SKILL; ++slot) offer(pet->GetMagicInfo(slot), pet->type);
    }
}

void PetSkillUseRender::bringIn(int64_t petType) {
    if (const Ref<PetLogic> logic = PetLogic::instance.lock()) logic->FightOrPackPet(static_cast<int32_t>(petType));
}

}  // namespace jade
