#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class ItemRender;
class ItemSlots;
class Node;
struct RenderData;

/// Item cells that stand in for the placeholders of a layout, showing tips only.
namespace AwardCells {

/// Hides each placeholder and puts a pooled cell where it was, under the same parent.
std::vector<Ref<ItemRender>> replace(const std::vector<Ref<Node>>& placeholders, float scale);
void release(std::vector<Ref<ItemRender>>& cells);
/// Rewards "id*count" joined by ",", one a cell in order; the cells left over, and those of broken entries, hide, and
/// a broken entry is logged.
void show(const ItemSlots& cells, const std::string& items);

}  // namespace AwardCells

}  // namespace jade
