/*
 * Runs the guild's exchange depot, where equipment from the bag is given away and depot pieces are
 * bought with banknotes. Two tables of cells are drawn from the item maps of ItemLogic; a tap on a
 * filled cell opens the equipment tips, and the handler set on the tips sends the request. The
 * depot's table passes through three filters and a sort order, which are saved in the preferences
 * and redraw it when changed. The field selling links a donation to the bag's removal event, which
 * may concern other items too. Answers come in through SellResponse and BuyResponse.
 */
#include "social/guild/xianmeng_buildings.h"

#include <algorithm>

#include "assets/data/profession.h"
#include "core/text/text.h"
#include "engine/platform/preferences.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/tips/equip_tips.h"
#include "scene/entity.h"
#include "social/guild/msg_xianmeng.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "social/messages/message_logic.h"
#include "ui/framework/core_ui.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace XianmengConst;

namespace {

void show(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

/// The cell of a table that a slot stands in: the slot itself, or the cell that holds it beside its price.
Ref<Node> cellOf(const ItemRender& slot) {
    // A slot counts as part of a larger cell only when its node is named "slot" and has a parent.
    // Showing or hiding must act on that outer cell, or the price would stay behind.
    const Ref<Node>& node = slot.displayObject();
    return node->name() == "slot" && node->parent() ? Ref<Node>(node->parent()) : node;
}

Ref<Label> priceOf(const ItemRender& slot) {
    // Gives null for a cell without a txtPrice node, so callers test the result before they write
    // to it.
    const Ref<Node> price = cellOf(slot)->find("txtPrice");
    return price ? price->get<Label>() : nullptr;
}

Ref<ItemRender> slotOver(const Ref<Node>& node) {
    const Ref<ItemRender> slot = make<ItemRender>();
    slot->setDisplayObject(node);
    return slot;
}

}  // namespace

// The exchange depot

XianmengExchargePanel::XianmengExchargePanel(const Ref<XianmengExchargePanelFields>& fields) : viewData(fields) {
    const auto fill = [](PopupList& list, auto texts) { list.items.assign(texts.begin(), texts.end()); };
    fill(*viewData->popupListProfession, XianmengString::EXCHARGE_PROFESSION);
    fill(*viewData->popupListLevel, XianmengString::EXCHARGE_LEVEL);
    fill(*viewData->popupListColor, XianmengString::EXCHARGE_COLOR);
    fill(*viewData->popupListSortTime, XianmengString::EXCHARGE_SORT_TIME);
    GameMain::evtMgr->listen(ItemEvents::ITEM_CLIENT_DROPED, this, &XianmengExchargePanel::onDropPackageItem);
    // The field is captured by reference, so it must be a member that lives as long as the
    // connection; list and key are captured by value.
    const auto watch = [this](const Ref<PopupList>& list, std::string& field, const char* key) {
        list->onChange.connect(this, [this, list, &field, key] { onFilterChanged(list, field, key); });
    };
    watch(viewData->popupListProfession, currentFilterProfession, SAVE_KEY_FILTER_PROFESSION);
    watch(viewData->popupListLevel, currentFilterLevel, SAVE_KEY_FILTER_LEVEL);
    watch(viewData->popupListColor, currentFilterColor, SAVE_KEY_FILTER_COLOR);
    watch(viewData->popupListSortTime, currentFilterSortTime, SAVE_KEY_FILTER_SORT_TIME);
}

// The requests go out first, but the bag's table does not wait for them: it is drawn at once from
// the items already held.
void XianmengExchargePanel::Open() {
    viewData->node()->setActive(true);
    XianmengLogic::instance->RequestExchangeItems();
    MsgXianmeng::QueryExchangeCount();
    setExchargeFilterInfo();
    updatePackageEquipList();
}

// Hides the node and nothing more. Cells, filters and listeners stay, so onDropPackageItem still
// runs while the panel is closed.
void XianmengExchargePanel::Close() {
    viewData->node()->setActive(false);
}

bool XianmengExchargePanel::isOpen() const {
    return viewData->node()->activeInHierarchy();
}

void XianmengExchargePanel::setExchargeFilterInfo() {
    const auto restore = [](PopupList& list, const char* key, auto entries, size_t firstKey) {
        const std::string saved = Preferences::getString(key);
        // A saved text that is no longer among the entries falls back to entry 0. The search may
        // start at entry 1 where entry 0 means no filter, because a saved entry 0 ends up as entry
        // 0 either way.
        const bool known = std::find(entries.begin() + firstKey, entries.end(), saved) != entries.end();
        list.setValue(known ? saved : std::string(entries[0]));
    };
    restore(*viewData->popupListProfession, SAVE_KEY_FILTER_PROFESSION, XianmengString::EXCHARGE_PROFESSION, 1);
    restore(*viewData->popupListLevel, SAVE_KEY_FILTER_LEVEL, XianmengString::EXCHARGE_LEVEL, 1);
    restore(*viewData->popupListColor, SAVE_KEY_FILTER_COLOR, XianmengString::EXCHARGE_COLOR, 1);
    restore(*viewData->popupListSortTime, SAVE_KEY_FILTER_SORT_TIME, XianmengString::EXCHARGE_SORT_TIME, 0);
}

void XianmengExchargePanel::onFilterChanged(const Ref<PopupList>& list, std::string& field, const char* key) {
    // The field must be set before the redraw, since getExchangeList reads the fields and not the
    // lists.
    field = list->value();
    Preferences::setString(key, field);
    UpdateExcahgeList();
}

// Each filter removes items from what the one before it left. The arrays run parallel to the popup
// texts from entry 1 on, so entries must be added or reordered in both places. Picking entry 2 of
// the level list, for example, gives index 1 and so level 60.
std::vector<Ref<ItemInfo>> XianmengExchargePanel::getExchangeList() const {
    static constexpr std::array<uint32_t, 4> PROFESSIONS{Profession::PROF_BULLY_KNIFE, Profession::PROF_FEATHER_BOW,
                                                         Profession::PROF_SPIRIT_SWORD, Profession::PROF_ANGER_SPELL};
    static constexpr std::array<uint32_t, 5> LEVELS{40, 60, 80, 100, 120};
    static constexpr std::array<uint32_t, 2> COLOURS{3, 4};
    const auto indexOf = [](auto texts, const std::string& value) -> std::optional<size_t> {
        for (size_t i = 1; i < texts.size(); ++i) {
            if (texts[i] == value) return i - 1;
        }
        // Entry 0 and unknown texts give no index, and the filter is then skipped.
        return std::nullopt;
    };
    std::vector<Ref<ItemInfo>> items;
    for (const auto& [id, item] : ItemLogic::instance->xianmengExchangeItems) {
        if (id != 0 && item) items.push_back(item);
    }
    if (const auto profession = indexOf(XianmengString::EXCHARGE_PROFESSION, currentFilterProfession)) {
        // Profession number n owns bit n - 1 of the mask, so number 3 is the value 4. The mask
        // gathers the other professions, and a piece that any of them may wear is dropped; a piece
        // with no profession bits at all stays in every choice.
        uint32_t others = 0;
        for (size_t i = 0; i < PROFESSIONS.size(); ++i) {
            if (i != *profession) others |= 1u << (PROFESSIONS[i] - 1);
        }
        std::erase_if(items, [others](const Ref<ItemInfo>& item) { return (item->profmask() & others) != 0; });
    }
    if (const auto level = indexOf(XianmengString::EXCHARGE_LEVEL, currentFilterLevel)) {
        // The level must match exactly: a choice of 60 hides pieces for 40 as well as those for
        // 80.
        std::erase_if(items, [want = LEVELS[*level]](const Ref<ItemInfo>& item) { return item->reqLevel() != want; });
    }
    if (const auto colour = indexOf(XianmengString::EXCHARGE_COLOR, currentFilterColor)) {
        std::erase_if(items, [want = COLOURS[*colour]](const Ref<ItemInfo>& item) { return item->color() != want; });
    }
    // Entry 0 keeps the order of the map, entry 1 puts the oldest first and any other text the
    // newest. The stable sort leaves pieces of equal time in map order.
    if (currentFilterSortTime != XianmengString::EXCHARGE_SORT_TIME[0]) {
        const bool oldestFirst = currentFilterSortTime == XianmengString::EXCHARGE_SORT_TIME[1];
        std::ranges::stable_sort(items, [oldestFirst](const Ref<ItemInfo>& a, const Ref<ItemInfo>& b) {
            return oldestFirst ? a->time < b->time : a->time > b->time;
        });
    }
    return items;
}

std::vector<Ref<ItemInfo>> XianmengExchargePanel::getPackageEquipList() const {
    std::vector<Ref<ItemInfo>> items;
    for (const auto& [id, item] : ItemLogic::instance->itemPack) {
        const uint32_t colour = item->color();
        // Only unbound equipment of colour 3 or 4 can be offered, the same two colours that the
        // depot's filter knows.
        if (item->equipposition() != 0 && !item->isBound() && (colour == 3 || colour == 4)) items.push_back(item);
    }
    return items;
}

// Gives at least one page, then whole rows, and never fewer cells than exist. With rows of 5 and
// pages of 20, 7 items need 20 cells and 23 need 25; if 30 exist already, 30 remain. The row size
// must not be zero.
size_t XianmengExchargePanel::cellCount(size_t items, size_t rowSize, size_t pageSize, size_t existing) {
    const size_t wanted = items > pageSize ? (items + rowSize - 1) / rowSize * rowSize : pageSize;
    return std::max(wanted, existing);
}

void XianmengExchargePanel::updateItemRenderList(Grid& grid, std::vector<Ref<ItemRender>>& renders, size_t count,
                                                 size_t rowSize, size_t pageSize) {
    const Ref<Node> node = grid.node();
    const size_t cells = cellCount(count, rowSize, pageSize, renders.size());
    while (renders.size() < cells) {
        const size_t index = renders.size();
        // Nodes already in the table are used first, then copies of its first child, so the table
        // must hold at least one cell from the start.
        Ref<Node> cell =
            index < node->children().size() ? node->children()[index] : node->children().front()->clone(node);
        cell->setLocalScale(Vec3(1));
        // A depot cell holds its slot and, beside it, the price.
        const Ref<Node> slot = cell->find("slot");
        renders.push_back(slotOver(slot ? slot : cell));
    }
    // Every cell is emptied, not only the new ones. Without this, cells past the end of a shorter
    // list would keep their old item, price and click handler.
    for (const Ref<ItemRender>& render : renders) {
        show(cellOf(*render), true);
        render->data = RenderData{};
        render->clickHandler = {};
        render->Update();
        if (const Ref<Label> price = priceOf(*render)) price->setText("");
    }
    grid.Reposition();
}

void XianmengExchargePanel::UpdateExcahgeList() {
    const std::vector<Ref<ItemInfo>> items = getExchangeList();
    updateItemRenderList(*viewData->exchargeList, exchargeEquipRenders, items.size(), COUNT_EXCHARGE_ONE_ROW,
                         COUNT_EXCHARGE_ONE_PAGE);
    // The index is within range because cellCount never returns less than the number of items.
    for (size_t i = 0; i < items.size(); ++i) {
        ItemRender& cell = *exchargeEquipRenders[i];
        cell.data = RenderData{.id = items[i]->itemTypeId(), .info = items[i]};
        cell.Update();
        if (const Ref<Label> price = priceOf(cell)) {
            // The price is param2, the same value that onExchargeEquip compares with the
            // banknotes.
            price->setText(formatText(XianmengString::EXCHARGE_EQUIP_PRICE, items[i]->param2));
        }
        if (const Ref<Node> amount = cell.displayObject()->find("txtAmount")) {
            if (const Ref<Label> label = amount->get<Label>()) {
                label->node()->setActive(true);
                label->setText(formatText(XianmengString::STORAGE_EQUIP_DAY, items[i]->param1));
            }
        }
        cell.clickHandler = {this, [this](const Ref<ItemRender>& render) {
                                 onSelectExchargeEquip(render);
                                 return false;
                             }};
    }
}

void XianmengExchargePanel::updatePackageEquipList() {
    const std::vector<Ref<ItemInfo>> items = getPackageEquipList();
    updateItemRenderList(*viewData->packageEquipList, packageEquipRenders, items.size(), COUNT_PACKAGE_ONE_ROW,
                         COUNT_PACKAGE_ONE_PAGE);
    for (size_t i = 0; i < items.size(); ++i) {
        ItemRender& cell = *packageEquipRenders[i];
        cell.data = RenderData{.id = items[i]->itemTypeId(), .info = items[i]};
        cell.Update();
        cell.clickHandler = {this, [this](const Ref<ItemRender>& render) {
                                 onSelectPackageEquip(render);
                                 return false;
                             }};
    }
}

void XianmengExchargePanel::onSelectPackageEquip(const Ref<ItemRender>& render) {
    EquipTips::ShowEquipTips(render->data, OPERATION_TYPE::EXCHARGE_SELL_EQUIP);
    EquipTips::instance()->onSellHandler = {this, &XianmengExchargePanel::onSellEquip};
}

void XianmengExchargePanel::onSelectExchargeEquip(const Ref<ItemRender>& render) {
    EquipTips::ShowEquipTips(render->data, OPERATION_TYPE::EXCHARGE_BUY_EQUIP);
    EquipTips::instance()->onBuyHandler = {this, &XianmengExchargePanel::onExchargeEquip};
}

void XianmengExchargePanel::onSellEquip(const Ref<ItemInfo>& item) {
    // Noted before the request is sent, so that the removal event can be matched whenever it
    // comes.
    selling = item->id;
    MsgXianmeng::SellToExchangeDepot(static_cast<int64_t>(item->id));
}

void XianmengExchargePanel::onDropPackageItem(const Ref<ItemInfo>& item) {
    // Only the piece that was given: any other removal from the bag is no donation.
    if (selling == 0 || item->id != selling) return;
    selling = 0;
    // The lookup gives null for a level without a listed cost. The message is then left out, but
    // the bag's table is still redrawn.
    const std::array<int, 2>* costs = exchangeCostInfo.find(item->reqLevel());
    if (costs) {
        MessageLogic::ShowErrorMessage(
            formatText(XianmengString::XIANMENG_EXCHANGE_STRINGS[0], exchangeCost(item->reqLevel(), item->color())));
    }
    // A closed panel needs no redraw, because Open builds the bag's table afresh.
    if (isOpen()) updatePackageEquipList();
}

// Any result other than 0 is success. In that case selling is left for onDropPackageItem to clear,
// as the removal may still be on its way; on failure it is cleared here, so that a later removal
// of the same piece is not taken for a donation.
void XianmengExchargePanel::SellResponse(int64_t result, int64_t /*count*/, int64_t /*itemID*/) {
    if (result != 0) {
        UpdateExcahgeList();
        return updatePackageEquipList();
    }
    selling = 0;
    MessageLogic::ShowErrorMessage(std::string(XianmengString::XIANMENG_EXCHANGE_STRINGS[1]));
}

void XianmengExchargePanel::onExchargeEquip(const Ref<ItemInfo>& item) {
    const int32_t notes = XianmengLogic::instance->banknotes;
    // The sign is tested before the cast, because -1 as unsigned is 4294967295 and would cover any
    // price. Notes equal to the price are enough.
    if (notes < 0 || static_cast<uint32_t>(notes) < item->param2) {
        return MessageLogic::ShowErrorMessage(std::string(XianmengString::XIANMENG_EXCHANGE_STRINGS[4]));
    }
    // The bag's room is checked before the request, so a purchase that fails this check is not
    // sent.
    if (!ItemLogic::instance->CheckPackageCount(1, true, 1)) return;
    MsgXianmeng::BuyFromExchangeStorage(static_cast<int64_t>(item->id));
}

void XianmengExchargePanel::BuyResponse(int64_t result, int64_t /*count*/, int64_t /*itemID*/) {
    if (result != 0) {
        UpdateExcahgeList();
        // The piece taken has come into the bag before this answer, and the bag may give it again.
        return updatePackageEquipList();
    }
    MessageLogic::ShowErrorMessage(std::string(XianmengString::XIANMENG_EXCHANGE_STRINGS[3]));
}

}  // namespace jade
