#pragma once

#include "engine/base/object.h"

namespace jade {

class MapItem;

/// Picks up what lies on the ground. A `range` counts nodes from the hero; 0 is the whole scene, without walking.
namespace DropItemLogic {

/// With `autoPick`, asks for up to two items, and is true when the hero has set off towards one. Without, asks for the
/// nearest.
bool PickUpAllMapItem(int range, bool autoPick);
/// Whether the item is the hero's to take, is in range, has room in the bag and passes the auto fight's settings.
bool checkItemCanPick(const Ref<MapItem>& item, int range, bool autoPick);
/// Walks to the item if need be, then `pickUpNow`. With `showTips` a refusal is shown.
void PickUpMapItem(const Ref<MapItem>& item, int range, bool showTips, bool isAutoPick);
void pickUpNow(uint64_t itemID);

}  // namespace DropItemLogic

}  // namespace jade
