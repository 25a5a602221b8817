// What is worn: the sets of the hero and of other players, and the levels that the hero's slots lend their pieces.

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "hud/notices/attr_activation_panel.h"
#include "items/equip/equip_attribute.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_utils.h"
#include "items/gems/gem_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "net/messages/msg_utils.h"
#include "net/system_client_control_logic.h"

namespace jade {
namespace {

/// One of the three levels that a slot lends its piece, and all that goes with it.
struct SlotLevel {
    // A reference member in a constexpr object must bind to an object of static storage, so a suit
    // named here has to be a static of ItemLogic.
    const LevelSuit& suit;
    // A plain function pointer, so the lambdas below must stay without captures. They bring the
    // slot's fields to uint32_t, the type that the piece's getter and setter use.
    uint32_t (*ofSlot)(const EquipPartInfo&);
    uint32_t (ItemInfo::*ofPiece)() const;
    void (ItemInfo::*set)(uint32_t);
    // Names the bonus inside EquipAttribute, not the object itself. bonusOf looks it up at the
    // time of the call, so these constants can exist before ItemLogic::instance does.
    const Ref<LevelSuitAttribute> EquipAttribute::*bonus;
    // Dispatched by EquipBuildPartProperpty when the level of a worn piece has changed;
    // EquipBuildProperty copies the same levels without it.
    Event<Ref<ItemInfo>> changed;
    /// Where the server keeps the step that was last announced.
    int storedSlot;
    AttrActivationPanel_TYPE popup;
};

constexpr SlotLevel STRENGTHEN{ItemLogic::strengthSuit,
                               [](const EquipPartInfo& part) -> uint32_t { return part.strength; },
                               &ItemInfo::strengthen,
                               &ItemInfo::setStrengthen,
                               &EquipAttribute::equipStrengthSuitAttribute,
                               ItemEvents::EQUIP_STRENGTHEN_CHANGE,
                               ClientControlAction::TYPE_EQUIP_STRENGTHSUIT_LEVEL,
                               AttrActivationPanel_TYPE::STRENGTHEN};
constexpr SlotLevel ADDITION{ItemLogic::additionSuit,
                             [](const EquipPartInfo& part) { return part.addition; },
                             &ItemInfo::add,
                             &ItemInfo::setAdd,
                             &EquipAttribute::equipAdditionSuitAttribute,
                             ItemEvents::EQUIP_ADDITION_CHANGE,
                             ClientControlAction::TYPE_EQUIP_ADDITIONSUIT_LEVEL,
                             AttrActivationPanel_TYPE::TYPE_ADD};
constexpr SlotLevel BLESS{ItemLogic::blessSuit,
                          [](const EquipPartInfo& part) -> uint32_t { return part.bless; },
                          &ItemInfo::bless,
                          &ItemInfo::setBless,
                          &EquipAttribute::equipBlessSuitAttribute,
                          ItemEvents::EQUIP_BLESS_CHANGE,
                          ClientControlAction::TYPE_EQUIP_BLESSSUIT_LEVEL,
                          AttrActivationPanel_TYPE::TYPE_BLESS};
// The order here is the order in which levels are copied, their events dispatched and their steps
// saved.
constexpr std::array SLOT_LEVELS{STRENGTHEN, ADDITION, BLESS};

// The member pointer is applied to the object that equipAttribute points to, and the Ref found
// there is dereferenced. Neither is tested, so both must be set before a level is copied or
// announced.
BaseAttribute& bonusOf(const SlotLevel& level) {
    return *(*ItemLogic::instance->equipAttribute.*level.bonus);
}

// Worked out afresh from the set at the moment of the call: the suit turns the worn pieces into
// one level, and that level into a step.
int reachedStep(const SlotLevel& level) {
    return level.suit.stepAt(level.suit.levelOf(ItemLogic::instance->wornBy()));
}

// These two answer whether the piece has changed.

bool copyLevel(const SlotLevel& level, const EquipPartInfo& part, ItemInfo& piece) {
    // The comparison comes first so that an unchanged piece neither marks the bonus as changed nor
    // makes the caller dispatch an event. A second copy of the same slot data therefore answers
    // false.
    if ((piece.*level.ofPiece)() == level.ofSlot(part)) return false;
    (piece.*level.set)(level.ofSlot(part));
    // Comes after the setter, so whatever reacts to the call already finds the new level on the
    // piece.
    bonusOf(level).DataChanged();
    return true;
}

// The slot holds a type and a level, while the piece also has a flag, which is derived from the
// type: type 0 clears it and any other type sets it. The comparison looks at type and level but
// not at the flag.
bool copyDeification(const EquipPartInfo& part, ItemInfo& piece) {
    if (piece.togoldtype() == part.togold && piece.togoldlevel() == part.togoldLevel) return false;
    piece.setTogold(part.togold != 0);
    piece.setTogoldtype(part.togold);
    piece.setTogoldlevel(part.togoldLevel);
    ItemLogic::instance->equipAttribute->equipToGoldSuitAttribute->DataChanged();
    return true;
}

// The weakest slot decides: slots at 9, 7 and 12 give 7. The slots themselves are read, not the
// pieces in them, so a slot with nothing worn in it counts with its own level.
int lowestOverSlots(const SlotLevel& level) {
    uint32_t lowest = UINT32_MAX;
    for (const uint32_t slot : ItemLogic::EQUIPPART_INDEX) {
        lowest = std::min(lowest, level.ofSlot(EquipPartLogic::instance->equipPart(slot)));
    }
    return static_cast<int>(lowest);
}

// The last row whose id does not exceed the level wins, so the rows must be sorted by ascending
// id. With ids 5 and 10 granting 1 and 2 stones, level 7 gives 1, level 10 gives 2 and level 4
// gives 0.
int godStonesAllowed(const RowList& steps, int level) {
    int allowed = 0;
    for (const Ref<Row>& step : steps) {
        if (MyJson::GetInt(step, "id") <= level) allowed = MyJson::GetInt(step, "goddan");
    }
    return allowed;
}

// Shows a popup when the set has risen above the step that the server remembers. With "2" stored
// and step 3 reached, step 3 is shown and "3" is saved.
void announceStep(const SlotLevel& level, const std::string& stored) {
    const int step = reachedStep(level);
    // Stored text that is not a number counts as 0. A lower or equal step leaves the stored value
    // as it is, and a step without a row in the suit's table is neither shown nor saved.
    if (step <= tryParseNumber(stored).value_or(0) || !level.suit.rowOf(step)) return;
    AttrActivationPanel::Show(level.popup, step, static_cast<int>(bonusOf(level).fightPower()));
    SystemClientControlLogic::Save(level.storedSlot, toText(step));
}

}  // namespace

// Owner 0 stands for the hero. The result is a reference into equipedItem, so it must not be kept
// beyond a change that removes that owner's set.
const WornSet& ItemLogic::wornBy(uint64_t ownerID) const {
    // Static so that a reference to it can be returned. An unknown owner gets this empty set, and
    // looking him up adds no entry to equipedItem.
    static const WornSet NOTHING;
    const auto found = equipedItem.find(ownerID != 0 ? ownerID : GameMain::heroId());
    return found != equipedItem.end() ? found->second : NOTHING;
}

// Null both when the slot is empty and when nothing is known of the owner, so callers test the
// result before using it.
Ref<ItemInfo> ItemLogic::wornAt(uint32_t slot, uint64_t ownerID) const {
    const WornSet& worn = wornBy(ownerID);
    const auto found = worn.find(slot);
    return found != worn.end() ? found->second : nullptr;
}

// Asks whether this owner wears something at the position now. Whether the position is one of the
// equipment slots at all is what CheckIsEquipPosition answers.
bool ItemLogic::IsEquipPosition(uint64_t ownerID, int position) const {
    return wornBy(ownerID).contains(position);
}

bool ItemLogic::CheckIsEquipPosition(int position) {
    return std::ranges::count(EQUIPPART_INDEX, static_cast<uint32_t>(position)) > 0;
}

bool ItemLogic::IsYuanGodEquipType(int itemTypeID) {
    return ItemInfo::FromTypeID(itemTypeID)->isYuanGod();
}

bool ItemLogic::IsGodSwordEquipType(int itemTypeID) {
    return ItemInfo::FromTypeID(itemTypeID)->isGodSwordItem();
}

int ItemLogic::GetEquipCountByStrength(uint64_t ownerID, int level) const {
    return strengthSuit.countAtLeast(wornBy(ownerID), level);
}

int ItemLogic::GetEquipCountByAdd(uint64_t ownerID, int level) const {
    return additionSuit.countAtLeast(wornBy(ownerID), level);
}

int ItemLogic::GetEquipCountByBless(uint64_t ownerID, int level) const {
    return blessSuit.countAtLeast(wornBy(ownerID), level);
}

// 0 when the slot is empty.
uint32_t ItemLogic::GetEquipSuitId(uint64_t ownerID, uint32_t slot) const {
    const Ref<ItemInfo> piece = wornAt(slot, ownerID);
    return piece ? piece->suitTypeID() : 0;
}

// A suitID of 0 counts the worn pieces whose own suitTypeID is 0, so callers looking for a real
// suit should rule out 0 first.
uint32_t ItemLogic::GetEquipSuitCount(uint64_t ownerID, uint32_t suitID) const {
    return std::ranges::count(wornBy(ownerID), suitID, [](const auto& worn) { return worn.second->suitTypeID(); });
}

int ItemLogic::GetPartsStrengthLevel() {
    return lowestOverSlots(STRENGTHEN);
}

int ItemLogic::GetPartsAdditionLevel() {
    return lowestOverSlots(ADDITION);
}

// Goes by the weakest slot, so raising one slot allows no more stones while another stays behind.
int ItemLogic::GetStrengthGodStoneMaxUsedNum() {
    return godStonesAllowed(EquipUtils::equipGodStoneStrengthLevel2Num(), GetPartsStrengthLevel());
}

int ItemLogic::GetAdditionGodStoneMaxUsedNum() {
    return godStonesAllowed(EquipUtils::godStoneAdditionLevel2Num(), GetPartsAdditionLevel());
}

// The bonus of one stone for this slot, multiplied by the stones used: a bonus of 5 with 3 stones
// gives 15.
int ItemLogic::GetGodStoneStrengthPartProperty(int slot, int usedNum) {
    return EquipUtils::onlyBonusOf(EquipUtils::GetEquipPerfectStrengthenData(slot)) * usedNum;
}

// Puts the levels and gems of the slot on a piece of the hero without dispatching events. For a
// piece already worn whose slot has changed, EquipBuildPartProperpty does the copying and tells
// the listeners.
void ItemLogic::EquipBuildProperty(const Ref<ItemInfo>& item) {
    if (!item || item->ownerid != GameMain::heroId()) return;
    // Position 0 and positions from SLOT_LIMIT upwards borrow nothing from a slot, so such pieces
    // keep the values they came with.
    if (item->equipposition() == 0 || item->equipposition() >= EquipPartLogic::SLOT_LIMIT) return;
    const EquipPartInfo part = EquipPartLogic::instance->equipPart(item->equipposition());
    for (const SlotLevel& level : SLOT_LEVELS) copyLevel(level, part, *item);
    copyDeification(part, *item);
    EquipBuildGems(item);
}

void ItemLogic::EquipBuildGems(const Ref<ItemInfo>& item) {
    if (!item || !GemLogic::Instance) return;
    // Cleared first, so that building the same piece twice does not list its gems twice. When
    // GemLogic does not exist yet, the old list stays.
    item->gems.clear();
    const int base = GemLogic::getPartGemsIndex(static_cast<int>(item->equipposition()));
    const auto& inlaid = GemLogic::Instance->equipedGemsDict();
    // The keys of a slot's holes are base + 1 to base + GEM_HOLE_COUNT; base itself is not a hole.
    // With base 100 and 3 holes the order is 103, 102, 101. Empty holes are skipped, so an index
    // in gems does not tell which hole a gem is in.
    for (int key = base + GemConst::GEM_HOLE_COUNT; key > base; --key) {
        if (const auto found = inlaid.find(key); found != inlaid.end()) item->gems.push_back(found->second->id);
    }
}

void ItemLogic::EquipBuildPartProperpty(int slot) {
    const Ref<ItemInfo> piece = wornAt(slot);
    if (!piece) return;
    // Runs once for each value that changed: a slot that gained both strength and blessing
    // dispatches two events and checks the notices twice.
    const auto announce = [&](Event<Ref<ItemInfo>> change) {
        evtMgr->dispatch(change, piece);
        CheckEquipNotify();
    };
    const EquipPartInfo part = EquipPartLogic::instance->equipPart(piece->equipposition());
    // Copying and dispatching alternate, so a listener to the strengthen event may still see the
    // old addition, blessing and deification on the piece.
    for (const SlotLevel& level : SLOT_LEVELS) {
        if (copyLevel(level, part, *piece)) announce(level.changed);
    }
    if (copyDeification(part, *piece)) announce(ItemEvents::EQUIP_TOGOLD_CHANGE);
}

// Takes back what the slot had lent. The piece must still have its position when this is called,
// because a piece at position 0 is left untouched. Unlike copyLevel, this does not tell the
// bonuses that their data has changed.
void ItemLogic::EquipReleaseProperty(const Ref<ItemInfo>& item) {
    if (!item || item->equipposition() == 0) return;
    for (const SlotLevel& level : SLOT_LEVELS) (*item.*level.set)(0);
    item->setTogold(0);
    item->setTogoldtype(0);
    item->setTogoldlevel(0);
    item->gems.clear();
}

void ItemLogic::markWornChanged() {
    equipAttribute->onWornChanged();
}

// Saves what holds now even when it is lower than before, which the announcing methods do not do.
// After a drop from step 3 to 1 has been saved, reaching step 2 is announced again.
void ItemLogic::saveCurrentSuitLevel() const {
    SystemClientControlLogic::Save(ClientControlAction::TYPE_EQUIP_PROPERTY_COUNT, toText(equipPropertyCount()));
    for (const SlotLevel& level : SLOT_LEVELS)
        SystemClientControlLogic::Save(level.storedSlot, toText(reachedStep(level)));
}

// Works like announceStep with one difference: a higher count is saved even if the table has no
// row for it, and then no popup is shown.
void ItemLogic::OnEquipPropertyCount(const std::string& stored) {
    const int count = static_cast<int>(equipPropertyCount());
    if (count <= tryParseNumber(stored).value_or(0)) return;
    if (const Ref<Row> row = EquipUtils::GetEquipRandomSuitData(count)) {
        AttrActivationPanel::Show(AttrActivationPanel_TYPE::TYPE_PROPERTY, count, MyJson::GetInt(row, "fight"));
    }
    SystemClientControlLogic::Save(ClientControlAction::TYPE_EQUIP_PROPERTY_COUNT, toText(count));
}

// The stored text is the step that the server keeps for this suit; the two methods below do the
// same for theirs.
void ItemLogic::OnEquipStrengthSuitLevel(const std::string& stored) {
    announceStep(STRENGTHEN, stored);
}

void ItemLogic::OnEquipAdditionSuitLevel(const std::string& stored) {
    announceStep(ADDITION, stored);
}

void ItemLogic::OnEquipBlessSuitLevel(const std::string& stored) {
    announceStep(BLESS, stored);
}

void ItemLogic::AddOtherPlayerEquips(const ItemInfoActionInfo& action) {
    const Ref<ItemInfo> item = ItemInfo::FromAction(action);
    // Yuan god and god sword pieces are let in by their type, since their positions need not be
    // among those of EQUIPPART_INDEX. Other items outside those positions are ignored.
    if (CheckIsEquipPosition(action.position) || item->isYuanGod() || item->isGodSwordItem()) {
        // The first piece of an owner creates his set, and a later piece at the same position
        // replaces the earlier one.
        equipedItem[action.ownerId][item->position] = item;
    }
}

void ItemLogic::RequestOtherEquipInfo(uint64_t itemID, uint64_t ownerID) {
    MsgUtils::RequestOtherPlayerInfo(OtherAction::QUERYOTHER_ITEM, ownerID, itemID);
}

void ItemLogic::RequestOtherYuanGodEquipInfo(uint64_t itemID, uint64_t ownerID) {
    MsgUtils::RequestOtherPlayerInfo(OtherAction::QUERYOTHER_YUANGODEQUIP, ownerID, itemID);
}

void ItemLogic::RequestOtherGodSwordEquipInfo(uint64_t itemID, uint64_t ownerID) {
    MsgUtils::RequestOtherPlayerInfo(OtherAction::QUERYOTHER_SWORDEQUIP, ownerID, itemID);
}

}  // namespace jade
