#pragma once

#include <string_view>

#include "core/value.h"

/// Where items come from. Each lookup gives null when there is no such row.
namespace jade::ConsumerGuideUtils {

/// The unit price in ingots of an item that the growth screens buy when it is missing.
Ref<Row> GetConsumerGuideDataByTypeId(uint64_t id);
Ref<Row> GetConsumerGuideDataByTypeId(std::string_view id);
/// The list of sources of an item type, and that of a kind of equipment by its code.
Ref<Row> GetItemResourceData(int id);
Ref<Row> GetItemResourceDataByEquipement(int eqid);
/// One source.
Ref<Row> GetItemGuideResourceData(int id);

}  // namespace jade::ConsumerGuideUtils
