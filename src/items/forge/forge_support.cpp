/*
 * Helpers that the forge pages share: reading the slot a page is opened with, swapping
 * placeholders for pooled cells, listing the bag's equipment and showing costs. They keep no state
 * of their own and read the bag, the hero and the open dialog at the moment of the call. A cell
 * taken with requestCellAt goes back through releaseCell.
 */
#include "items/forge/forge_support.h"

#include "assets/data/common_tables.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "items/forge/equip_dialog.h"
#include "items/logic/item_logic.h"
#include "widgets/texture_widget.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr auto TEXTURE_FOLDER = "equip/";
constexpr auto ENOUGH = "00FF00";
constexpr auto SHORT = "FF0000";

}  // namespace

void setActive(std::initializer_list<Ref<Node>> nodes, bool active) {
    for (const Ref<Node>& node : nodes) node->setActive(active);
}

void showForgeTextures(const Node& root) {
    for (const Ref<TextureWidget>& widget : root.getAllInChildren<TextureWidget>()) {
        if (!widget->textureName.empty()) showTexture(*widget, TEXTURE_FOLDER + widget->textureName);
    }
}

std::optional<uint32_t> slotIn(const Value& data) {
    if (data.isInteger()) {
        // Read as 64 bits first, so that -1 or 4294967296 is refused instead of wrapping round to
        // some other slot.
        const auto number = data.as<int64_t>();
        if (number >= 0 && number <= UINT32_MAX) return static_cast<uint32_t>(number);
        return std::nullopt;
    }
    if (!data.isText()) return std::nullopt;
    return tryParseNumber<uint32_t>(data.as<std::string>());
}

void showPageFire(const Ref<TextureWidget>& background) {
    if (const Ref<EquipDialog> dialog = EquipDialog::existing()) {
        dialog->CreateMoveUVEffect(background, "equip/moveUVMask1", "equip/fire_60");
    }
}

Ref<ItemRender> requestCellAt(const Ref<Node>& place, RenderData record) {
    const Ref<ItemRender> cell = ItemRender::Request();
    cell->SetParent(place->parent());
    // The cell hangs under the same parent as the place, so the local position can be copied
    // without conversion.
    const Vec3 at = place->localPosition();
    cell->SetPosition(at.x, at.y);
    cell->SetScale(place->localScale().x);
    cell->setData(std::move(record));
    place->setActive(false);
    return cell;
}

void releaseCell(Ref<ItemRender>& cell) {
    // The member is emptied before the cell goes back, so a second call finds null and does
    // nothing.
    if (cell) ItemRender::Release(std::exchange(cell, nullptr));
}

std::vector<Ref<ItemInfo>> bagEquipment(int kind) {
    const auto isOfKind = [kind](uint32_t sort) {
        const auto mask = static_cast<uint32_t>(kind);
        // The kind is a bit mask, and a sort fits when all its bits lie inside it: kind 6 takes
        // sorts 2, 4 and 6 but not 3, whose lowest bit is outside. Sort 0 would fit every mask, so
        // it passes only for kind 0 or -1.
        return kind == -1 || sort == mask || (sort != 0 && (sort & mask) == sort);
    };
    std::vector<Ref<ItemInfo>> list;
    for (const auto& [id, item] : ItemLogic::instance->itemPack) {
        if (!item || item->isYuanGod() || item->isDaoyin() || item->isGodSwordItem()) continue;
        if (isOfKind(item->sort())) list.push_back(item);
    }
    // Stable, so pieces of the same type keep the order in which the pack yields them.
    std::ranges::stable_sort(list, {}, [](const Ref<ItemInfo>& item) { return item->itemTypeId(); });
    return list;
}

void showCost(ItemRender& cell, int itemTypeID, const Ref<ItemInfo>& item, uint32_t count, int need) {
    const bool isVirtual = VirtualitemUtils::IsSpecialID(itemTypeID);
    // Exactly one of info and data is filled from a source: the bag item for ordinary types, the
    // virtual row for special ids.
    cell.data = RenderData{.id = itemTypeID,
                           .info = isVirtual ? nullptr : item,
                           .data = isVirtual ? VirtualitemUtils::GetVirtualitemData(itemTypeID) : nullptr,
                           .amount = static_cast<int32_t>(count),
                           .costAmount = need,
                           .isOnlyTips = true};
    cell.Update();
    cell.displayObject()->setActive(true);
}

std::string moneyCost(int64_t need) {
    return colored(GameMain::playerInfo->HasEnoughMoney(need) ? ENOUGH : SHORT, need);
}

}  // namespace jade
