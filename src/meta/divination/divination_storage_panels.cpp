/*
 * Fills and maintains the slot grids of the storage and the preview panel. The storage panel
 * builds its slots once, fills them from the logic's pack map, and afterwards changes single slots
 * as items are dropped, updated or added. Swipes and page markers both set _page and then call
 * showPage, which brings the view, the marker and the clipping in line with it. The preview builds
 * its slots once too, but rereads the prize row on each opening and hides the places that have no
 * prize. Both panels request their slots from ItemRender and release them on disposal.
 */
#include "meta/divination/divination_storage_panels.h"

#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/divination/divination_logic.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/panel.h"

namespace jade {

JADE_FIELDS(DivinationStoragePanelField, "divinationStoragePanel");
JADE_FIELDS(DivinationPreviewPanelField, "divinationPreviewPanel");

namespace {

constexpr Vec2 STORAGE_AT{140, -90}, PREVIEW_AT{820, 0};
constexpr float STORAGE_SLOT_SCALE = 0.96f, PREVIEW_SLOT_SCALE = 0.76f;
constexpr float SLOT_PITCH_X = 132, SLOT_PITCH_Y = 134, SLOT_LEFT = 15, SLOT_TOP = -24;
constexpr float WHEEL_FACTOR = 2;
/// A swipe that ends less than this past a page's own value springs back.
constexpr float PAGE_TURN = 0.05f, STILL = 0.01f;
constexpr Vec2 PREVIEW_SLOT_AT{0, 0};
/// The prizes from the thirteenth on stand lower once the thirteenth shows.
constexpr int FIRST_BLOCK = 12;
constexpr float CONTAINER_LOW = -330, CONTAINER_HIGH = -300;

DivinationLogic& logic() {
    return *DivinationLogic::instance.lock();
}

}  // namespace

void DivinationStoragePanel::onUIReady() {
    DivinationStoragePanelField& f = *fields;
    f.btnClose->onClick.connect(this, &DivinationStoragePanel::Close);
    f.btnPickAllToPackage->onClick.connect(this, [] { logic().RequestOutItemAll(); });
    f.scrollView->scrollWheelFactor = WHEEL_FACTOR;
    f.scrollView->isCalcValue = true;
    pageToggles = {f.page1, f.page2, f.page3};
    // A touched page marker turns the pages to its own, as a swipe does.
    for (size_t p = 0; p < pageToggles.size(); ++p)
        pageToggles[p]->onChange.connect(this, [this, p](const Ref<Toggle>& toggle) {
            // showPage sets a marker itself after _page has changed, so the comparison with _page
            // stops that change from calling showPage again. Markers being switched off are
            // ignored as well.
            if (!toggle->value() || static_cast<int>(p) == _page) return;
            _page = static_cast<int>(p);
            showPage();
        });
    // The slots must exist before initItemInfo can put items into them.
    initRenders();
    initItemInfo();
}

void DivinationStoragePanel::delaySetPosition() {
    setPosition(STORAGE_AT.x, STORAGE_AT.y);
}

void DivinationStoragePanel::initRenders() {
    DivinationStoragePanelField& f = *fields;
    const Vec3 at = f.itemPage->localPosition();
    for (int p = 0; p < PAGE_COUNT; ++p) {
        const Ref<Node> page = f.itemPage->clone(f.itemPage->parent());
        page->setName("page" + std::to_string(p + 1));
        // Pages stand side by side, 1234 apart: the third lies 2468 to the right of the template's
        // place.
        page->setLocalPosition({at.x + PAGE_PX_OFFSET_X * static_cast<float>(p), at.y, 0});
        for (int i = 0; i < COUNT_ONE_PAGE; ++i) {
            const Ref<ItemRender> slot = ItemRender::Request();
            slot->SetParent(page);
            slot->SetScale(STORAGE_SLOT_SCALE);
            slot->clickHandler = {this, &DivinationStoragePanel::onClickItemRender};
            // The index runs on across the pages, from 0 to 107; slot 4 of the second page has
            // index 40.
            slot->data = RenderData{.index = COUNT_ONE_PAGE * p + i, .isOnlyTips = true, .isCompareEquip = true};
            // Nine slots to a row, filled left to right and then downwards. For i = 22 the column
            // is 4 and the row 2, which gives x = 132 * 4 + 15 = 543 and y = -134 * 2 - 24 = -292.
            slot->SetPosition(SLOT_PITCH_X * static_cast<float>(i % COUNT_ONE_ROW) + SLOT_LEFT,
                              -SLOT_PITCH_Y * static_cast<float>((i % COUNT_ONE_PAGE) / COUNT_ONE_ROW) + SLOT_TOP);
            slot->Update();
            itemRenders.push_back(slot);
        }
    }
    // Hidden only after the cloning, since nothing here switches the page clones on.
    f.itemPage->setActive(false);
    f.scrollView->InvalidateBounds();
    f.scrollView->onStoppedMoving.connect(this, &DivinationStoragePanel::onScrollEnd);
}

void DivinationStoragePanel::initItemInfo() {
    size_t j = 0;
    for (const auto& [id, item] : logic().packMap()) {
        // Items beyond the 108th get no slot and are not shown.
        if (j >= itemRenders.size()) break;
        ItemRender& slot = *itemRenders[j++];
        slot.data.id = static_cast<int32_t>(item->itemTypeId());
        slot.data.info = item;
        slot.Update();
    }
}

void DivinationStoragePanel::onOpened() {
    _page = 0;
    showPage();
}

// Expects _page to be within 0 and PAGE_COUNT - 1. The drag amount is the page's share of the
// whole way: 0, 0.5 and 1 for the three pages.
void DivinationStoragePanel::showPage() {
    ScrollView& view = *fields->scrollView;
    view.SetDragAmount(static_cast<float>(_page) / static_cast<float>(PAGE_COUNT - 1), 0, false);
    pageToggles.at(static_cast<size_t>(_page))->setValue(true);
    const float x = PAGE_PX_OFFSET_X * static_cast<float>(_page);
    // The node moves left by the page's offset and the clip window moves right by the same amount,
    // so the window stays in place on screen while the content shifts. For the second page these
    // are -1234 and 1234.
    view.node()->setLocalPosition({-x, 0, 0});
    if (const Ref<Panel> clip = view.node()->get<Panel>()) clip->setClipOffset({x, 0});
}

void DivinationStoragePanel::onScrollEnd() {
    const float v = fields->scrollView->valueX;
    // A stop within 0.01 of the last one handled counts as no movement and changes nothing.
    if (std::abs(v - lastViewValue) < STILL) return;
    lastViewValue = v;
    // Compares the page's own value with where the swipe ended. From the first page, a stop at 0.2
    // gives d = -0.2 and turns to the second; from the second (0.5), a stop at 0.47 gives d = 0.03
    // and springs back. A swipe turns one page at most, so 0.9 from the first page still leads to
    // the second.
    const float d = static_cast<float>(_page) / static_cast<float>(PAGE_COUNT - 1) - v;
    if (d < -PAGE_TURN) ++_page;
    if (d > PAGE_TURN) --_page;
    _page = std::clamp(_page, 0, PAGE_COUNT - 1);
    showPage();
}

// Matches the id of the single item, not its type, so two items of the same type are told apart.
// Slots without item info are passed over.
Ref<ItemRender> DivinationStoragePanel::slotOf(uint64_t itemid) const {
    for (const Ref<ItemRender>& slot : itemRenders)
        if (slot->data.info && slot->data.info->id == itemid) return slot;
    return nullptr;
}

void DivinationStoragePanel::OnDropItem(uint64_t itemid) {
    if (!isOpened) return;
    if (const Ref<ItemRender> slot = slotOf(itemid)) {
        // Both values have to be reset: OnAddItem finds a free slot by data.id, while slotOf finds
        // an item by data.info. The other slots do not move up, so a gap remains until an added
        // item fills it.
        slot->data.id = RenderData::STATE_NONE_DATA;
        slot->data.info = nullptr;
        slot->Update();
    }
}

void DivinationStoragePanel::OnUpdateItem(const Ref<ItemInfo>& item) {
    if (const Ref<ItemRender> slot = slotOf(item->id)) {
        slot->data.info = item;
        slot->data.amount = item->amount;
        slot->Update();
    }
}

// An item already on show is refreshed in its slot, so the same id does not take up a second one.
void DivinationStoragePanel::OnUpdateOrAddItem(const Ref<ItemInfo>& item) {
    slotOf(item->id) ? OnUpdateItem(item) : OnAddItem(item);
}

// Takes the first empty slot in index order, which may be a gap on an earlier page. If none is
// empty, the item is not shown.
void DivinationStoragePanel::OnAddItem(const Ref<ItemInfo>& item) {
    for (const Ref<ItemRender>& slot : itemRenders) {
        if (slot->data.id != RenderData::STATE_NONE_DATA) continue;
        slot->data.id = static_cast<int32_t>(item->itemTypeId());
        slot->data.info = item;
        slot->Update();
        return;
    }
}

bool DivinationStoragePanel::onClickItemRender(const Ref<ItemRender>& render) {
    if (render->data.id == RenderData::STATE_NONE_DATA || !render->data.info) return true;
    const uint64_t id = render->data.info->id;
    // Asks only for items the logic still holds. The slot is left as it is here and is emptied
    // when OnDropItem is called for the id.
    if (logic().packMap().contains(id)) logic().RequestOutItem(id);
    return false;
}

void DivinationStoragePanel::onDisposed() {
    for (const Ref<ItemRender>& slot : itemRenders) ItemRender::Release(slot);
    itemRenders.clear();
}

void DivinationPreviewPanel::onUIReady() {
    fields->btnClose->onClick.connect(this, &DivinationPreviewPanel::Close);
    for (int i = 1; i <= DivinationLogic::PREVIEW_ITEM_COUNT; ++i) {
        const Ref<Node> place = fields->positions->findDescendant("pos" + std::to_string(i));
        // Stops at the first missing place, so the list has no holes and itemRenders[i] always
        // belongs to "pos" i + 1.
        if (!place) break;
        const Ref<ItemRender> slot = ItemRender::Request();
        slot->SetParent(place);
        slot->SetScale(PREVIEW_SLOT_SCALE);
        slot->SetPosition(PREVIEW_SLOT_AT.x, PREVIEW_SLOT_AT.y);
        // Replaces the click action of the storage: a touch on a previewed prize requests nothing.
        slot->clickHandler = {this, [](const Ref<ItemRender>&) { return true; }};
        slot->data = RenderData{.index = i - 1};
        itemRenders.push_back(slot);
    }
}

void DivinationPreviewPanel::delaySetPosition() {
    setPosition(PREVIEW_AT.x, PREVIEW_AT.y);
}

void DivinationPreviewPanel::onOpened() {
    refreshRenders();
}

void DivinationPreviewPanel::refreshRenders() {
    const PreviewItemData* row = logic().GetPreviewItemDatas();
    // Without a row n is 0, so every place is hidden.
    const size_t n = row ? std::min(itemRenders.size(), row->posArray.size()) : 0;
    for (size_t i = 0; i < itemRenders.size(); ++i) {
        ItemRender& slot = *itemRenders[i];
        // Only the low 32 bits hold the item id: 0x200000065 gives 0x65, which is 101. Slots past
        // the end of the row count as 0.
        const auto prize = i < n ? static_cast<int32_t>(row->posArray[i] & 0xffffffffu) : 0;
        // Switches the place that holds the slot, not the slot itself. A hidden slot keeps its
        // former data until a later refresh gives it a prize.
        slot.displayObject()->parent()->setActive(prize != 0);
        if (prize == 0) continue;
        setItemData(slot, prize, 1);
    }
    // Index 12 is the thirteenth slot. Its place's own active flag was set in the loop above, so
    // this check has to come after it.
    const bool lower =
        itemRenders.size() > FIRST_BLOCK && itemRenders[FIRST_BLOCK]->displayObject()->parent()->activeSelf();
    fields->Container3->setLocalPosition({0, lower ? CONTAINER_LOW : CONTAINER_HIGH, 0});
}

void DivinationPreviewPanel::setItemData(ItemRender& itemRender, int32_t itemId, int32_t itemAmount) {
    RenderData record = ItemRender::awardOf(itemId, itemAmount);
    // setData replaces the whole record, so the slot's index is carried over into the new one
    // first.
    record.index = itemRender.data.index;
    itemRender.setData(std::move(record));
}

void DivinationPreviewPanel::onDisposed() {
    for (const Ref<ItemRender>& slot : itemRenders) ItemRender::Release(slot);
    itemRenders.clear();
}

}  // namespace jade
