/*
 * Shows the pack as pages of slots under four tabs, with the worn equipment, the storage or the
 * shop beside them. PagedSlots calls describeSlots() for each page it draws, and that lists the
 * pack by currentItemSort_, so the sort must be set before the pages are drawn. While the panel is
 * open, the bag's signals either change single slots or redraw the pages. A tap goes through
 * onClickItemRender(), which looks at the side panel that is open.
 */
#include "items/bag/package_panel.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/notice_support.h"
#include "items/bag/package_dialog.h"
#include "items/equip/equip_string.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "meta/shops/shop_panel.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace GameFunID;
using namespace ItemConst;

constexpr PagedSlots::Shape PAGE{.columns = 5, .rows = 5, .margin = {32, 8}, .step = {156, 139}, .padding = 32};
constexpr Vec2 CORNER{1086, -112};
/// Part of the masks of all three side panels, so it stays open with each.
constexpr int EXCLUSION_MASK = 1;
/// By tab.
constexpr std::array SORTS{SORT_ALL, SORT_EQUIP, SORT_CANUSE, SORT_PROP};

constexpr Vec3 RED_POINT_PLACE{189, 15, 0};
constexpr int RED_POINT_DEPTH = 5;
constexpr int COUNT_REFRESH_DELAY_MS = 100;
/// The row of a slot in the table of openings is its number plus this.
constexpr int FIRST_OPENING_ROW = 1000;
constexpr auto UNLOCK_EFFECT = "fx_ui_bsxiangqian";
// Takes the item's colour code and then its name, in the order sell() passes them.
constexpr auto SELL_QUESTION = EquipString::DLG_EQUIP_FORGE_STRINGS[39];

bool isUsable(const ItemInfo& item) {
    return item.typeFlag() & ItemInfo::ITEMTYPEFLAG_USE_ABLE;
}

/// A usable prop counts as usable, except on the tab of the props.
uint32_t groupOf(const ItemInfo& item, uint32_t shownSort) {
    if (item.sort() == SORT_EQUIP) return SORT_EQUIP;
    // An item has just one group for a given tab, so no list holds it twice. A usable prop gives
    // SORT_CANUSE while all items are shown and stands among the usable ones there; with the
    // props' tab shown it gives SORT_PROP.
    return isUsable(item) && !(shownSort == SORT_PROP && item.sort() == SORT_PROP) ? SORT_CANUSE : SORT_PROP;
}

void onOpenExtraction() {
    if (!DistributeLogic::IsOpen(EQUIP_BASE, true)) return;
    DialogUtils::CloseDialog(PACAKGE_BASE);
    DialogUtils::OpenDialog(EQUIP_EXTRACTION);
}

}  // namespace

void PackagePanel::init() {
    flag1 = EXCLUSION_MASK;
}

void PackagePanel::onUIReady() {
    PagedSlots& pages = *fields->pages;
    pages.build(PAGE);
    // Both callbacks must be in place before the first showFirstPage(), which hands onSlotClick to
    // the new slots and fills them through describe.
    pages.describe = {this, &PackagePanel::describeSlots};
    pages.onSlotClick = {this, &PackagePanel::onClickItemRender};
    tabPackage_ = make<Tabbar>(fields->tabs, 0);
    tabPackage_->selectHandler = {this, &PackagePanel::onSelectTabPackage};

    fields->btnArrage->grid = ItemLogic::GRID_PACKAGE;
    fields->btnArrage->onArranged.connect(&pages, &PagedSlots::refresh);
    fields->btnShop->onClick.connect(this, &PackagePanel::onClickShop);
    fields->btnCloseShop->onClick.connect(this, &PackagePanel::onCloseShop);
    fields->btnStorage->onClick.connect(this, &PackagePanel::onClickStorage);
    fields->btnCloseStorage->onClick.connect(this, &PackagePanel::onCloseStorage);
    fields->btnCuiqu->onClick.connect(this, [] { onOpenExtraction(); });
    equipExtractionRedPoint_ = WorldLogic::AddRedPointChild(fields->btnCuiqu->node(), Pivot::TopRight, RED_POINT_DEPTH);
    equipExtractionRedPoint_->setLocalPosition(RED_POINT_PLACE);
}

void PackagePanel::onOpened() {
    setPosition(CORNER.x, CORNER.y);
    // Extraction is the forge's; its button waits for it.
    fields->btnCuiqu->node()->setActive(DistributeLogic::IsView(EQUIP_BASE));
    showBeside(SidePanel::Equipment);
    // Each opening has to reach showFirstPage(), because onClosed() released the slots. If the
    // first tab is already on, the handler is called directly instead of through a selection.
    fields->tabs.front()->value() ? onSelectTabPackage() : tabPackage_->SetSelectedIndex(0);
    UpdateRedPoint();
    followBag();
}

