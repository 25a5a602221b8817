#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/data/db_helper.h"

namespace jade {

class ItemRender;
class TextureWidget;

/// The readers of the cave's floors (`client_zr_base_treasurecave`, one row a floor, keyed by the floor's step
/// configuration id). Rows once found are kept for the life of the process; a lookup that finds none asks again.
namespace TreasureCaveUtils {

Ref<Row> GetTreasureCaveData(int64_t configID);
/// In the table's order; empty when the kind has no floors.
const RowList& GetTreasureCaveDataByType(int kind);
Ref<Row> GetTreasureCaveDataByTypeAndFloor(int kind, int64_t floor);
/// The dungeon id of every floor of the kind, repeats kept.
std::vector<int> GetTreasureDuplicateIDs(int kind);
/// The `dfloor` of a top; 0 for none or an unknown one.
int FloorOf(int64_t configID);
/// The reward of one floor: its summed `sweep` less that of the floor below.
int64_t FloorReward(const Ref<Row>& row);
/// A tips-only reward in a slot; the amount keeps its 64 bits.
void ShowReward(const Ref<ItemRender>& slot, int id, int64_t amount);
/// Shows a texture of the cave's folder, loading it once.
void SetTreasureCaveTexture(const Ref<TextureWidget>& uiTexture, const std::string& resID);

}  // namespace TreasureCaveUtils
}  // namespace jade
