/*
 * Keeps the learnt talents, works out the pet red points and looks for pets that the bag's items
 * can activate. A talent reply changes the map first, then signals the attribute root, then raises
 * the pets' skills if the talent is a big one, and last refreshes an open tab. An item change
 * starts up to two delayed checks, one for the red points and one for the activation reminder.
 * Both rest on isMeetActiveCondition, as does the hint that checkCanActive points at the next pet.
 */
#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_dialog.h"
#include "growth/pets/msg_pet.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/gate/distribute_utils.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/notices/notify_logic.h"
#include "hud/notices/remind_data.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int RED_POINT_DELAY_MS = 1000;
constexpr int ACTIVE_CHECK_DELAY_MS = 1000;

// May be null, which the checks below test before they read the hero.
PlayerInfo* hero() {
    return GameMain::playerInfo.get();
}

bool hasPets() {
    return hero() && !hero()->pets.empty();
}

/// A cost that is negative is always met.
bool short_of(int64_t have, int64_t cost) {
    // Having exactly the cost is enough: 500 of 500 is not short, 499 is.
    return cost >= 0 && have < cost;
}

}  // namespace

// Talents

void PetLogic::queryTalent() {
    MsgPet::QueryTalent();
}

void PetLogic::UpTalentLevel(int type) {
    MsgPet::UpTalentLevel(type);
}

void PetLogic::ResetTalent() {
    MsgPet::ResetTalent();
}

// Called with one talent at a time; hasTalent is set even when the level is 0 and the talent is
// removed.
void PetLogic::OnQueryTalent(int type, int level, int bless, int blessStatus) {
    updateTalent(type, level, bless, blessStatus);
    hasTalent = true;
}

void PetLogic::OnUpTalentLevel(int type, int level, int bless, int blessStatus) {
    updateTalent(type, level, bless, blessStatus);
    hasTalent = true;
}

void PetLogic::updateTalent(int type, int level, int bless, int blessStatus) {
    // Level 0 stands for a talent that is not learnt, and such a talent has no entry in the map.
    // The lookups below rely on this: a missing entry makes them start from the type's initial
    // talent id.
    if (level != 0) {
        Ref<TalentData>& talent = petTalents[type];
        if (!talent) talent = make<TalentData>();
        talent->type = type;
        talent->level = level;
        talent->bless = bless;
        talent->blessStatus = blessStatus;
    } else {
        petTalents.erase(type);
    }
    // Signalled after the map has its new content, because the node's update callback runs within
    // this call.
    petProperty->DataChanged();
    if (type < BIG_TALENT_END) updateAllPetSkills(type, level);
    if (const Ref<PetDialog> tab = PetDialog::opened()) tab->OnUpTalentLevel(type);
}

void PetLogic::updateAllPetSkills(int type, int level) {
    // Level 0 gives the skills no level to take, so they keep theirs.
    if (level == 0 || !hero()) return;
    // A copy of the list, so that the loop stays valid if handling a skill changes the hero's own
    // list.
    const std::vector<Ref<PetInfo>> pets = hero()->pets;
    for (const Ref<PetInfo>& pet : pets) {
        // The talent's type is used as the skill slot. A pet with nothing in that slot is passed
        // over; for the others the skill goes through the same path as a server reply.
        if (const Ref<MagicInfo> skill = pet->GetMagicInfo(type)) onPetMagicInfo(skill->type, level, pet->id);
    }
}

// Tests the costs and conditions of the next level in a fixed order: money, essence, prerequisite
// talent, total level, item. The first one that fails decides which guide or message is shown, and
// with isNeedTip false nothing is shown.
bool PetLogic::CheckCanUpTalent(int type, bool isNeedTip) const {
    const auto learnt = petTalents.find(type);
    // The ids of one talent's levels follow each other, so the next level is the current id plus
    // one. After the last level there is no row, and the answer is false without a message.
    const int64_t next =
        learnt != petTalents.end() ? learnt->second->talentId() + 1 : TalentData::getInitTalentIdByType(type);
    const Ref<Row> row = PetUtils::GetPetTalentData(next);
    if (!row || !hero()) return false;
    // Returns false in both cases, so a failed cost can be reported and refused in one statement.
    const auto guide = [&](int64_t item) {
        if (isNeedTip) evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, static_cast<int>(item));
        return false;
    };
    if (short_of(hero()->money2(), MyJson::GetLong(row, "costtb"))) return guide(PetConst::PET_TALENT_ITEM_GUIDE_MONEY);
    if (short_of(hero()->essence(), MyJson::GetLong(row, "costsy"))) {
        return guide(PetConst::PET_TALENT_ITEM_GUIDE_ESSENCE);
    }
    // The prerequisite packs type and level into one number: 12003 asks for talent type 12 at
    // level 3 or higher. A value below 1 means there is none.
    if (const int64_t prerequisite = MyJson::GetLong(row, "proid"); prerequisite >= 1) {
        const auto held = petTalents.find(static_cast<int>(prerequisite / 1000));
        if (held == petTalents.end() || held->second->level < prerequisite % 1000) {
            if (isNeedTip) MessageLogic::ShowErrorMessage(PetStrings::MESSAGE_TIP_STRINGS[14]);
            return false;
        }
    }
    if (GetAllTalentLevel() < MyJson::GetInt(row, "totallevel")) {
        if (isNeedTip) MessageLogic::ShowErrorMessage(PetStrings::MESSAGE_TIP_STRINGS[15]);
        return false;
    }
    const int item = MyJson::GetInt(row, "costitem");
    // A row without a cost item needs nothing more, as the other conditions have passed by now.
    if (item <= 0) return true;
    if (ItemLogic::instance->CheckItemCountInPackage(item) >= MyJson::GetUInt(row, "costnum")) return true;
    return guide(item);
}