void PackagePanel::followBag() {
    ItemLogic::Bag& bag = ItemLogic::instance->bag;
    bag.added.connect(whileOpen(&PackagePanel::OnAddItem));
    bag.dropped.connect(whileOpen(&PackagePanel::OnDropItem));
    bag.updated.connect(whileOpen([this](const Ref<ItemInfo>& item) { fields->pages->updateItem(item); }));
    // Redraws the held pages in sorted order, whereas an added or dropped item touches only slots
    // that show it or take it.
    bag.equipped.connect(whileOpen([this] { fields->pages->refresh(); }));
    bag.unequipped.connect(whileOpen([this] { fields->pages->refresh(); }));
    bag.redPointChecked.connect(whileOpen(&PackagePanel::UpdateRedPoint));
    bag.slotsChanged.connect(whileOpen([this](int grid) {
        if (grid == ItemLogic::GRID_PACKAGE) OpenPackageCount();
    }));
    // A level reached while the bag stands lets its pieces of that level be worn: their arrows turn green.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, [this] { fields->pages->refresh(); });
}

void PackagePanel::onClosed() {
    fields->pages->release();
    delayUpdatePackageCountTimer_.clear();
    DialogUtils::ClosePanel(UIMgr::GetPanel(PACAKGE_EQUIP));
    for (const int side : {PACAKGE_STORAGE, PACAKGE_SHOP}) {
        if (const Ref<CoreUI> panel = UIMgr::GetPanel(side)) panel->CloseAndDispose();
    }
}

void PackagePanel::onSelectTabPackage() {
    showTabCaptions(fields->tabs, EquipString::PACKAGE_PANEL_TAB, tabPackage_->selectedIndex);
    currentItemSort_ = SORTS.at(tabPackage_->selectedIndex);
    fields->pages->showFirstPage();
    showAmount();
}

std::vector<Ref<ItemInfo>> PackagePanel::getSortedItemInfos() const {
    std::vector<Ref<ItemInfo>> sorted;
    for (const uint32_t group : {SORT_EQUIP, SORT_CANUSE, SORT_PROP}) {
        if (currentItemSort_ != SORT_ALL && currentItemSort_ != group) continue;
        // Each group is sorted by itself from the index where it begins; an index, unlike an
        // iterator, survives the growth of the vector. After 3 pieces of equipment, the usable
        // items are sorted from index 3 on. Items of the same type keep the pack's order, as the
        // sort is stable.
        const auto start = std::ssize(sorted);
        for (const auto& [id, item] : ItemLogic::instance->itemPack) {
            if (groupOf(*item, currentItemSort_) == group) sorted.push_back(item);
        }
        std::stable_sort(sorted.begin() + start, sorted.end(), [](const Ref<ItemInfo>& a, const Ref<ItemInfo>& b) {
            return a->itemTypeId() < b->itemTypeId();
        });
    }
    return sorted;
}

std::vector<RenderData> PackagePanel::describeSlots(int first, int count) const {
    const std::vector<Ref<ItemInfo>> items = getSortedItemInfos();
    const int capacity = GameMain::playerInfo->packageCount();
    std::vector<RenderData> records;
    for (int slot = first; slot < first + count; ++slot) {
        RenderData& record = records.emplace_back(PagedSlots::recordOf(slot, items, capacity));
        // Only the first locked slot carries the unlock times. With a capacity of 40, the page of
        // slots 25 to 49 gets them at slot 40, from row 1040, and slots 41 to 49 are plainly
        // locked. If the pack holds more items than the capacity, that slot shows an item and gets
        // no times.
        if (slot != capacity || record.info) continue;
        record.lockTime = ItemLogic::instance->packageLockTime;
        record.totalLockTime =
            MyJson::GetLong(DBUtils::GetPackageOpen(FIRST_OPENING_ROW + slot), "time") * MS_PER_MINUTE;
    }
    return records;
}

void PackagePanel::showAmount() {
    // Counts the whole pack, whichever tab is shown.
    fields->txtAmount->setText(formatText(SystemStrings::AMOUNT_STRING_MODEL, ItemLogic::instance->itemPack.size(),
                                          GameMain::playerInfo->packageCount()));
}

void PackagePanel::UpdateRedPoint() {
    equipExtractionRedPoint_->setActive(ItemLogic::instance->IsShowExtractionNotify);
}

