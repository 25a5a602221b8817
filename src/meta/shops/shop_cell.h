#pragma once

#include "items/slot/item_render.h"

namespace jade {

class Tabbar;

/// Marks the cell that holds `node` as the chosen one of its group, as a tap on the cell itself does.
void chooseCellOf(const Ref<Node>& node);

/// The pooled item slot of a shop cell, in the cell's `place`. A tap on it is a tap on the cell: it calls `onTap` of
/// `owner` and opens no tip.
template <class Owner>
Ref<ItemRender> requestCellSlot(Owner* owner, const Ref<Node>& place, void (Owner::*onTap)()) {
    constexpr int SLOT_LAYERS = 20;
    Ref<ItemRender> slot = ItemRender::Request();
    slot->SetParent(place);
    slot->SetScale(1);
    slot->SetPosition(0, 0);
    slot->AddBaseLayers(SLOT_LAYERS);
    slot->clickHandler = {owner, [owner, onTap, cell = Handle<Node>(place)] {
                              if (const Ref<Node> held = cell.lock()) chooseCellOf(held);
                              (owner->*onTap)();
                              return false;
                          }};
    return slot;
}

/// The cells that show under a shop's scroll view as one group, none of them chosen at first: the one tapped stays
/// marked until another is.
class CellChoice {
public:
    /// Over the cells that show now, none of them marked.
    void regroup(const Ref<Node>& scroll);
    /// No cell marked.
    void clear();
    void dispose();

private:
    Ref<Tabbar> cells_;
};

/// What a shop cell's slot shows of `amount` of an item type or a virtual item.
RenderData goodsData(int itemId, int amount);

/// An item's name in the colour of its quality, from the row of its type.
std::string coloredItemName(const Ref<Row>& row);

}  // namespace jade
