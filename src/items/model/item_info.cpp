/*
 * Builds items from the server's records and texts, and answers questions about their type, expiry
 * and random properties. The factories set the type through setItemTypeId, which also fetches the
 * template row that names, slots and prices are read from. Ids of random properties are kept raw
 * in `randomAttr` and looked up into `propertyList`, so the two must be changed together. Level
 * setters and copy() report through DataChanged() that the attributes are out of date.
 */
#include "items/model/item_info.h"

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"
#include "items/equip/equip_utils.h"
#include "items/model/item_positions.h"
#include "items/model/item_utils.h"

namespace jade {
namespace {

// 99010001 / 10000000 gives sort 9; the remainder 9010001 / 10000 gives kind 901.
constexpr int IDS_PER_SORT = 10'000'000;
constexpr int IDS_PER_KIND = 10'000;
constexpr int ITEMSORT_YUAN_GOD = 2;
constexpr uint32_t FIRST_PET_SLOT = 37;
constexpr uint32_t LAST_PET_SLOT = 40;

/// Reads the blank-separated numbers of an item text, and remembers whether each was there and fitted.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : fields_(split(text, ' ')) {}

    // The calls must follow the order of the text. The type of the target sets the range allowed;
    // a missing or unfitting number leaves 0 in it.
    template <class T>
    void operator()(T& target) {
        const auto number = next_ < fields_.size() ? tryParseNumber<T>(fields_[next_++]) : std::nullopt;
        target = number.value_or(0);
        // One failure sticks, so the caller needs to check only once, after the last field.
        failed_ |= !number;
    }
    bool failed() const { return failed_; }

private:
    std::vector<std::string> fields_;
    size_t next_ = 0;
    bool failed_ = false;
};

}  // namespace

std::optional<Property> Property::FromString(int id) {
    const Ref<Row> row = EquipUtils::GetEquipRandomData(id);
    return row ? std::optional(Property{id, row}) : std::nullopt;
}

ItemInfo::ItemInfo() : BaseAttribute(true), randomProperty_(make<ItemRandomAttribute>(this)) {}

Ref<ItemInfo> ItemInfo::FromTypeID(int typeID, std::vector<std::string> customRandomStr) {
    const auto item = make<ItemInfo>();
    item->setItemTypeId(typeID);
    item->customRandomStr = std::move(customRandomStr);
    return item;
}

Ref<ItemInfo> ItemInfo::FromAction(const ItemInfoActionInfo& action) {
    const auto item = FromTypeID(static_cast<int>(action.type));
    item->id = action.itemId;
    item->ownerid = action.ownerId;
    item->flag = action.flag;
    item->amount = action.amount;
    item->position = action.position;
    item->time = action.time;
    item->equipLockTime = action.equipLock;
    item->attribs = action.attribs;
    item->resolveOther(action.param);
    return item;
}

// Position and expiry keep their 0, so such an item never counts as expired.
Ref<ItemInfo> ItemInfo::FromOtherEquipItemInfo(const OtherItemInfo& info) {
    const auto item = FromTypeID(info.itemTypeID);
    item->id = info.itemID;
    item->amount = 1;
    item->flag = info.flag;
    item->resolveOther(info.param);
    return item;
}

Ref<ItemInfo> ItemInfo::FromBuff(std::string_view text) {
    const auto item = make<ItemInfo>();
    FieldReader read(text);
    read(item->id);
    read(item->ownerid);
    read(item->itemTypeId_);
    read(item->amount);
    read(item->position);
    read(item->flag);
    read(item->time);
    for (uint32_t& id : item->randomAttr) read(id);
    for (ItemAttrib& attrib : item->attribs) {
        read(attrib.attribtype);
        read(attrib.attribvalue);
    }
    // Checked before any lookup, so a half-read item never gets out. Numbers beyond the last
    // attribute are not looked at.
    if (read.failed()) {
        logWarning("not an item text: {}", text);
        return nullptr;
    }
    // The text gives seconds, the field holds milliseconds: 1500 becomes 1500000, and 0 still
    // means never.
    item->time *= MS_PER_SECOND;
    // The id was read straight into the field; this call adds the template row that belongs to it.
    item->setItemTypeId(item->itemTypeId_);
    item->resolveProperty();
    return item;
}

void ItemInfo::copy(const ItemInfo& source) {
    id = source.id;
    setItemTypeId(source.itemTypeId_);
    amount = source.amount;
    position = source.position;
    flag = source.flag;
    time = source.time;
    equipLockTime = source.equipLockTime;
    strengthenLuck = source.strengthenLuck;
    perfectStrengthen = source.perfectStrengthen;
    perfectAdd = source.perfectAdd;
    param1 = source.param1;
    attribs = source.attribs;
    customRandomStr = source.customRandomStr;
    randomAttr = source.randomAttr;
    // Taken along with `randomAttr`, which spares another lookup.
    propertyList = source.propertyList;
    setStrengthen(source.strengthen_);
    setAdd(source.add_);
    setBless(source.bless_);
    // The setters above report only changed levels; a new type or new random properties need this
    // call.
    DataChanged();
}

