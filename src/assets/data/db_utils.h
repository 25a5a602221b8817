#pragma once

#include "assets/data/db_helper.h"

/// Lookups in the game data that belong to no one feature. Each gives null when there is no such row.
namespace jade::DBUtils {

/// Ids 1000 + n describe the opening of bag slots, 2000 + n that of storage slots.
Ref<Row> GetPackageOpen(const Value& id);
/// The columns are "id", "texture", "blendmode", "speed" and "masktexture".
Ref<Row> GetFlowLightData(int id);
/// The id is a number or its text.
Ref<Row> GetWeaponData(const Value& id);
Ref<Row> GetOtherAttribData(int id);
Ref<Row> GetDailyActivities(int id);

/// The scripts that start-up runs.
RowList GetBaseLua(DBHelper& luaDB);
/// The dialogs and the panels that scripts define. Reading them also files them for GetLuaUIByFunID().
RowList GetDialogLua(DBHelper& luaDB);
RowList GetPanelLua(DBHelper& luaDB);
/// The columns are "uirid", "luaname" and "funid".
Ref<Row> GetLuaUIByFunID(int funID);

/// A script's own query on the game database: its first row, or all of them.
Ref<Row> GetDBDataLua(const std::string& sql);
RowList GetDBDataListLua(const std::string& sql);

/// Whether the resource server has a layout of this name.
bool HasUIRes(std::string_view name);

}  // namespace jade::DBUtils
