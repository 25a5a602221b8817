/*
 * Shows the demon pill of the mounts, the wings or the god weapons' awakening in one shared panel.
 * Open stores the options and passes the type on as the panel's data; onOpened reads it back and
 * picks the matching update method. Each update first brings counts_ up to date, then hands it to
 * MedicineTipFill for the texts, gains and limit rows. While the tip is open, a change in the bag
 * refills the held count alone.
 */
#include "growth/pills/demon_medicine_tip.h"
#include "assets/data/my_json.h"
#include "growth/pills/pill_counts.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"

#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_strings.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_strings.h"

namespace jade {
namespace {

using MedicineTipFill::Limit;

/// The same whatever the tables hold; the last row, 13, is the awakening's.
constexpr std::array<Limit, 7> STAGE_LIMITS{{{6, 10}, {7, 20}, {8, 40}, {9, 60}, {10, 100}, {11, 150}, {12, 200}}};
// The rows run from txtLevel6 to txtLevel13. STAGE_LIMITS has seven entries, so stage N stands on
// txtLevelN and row 13 is hidden; WAKE_LIMITS has eight and fills them all, level 30 on txtLevel6
// and level 100 on txtLevel13.
constexpr int FIRST_LIMIT_ROW = 6, LIMIT_ROWS = 8;
/// The awakening pills allowed by awakening level, and the percent of the awakening steps that one adds.
constexpr std::array<Limit, 8> WAKE_LIMITS{
    {{30, 10}, {40, 20}, {50, 30}, {60, 40}, {70, 50}, {80, 60}, {90, 80}, {100, 100}}};
constexpr int WAKE_PERCENT_A_PILL = 1;

}  // namespace

void DemonMedicineTip::Open(DemonMedicineTipType type, Action useItemHandler, bool isOnlyTip, bool isOtherPlayer) {
    // The options are stored before CoreUI::Open, because onOpened and the update methods read
    // them.
    useItemHandler_ = std::move(useItemHandler);
    isOnlyTip_ = isOnlyTip;
    counts_.isOtherPlayer = isOtherPlayer;
    CoreUI::Open(Value(static_cast<int>(type)));
}

void DemonMedicineTip::onUIReady() {
    MedicineTipFill::connectButtons(*fields, *this, {this, &DemonMedicineTip::onBtnItemUse});
}

void DemonMedicineTip::onOpened() {
    fields->btnItemUse->node()->setActive(!isOnlyTip_);
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] {
        if (fields) MedicineTipFill::fillHeld(*fields, counts_);
    });
    switch (static_cast<int>(data.asInteger())) {
        case TYPE_RIDE_DEMON: return UpdateRideDemonMedicineTip();
        case TYPE_WING_DEMON: return UpdateWingDemonMedicineTip();
        case TYPE_GODWEAPON_WAKE_DEMON: return UpdateGodWeaponWakeDemonMedicineTip();
        default: return;
    }
}

void DemonMedicineTip::UpdateRideDemonMedicineTip() {
    MedicineTipFill::countRidePills(counts_, false);
    // The counts are refreshed before this check, so counts() is current even while the widgets
    // are not there.
    if (!fields) return;
    MedicineTipFill::fill(*fields, counts_, {.percent = RideConst::MEDICINE_DEMON_FACTOR_PERCENT}, true);
    MedicineTipFill::fillLimits(*fields, RideStrings::STR_RIDE_NAME, RideStrings::STR_PILL_RELATION_EACH_LEVEL,
                                FIRST_LIMIT_ROW, STAGE_LIMITS, LIMIT_ROWS);
}

void DemonMedicineTip::UpdateWingDemonMedicineTip() {
    MedicineTipFill::countWingPills(counts_, false);
    if (!fields) return;
    MedicineTipFill::fill(*fields, counts_, {.percent = WingConst::MEDICINE_DEMON_FACTOR_PERCENT}, true);
    MedicineTipFill::fillLimits(*fields, WingStrings::SYSTEM_NAME, RideStrings::STR_PILL_RELATION_EACH_LEVEL,
                                FIRST_LIMIT_ROW, STAGE_LIMITS, LIMIT_ROWS);
}

void DemonMedicineTip::UpdateGodWeaponWakeDemonMedicineTip() {
    // The hero's own figures come from the logic, and the limit from the "pellet" column of the
    // awakening row; for another player neither is read here.
    if (const Ref<GodWeaponLogic> logic = GodWeaponLogic::instance.lock(); logic && !counts_.isOtherPlayer) {
        counts_.hasUseCount = logic->pellet;
        counts_.maxUseCount = MyJson::GetInt(GodWeaponUtils::GetGodWeaponAwaken(logic->GenAwakenId(0, 0)), "pellet");
    }
    counts_.itemTypeId = GodWeaponConst::ITEM_GOD_MEDICINE;
    if (!fields) return;
    // With 1 percent a pill, 12 pills used show a total gain of 12 percent.
    MedicineTipFill::fill(*fields, counts_, {.percent = WAKE_PERCENT_A_PILL}, true);
    MedicineTipFill::fillLimits(*fields, RideStrings::STR_GOD_WEAPON_WAKE_NAME,
                                RideStrings::STR_GOD_WEAPON_PILL_RELATION_EACH_LEVEL, FIRST_LIMIT_ROW, WAKE_LIMITS,
                                LIMIT_ROWS);
}

void DemonMedicineTip::onBtnItemUse() {
    // A handler replaces the whole default, the check of the maximum included.
    if (useItemHandler_) return useItemHandler_();
    MedicineTipFill::usePill(counts_, true);
}

void DemonMedicineTip::Close() {
    // Both options are cleared so that a later opening through the inherited Open, which doesn't
    // set them, shows the button and uses a pill from the bag.
    isOnlyTip_ = false;
    useItemHandler_ = nullptr;
    CoreUI::Close();
}

}  // namespace jade
