/*
 * Swaps layout placeholders for pooled item cells, fills such cells from a reward text, and hands
 * them back to the pool. A caller keeps the vector that replace returns and later passes it to
 * release, which also empties it.
 */
#include "meta/recharge/award_cells.h"

#include "assets/data/common_tables.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "ui/controls/render_data.h"

namespace jade::AwardCells {

std::vector<Ref<ItemRender>> replace(const std::vector<Ref<Node>>& placeholders, float scale) {
    std::vector<Ref<ItemRender>> cells;
    for (const Ref<Node>& placeholder : placeholders) {
        placeholder->setActive(false);
        const Ref<ItemRender> cell = ItemRender::Request();
        // The parent has to be the placeholder's own, because the position copied next is local to
        // it.
        cell->SetParent(placeholder->parent());
        cell->SetPosition(placeholder->localPosition().x, placeholder->localPosition().y);
        cell->SetScale(scale);
        cells.push_back(cell);
    }
    return cells;
}

void release(std::vector<Ref<ItemRender>>& cells) {
    for (const Ref<ItemRender>& cell : cells) ItemRender::Release(cell);
    cells.clear();
}

void show(const ItemSlots& cells, const std::string& items) {
    const std::vector<std::string> entries = items.empty() ? std::vector<std::string>{} : split(items, ',');
    // With three cells and "101*5,abc", cell 0 shows item 101 with amount 5, cell 1 hides and logs
    // "abc", and cell 2 hides without a log. Entries beyond the last cell are ignored.
    for (size_t j = 0; j < cells.size(); ++j) {
        const Ref<ItemRender>& cell = cells.at(j);
        const std::vector<std::string> parts = j < entries.size() ? split(entries[j], '*') : std::vector<std::string>{};
        const int id = parts.size() == 2 ? tryParseNumber<int>(parts[0]).value_or(0) : 0;
        const int amount = parts.size() == 2 ? tryParseNumber<int>(parts[1]).value_or(0) : 0;
        if (j < entries.size() && id == 0) logWarning("A reward \"{}\" is no item and amount", entries[j]);
        cell->displayObject()->setActive(id != 0);
        if (id != 0) cell->setData(ItemRender::awardOf(id, amount));
    }
}

}  // namespace jade::AwardCells
