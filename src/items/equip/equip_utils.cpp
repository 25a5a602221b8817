/*
 * Gives access to the equipment tables by row id, as whole tables, and through a few derived lists
 * and ids. The lookups by id all pass through GetData(), which turns a number or its text into a
 * key and answers null for 0 before it touches a table. Tables whose query has no parameter can
 * also be handed out whole, and the god-stone lists are built from two of these. The last
 * functions map a slot to its main attribute and to the column that holds that attribute's value.
 */
#include "items/equip/equip_utils.h"

#include <algorithm>

#include "assets/data/table_cache.h"
#include "core/constants/property_utils.h"
#include "core/text/text.h"

namespace jade::EquipUtils {
namespace {

using namespace PropertyUtils;

// These queries take no parameter and cover the whole table, which the ReadAll functions rely on
// through all(). The queries further down, with "id = ?", serve lookups of single rows.
KeyedTable equipStrengthenDatas{"select * from client_zr_base_equipstrengthen"};
KeyedTable equipPropertyAddDatas{"select * from client_zr_base_equippropertyadd"};
KeyedTable equipBlessDatas{"select * from client_zr_base_equipbless"};
KeyedTable equipStrengthSuitDatas{"select * from client_zr_base_equipstrengthsuit"};
KeyedTable equipAddSuitDatas{"select * from client_zr_base_equippropertysuit"};
KeyedTable equipBlessSuitDatas{"select * from client_zr_base_equipblesssuit"};
KeyedTable equipRandomSuitDatas{"select * from client_zr_base_equiprandomsuit"};
KeyedTable equipPerfectStrengthenDatas{"select * from client_equipperfectstrengthen"};
KeyedTable equipPropertyAddthenDatas{"select * from client_equippropertyaddthen"};
TableCache equipColorDatas{"select * from client_zr_base_equipcolor where id = ?"};
TableCache equipUpgradeDatas{"select * from client_zr_base_equipupgrade where id = ?"};
TableCache equipDeificationDatas{"select * from client_zr_base_equipdeification where id = ?"};
TableCache equipDeificationSuitDatas{"select * from client_zr_base_equipdeificationsuit where id = ?"};
TableCache equipRandomDatas{"select * from client_zr_base_equiprandom where id = ?"};
TableCache equipSuitDatas{"select * from client_zr_base_equipset_type where id = ?"};
TableCache equipLevelMaxLimit{"select * from client_zr_base_equipsaalimit where id = ?"};

// Slots 13 to 15 and 20 have no entry, nor has any number above 24; a lookup for them yields
// attribute 0.
constexpr auto MAIN_PROPERTY_BY_SLOT = constMap<uint32_t, int>({
    {1, PROPERTY_LIFE},        {2, PROPERTY_PHYATK},  {3, PROPERTY_PHYATK},  {4, PROPERTY_LIFE},
    {5, PROPERTY_CRITENACITY}, {6, PROPERTY_PHYDEF},  {7, PROPERTY_HIT},     {8, PROPERTY_PHYDEF},
    {9, PROPERTY_CRITICAL},    {10, PROPERTY_DODGE},  {11, PROPERTY_PHYATK}, {12, PROPERTY_PHYATK},
    {16, PROPERTY_PHYATK},     {17, PROPERTY_LIFE},   {18, PROPERTY_LIFE},   {19, PROPERTY_PHYATK},
    {21, PROPERTY_PHYATK},     {22, PROPERTY_PHYDEF}, {23, PROPERTY_LIFE},   {24, PROPERTY_PHYATK},
});

// The id goes through text so that 12 and "12" reach the same row. Text that is not a number is
// treated like 0 and gives null without a lookup.
template <class Table>
Ref<Row> GetData(Table& table, const Value& id) {
    const auto number = tryParseNumber<int64_t>(toText(id));
    return number.value_or(0) == 0 ? nullptr : table.row(*number);
}

/// The first row of each run of equal god-stone counts.
RowList godStoneSteps(const RowList& rows) {
    // Counts of 0, 0, 1, 1, 2 in consecutive rows yield the third and the fifth row. The result
    // depends on the table's order, since a count is compared just with the last one kept.
    RowList steps;
    int lastCount = 0;
    for (const Ref<Row>& row : rows) {
        const int count = MyJson::GetInt(row, "goddan");
        // A row without a stone is skipped and leaves lastCount alone, so 1, 0, 1 yields a single
        // step.
        if (count < 1 || count == lastCount) continue;
        steps.push_back(row);
        lastCount = count;
    }
    return steps;
}

}  // namespace

// Level 0 gives null, as does a level past the end of the table. Callers use the latter to detect
// the highest level, so check the result before reading a column.
Ref<Row> GetEquipStrengthenData(const Value& level) {
    return GetData(equipStrengthenDatas, level);
}

Ref<Row> GetEquipPropertyAddData(const Value& level) {
    return GetData(equipPropertyAddDatas, level);
}

Ref<Row> GetEquipBlessData(const Value& level) {
    return GetData(equipBlessDatas, level);
}

Ref<Row> GetEquipStrengthSuitData(const Value& step) {
    return GetData(equipStrengthSuitDatas, step);
}

Ref<Row> GetEquipAddSuitData(const Value& step) {
    return GetData(equipAddSuitDatas, step);
}

Ref<Row> GetEquipBlessSuitData(const Value& step) {
    return GetData(equipBlessSuitDatas, step);
}

Ref<Row> GetEquipRandomSuitData(const Value& propertyCount) {
    return GetData(equipRandomSuitDatas, propertyCount);
}

Ref<Row> GetEquipPerfectStrengthenData(const Value& slot) {
    return GetData(equipPerfectStrengthenDatas, slot);
}

Ref<Row> GetEquipPropertyAddthenDatas(const Value& slot) {
    return GetData(equipPropertyAddthenDatas, slot);
}

Ref<Row> GetEquipColorData(const Value& id) {
    return GetData(equipColorDatas, id);
}

Ref<Row> GetEquipUpgradeData(const Value& id) {
    return GetData(equipUpgradeDatas, id);
}

Ref<Row> GetEquipDeificationData(const Value& id) {
    return GetData(equipDeificationDatas, id);
}

Ref<Row> GetEquipDeificationSuitData(const Value& type) {
    return GetData(equipDeificationSuitDatas, type);
}

Ref<Row> GetEquipRandomData(const Value& id) {
    return GetData(equipRandomDatas, id);
}

Ref<Row> GetEquipSuitData(const Value& suitTypeID) {
    return GetData(equipSuitDatas, suitTypeID);
}

Ref<Row> GetEquipLevelMaxLimit(const Value& id) {
    return GetData(equipLevelMaxLimit, id);
}

// Level 60 and colour 4 give id 6004. The colour has to stay below 100, or it would run into the
// level's digits.
Ref<Row> GetEquipLevelMaxLimit(int equipLevel, int color) {
    return GetEquipLevelMaxLimit(equipLevel * 100 + color);
}

// Type 2, slot 12 and level 3 give 20000 + 1200 + 3 = 21203. Slot and level each have two digits,
// so neither may reach 100 without colliding with another id.
int GetEquipdeificationId(uint32_t type, uint32_t slot, uint32_t level) {
    return static_cast<int>(type * 10000 + slot * 100 + level);
}

const RowList& ReadAllEquipStrengthenDatas() {
    return equipStrengthenDatas.all();
}

const RowList& ReadAlEquipPropertyAddDatas() {
    return equipPropertyAddDatas.all();
}

const RowList& ReadAllEquipBlessDatas() {
    return equipBlessDatas.all();
}

const RowList& ReadAllEquipStrengthSuitDatas() {
    return equipStrengthSuitDatas.all();
}

const RowList& ReadAllEquipAddSuitDatas() {
    return equipAddSuitDatas.all();
}

const RowList& ReadAllEquipBlessSuitDatas() {
    return equipBlessSuitDatas.all();
}

const RowList& ReadAllEquipRandomSuitDatas() {
    return equipRandomSuitDatas.all();
}

const RowList& ReadAllEquipPerfectStrengthenDatas() {
    return equipPerfectStrengthenDatas.all();
}

const RowList& ReadAllEquipPropertyAddthenDatas() {
    return equipPropertyAddthenDatas.all();
}

RowList equipGodStoneStrengthLevel2Num() {
    return godStoneSteps(equipStrengthenDatas.all());
}

RowList godStoneAdditionLevel2Num() {
    return godStoneSteps(equipPropertyAddDatas.all());
}

RowList equipRandomSuitDatasbyId() {
    // Sorts a copy of the list, so the shared table keeps its own order; rows with equal ids stay
    // in that order too.
    RowList rows = equipRandomSuitDatas.all();
    std::ranges::stable_sort(rows, {}, [](const Ref<Row>& row) { return MyJson::GetInt(row, "id"); });
    return rows;
}

// A null row counts as no bonus, so a lookup's result can be passed in directly, as
// EquipPartLogic::GetPartAdditionProperty() does.
int onlyBonusOf(const Ref<Row>& row) {
    if (!row) return 0;
    for (const Row::Entry& column : *row) {
        // The id is positive as well and would be mistaken for the bonus, so it is read as 0 and
        // passed over.
        const int value = column.first == "id" ? 0 : MyJson::GetInt(row, column.first);
        if (value > 0) return value;
    }
    return 0;
}

int GetItemPropertyTypeByEquipPosition(uint32_t position) {
    const int* type = MAIN_PROPERTY_BY_SLOT.find(position);
    return type ? *type : 0;
}

// Goes from slot to attribute to column: slot 7 gives PROPERTY_HIT, and that gives the column to
// read in a level's row. An attribute without a column name yields an empty view.
std::string_view GetItemPropertyNameByEquipPosition(uint32_t position) {
    const auto* column = PROPERTY_INDEX2NAME.find(GetItemPropertyTypeByEquipPosition(position));
    return column ? *column : "";
}

}  // namespace jade::EquipUtils
