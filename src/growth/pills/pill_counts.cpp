/*
 * Works out the pills used and allowed for the mounts and the wings, for the god and demon tips
 * alike. The caller sets isOtherPlayer beforehand, and it decides whether the figures come from
 * the viewed profile or from the hero's own logic. `god` then selects the matching count, limit
 * column and item.
 */
#include "growth/pills/pill_counts.h"

#include "assets/data/my_json.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_utils.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_utils.h"
#include "meta/profile/profile_logic.h"

namespace jade::MedicineTipFill {
namespace {

/// The rows' columns of the most pills: god, then demon.
const char* capColumn(bool god) {
    return god ? "pellet1" : "pellet2";
}

}  // namespace

void countRidePills(Counts& counts, bool god) {
    if (counts.isOtherPlayer) {
        // If the profile or the logic is absent, the used and allowed counts keep their values;
        // the item type is still set at the end.
        if (const auto& other = ProfileLogic::instance->GetOtherRides()) {
            counts.hasUseCount = god ? other->gods : other->evil;
            counts.maxUseCount = MyJson::GetInt(RideUtils::GetRideLevelAttrData(other->allStar), capColumn(god));
        }
    } else if (const Ref<RideLogic> ride = RideLogic::instance.lock()) {
        counts.hasUseCount = ride->pellet(god ? RideConst::PELLET_GOD : RideConst::PELLET_DEMON);
        // The limit row is chosen by the mounts' star total, as for another player above.
        counts.maxUseCount = MyJson::GetInt(RideUtils::GetRideLevelAttrData(ride->mountAllStar()), capColumn(god));
    }
    counts.itemTypeId = god ? RideConst::ITEM_GOD_MEDICINE : RideConst::ITEM_DEMON_MEDICINE;
}

void countWingPills(Counts& counts, bool god) {
    if (counts.isOtherPlayer) {
        if (const auto& other = ProfileLogic::instance->GetOtherWing()) {
            counts.hasUseCount = god ? other->gods : other->evil;
            // For wings the level chooses the row, and the same two column names serve.
            counts.maxUseCount = MyJson::GetInt(WingUtils::GetWingData(other->level), capColumn(god));
        }
    } else if (const Ref<WingLogic> wing = WingLogic::Instance.lock()) {
        counts.hasUseCount = wing->pellet(god ? WingConst::PELLET_GOD : WingConst::PELLET_DEMON);
        counts.maxUseCount = MyJson::GetInt(WingUtils::GetWingData(wing->currentLevel), capColumn(god));
    }
    counts.itemTypeId = god ? WingConst::WING_GOD_MEDICINE : WingConst::WING_DEMON_MEDICINE;
}

}  // namespace jade::MedicineTipFill
