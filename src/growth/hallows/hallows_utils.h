#pragma once

#include "assets/textures/texture_slot.h"
#include "core/value.h"

namespace jade {

/// The hallows' level table, rows 1..39, and the mask pictures of its model.
namespace HallowsUtils {
/// Null for a missing row, which is asked for again next time.
Ref<Row> GetHallowsData(int32_t level);
/// Loads "uitexture/hallows/NAME" into the slot; null after a failure.
void LoadTexture(TextureSlot& slot, const std::string& name, TextureSlot::Handler onLoaded);

int OrderOf(int level);
int StarOf(int level);
}  // namespace HallowsUtils

/// The hallows souls that chat links name.
namespace HallowSoulUtils {
/// Null for an id without a row.
Ref<Row> GetHallowSoulData(int64_t id);
}  // namespace HallowSoulUtils

}  // namespace jade
