#pragma once

#include <span>
#include <string>

#include "ui/controls/render_data.h"

namespace jade {

class ItemSlots;

/// What the welfare tabs share: their reward cells.
namespace WelfareSupport {

/// "id*amount", or an id alone for one; none for anything else.
std::optional<RenderData> rewardOf(std::string_view entry);
/// Fills the cells in order from "id*amount" entries; a cell without an entry, or with one that names nothing, hides.
void showRewards(const ItemSlots& cells, std::span<const std::string> entries);

}  // namespace WelfareSupport
}  // namespace jade
