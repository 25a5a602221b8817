/*
 * Feeds the storage's items to a paged grid and keeps the grid and the amount label in step with
 * the storage. PagedSlots asks describeSlots for the records of the slots it draws and passes
 * clicks to onClickItemRender; onUIReady connects both, and onOpened subscribes to the storage's
 * changes. A changed or dropped item touches only its own slot, while an added item, an
 * arrangement or a new slot count redraws through refresh.
 */
#include "items/bag/storage_panel.h"

#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "items/bag/package_panel.h"
#include "items/logic/item_logic.h"
#include "items/logic/item_storage_logic.h"
#include "items/model/item_strings.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr PagedSlots::Shape PAGE{.columns = 6, .rows = 5, .margin = {8, 19}, .step = {144, 139}, .padding = 20};
constexpr Vec2 CORNER{2, -100};
constexpr int EXCLUSION_MASK = 5;
constexpr int COUNT_REFRESH_DELAY_MS = 100;

/// In the order in which they came.
std::vector<RenderData> describeSlots(int first, int count) {
    std::vector<Ref<ItemInfo>> items;
    for (const auto& [id, item] : ItemLogic::instance->itemStorage) items.push_back(item);
    std::vector<RenderData> records;
    // Slot numbers run on from page to page: at 6 by 5 slots a page, the second page asks for
    // first 30 and count 30, so for slots 30 to 59. Slots past the last item get a record as well.
    for (int slot = first; slot < first + count; ++slot) {
        records.push_back(PagedSlots::recordOf(slot, items, GameMain::playerInfo->storageCount()));
    }
    return records;
}

bool onClickItemRender(const Ref<ItemRender>& slot) {
    if (slot->data.id == RenderData::STATE_LOCKED) {
        ItemLogic::instance->OpenMasterKey(ItemLogic::GRID_STORAGE, slot->data.index + 1);
    }
    if (!slot->data.info) return true;
    ItemLogic::instance->GetItemFromStorage(slot->data.info);
    return false;
}

void onClickBack() {
    if (const auto bag = UIMgr::GetOpenedUI<PackagePanel>(GameFunID::PACAKGE_PANEL)) bag->onCloseStorage();
}

}  // namespace

void StoragePanel::init() {
    flag1 = EXCLUSION_MASK;
    ItemLogic::instance->QueryStorage();
}

void StoragePanel::onUIReady() {
    PagedSlots& pages = *fields->pages;
    // build has to come first, and describe must be set before showFirstPage, which already draws
    // from it.
    pages.build(PAGE);
    pages.describe = &describeSlots;
    pages.onSlotClick = &onClickItemRender;
    pages.showFirstPage();
    fields->labelDesc->setText(ItemStrings::ITEM_STORAGE_TIPS);
    fields->btnArrage->grid = ItemLogic::GRID_STORAGE;
    fields->btnArrage->onArranged.connect(this, &StoragePanel::refresh);
    fields->btnBack->onClick.connect(this, [] { onClickBack(); });
}

void StoragePanel::onOpened() {
    setPosition(CORNER.x, CORNER.y);
    refresh();
    ItemStorageLogic& storage = *ItemStorageLogic::instance;
    storage.OnAddItem.connect(whileOpen([this] { refresh(); }));
    storage.OnUpdateItem.connect(whileOpen([this](const Ref<ItemInfo>& item) { fields->pages->updateItem(item); }));
    storage.OnDropItem.connect(whileOpen(&StoragePanel::DropItem));
    ItemLogic::instance->bag.slotsChanged.connect(whileOpen(&StoragePanel::UpdateStorageCount));
}

void StoragePanel::refresh() {
    fields->pages->refresh();
    showAmount();
}

void StoragePanel::showAmount() {
    fields->txtAmount->setText(formatText(SystemStrings::AMOUNT_STRING_MODEL, ItemLogic::instance->itemStorage.size(),
                                          GameMain::playerInfo->storageCount()));
}

void StoragePanel::DropItem(uint64_t itemID) {
    fields->pages->remove(itemID);
    showAmount();
}

void StoragePanel::UpdateStorageCount(int grid) {
    // Merges a burst of changes into one redraw: with events at 0, 30 and 60 ms, the first writes
    // the amount and starts the timer, the others return here, and the refresh at 100 ms reads the
    // count as it is by then.
    if (grid != ItemLogic::GRID_STORAGE || delayUpdateTimer_.pending()) return;
    delayUpdateTimer_.setTimeout({this, &StoragePanel::refresh}, COUNT_REFRESH_DELAY_MS);
    showAmount();
}

}  // namespace jade
