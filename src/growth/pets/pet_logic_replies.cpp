/*
 * Turns the server's answers about pets into changes of the hero's pet records. Each handler finds
 * the pet, writes the new values, signals the change and, except for packing, tells the pet tab if
 * it is open. Fighting and packing go through AddPetInfo and then change what stands on the map;
 * the other replies signal through DataChanged. The skill handler also serves the big talents,
 * which call it once per pet.
 */
#include "growth/pets/pet_logic.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_utils.h"
#include "core/game_main.h"
#include "core/map/map_node.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "growth/pets/msg_pet.h"
#include "growth/pets/pet_awake_panel.h"
#include "growth/pets/pet_battle_logic.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_property.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"
#include "world/map/actor_records.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using PetStrings::MESSAGE_TIP_STRINGS;
using PetStrings::PET_UP_STAR_STRINGS;

PlayerInfo* hero() {
    return GameMain::playerInfo.get();
}

}  // namespace

// Replies

void PetLogic::OnToFight(uint64_t petID, int64_t, const std::string&) {
    const Ref<PetInfo> pet = petByID(petID);
    if (!pet) return;
    // The former fighter is packed before the new one is marked, so the lookup cannot return the
    // pet that is about to fight. If the reply names the pet that already fights, it is packed
    // here and set back to fighting just below.
    if (const Ref<PetInfo> fighting = hero()->FightingPetInfo()) {
        fighting->position = PetConst::POSITION_PACK;
        hero()->AddPetInfo(fighting);
    }
    pet->position = PetConst::POSITION_FIGHT;
    hero()->AddPetInfo(pet);
    if (const Ref<PetDialog> tab = PetDialog::opened()) tab->OnFight(pet->type);
    ShowPet(pet->type);
}

void PetLogic::OnToPack(uint64_t petID, int64_t, const std::string&) {
    const Ref<PetInfo> pet = petByID(petID);
    if (!pet) return;
    pet->position = PetConst::POSITION_PACK;
    hero()->AddPetInfo(pet);
    PackPet(pet->type);
}

void PetLogic::OnUpStar(uint64_t petID, int32_t star, int64_t skillID, int32_t starFragment) {
    const Ref<PetInfo> pet = petByID(petID);
    if (!pet) return;
    pet->UpdateStarAndMagic(star, skillID, starFragment);
    pet->DataChanged();
    if (const Ref<PetDialog> tab = PetDialog::opened()) tab->OnUpStar(pet->type);
}

void PetLogic::OnAwake(uint64_t petID, int32_t awakeLevel, int32_t awakeStar, bool isSuccess) {
    const Ref<PetInfo> pet = petByID(petID);
    if (!pet) return;
    pet->awakeLevel = awakeLevel;
    pet->awakeStar = awakeStar;
    pet->DataChanged();
    MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[isSuccess ? 11 : 12]);
    if (const Ref<PetDialog> tab = PetDialog::opened()) tab->OnAwake(pet->type);
}

void PetLogic::OnBreach(uint64_t petID, int32_t awakeLevel, int32_t bless, int32_t awakeStar) {
    const Ref<PetInfo> pet = petByID(petID);
    if (!pet) return;
    // Kept before the overwrite, because the success message depends on the level having risen: 2
    // to 3 shows it, while a reply that stays at 2 and only moves the bless or star does not.
    const int32_t oldLevel = pet->awakeLevel;
    pet->awakeLevel = awakeLevel;
    pet->awakeStar = awakeStar;
    pet->awakeBless = bless;
    pet->DataChanged();
    if (awakeLevel > oldLevel) MessageLogic::ShowErrorMessage(MESSAGE_TIP_STRINGS[13]);
    if (const Ref<PetDialog> tab = PetDialog::opened()) tab->OnBreach(pet->type);
}

void PetLogic::OnFeelPet(int32_t petType, int32_t pills) {
    const Ref<PetInfo> pet = petOf(petType);
    if (!pet) return;
    // The reply carries the total of pills used, so it replaces the count instead of adding to it.
    pet->pelletNum = pills;
    pet->DataChanged();
    petProperty->DataChanged();
    if (const Ref<PetDialog> tab = PetDialog::opened()) tab->OnFeedPill(petType);
}

void PetLogic::onPetMagicInfo(int32_t skillType, int32_t skillLevel, uint64_t petID) {
    const Ref<PetInfo> pet = petByID(petID);
    const Ref<Row> row = pet ? PetUtils::GetPetTypeData(pet->type) : nullptr;
    if (!row) return;
    // A pet's type row names its skills by their first-level id, so the slot is found through
    // level 1 whatever level the skill has now.
    const uint64_t firstLevel = SkillUtils::BuildSkillID(skillType, 1);
    for (int index = 1; index <= PetConst::MAX_PET_SKILL; ++index) {
        const Ref<MagicInfo> skill = pet->GetMagicInfo(index);
        if (!skill || MyJson::GetULong(row, fmt::format("skill{}", index)) != firstLevel) continue;
        // Compared before the level is overwritten; a reply that repeats the current level leaves
        // uplevSkillType alone.
        if (skill->level < skillLevel) uplevSkillType = skillType;
        skill->level = static_cast<uint16_t>(skillLevel);
        skill->type = skillType;
        skill->DataChanged();
    }
    pet->DataChanged();
    if (const Ref<PetDialog> tab = PetDialog::opened()) tab->onPetMagicInfo(pet->type);
}

}  // namespace jade
