/*
 * Shows the god pill of the mounts, the wings or the hallows, with flat gains in attack, defence
 * and life. The type travels through CoreUI::Open as the panel's data and chooses an update method
 * in onOpened. That method fills counts_ for its system and ends in show, which writes the
 * widgets. The update methods can also be called later to refill the tip from fresh counts.
 */
#include "growth/pills/god_medicine_tip.h"
#include "assets/data/my_json.h"
#include "growth/pills/pill_counts.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "meta/profile/profile_logic.h"

#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_strings.h"
#include "growth/hallows/hallows_utils.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_strings.h"
#include "growth/wings/wing_strings.h"

namespace jade {
namespace {

using MedicineTipFill::Limit;

/// The same whatever the tables hold.
constexpr std::array<Limit, 9> STAGE_LIMITS{
    {{4, 10}, {5, 20}, {6, 40}, {7, 60}, {8, 80}, {9, 120}, {10, 200}, {11, 360}, {12, 600}}};
// The first row has the number of the first stage, so stage N is written on txtLevelN: the fifth
// entry, {8, 80}, goes to txtLevel8.
constexpr int FIRST_LIMIT_ROW = 4;
// The percent stays 0, which makes Gains::isPercent false and so selects the three flat values.
constexpr MedicineTipFill::Gains GOD_GAINS{.atk = RideConst::MEDICINE_GOD_FACTOR_ATK,
                                           .def = RideConst::MEDICINE_GOD_FACTOR_DEF,
                                           .life = RideConst::MEDICINE_GOD_FACTOR_LIFE};

}  // namespace

void GodMedicineTip::Open(GodMedicineTipType type, bool isOnlyTip, bool isOtherPlayer) {
    // These must be set before CoreUI::Open, since onOpened reads them.
    isOnlyTip_ = isOnlyTip;
    counts_.isOtherPlayer = isOtherPlayer;
    CoreUI::Open(Value(static_cast<int>(type)));
}

void GodMedicineTip::onUIReady() {
    MedicineTipFill::connectButtons(*fields, *this, {this, &GodMedicineTip::onBtnItemUse});
}

void GodMedicineTip::onOpened() {
    fields->btnItemUse->node()->setActive(!isOnlyTip_);
    godType_ = static_cast<int>(data.asInteger());
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] {
        // Just the line of pills in the bag is rewritten; the used and allowed counts wait for the
        // next update call.
        if (fields) MedicineTipFill::fillHeld(*fields, counts_);
    });
    switch (godType_) {
        case TYPE_RIDE_GOD: return UpdateRideGodMedicineTip();
        case TYPE_WING_GOD: return UpdateWingGodMedicineTip();
        case TYPE_HALLOWS_GOD: return UpdateHallowsGodMedicineTip();
        default: return;
    }
}

void GodMedicineTip::UpdateRideGodMedicineTip() {
    MedicineTipFill::countRidePills(counts_, true);
    show(RideStrings::STR_RIDE_NAME);
}

void GodMedicineTip::UpdateWingGodMedicineTip() {
    MedicineTipFill::countWingPills(counts_, true);
    show(WingStrings::SYSTEM_NAME);
}

void GodMedicineTip::UpdateHallowsGodMedicineTip() {
    if (counts_.isOtherPlayer) {
        // When the other player's hallows are not at hand, the used and allowed counts are left as
        // they were.
        if (const auto& other = ProfileLogic::instance->GetOtherHallows()) {
            counts_.hasUseCount = other->gods;
            counts_.maxUseCount = MyJson::GetInt(HallowsUtils::GetHallowsData(other->level), "goddan");
        }
    } else if (const Ref<HallowsLogic> hallows = HallowsLogic::instance.lock()) {
        counts_.hasUseCount = hallows->UsedGods();
        counts_.maxUseCount = MyJson::GetInt(HallowsUtils::GetHallowsData(hallows->hallowsLevel), "goddan");
    }
    // The item type is set on every path, because fill takes the pill's name, colour and slot from
    // it.
    counts_.itemTypeId = HallowsConst::HALLOWS_GODS_ITEMID;
    show(HallowsStrings::HALLOWS_DEMON_MEDICINE_STRING[5]);
}

// The last step of each update: counts_ must be complete by now. Without widgets it does nothing,
// and the counts remain readable through counts().
void GodMedicineTip::show(const std::string& systemName) {
    if (!fields) return;
    MedicineTipFill::fill(*fields, counts_, GOD_GAINS, true);
    MedicineTipFill::fillLimits(*fields, systemName, RideStrings::STR_PILL_RELATION_EACH_LEVEL, FIRST_LIMIT_ROW,
                                STAGE_LIMITS, std::ssize(STAGE_LIMITS));
}

void GodMedicineTip::onBtnItemUse() {
    // With the maximum checked, a press at the limit gives a message instead of using a pill.
    MedicineTipFill::usePill(counts_, true);
}

void GodMedicineTip::Close() {
    // Cleared for the next opening, which may come through the inherited Open and not set it.
    isOnlyTip_ = false;
    CoreUI::Close();
}

}  // namespace jade
