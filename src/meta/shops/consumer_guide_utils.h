#pragma once

#include "core/value.h"

/// Where items come from. Each lookup gives null when there is no such row.
namespace jade::ConsumerGuideUtils {

/// The list of sources of an item type, and that of a kind of equipment by its code.
Ref<Row> GetItemResourceData(int id);
Ref<Row> GetItemResourceDataByEquipement(int eqid);
/// One source.
Ref<Row> GetItemGuideResourceData(int id);

}  // namespace jade::ConsumerGuideUtils
