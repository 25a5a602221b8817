#pragma once

#include <optional>

#include "core/text/text.h"
#include "items/slot/item_render.h"

namespace jade {

class TextureWidget;

/// Shows or hides all of them.
void setActive(std::initializer_list<Ref<Node>> nodes, bool active);

/// Loads "uitexture/equip/NAME" into every texture widget under the node that names a texture.
void showForgeTextures(const Node& root);

/// The slot that a forge page is opened with: a whole number that is not negative, or its text.
std::optional<uint32_t> slotIn(const Value& data);

/// The forge dialog's moving fire over a page's background widget, while the dialog stands.
void showPageFire(const Ref<TextureWidget>& background);

/// A cell from the pool where the place stands, in its parent at its position and width scale; the place hides.
Ref<ItemRender> requestCellAt(const Ref<Node>& place, RenderData record = {.isOnlyTips = true});
/// Gives the cell back, and empties the member.
void releaseCell(Ref<ItemRender>& cell);

/// "[COLOUR]TEXT[-]".
std::string colored(std::string_view color, const auto& text) {
    return formatText("[{0}]{1}[-]", color, text);
}

/// The bag's equipment of a kind of template sort, -1 for all, without the yuan-god, daoyin and god-sword pieces;
/// by type.
std::vector<Ref<ItemInfo>> bagEquipment(int kind);

/// Shows an item type in a cell with the bag's count against the need; a currency-like type through its virtual row.
void showCost(ItemRender& cell, int itemTypeID, const Ref<ItemInfo>& item, uint32_t count, int need);

/// Green when the hero has that much copper, else red.
std::string moneyCost(int64_t need);

}  // namespace jade
