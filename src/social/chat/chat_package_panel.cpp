/*
 * Shows the hero's bag as swiped pages, with three page widgets covering the shown page and its
 * neighbours. `Open` makes the slots if there are none and fills the pages in reach; the end of a
 * drag picks the page, springs the view to it and refills only widgets whose page has changed.
 * `itemRenders_` holds the slots widget by widget, so a slot's place in it follows from the
 * widget's index, not from the page.
 */
#include "social/chat/chat_package_panel.h"

#include "items/logic/item_logic.h"
#include "widgets/controls/spring_panel.h"

namespace jade {
namespace {

constexpr float WHEEL_FACTOR = 2;
constexpr float SPRING_STRENGTH = 8;
/// Of the scroll view's value; a shorter drag turns no page.
constexpr float MIN_SWIPE = 0.01f;

constexpr int SLOT_LAYERS = 2;
constexpr Vec2 SLOT_STEP{140, -136};
/// The middle of the first slot, whose top-left corner is at (6, -3).
constexpr Vec2 FIRST_SLOT{68, -65};

}  // namespace

void ChatPackagePanel::onBound() {
    scrollView->scrollWheelFactor = WHEEL_FACTOR;
    scrollView->isCalcValue = true;
    scrollView->onDragStarted.connect(this, &ChatPackagePanel::onDragScrollStarted);
    scrollView->onDragFinished.connect(this, &ChatPackagePanel::onScrollEnd);

    const Ref<Node> pattern = itemPage->node();
    for (PageWidget& widget : listPages_) widget.node = pattern->clone(pattern->parent());
    // Hidden only after the cloning, so the copies are not made from an inactive node. The pattern
    // stays as the measure for page width and position.
    pattern->setActive(false);
}

void ChatPackagePanel::Open() {
    requestItemRenders();
    node()->setActive(true);
    // Forgetting the pages forces a refill, as `refresh` skips a closed panel and the bag may have
    // changed since.
    for (PageWidget& widget : listPages_) widget.page.reset();
    fillPagesInReach();
}

void ChatPackagePanel::onChatDialogClose() {
    // Closed with its slots: the bag's changes, while the window stands again, must not fill slots it no longer has.
    Close();
    showPage_ = 0;
    scrollView->placeAt(scrollView->home());
    itemRenders_.clear();
}

void ChatPackagePanel::refresh() {
    if (!isOpened()) return;
    for (size_t index = 0; index < listPages_.size(); ++index) {
        if (listPages_[index].page) SetItemInfo(*listPages_[index].page, static_cast<int>(index));
    }
}

void ChatPackagePanel::requestItemRenders() {
    if (itemRenders_.size() > 0) return;
    for (const PageWidget& widget : listPages_) {
        for (int i = 0; i < COUNT_ONE_PAGE; ++i) {
            const Ref<ItemRender> slot = itemRenders_.add(widget.node);
            // Whole-number division gives column and row: slot 7 is in column 2 of row 1, at (348,
            // -201).
            const Vec2 position = FIRST_SLOT + SLOT_STEP * Vec2(i % COUNT_ONE_ROW, i / COUNT_ONE_ROW);
            slot->AddBaseLayers(SLOT_LAYERS);
            slot->SetPosition(position.x, position.y);
            slot->clickHandler = {this, &ChatPackagePanel::onEquipCheckStateChanged};
        }
    }
}

void ChatPackagePanel::fillPagesInReach() {
    // Three neighbouring pages, kept within range at both ends: page 0 gives 0 to 2, page 4 gives
    // 3 to 5, page 7 gives 5 to 7.
    const int first = std::clamp(showPage_ - 1, 0, PAGE_COUNT - PAGE_WIDGETS);
    for (int page = first; page < first + PAGE_WIDGETS; ++page) {
        PageWidget& widget = listPages_[page % PAGE_WIDGETS];
        // A widget that already shows this page is left alone. Going from page 3 to 4, only page 5
        // is new, and it takes widget 2 from page 2.
        if (std::exchange(widget.page, page) == page) continue;
        widget.node->setLocalPosition(itemPage->node()->localPosition() + Vec3(offsetOf(page), 0, 0));
        SetItemInfo(page, page % PAGE_WIDGETS);
    }
    scrollView->InvalidateBounds();
}

void ChatPackagePanel::SetItemInfo(int page, int pageIndex) {
    const ItemTable& bag = ItemLogic::instance->itemPack;
    for (int i = 0; i < COUNT_ONE_PAGE; ++i) {
        // Slot 4 of page 2 is the bag's entry 74. Past the bag's end the record keeps only its
        // index, which empties a slot that showed an item before.
        RenderData record{.index = COUNT_ONE_PAGE * page + i};
        if (record.index < std::ssize(bag)) {
            record.info = bag.nth(record.index)->second;
            record.id = static_cast<int32_t>(record.info->itemTypeId());
        }
        itemRenders_.at(COUNT_ONE_PAGE * pageIndex + i)->setData(std::move(record));
    }
}

bool ChatPackagePanel::onEquipCheckStateChanged(const Ref<ItemRender>& slot) {
    // An empty slot has no `info` and reports nothing. The handler gets the item's own id, not the
    // type id held in `data.id`.
    if (slot->data.info) onSelectItemHandler(slot->data.info->id);
    return false;
}

void ChatPackagePanel::onScrollEnd() {
    if (!startDragViewValue_) return;
    const float moved = scrollView->valueX - *std::exchange(startDragViewValue_, std::nullopt);
    // A drag turns one page at most, however long it is. A shorter one than the minimum, or one
    // past the first or last page, springs back to the same page.
    if (std::abs(moved) >= MIN_SWIPE) showPage_ = std::clamp(showPage_ + (moved > 0 ? 1 : -1), 0, PAGE_COUNT - 1);
    springPanelToTargetPage(showPage_);
}

void ChatPackagePanel::springPanelToTargetPage(int page) {
    scrollView->stop();
    // The content moves against the page order: with pages 700 wide, page 2 rests 1400 left of
    // home.
    SpringPanel::Begin(scrollView->node(), {scrollView->home() - Vec2(offsetOf(page), 0), 0}, SPRING_STRENGTH);
    fillPagesInReach();
}

}  // namespace jade
