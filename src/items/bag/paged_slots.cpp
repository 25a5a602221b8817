/*
 * Shows many pages with a small ring of frames: page p is drawn in frame p % FRAME_COUNT, and
 * frames are refilled as the pages turn. The owner calls build() once and sets the callbacks;
 * showFirstPage() then creates the slots and fills them from describe. A finished drag turns at
 * most one page. After release() the frames stay but hold no slots until showFirstPage() runs
 * again.
 */
#include "items/bag/paged_slots.h"

#include "items/model/item_info.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/controls/toggle.h"

namespace jade {
namespace {

constexpr float HALF_SLOT = 62;
constexpr float SPRING_STRENGTH = 8;
/// A drag over less of the view's range turns no page.
constexpr float LEAST_DRAG = 0.01f;

Ref<ItemRender> slotOf(const std::vector<Ref<ItemRender>>& slots, uint64_t itemID) {
    const auto found = std::ranges::find_if(
        slots, [&](const Ref<ItemRender>& slot) { return slot->data.info && slot->data.info->id == itemID; });
    return found != slots.end() ? *found : nullptr;
}

// Changes the id and the item alone; the slot keeps its index and its other data.
void put(ItemRender& slot, const Ref<ItemInfo>& item) {
    slot.data.id = item ? item->itemTypeId() : RenderData::STATE_NONE_DATA;
    slot.data.info = item;
    slot.Update();
}

}  // namespace

void PagedSlots::build(const Shape& shape) {
    shape_ = shape;
    for (Frame& frame : frames_) frame.node = itemPage->node()->clone(scrollView->node());
    itemPage->node()->setActive(false);

    pageNumTabbar_ = make<Tabbar>();
    const Ref<Node> mark = pageNumTogs->node()->child(0);
    for (int page = 0; page < shape_.pages; ++page) {
        pageNumTabbar_->AddTab(mark->clone(pageNumTogs->node())->get<Toggle>());
    }
    mark->setActive(false);
    pageNumTogs->Reposition();

    scrollView->isCalcValue = true;
    scrollView->onDragStarted.connect(this, [this] { startDragViewValue_ = scrollView->valueX; });
    scrollView->onDragFinished.connect(this, &PagedSlots::onScrollEnd);
}

void PagedSlots::showFirstPage() {
    for (Frame& frame : frames_) {
        if (frame.slots.size() == 0) requestSlots(frame);
    }
    // Set before the redraw, so that shownSlots() already gives page 0 when onRedrawn is called.
    showPage_ = 0;
    refresh();
    scrollView->placeAt(scrollView->home());
    pageNumTabbar_->SetSelectedIndex(0);
}

void PagedSlots::requestSlots(Frame& frame) const {
    for (int i = 0; i < slotsPerPage(); ++i) {
        // With margin {32, 8}, step {156, 139} and 5 columns, slot 7 is in column 2 of row 1: x =
        // 32 + 62 + 312 = 406 and y = 8 + 62 + 139 = 209, negated because rows run downwards.
        const Vec2 center = shape_.margin + HALF_SLOT + shape_.step * Vec2(i % shape_.columns, i / shape_.columns);
        const Ref<ItemRender> slot = frame.slots.add(frame.node);
        slot->SetPosition(center.x, -center.y);
        slot->clickHandler = onSlotClick;
    }
}

void PagedSlots::refresh() {
    // Without slots there is nothing to draw, so a call before showFirstPage() or after release()
    // does nothing.
    if (frames_.front().slots.size() == 0) return;
    for (int i = 0; i < FRAME_COUNT; ++i) draw(firstPage() + i);
    onRedrawn();
}

void PagedSlots::release() {
    for (Frame& frame : frames_) frame.slots.clear();
}

void PagedSlots::draw(int page) {
    Frame& frame = frames_[page % FRAME_COUNT];
    frame.page = page;
    frame.node->setLocalPosition(itemPage->node()->localPosition() + Vec3(stride() * static_cast<float>(page), 0, 0));
    // Must return a record for every slot of the page, as at() throws on a shorter list. Page 2 of
    // 25 slots asks for 25 records from slot 50.
    const std::vector<RenderData> records = describe(page * slotsPerPage(), slotsPerPage());
    for (size_t i = 0; i < frame.slots.size(); ++i) frame.slots.at(i)->setData(records.at(i));
}

std::vector<Ref<ItemRender>> PagedSlots::shownSlots() const {
    const ItemSlots& shown = frames_[showPage_ % FRAME_COUNT].slots;
    return {shown.begin(), shown.end()};
}

// Goes by page number rather than by frame, so that add() finds the earliest empty slot.
std::vector<Ref<ItemRender>> PagedSlots::slots() const {
    std::vector<Ref<ItemRender>> all;
    for (int i = 0; i < FRAME_COUNT; ++i) {
        const ItemSlots& ofPage = frames_[(firstPage() + i) % FRAME_COUNT].slots;
        all.insert(all.end(), ofPage.begin(), ofPage.end());
    }
    return all;
}

// Does nothing if the held pages are full; the item then appears when its page is drawn.
void PagedSlots::add(const Ref<ItemInfo>& item) const {
    for (const Ref<ItemRender>& slot : slots()) {
        if (slot->data.id == RenderData::STATE_NONE_DATA) return put(*slot, item);
    }
}

void PagedSlots::updateItem(const Ref<ItemInfo>& item) const {
    if (const Ref<ItemRender> slot = slotOf(slots(), item->id)) put(*slot, item);
}

// Clears every slot with this item: one placed by add() out of order can also stand on a page
// drawn later.
void PagedSlots::remove(uint64_t itemID) const {
    while (const Ref<ItemRender> slot = slotOf(slots(), itemID)) put(*slot, nullptr);
}

// Items come before the capacity. With 30 items and a capacity of 40, slot 12 holds an item, slot
// 35 is empty and slot 40 is locked. The slot must not be negative.
RenderData PagedSlots::recordOf(int slot, const std::vector<Ref<ItemInfo>>& items, int capacity) {
    RenderData record{.index = slot, .isCompareEquip = true};
    if (std::cmp_less(slot, items.size())) {
        record.info = items[slot];
        record.id = record.info->itemTypeId();
    } else if (slot >= capacity) {
        record.id = RenderData::STATE_LOCKED;
    }
    return record;
}

void PagedSlots::onScrollEnd() {
    if (!startDragViewValue_) return;
    // Taking the start value also clears it, so a second end without a new start is ignored. A
    // move from 0.20 to 0.25 turns one page forward; one of 0.005 springs back to the same page.
    const float way = scrollView->valueX - *std::exchange(startDragViewValue_, std::nullopt);
    const int turn = std::abs(way) < LEAST_DRAG ? 0 : way > 0 ? 1 : -1;
    TurnPageTo(std::clamp(showPage_ + turn, 0, shape_.pages - 1));
}

void PagedSlots::TurnPageTo(int page) {
    showPage_ = page;
    bool redrawn = false;
    for (int held = firstPage(); held < firstPage() + FRAME_COUNT; ++held) {
        // A frame that already holds its page is left as it is; the others are filled before the
        // view starts to slide.
        if (frames_[held % FRAME_COUNT].page != held) {
            draw(held);
            redrawn = true;
        }
    }
    if (redrawn) onRedrawn();
    pageNumTabbar_->SetSelectedIndex(page);
    scrollView->stop();
    scrollView->InvalidateBounds();
    const Vec2 target = scrollView->home() - Vec2(stride() * static_cast<float>(page), 0);
    SpringPanel::Begin(scrollView->node(), {target, scrollView->node()->localPosition().z}, SPRING_STRENGTH);
}

}  // namespace jade