// Does not mark the item changed; a caller that alters an item already in use must do that, as
// copy() does.
void ItemInfo::setItemTypeId(int typeID) {
    itemTypeId_ = typeID;
    typeData_ = ItemUtils::GetItemData(typeID);
}

int ItemInfo::itemSort() const {
    return itemTypeId_ / IDS_PER_SORT;
}

int ItemInfo::itemType() const {
    return itemTypeId_ % IDS_PER_SORT / IDS_PER_KIND;
}

// Goes by the sort in the type id, while isYuanGodItem() goes by the slot in the template.
bool ItemInfo::isYuanGod() const {
    return itemSort() == ITEMSORT_YUAN_GOD;
}

bool ItemInfo::isYuanGodItem() const {
    const uint32_t slot = equipposition();
    return slot == ItemPositions::ITEMPOSITION_YUANGOD_HEADRING || slot == ItemPositions::ITEMPOSITION_YUANGOD_BELL;
}

bool ItemInfo::isDaoyin() const {
    return equipposition() == ItemPositions::ITEMPOSITION_DAOYIN;
}

bool ItemInfo::isGodSwordItem() const {
    const uint32_t slot = equipposition();
    return slot >= ItemPositions::ITEMPOSITION_GODSWORD_BLADE && slot <= ItemPositions::ITEMPOSITION_GODSWORD_HANDLE;
}

bool ItemInfo::isPetEquip() const {
    const uint32_t slot = equipposition();
    return slot >= FIRST_PET_SLOT && slot <= LAST_PET_SLOT;
}

bool ItemInfo::isRidingGear() const {
    const uint32_t slot = equipposition();
    return slot >= ItemPositions::ITEMPOSITION_RIDING_BEGIN && slot <= ItemPositions::ITEMPOSITION_RIDING_END;
}

std::string ItemInfo::name() const {
    return MyJson::GetString(typeData_, "name");
}

std::string ItemInfo::desc() const {
    return MyJson::GetString(typeData_, "desc");
}

uint32_t ItemInfo::templateValue(std::string_view column) const {
    return MyJson::GetUInt(typeData_, column);
}

bool ItemInfo::IsDiableByTime() const {
    if (time == 0) return false;
    // `time` is UTC and the server's clock includes its zone, so the zone is added: 1000000 with a
    // zone of 28800000 expires at 29800000, that moment included.
    return GameMain::timerMgr->serverTime() >= static_cast<double>(time) + GameMain::timerMgr->serverZone();
}

bool ItemInfo::isEquipLockTime() const {
    // Already on the server's clock, so no zone is added. The lock is over at the very moment
    // given.
    return GameMain::timerMgr->serverTime() < static_cast<double>(equipLockTime);
}

void ItemInfo::changeLevel(uint32_t& level, uint32_t value) {
    // exchange() stores the new level and returns the old one: going from 3 to 3 reports nothing,
    // from 3 to 4 it does.
    if (std::exchange(level, value) != value) DataChanged();
}

std::map<int, Property> ItemInfo::property() const {
    std::map<int, Property> byID;
    // Of two entries with the same id the later one stays, so the map may be shorter than the
    // list.
    for (const Property& each : propertyList) byID[each.id] = each;
    return byID;
}

std::string ItemInfo::other() const {
    return join(randomAttr, " ");
}

void ItemInfo::resolveProperty() {
    // Emptied first, so that repeated calls do not pile up entries.
    propertyList.clear();
    for (const uint32_t propertyID : randomAttr) {
        // Unknown ids are left out, so places can shift: if the second of three ids is unknown,
        // the third becomes entry 1.
        if (const auto resolved = Property::FromString(static_cast<int>(propertyID))) propertyList.push_back(*resolved);
    }
}

void ItemInfo::resolveOther(const RandomAttrs& ids) {
    randomAttr = ids;
    resolveProperty();
}

void ItemInfo::resolveOtherString(std::string_view text) {
    if (text.empty()) return;
    const auto pieces = split(text, ' ');
    // Parsed into a copy, so a piece that throws leaves the item as it was. "11 12" on 1 2 3 4 5
    // gives 11 12 3 4 5, and a sixth piece is ignored.
    RandomAttrs ids = randomAttr;
    for (size_t i = 0; i < std::min(pieces.size(), ids.size()); ++i) ids[i] = parseNumber<uint32_t>(pieces[i]);
    resolveOther(ids);
}

}  // namespace jade
