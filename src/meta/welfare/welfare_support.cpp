/*
 * Turns reward texts into item cells: rewardOf parses one entry, and showRewards applies it to
 * each cell in turn.
 */
#include "meta/welfare/welfare_support.h"

#include "assets/data/common_tables.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"

namespace jade::WelfareSupport {

std::optional<RenderData> rewardOf(std::string_view entry) {
    const std::vector<std::string> parts = split(entry, '*');
    const std::optional<int> id = tryParseNumber<int>(parts.front());
    // "7*3" gives three of item 7 and "7" gives one. "7*" and "7*3*1" are logged and give none.
    const std::optional<int> amount = parts.size() == 2 ? tryParseNumber<int>(parts.back()) : std::optional<int>(1);
    if (parts.size() > 2 || !id || !amount) {
        logWarning("A reward is not of the form id*amount: {}", entry);
        return std::nullopt;
    }
    return ItemRender::awardOf(*id, *amount);
}

void showRewards(const ItemSlots& cells, std::span<const std::string> entries) {
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        // Cells past the last entry get no reward and are hidden, which also clears what a longer
        // list showed before; entries past the last cell are ignored.
        const std::optional<RenderData> reward = cell < entries.size() ? rewardOf(entries[cell]) : std::nullopt;
        cells.at(cell)->displayObject()->setActive(reward.has_value());
        if (reward) cells.at(cell)->setData(*reward);
    }
}

}  // namespace jade::WelfareSupport
