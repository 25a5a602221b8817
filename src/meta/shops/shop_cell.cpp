/*
 * Builds what shop cells show, the slot's data and the coloured name, and keeps the toggles of a
 * scroll view as one group in which a cell can be marked.
 */
#include "meta/shops/shop_cell.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/toggle.h"

namespace jade {

RenderData goodsData(int itemId, int amount) {
    // A good is not the hero's yet: its tip is for reading.
    RenderData data{.id = itemId, .amount = amount, .isOnlyTips = true};
    if (VirtualitemUtils::IsSpecialID(itemId)) {
        data.data = VirtualitemUtils::GetVirtualitemData(itemId);
    } else {
        // An ordinary item gets an ItemInfo of its own to carry the amount; a virtual one has the
        // amount in the render data alone.
        data.info = ItemInfo::FromTypeID(itemId);
        data.info->amount = static_cast<uint32_t>(amount);
        data.data = ItemUtils::GetItemData(itemId);
    }
    return data;
}

std::string coloredItemName(const Ref<Row>& row) {
    const uint32_t color = MyJson::GetUInt(row, "color");
    // A colour past the end of the table falls back to white instead of reading outside it.
    const char* code =
        color < SystemConst::SYSTEM_COLOR_STRING.size() ? SystemConst::SYSTEM_COLOR_STRING[color] : "ffffff";
    return formatText(SystemStrings::COLOR_STRING_MODEL, code, MyJson::GetString(row, "name"));
}

void chooseCellOf(const Ref<Node>& node) {
    if (const Ref<Toggle> cell = node->getInParents<Toggle>()) cell->setValue(true);
}

void CellChoice::regroup(const Ref<Node>& scroll) {
    dispose();
    std::vector<Ref<Toggle>> shown;
    for (const Ref<Toggle>& cell : scroll->getAllInChildren<Toggle>()) {
        // Hidden cells stay out of the group, so it must be regrouped whenever the cells on show
        // change.
        if (cell->node()->activeSelf()) shown.push_back(cell);
    }
    cells_ = make<Tabbar>(shown, Tabbar::NO_SELECTION);
    clear();
}

void CellChoice::clear() {
    // Before the first regroup and after dispose there is no group, and clearing does nothing.
    if (!cells_) return;
    for (const Ref<Toggle>& cell : cells_->tabButtons()) cell->setValueSilently(false);
}

void CellChoice::dispose() {
    if (cells_) cells_->Dispose();
    cells_ = nullptr;
}

}  // namespace jade
