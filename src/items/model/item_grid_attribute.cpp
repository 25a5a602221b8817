#include "items/model/item_grid_attribute.h"

#include "assets/data/db_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// A row of the slot table has the id of one of these plus the number of open slots.
constexpr int PACKAGE_ROWS = 1000;
constexpr int STORAGE_ROWS = 2000;

}  // namespace

void ItemGridAttribute::calcAttribute() {
    addPropertyByObject(DBUtils::GetPackageOpen(PACKAGE_ROWS + GameMain::playerInfo->packageCount()));
    addPropertyByObject(DBUtils::GetPackageOpen(STORAGE_ROWS + GameMain::playerInfo->storageCount()));
}

}  // namespace jade
