#pragma once

#include "assets/data/db_helper.h"

/// The shop tables. Each lookup of one row gives null when there is none.
namespace jade::ShopUtils {

/// The goods of the ingot mall and of the bound-ingot mall, by their display order; read once.
const RowList& GetShoppingMallData();
const RowList& GetBindingMoneyData();
/// The divination-score shop in its table's order; read once.
const RowList& GetIntegralData();
/// The exchange goods paid with a score type, by display order; the fragment type 7 lists the three fragment kinds
/// for any profession and for the hero's. Read anew on every call.
RowList GetExchangeData(int sort);
/// A good of a shop tab: `index` 0 the bound-mall row of `itemId`, 1 its mall row, 3 the exchange row `id`.
Ref<Row> GetItemInfoById(int index, int itemId, int id);
/// The price factor of a privilege row at a VIP level: the row's tenths, or 1 for none.
float GetHasDiscountOfVipLevel(int id, int vipLevel);

}  // namespace jade::ShopUtils
