#pragma once

#include "assets/data/db_helper.h"

/// The equipment tables. Rows are shared: do not change them.
namespace jade::EquipUtils {

// An id is a number or its text. Null for 0, and when there is no such row.

Ref<Row> GetEquipStrengthenData(const Value& level);
Ref<Row> GetEquipPropertyAddData(const Value& level);
Ref<Row> GetEquipBlessData(const Value& level);
Ref<Row> GetEquipStrengthSuitData(const Value& step);
Ref<Row> GetEquipAddSuitData(const Value& step);
Ref<Row> GetEquipBlessSuitData(const Value& step);
Ref<Row> GetEquipRandomSuitData(const Value& propertyCount);
Ref<Row> GetEquipPerfectStrengthenData(const Value& slot);
Ref<Row> GetEquipPropertyAddthenDatas(const Value& slot);
Ref<Row> GetEquipColorData(const Value& id);
Ref<Row> GetEquipUpgradeData(const Value& id);
Ref<Row> GetEquipDeificationData(const Value& id);
Ref<Row> GetEquipDeificationSuitData(const Value& type);
Ref<Row> GetEquipRandomData(const Value& id);
Ref<Row> GetEquipSuitData(const Value& suitTypeID);
Ref<Row> GetEquipLevelMaxLimit(const Value& id);
/// The highest slot levels that a piece of this required level and colour allows.
Ref<Row> GetEquipLevelMaxLimit(int equipLevel, int color);

/// The id for GetEquipDeificationData().
int GetEquipdeificationId(uint32_t type, uint32_t slot, uint32_t level);

// Whole tables, in their own order; each is read once.

const RowList& ReadAllEquipStrengthenDatas();
const RowList& ReadAlEquipPropertyAddDatas();
const RowList& ReadAllEquipBlessDatas();
const RowList& ReadAllEquipStrengthSuitDatas();
const RowList& ReadAllEquipAddSuitDatas();
const RowList& ReadAllEquipBlessSuitDatas();
const RowList& ReadAllEquipRandomSuitDatas();
const RowList& ReadAllEquipPerfectStrengthenDatas();
const RowList& ReadAllEquipPropertyAddthenDatas();

/// The rows of the strengthen table, and of the addition table, at which the number of usable god stones steps up.
RowList equipGodStoneStrengthLevel2Num();
RowList godStoneAdditionLevel2Num();
/// The random-suit rows by rising id.
RowList equipRandomSuitDatasbyId();

/// What a slot's row of a god-stone table grants: its first positive column but the id; 0 without one.
int onlyBonusOf(const Ref<Row>& row);

/// The attribute that a slot's levels raise, and its column in the tables; 0 and "" for a slot that has none.
int GetItemPropertyTypeByEquipPosition(uint32_t position);
std::string_view GetItemPropertyNameByEquipPosition(uint32_t position);

}  // namespace jade::EquipUtils
