// The god weapons' red points and activation conditions: what the player can do now with what the bag holds.

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_dialog.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_strings.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/mounts/ride_logic.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/wings/wing_logic.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/notices/remind_picture_tips.h"
#include "items/equip/equip_part_logic.h"
#include "items/gems/gem_logic.h"
#include "items/logic/item_logic.h"
#include "modes/god_travel/god_travel_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// Table ids are 64-bit, while the bag lookup takes an int, so the narrowing sits in this one
// place.
uint32_t bagCount(int64_t itemType) {
    return ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(itemType));
}

/// Bag counts are unsigned and needs come from a table: both are compared as 64-bit signed values.
bool holds(int64_t itemType, int64_t need) {
    // A need of 0 or less is met even by an empty bag, so a caller has to settle first whether the
    // table row asks for an item at all, as CanActivity does with itemnum.
    return int64_t{bagCount(itemType)} >= need;
}

}  // namespace

// Returns the first weapon in the cached id order that could be activated now. 0 means none, which
// is why an id of 0 is passed over in the loop.
uint32_t GodWeaponLogic::checkValidCanActiveGodweapon() const {
    if (!DistributeLogic::IsOpen(GameFunID::GOD_WEAPON)) return 0;
    for (const uint32_t id : GodWeaponUtils::GetCachedGodWeaponIds()) {
        // Owned weapons need no activation, and the first weapon is never offered by this check.
        if (id == 0 || id == GodWeaponConst::FIRST_GODWEAPOM_TYPEID || weapon(id)) continue;
        if (CanActivity(id)) return id;
    }
    return 0;
}

// Asks nothing about the feature gate. checkNotify stores the result either way and tests the gate
// before it touches the red point.
bool GodWeaponLogic::checkValidCanUpgradeGodweapon() const {
    return std::ranges::any_of(GodWeaponUtils::GetCachedGodWeaponIds(),
                               [&](uint32_t id) { return id != 0 && CheckCanUpgradeGodweapon(id); });
}

bool GodWeaponLogic::checkCanFeedFellet() const {
    return std::ranges::any_of(GodWeaponUtils::GetCachedGodWeaponIds(),
                               [&](uint32_t id) { return id != 0 && CheckCanFeedFelletBy(id); });
}

bool GodWeaponLogic::CheckCanUpgradeSkillByAll() const {
    return std::ranges::any_of(GodWeaponUtils::GetCachedGodWeaponIds(),
                               [&](uint32_t id) { return id != 0 && CheckCanUpgradeSkill(id); });
}

// True when the weapon is owned, below its own maxstar and the bag covers one attempt. Weapon 12
// at star 3 reads row 12 * 100 + 4 = 1204 for the cost.
bool GodWeaponLogic::CheckCanUpgradeGodweapon(uint32_t weaponId) const {
    const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{weaponId});
    const Ref<GodWeaponData> owned = weapon(weaponId);
    if (!row || !owned || int64_t{owned->star} >= MyJson::GetLong(row, "maxstar")) return false;
    // The cost of the next star, which is what an attempt spends.
    const Ref<Row> next = GodWeaponUtils::GetGodWeaponStar(GenGodWeaponStarId(weaponId, owned->star + 1));
    // A star without a row has no known cost, so it counts as not upgradable.
    return next && holds(MyJson::GetLong(next, "item"), MyJson::GetLong(next, "itemnum"));
}

// Pills can be fed from star 7 on, while the weapon's pill count is below its maximum. The test
// for an owned weapon must stay ahead of the two tests that read the record.
bool GodWeaponLogic::CheckCanFeedFelletBy(uint32_t weaponId) const {
    const Ref<GodWeaponData> owned = weapon(weaponId);
    return holds(GodWeaponConst::ITEM_GOD_PELLET, 1) && owned && !owned->isMaxPillCount() && owned->star > 6;
}

// True as soon as one skill the weapon has not learned yet can be paid for from the bag. Skills
// already held are left out whatever their level.
bool GodWeaponLogic::CheckCanUpgradeSkill(uint32_t weaponId) const {
    const Ref<GodWeaponData> owned = weapon(weaponId);
    if (!owned) return false;
    const std::vector<uint32_t> learned = owned->getSkills();
    const std::vector<uint32_t> all = GetAllSkillIdList(weaponId);
    for (const uint32_t id : all) {
        if (id == 0) continue;
        // A skill raised by its talent has another level, but it is the same skill.
        const int32_t type = SkillUtils::GetSkillType(id);
        if (std::ranges::any_of(learned, [&](uint32_t held) { return SkillUtils::GetSkillType(held) == type; })) {
            continue;
        }
        const Ref<Row> record = SkillUtils::GetSkillRecord(uint64_t{id});
        const int64_t needType = MyJson::GetLong(record, "needitemtype");
        // A skill without an item type cannot be bought, so it must not light the red point.
        if (needType == 0) continue;
        if (bagCount(needType) >= MyJson::GetUInt(record, "needitemcount")) return true;
    }
    return false;
}