int PetLogic::GetAllTalentLevel() const {
    int total = 0;
    // Big and small talents count alike: levels 3, 5 and 2 give 10, and no talents give 0.
    for (const auto& [type, talent] : petTalents) total += talent->level;
    return total;
}

std::string PetLogic::GetTalentDescByID(int64_t talentID) const {
    return MyJson::GetString(PetUtils::GetPetTalentData(talentID), "desc");
}

// A talent not learned yet has no effect of its own: its raise brings its first level, whose costs the panel lists.
std::string PetLogic::GetTalentDescByType(int type) const {
    const auto learnt = petTalents.find(type);
    if (learnt != petTalents.end() && learnt->second->level > 0) return GetTalentDescByID(learnt->second->talentId());
    return {};
}

std::string PetLogic::GetNextTalentDescByType(int type) const {
    const auto learnt = petTalents.find(type);
    // At the highest level the id plus one has no row; IsMaxTalentLevelByType tells that case
    // apart.
    if (learnt != petTalents.end()) return GetTalentDescByID(learnt->second->talentId() + 1);
    return GetTalentDescByID(TalentData::getInitTalentIdByType(type));
}

bool PetLogic::IsMaxTalentLevelByType(int type) const {
    const auto learnt = petTalents.find(type);
    // A talent that is not learnt is not at its maximum, even if its type has no rows.
    return learnt != petTalents.end() && !PetUtils::GetPetTalentData(learnt->second->talentId() + 1);
}

// Red points

void PetLogic::CheckNeedShow() {
    // Calls made while the timer runs are absorbed, and they do not push it back. A burst of
    // changes thus costs one check, a second after the first call.
    if (_delayCheckNeedShow.pending()) return;
    _delayCheckNeedShow.setTimeout({this, &PetLogic::delayCheckNeedShow}, RED_POINT_DELAY_MS);
}

void PetLogic::delayCheckNeedShow() {
    isNotifyUpStar = checkUpStarPart();
    isNotifyAwake = checkAwakePart();
    isNotifyTalent = checkTalentPart();
    // The pet mark is the union of the three parts, and the entry in the gate and the tab in the
    // dialog both show this one value.
    isNotify = isNotifyUpStar || isNotifyAwake || isNotifyTalent;
    if (const Ref<DistributeData> gate = DistributeLogic::GetData(toText(GameFunID::GOD_WEAPON_BASE))) {
        gate->SetRedPointRemind(GameFunID::GOD_WEAPON_BASE, isNotify);
        DistributeLogic::NotifyChangeOne(GameFunID::GOD_WEAPON_BASE);
    }
    if (const Ref<GodWeaponDialog> dialog = GodWeaponDialog::opened()) {
        dialog->SetTabNotify(GameFunID::PET_PANEL, isNotify);
    }
}

bool PetLogic::checkUpStarPart() {
    // Unlike the awake and talent parts, this one does not require a pet, since a hero without any
    // may be able to activate the first.
    if (!DistributeLogic::IsOpen(GameFunID::PET_PANEL) || !hero()) return false;
    const std::vector<Ref<PetInfo>> pets = hero()->pets;
    for (const Ref<PetInfo>& pet : pets) {
        if (CheckCanUpStar(pet->type, false) || CheckCanUsePill(pet->type, false)) return true;
    }
    bool canActivate = false;
    for (const Ref<Row>& row : PetUtils::GetPetTypeDatas()) {
        // The condition stands left of the "or", so it is evaluated for each row even after one
        // has been met.
        canActivate = isMeetActiveCondition(MyJson::GetInt(row, "id")) || canActivate;
    }
    return canActivate;
}

