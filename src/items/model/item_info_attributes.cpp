// What an item grants: its template, the levels of its slot, and its random properties.

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "items/attributes/fight_power_const.h"
#include "items/equip/equip_utils.h"
#include "items/model/item_const.h"
#include "items/model/item_info.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace PropertyUtils;

/// The kind of random property that adds a percentage of the template's base attributes.
constexpr int TYPE_ADDBASE = 20;

/// The kinds whose "power" is the value of an attribute, and that attribute.
constexpr auto TYPES_FIXED = constMap<int, int>({
    {1, PROPERTY_PHYATK},
    {2, PROPERTY_PHYDEF},
    {3, PROPERTY_LIFE},
    {4, PROPERTY_CRITICAL},
    {5, PROPERTY_CRITENACITY},
    {6, PROPERTY_HIT},
    {7, PROPERTY_DODGE},
    {22, PROPERTY_SUBDMG},
    {23, PROPERTY_ADDDMG},
});

/// The kinds whose "power" is the value at hero level 100, and grows with the level.
constexpr auto TYPE_PLAYER_LEVEL = constMap<int, int>({
    {31, PROPERTY_PHYATK},
    {32, PROPERTY_PHYDEF},
    {33, PROPERTY_LIFE},
    {34, PROPERTY_CRITICAL},
    {35, PROPERTY_CRITENACITY},
    {36, PROPERTY_HIT},
    {37, PROPERTY_DODGE},
});

struct Bonus {
    int type;
    uint32_t value;
};

uint32_t powerOf(const Property& property) {
    return MyJson::GetUInt(property.propertyData, "power");
}

uint32_t fixedPowerOf(const Property& property) {
    return MyJson::GetUInt(property.propertyData, "fightpower");
}

/// The one attribute that a property raises, if it is of a fixed or a level-scaled kind.
std::optional<Bonus> bonusOf(const Property& property) {
    if (const int* type = TYPES_FIXED.find(property.kind())) return Bonus{*type, powerOf(property)};
    if (const int* type = TYPE_PLAYER_LEVEL.find(property.kind())) {
        const uint32_t heroLevel = GameMain::playerInfo ? GameMain::playerInfo->level() : 0;
        return Bonus{*type, powerOf(property) * heroLevel / 100};
    }
    return std::nullopt;
}

void calcBaseFromProperty(BaseAttribute& node, const Ref<Row>& typeData, uint32_t percent) {
    for (const int type : PROPERTY_BASE_TYPES) {
        const int64_t base = MyJson::GetInt(typeData, PROPERTY_INDEX2NAME.at(type));
        node.addValue(type, static_cast<int32_t>(percent * base / 100));
    }
}

/// The value of an item's main attribute in a row that has a column for each attribute.
int mainValueIn(const Ref<Row>& row, const ItemInfo& item) {
    return MyJson::GetInt(row, EquipUtils::GetItemPropertyNameByEquipPosition(item.equipposition()));
}

}  // namespace

int ItemInfo::basePropertyType() const {
    return EquipUtils::GetItemPropertyTypeByEquipPosition(equipposition());
}

int ItemInfo::GetPropertyBase() const {
    return mainValueIn(typeData_, *this);
}

int ItemInfo::GetPropertyStrengthen(int64_t plus) const {
    const float percent = plus >= 0 ? static_cast<float>(plus)
                                    : MyJson::GetFloat(EquipUtils::GetEquipStrengthenData(strengthen_), "plus");
    return truncateTo(percent / 100.0f * static_cast<float>(GetPropertyBase()));
}

uint32_t ItemInfo::GetPropertyAdd() const {
    return mainValueIn(EquipUtils::GetEquipPropertyAddData(add_), *this);
}

uint64_t ItemInfo::fixedPower() const {
    uint64_t sum = 0;
    for (const Property& each : propertyList) sum += fixedPowerOf(each);
    return sum;
}

uint64_t ItemInfo::CalcFightPower() const {
    uint64_t sum = fixedPower();
    for (const Property& each : propertyList) {
        if (each.kind() == TYPE_ADDBASE) sum += calcBaseFightPower(powerOf(each));
        if (const auto bonus = bonusOf(each)) sum += FightPowerConst::fightPowerOf(bonus->type, bonus->value);
    }
    return sum;
}

uint64_t ItemInfo::calcBaseFightPower(uint32_t percent) {
    uint64_t sum = 0;
    for (const int type : PROPERTY_BASE_TYPES) sum += FightPowerConst::fightPowerOf(type, percent / 100);
    return sum;
}

void ItemInfo::calcAttribute() {
    addPropertyByObject(typeData_);
    if (const int mainType = basePropertyType()) {
        addValue(mainType, GetPropertyStrengthen());
        addValue(mainType, mainValueIn(EquipUtils::GetEquipPropertyAddData(add_), *this));
        addValue(mainType, mainValueIn(EquipUtils::GetEquipBlessData(bless_), *this));
    }
    calcDeification();
    calcPropertyAttribute();
    randomProperty_->DataChanged();

    // The server's own attributes count for these two families only, and twice for an item that is in both.
    for (const bool counted : {isYuanGod(), isGodSwordItem()}) {
        if (!counted) continue;
        for (const ItemAttrib& attrib : attribs) addValue(attrib.attribtype, attrib.attribvalue);
    }
}

void ItemInfo::calcDeification() {
    if (color() < ItemConst::EQUIP_COLOR_MO) return;
    const int rowID = EquipUtils::GetEquipdeificationId(togoldtype_, equipposition(), togoldlevel_);
    if (const Ref<Row> row = EquipUtils::GetEquipDeificationData(rowID)) {
        calcBaseFromProperty(*this, typeData_, MyJson::GetInt(row, "attribvalue1") / 100);
        addValue(MyJson::GetInt(row, "attribtype2"), MyJson::GetInt(row, "attribvalue2"));
    }
}

void ItemInfo::calcPropertyAttribute() {
    for (const Property& each : propertyList) {
        addValue(PROPERTY_FIGHTPOWER, fixedPowerOf(each));
        if (each.kind() == TYPE_ADDBASE) calcBaseFromProperty(*this, typeData_, powerOf(each));
        if (const auto bonus = bonusOf(each)) addValue(bonus->type, bonus->value);
    }
}

void ItemRandomAttribute::calcAttribute() {
    if (!item_) return;
    for (const Property& each : item_.get()->propertyList) {
        if (each.id == Property::EQUIP_RED_RANDOMID || each.id == Property::EQUIP_REALGOLDEN_RANDOMID) continue;
        addValue(PROPERTY_FIGHTPOWER, static_cast<int32_t>(fixedPowerOf(each)));
        if (each.kind() == TYPE_ADDBASE) calcBaseFromProperty(*this, item_->typeData(), powerOf(each));
        if (const auto bonus = bonusOf(each)) {
            // This node files the two damage kinds the other way round. They weigh the same.
            const int type = bonus->type == PROPERTY_SUBDMG   ? PROPERTY_ADDDMG
                             : bonus->type == PROPERTY_ADDDMG ? PROPERTY_SUBDMG
                                                              : bonus->type;
            addValue(type, static_cast<int32_t>(bonus->value));
        }
    }
}

}  // namespace jade