/// Each of the three closes the other two by its mask.
void PackagePanel::showBeside(SidePanel side) {
    // Indexed by SidePanel, so both must keep the same order.
    constexpr std::array PANELS{PACAKGE_EQUIP, PACAKGE_STORAGE, PACAKGE_SHOP};
    DialogUtils::OpenPanel(PANELS[static_cast<size_t>(side)], parent, this);
    fields->btnStorage->node()->setActive(side != SidePanel::Storage);
    fields->btnCloseStorage->node()->setActive(side == SidePanel::Storage);
    fields->btnShop->node()->setActive(side != SidePanel::Shop);
    fields->btnCloseShop->node()->setActive(side == SidePanel::Shop);
    if (const Ref<PackageDialog> dialog = PackageDialog::opened()) dialog->HideRole(side != SidePanel::Equipment);
}

// A new item goes into the first empty slot of the held pages, not to its sorted place; the next
// refresh moves it there. An item of another group changes the amount alone.
void PackagePanel::OnAddItem(const Ref<ItemInfo>& item) {
    // Grouped as the refresh groups them: every piece is usable too, yet it belongs to the equipment's tab.
    if (currentItemSort_ == SORT_ALL || groupOf(*item, currentItemSort_) == currentItemSort_) fields->pages->add(item);
    showAmount();
}

void PackagePanel::OnDropItem(const Ref<ItemInfo>& item) {
    fields->pages->remove(item->id);
    showAmount();
}

void PackagePanel::OpenPackageCount() {
    // Openings that arrive within 100 ms of the first share one redraw, which reads the capacity
    // when the timer fires.
    if (delayUpdatePackageCountTimer_.pending()) return;
    const auto refresh = [this] {
        fields->pages->refresh();
        showAmount();
    };
    delayUpdatePackageCountTimer_.setTimeout({this, refresh}, COUNT_REFRESH_DELAY_MS);
}

// Works on the locked slots of the shown page without redrawing the rest. If the capacity grows
// from 30 to 32 on the page of slots 25 to 49, slots 30 and 31 become empty, and the effect, if
// due, plays on slot 30 alone. Slot 32 is described anew and so receives the unlock times.
void PackagePanel::openPackageCount() {
    if (!isOpened) return;
    const int capacity = GameMain::playerInfo->packageCount();
    for (const Ref<ItemRender>& slot : fields->pages->shownSlots()) {
        if (slot->data.id != RenderData::STATE_LOCKED) continue;
        const int index = slot->data.index;
        if (index >= capacity) {
            slot->setData(describeSlots(index, 1).front());
            continue;
        }
        if (std::exchange(isStartUnlockPackage_, false)) playUnlockPackageEffect(slot->displayObject());
        slot->setData(PagedSlots::recordOf(index, {}, capacity));
    }
    showAmount();
}

void PackagePanel::playUnlockPackageEffect(const Ref<Node>& slot) {
    Effect::Release(unlockEffect_);
    unlockEffect_ = playEffectOver(slot, UNLOCK_EFFECT);
}

void PackagePanel::onOpenTrade() {
    MessageLogic::ShowErrorMessage(SystemStrings::SYSTEM_LOCK_TIPS);
}

// The locked state is tested first, then the storage, then the shop. False means that the tap was
// spent on storing or selling the item; a locked slot, an empty one or an item beside the
// equipment gives true.
bool PackagePanel::onClickItemRender(const Ref<ItemRender>& slot) {
    const Ref<ItemInfo> item = slot->data.info;
    if (slot->data.id == RenderData::STATE_LOCKED) {
        isStartUnlockPackage_ = true;
        // Indexes count from 0 and the call gets one more: a tap on slot 30 passes 31.
        ItemLogic::instance->OpenMasterKey(ItemLogic::GRID_PACKAGE, slot->data.index + 1);
    } else if (item && UIMgr::GetOpenedUI(PACAKGE_STORAGE)) {
        ItemLogic::instance->PutItemInStorage(item);
        return false;
    } else if (const auto shop = UIMgr::GetOpenedUI<ShopPanel>(PACAKGE_SHOP); item && shop) {
        shop->OpenBuyBackPanel();
        sell(item);
        return false;
    }
    return true;
}

void PackagePanel::sell(const Ref<ItemInfo>& item) {
    // One that no shop buys is refused at once rather than asked about.
    if (!item->sellable() || item->color() < EQUIP_COLOR_PURPLE || !isShowConfirmBoxNext_) {
        return ItemLogic::instance->SellItem(item);
    }
    // The captured reference keeps the item alive until the question is answered. The choice is
    // kept in this panel object, so it holds for later sales from it.
    const auto onConfirm = [this, item](bool asksAgain) {
        isShowConfirmBoxNext_ = asksAgain;
        ItemLogic::instance->SellItem(item);
    };
    MessageBox::instance()->Show(formatText(SELL_QUESTION, ItemUtils::colorCode(item->color()), item->name()),
                                 {this, onConfirm});
}

}  // namespace jade