bool PetLogic::checkAwakePart() {
    if (!hasPets() || !DistributeLogic::IsOpen(GameFunID::PET_AWARK_PANEL)) return false;
    return std::ranges::any_of(hero()->pets, [](const Ref<PetInfo>& pet) { return pet->needAwakeMark(); });
}

bool PetLogic::checkTalentPart() {
    if (!hasPets() || !DistributeLogic::IsOpen(GameFunID::PET_TALENT_PANEL)) return false;
    return std::ranges::any_of(PetUtils::GetAllPetTalentPosDatas(), [this](const Ref<Row>& row) {
        return CheckCanUpTalent(MyJson::GetInt(row, "id"), false);
    });
}

// Activation

bool PetLogic::isMeetActiveCondition(int32_t typeID) const {
    // A pet the hero already has cannot be activated again, however many of its items are in the
    // bag.
    if (petOf(typeID)) return false;
    const Ref<Row> row = PetUtils::GetPetTypeData(typeID);
    // A pet that no fragments activate, such as the welfare hall's showpiece, is never activated from the bag.
    const int32_t item = row ? MyJson::GetInt(row, "needitem") : 0;
    if (item < 1) return false;
    const int64_t have = ItemLogic::instance->CheckItemCountInPackage(item);
    return have >= MyJson::GetLong(row, "needitemcount");
}

void PetLogic::initPetActiveItems() {
    petActiveItems.clear();
    for (const Ref<Row>& row : PetUtils::GetPetTypeDatas()) {
        const int32_t item = MyJson::GetInt(row, "needitem");
        // Types without an activating item stay out of the map, so checkActiveItem does not meet
        // them.
        if (item < 1) continue;
        const int32_t type = MyJson::GetInt(row, "id");
        petActiveItems[type] = {.petID = type,
                                .itemID = item,
                                .oldItemNum = static_cast<int32_t>(ItemLogic::instance->CheckItemCountInPackage(item))};
    }
}

void PetLogic::onItemChanged(const Ref<ItemInfo>& item) {
    // One activation check waits at a time, for the item that started it. The red points are asked
    // for on each call, even without an item.
    if (item && !_delayActiveTimer.pending()) {
        _delayActiveTimer.setTimeout({this, [this, item] { checkActiveItem(item); }}, ACTIVE_CHECK_DELAY_MS);
    }
    CheckNeedShow();
}

void PetLogic::checkActiveItem(const Ref<ItemInfo>& item) {
    for (const auto& [type, active] : petActiveItems) {
        // The item must not be null here, which onItemChanged ensures. Types are tried in
        // ascending order, and the first that fits gets the single reminder.
        if (active.itemID != item->itemTypeId() || !isMeetActiveCondition(type)) continue;
        if (!DistributeUtils::CheckOpenTagByFunID(GameFunID::PET_PANEL, false)) continue;
        const Ref<RemindData> remind = make<RemindData>();
        remind->remindType = 0;
        remind->mainID = GameFunID::PET_PANEL;
        remind->priority = RemindData::PRIORITY_TOP;
        remind->item = item;
        remind->text = RemindStrings::ACTIVATE_NOW;
        remind->callback = {this, &PetLogic::openPetDialog};
        toActivePetType = type;
        if (NotifyLogic::instance) NotifyLogic::instance->showRemind(remind);
        return;
    }
    // Reached only when no type fitted, so a former reminder's type does not linger.
    toActivePetType = 0;
}

bool PetLogic::checkCanActive() {
    const std::vector<int32_t>* normal = PetUtils::GET_PET_ARRAY(PetConst::PET_ARRAY_NORMAL);
    if (!normal) return false;
    // Copied because the special pets are appended; normal pets therefore come first when several
    // can be activated.
    std::vector<int32_t> types = *normal;
    if (const std::vector<int32_t>* special = PetUtils::GET_PET_ARRAY(PetConst::PET_ARRAY_SPECIAL)) {
        types.insert(types.end(), special->begin(), special->end());
    }
    for (const int32_t type : types) {
        if (!isMeetActiveCondition(type)) continue;
        // Without a hint the answer is still given; only the hint's update is left out.
        if (_hintInfo) {
            _hintInfo->param = Value(type);
            _hintInfo->setCount(1);
        }
        return true;
    }
    return false;
}

// The order of the conditions matters: checkCanActive runs only if the hint names this pet, and it
// moves the hint to the next pet it finds. The hint is cleared only when there is none.
void PetLogic::onPetActivated(int32_t typeID) {
    // Activated in the pet tab rather than from the hint, which would otherwise lead to a pet that is there already.
    if (_hintInfo && _hintInfo->param == Value(typeID) && !checkCanActive()) _hintInfo->setCount(0);
}

void PetLogic::openPetDialog(const ValueList& params) {
    DialogUtils::OpenDialog(GameFunID::PET_PANEL, params.empty() ? Value() : params.front(), true);
}

}  // namespace jade
