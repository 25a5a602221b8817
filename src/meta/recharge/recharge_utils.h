#pragma once

#include <string>

#include "core/value.h"

/// The goods that are paid for with real money, and the growth that each VIP level needs.
namespace jade::RechargeUtils {

/// The `client_goods` row, or null. A goods id without a row is remembered as such; the text "0" is never one.
Ref<Row> GetGoodsData(int id);
Ref<Row> GetGoodsData(const std::string& id);
/// Puts every goods row in the cache at once.
void ReadAllGoodsDatas();
/// The `client_vipprize` row of a level, or null; a missing row is asked for again.
Ref<Row> GetVipProgress(int level);

}  // namespace jade::RechargeUtils