// Covers two separate reasons to visit the awakening: enough items for the next step, or a pill
// that can still be taken at the current one. If the items fall short, the check goes on to the
// pills.
bool GodWeaponLogic::CheckWakeWarning() const {
    if (GetActiveCount() < AWAKE_OPENCONDITION) return false;
    // The top level ends the track, stars and all: only its pills are left to take there.
    if (awakenLevel < GODWEAPON_WAKEMAXLEVEL) {
        // Works out the step after the current one. From level 3, star 5 it is level 3, star 6;
        // from level 3, star 14 the level goes up to 4 and the star passed on is 0.
        const int level = awakenStar >= AWAKE_MAX ? awakenLevel + 1 : awakenLevel;
        const int star = awakenStar >= AWAKE_MAX ? 0 : awakenStar + 1;
        const Ref<Row> next = GodWeaponUtils::GetGodWeaponAwaken(GenAwakenId(level, star));
        if (!next) return false;
        const int64_t have = bagCount(MyJson::GetLong(next, "needitem"));
        const int64_t need = MyJson::GetLong(next, "needitemnum");
        // The warning waits for a stock of several attempts, not for the price of one. With a need
        // of 20 it takes 100 items below star 14, and 200 at star 14, where the next step is a new
        // level.
        if (awakenStar <= AWAKE_MAX - 1 && have >= 5 * need) return true;
        if (awakenStar == AWAKE_MAX && have >= 10 * need) return true;
    }
    // The current step sets how many pills may be taken. Level 3, star 5 reads row 305, and the
    // count must still be below that row's pellet value.
    const Ref<Row> current = GodWeaponUtils::GetGodWeaponAwaken(awakenLevel * 100 + awakenStar);
    return current && holds(GodWeaponConst::ITEM_GOD_MEDICINE, 1) && pellet < MyJson::GetInt(current, "pellet");
}

// Leaves the awakening out, for which CheckWakeWarning answers. checkNotify joins the two.
bool GodWeaponLogic::CheckTrainWarning() const {
    return checkValidCanActiveGodweapon() != 0 || checkValidCanUpgradeGodweapon() || checkCanFeedFellet() ||
           CheckCanUpgradeSkillByAll();
}

// The table row decides what activation asks for: an item, conditions, or both together. A row
// that names neither can't be activated from here, so it returns false and does not count as free.
bool GodWeaponLogic::CanActivity(uint32_t weaponId) const {
    const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{weaponId});
    if (!row) return false;
    const bool byItem = MyJson::GetLong(row, "itemnum") > 0;
    const bool byConditions = MyJson::GetLong(row, "actcondition1") > 0;
    if (byItem && byConditions) return canUseItemActivity(weaponId) && canUseActionActivity(weaponId);
    if (byItem) return canUseItemActivity(weaponId);
    if (byConditions) return canUseActionActivity(weaponId);
    return false;
}

bool GodWeaponLogic::canUseItemActivity(uint32_t weaponId) const {
    const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{weaponId});
    return row && holds(MyJson::GetLong(row, "item"), MyJson::GetLong(row, "itemnum"));
}

bool GodWeaponLogic::canUseActionActivity(uint32_t weaponId) const {
    const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{weaponId});
    if (!row) return false;
    // All conditions have to hold. An empty slot is skipped and does not end the loop, so a
    // condition in slot 3 counts even if slot 2 is empty.
    for (int k = 1; k <= 3; ++k) {
        const int64_t conditionId = MyJson::GetLong(row, formatText("actcondition{0}", k));
        if (conditionId == 0) continue;
        const Ref<Row> condition = GodWeaponUtils::GetGodWeaponact(conditionId);
        const int type = MyJson::GetInt(condition, "type");
        int64_t value = 0, need = MyJson::GetLong(condition, "num");
        // This condition packs a weapon and a star into one number: 1205 becomes weapon 12 and
        // star 5. The weapon has to be taken out first, because the next line overwrites need with
        // the star.
        if (type == godweaponStarLevel) {
            value = GetGodWeaponId(need);
            need = GetGodWeaponStar(need);
        }
        if (getTypeLevel(type, value) < need) return false;
    }
    return true;
}

