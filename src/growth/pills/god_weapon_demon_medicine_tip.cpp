/*
 * Shows the pills taken by a single god weapon or a single pet type, for the hero or for another
 * player. Open stores the id and the kind of tip, and onOpened runs the update for that kind. Each
 * update works on a copy of counts_ and passes it to showCounts, the one place that stores the
 * result, fills the widgets and decides whether the use button stays.
 */
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "assets/data/my_json.h"
#include "meta/profile/profile_logic.h"

#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_utils.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "world/hero/player_info.h"

namespace jade {

void GodWeaponDemonMedicineTip::Open(Action useItemHandler, bool isOnlyTip, int id, bool isOtherPlayer, int tipType) {
    useItemHandler_ = std::move(useItemHandler);
    isOnlyTip_ = isOnlyTip;
    id_ = id;
    counts_.isOtherPlayer = isOtherPlayer;
    tipType_ = tipType;
    // No data is passed: onOpened works from the members, which must therefore be set first.
    CoreUI::Open();
}

void GodWeaponDemonMedicineTip::onUIReady() {
    MedicineTipFill::connectButtons(*fields, *this, {this, &GodWeaponDemonMedicineTip::onBtnItemUse});
}

void GodWeaponDemonMedicineTip::onOpened() {
    // A first setting from the option alone; showCounts sets it again once the limit is known.
    fields->btnItemUse->node()->setActive(!isOnlyTip_);
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] {
        if (fields) MedicineTipFill::fillHeld(*fields, counts_);
    });
    if (tipType_ == GOD_WEAPON_MEDICINE_TIP) UpdateGodWeaponDemonMedicineTip();
    if (tipType_ == PET_MEDICINE_TIP) UpdatePetMedicineTip();
}

void GodWeaponDemonMedicineTip::UpdateGodWeaponDemonMedicineTip() {
    MedicineTipFill::Counts counts = counts_;
    counts.itemTypeId = GodWeaponConst::ITEM_GOD_PELLET;
    if (const Ref<GodWeaponLogic> logic = GodWeaponLogic::instance.lock(); logic && !counts_.isOtherPlayer) {
        if (const Ref<GodWeaponData> weapon = logic->weapon(static_cast<uint32_t>(id_)))
            counts.hasUseCount = weapon->pillNum;
    } else if (const auto& other = ProfileLogic::instance->GetOtherGodWeapons(); other && counts_.isOtherPlayer) {
        // The packed keys hold the pills in their last two digits.
        for (const int32_t key : other->weapons) {
            // cmp_equal compares by value even if one side is unsigned, where a plain == could
            // take a negative id for a large number.
            if (std::cmp_equal(GodWeaponLogic::GetGodWeaponId(key), id_))
                counts.hasUseCount = GodWeaponLogic::GetGodWeaponPellet(key);
        }
    }
    // The limit comes from the weapon's table row, for the hero and for another player alike.
    counts.maxUseCount = MyJson::GetInt(GodWeaponUtils::GetGodWeaponData(int64_t{id_}), "vitalitynum");
    showCounts(counts);
}

void GodWeaponDemonMedicineTip::UpdatePetMedicineTip() {
    MedicineTipFill::Counts counts = counts_;
    counts.itemTypeId = PetConst::PILL_ITEM_ID;
    if (counts_.isOtherPlayer) {
        const auto& other = ProfileLogic::instance->GetOtherPet();
        // Without pet data the method leaves before showCounts, so neither counts_ nor the widgets
        // change.
        if (!other) return;
        const auto found = other->petPillList.find(id_);
        // A pet type absent from the list counts as having eaten no pills.
        counts.hasUseCount = found != other->petPillList.end() ? found->second : 0;
    } else {
        const Ref<PetInfo> pet = GameMain::playerInfo ? GameMain::playerInfo->GetPetInfoByType(id_) : nullptr;
        if (!pet) return;
        counts.hasUseCount = pet->pelletNum;
    }
    counts.maxUseCount = MyJson::GetInt(PetUtils::GetPetTypeData(id_), "vitalitynum");
    showCounts(counts);
}

void GodWeaponDemonMedicineTip::showCounts(const MedicineTipFill::Counts& counts) {
    // The caller's isOtherPlayer is ignored and the tip's own kept, so that whoever supplies the
    // counts can't change whose tip this is.
    counts_ = {counts.itemTypeId, counts.hasUseCount, counts.maxUseCount, counts_.isOtherPlayer};
    if (!fields) return;
    // At 5 percent a pill, 3 pills used show a total of 15 percent.
    MedicineTipFill::fill(*fields, counts_, {.percent = PERCENT_A_PILL}, false);
    // The button goes when the two counts are equal, at 10 of 10 for example, and also at 0 of 0.
    fields->btnItemUse->node()->setActive(!isOnlyTip_ && counts_.hasUseCount != counts_.maxUseCount);
}

void GodWeaponDemonMedicineTip::onBtnItemUse() {
    if (useItemHandler_) return useItemHandler_();
    // The maximum is not checked again, because showCounts has already hidden the button when it
    // is reached.
    MedicineTipFill::usePill(counts_, false);
}

void GodWeaponDemonMedicineTip::Close() {
    // Both options are reset so that they don't carry over to an opening that leaves them unset.
    isOnlyTip_ = false;
    useItemHandler_ = nullptr;
    CoreUI::Close();
}

}  // namespace jade