// Gives the player's current figure for a condition type. A system that has not been created yet,
// or a type without a case, reports 0 and so fails any positive need. Only godweaponStarLevel uses
// value, as the weapon's id.
int64_t GodWeaponLogic::getTypeLevel(int type, int64_t value) const {
    switch (type) {
        case rideLevel: return RideLogic::instance ? RideLogic::instance->mountLevel() : 0;
        case wingLevel: return WingLogic::Instance ? WingLogic::Instance->currentLevel : 0;
        case addLevel: return EquipPartLogic::instance ? EquipPartLogic::instance->equipAddLevel() : 0;
        // This is the last level that onStrength stored, so it is as recent as that reply.
        case strengthLevel: return equipStrengthLevel;
        case blessLevel: return EquipPartLogic::instance ? EquipPartLogic::instance->onBlessLevel() : 0;
        case petInborn: return PetLogic::instance ? PetLogic::instance->allTalentLevel() : 0;
        case petManStar: return PetLogic::instance ? PetLogic::instance->allPetStar() : 0;
        case petTotalForce:
            return PetLogic::instance ? static_cast<int32_t>(PetLogic::instance->petProperty->fightPower()) : 0;
        case playerCombat: return GameMain::playerInfo ? static_cast<int32_t>(GameMain::playerInfo->fightPower()) : 0;
        case godTravelLevel:
            return GodTravelLogic::Instance ? Ref<GodTravelLogic>(GodTravelLogic::Instance)->allLevel() : 0;
        case vipLevel: return GameMain::playerInfo ? GameMain::playerInfo->vipLevel() : 0;
        case gemLevel: return GemLogic::Instance ? GemLogic::Instance->gemAllLevel() : 0;
        case fumoNum: return ItemLogic::instance->equipPropertyCount();
        case godweaponStarLevel: return getWeaponLevel(static_cast<uint32_t>(value));
        case hallowLevel: return HallowsLogic::instance ? HallowsLogic::instance->hallowsOrder() : 0;
        default: return 0;
    }
}

// Collects the skills unlocked by stars first, then the passives from the weapon's row. The order
// matters, because a passive is dropped when a skill of the same type is already in the list.
std::vector<uint32_t> GodWeaponLogic::GetAllSkillIdList(uint32_t weaponId) {
    std::vector<uint32_t> skills;
    for (uint32_t star = 1; star <= GodWeaponConst::MAX_STAR; ++star) {
        const Ref<Row> row = GodWeaponUtils::GetGodWeaponStar(GenGodWeaponStarId(weaponId, star));
        if (const uint32_t skill = MyJson::GetUInt(row, "skill"); row && skill != 0) skills.push_back(skill);
    }
    const std::string passives =
        MyJson::GetString(GodWeaponUtils::GetGodWeaponData(int64_t{weaponId}), "passiveskills");
    size_t start = 0;
    // Splits the text at each bar. In "501001|502001" the first part ends at 6 and start becomes
    // 7; the second finds no bar, ends at the size, 13, and start becomes 14, which stops the
    // loop.
    for (int part = 0; part < GodWeaponConst::MAX_SKILL && start <= passives.size() && !passives.empty(); ++part) {
        const size_t end = std::min(passives.find('|', start), passives.size());
        const std::string text = passives.substr(start, end - start);
        start = end + 1;
        // Only digits, ten at most, reach stoull, so it can't throw. An empty or malformed part
        // ends the list, whereas a zero or a number beyond 32 bits is merely skipped below.
        if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }) ||
            text.size() > 10) {
            break;
        }
        const uint64_t skill = std::stoull(text);
        if (skill == 0 || skill > UINT32_MAX) continue;
        const int32_t type = SkillUtils::GetSkillType(skill);
        if (std::ranges::none_of(skills, [&](uint32_t held) { return SkillUtils::GetSkillType(held) == type; })) {
            skills.push_back(static_cast<uint32_t>(skill));
        }
    }
    return skills;
}

// Recomputes the one flag behind the red points and tells everyone who shows it. The timer is
// cleared first, since this run makes a pending one needless.
void GodWeaponLogic::checkNotify() {
    _delatCheck.clear();
    // The id is kept, not just the yes or no, because the reminder below needs it for its picture,
    // its name and its button.
    const uint32_t activatable = checkValidCanActiveGodweapon();
    isNotify = activatable != 0 || checkValidCanUpgradeGodweapon() || checkCanFeedFellet() ||
               CheckCanUpgradeSkillByAll() || CheckWakeWarning();
    if (hintInfo) hintInfo->setCount(isNotify ? 1 : 0);
    // While the feature is closed, neither the entrance's red point nor the reminder is touched,
    // though isNotify and the signal at the end still follow the state.
    if (DistributeLogic::IsOpen(GameFunID::GOD_WEAPON)) {
        if (const Ref<DistributeData> gate = DistributeLogic::GetData(GameFunID::GOD_WEAPON_BASE)) {
            gate->SetRedPointRemind(GameFunID::GOD_WEAPON, isNotify);
            DistributeLogic::NotifyChangeOne(GameFunID::GOD_WEAPON_BASE);
        }
        // The reminder would cover or interrupt an open dialog, so it appears only when none is
        // up.
        if (activatable != 0 && !GodWeaponDialog::opened() && !UIMgr::HasDialogOpened()) {
            const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{activatable});
            RemindImageTip::Instance()->Open(
                GodWeaponString::CAN_ACTIVATE, formatText("godWeapon/{0}", MyJson::GetString(row, "rid")),
                MyJson::GetString(row, "name"), {this, &GodWeaponLogic::goToActive}, {Value(activatable)});
        }
    }
    views.notify(isNotify);
}

// Receives the id that checkNotify attached to the reminder. Without parameters the dialog is
// opened with the text "0".
void GodWeaponLogic::goToActive(const ValueList& params) {
    const int weaponId = params.empty() ? 0 : static_cast<int>(params.front().asInteger());
    DialogUtils::OpenDialog(GameFunID::GOD_WEAPON, Value(toText(weaponId)));
}

}  // namespace jade
