/*
 * Folds the groups on the left of the panel in and out and moves the selection among their cells.
 * A header tap flips that header's open flag, then reaches openGroup or closeGroup through
 * onBtnGroupClick. Opening first shuts any other open group, pushes the later headers down, shows
 * the cells and has the right side drawn for the chosen one. The members `sort` and `list` carry
 * the selection from one call to the next. Shifts of headers and scroll view are relative, so
 * positions must be put back before the next shift or they add up.
 */
#include "meta/achievements/achieve_panel.h"

#include <algorithm>

#include "assets/ui_resource.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/slot/item_render.h"
#include "meta/achievements/achieve_logic.h"
#include "scene/effects/effect_2d_utils.h"
#include "social/messages/message_logic.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace jade {

namespace {

constexpr float HEADER_GAP = 10;
/// The scroll of the cell list when a group opens, and when the selection moves on, a cell each.
constexpr float OPEN_CELL_STEP = 97;
constexpr float NEXT_CELL_STEP = 75;

/// The cells that show at once in a scrolling list, with half a cell more.
constexpr float SHOWN_CELLS = 4.5f;
constexpr int CELLS_AFTER_TO_SCROLL = 4;
constexpr float CLIP_MARGIN = 10;

AchieveLogic& logic() {
    return *AchieveLogic::instance;
}

void show(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

// Moves the content and the clip window by opposite amounts, so the window stays still on screen
// while the cells slide. From y 0 and clip -10, a distance of 97 gives y 97 and clip -107, and the
// sum is still -10.
void scrollBy(ScrollView& view, float distance) {
    const Ref<Node> node = view.node();
    node->setLocalPosition(node->localPosition() + Vec3(0, distance, 0));
    const Ref<Panel> panel = view.panel();
    panel->setClipOffset(panel->clipOffset() + Vec2(0, -distance));
}

}  // namespace

AchieveGroupRender* AchievePanel::header(int g) const {
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders)
        if (one->sort == g) return one.get();
    return nullptr;
}

AchieveListRender* AchievePanel::listOf(int g) const {
    const auto found = dictListRenders.find(g);
    return found == dictListRenders.end() ? nullptr : found->second.get();
}

// Draws cells and headers in one pass: UpdateNotice refreshes each cell's red point and its result
// becomes the header's. A group without a list gets no red point.
void AchievePanel::updateGroupNotices() {
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders) {
        AchieveListRender* cells = listOf(one->sort);
        one->SetNotice(cells && cells->UpdateNotice());
    }
}

void AchievePanel::onBtnGroupClick(int g, bool open) {
    open ? openGroup(g) : closeGroup(g);
}

/// The cell scroll view shows only while a long list is open, so that it takes no taps meant for the headers.
void AchievePanel::resetCellScroll() {
    ScrollView& view = *fields->scrollView;
    view.ResetPosition();
    view.setEnabled(false);
    view.panel()->setClipOffset({0, 0});
    view.node()->setActive(false);
}

// Group `g` is skipped because a tap has already marked its header open. Every header returns to
// its place, since the open list had pushed down those after it.
void AchievePanel::CloseHasOpenGroupRender(int g) {
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders) {
        if (one->sort == g || !one->isActiveList) continue;
        resetCellScroll();
        if (AchieveListRender* cells = listOf(one->sort)) {
            cells->ResetPosition();
            cells->SetActive(false);
        }
        for (const Ref<AchieveGroupRender>& each : achieveGroupRenders) each->ResetPosition();
        one->isActiveList = false;
        one->Update();
    }
}

// Marks on the header are the caller's job: isActiveList must already be true for `g`, or a later
// opening would not find this group to close it.
void AchievePanel::openGroup(int g) {
    sort = g;
    CloseHasOpenGroupRender(g);
    show(imgPreviewSelect_, false);
    AchieveListRender* cells = listOf(g);
    // A group without cells stops here, with the other groups already shut but `list` and the
    // right side left as they were.
    if (!cells || cells->cellCount() == 0) return;
    const int count = cells->cellCount();
    const bool scrolls = count >= AchieveConst::ACHIEVE_CELL_SCROLL_COUNT;
    float offset = 0;
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders) {
        // Headers up to `g` add up to the place where the cells begin: two of height 60 give 2 *
        // (60 + 10) = 140. Later headers make room, by the fixed view height when the list
        // scrolls, because its full height would push them too far.
        if (one->sort <= g) {
            offset += one->height + HEADER_GAP;
        } else {
            one->ReducePositionY(scrolls ? static_cast<float>(AchieveConst::SCROLL_VIEW_HEIGHT) : cells->height());
        }
    }
    if (scrolls) {
        ScrollView& view = *fields->scrollView;
        view.node()->setActive(true);
        view.setEnabled(true);
        view.placeAt({0, -offset});
        // Kept as the starting point for SelectNextCell, whose scroll distances count from here.
        cellScrollViewPos = view.node()->localPosition();
        view.panel()->setClipOffset({0, -CLIP_MARGIN});
        cells->SetActive(true);
    } else {
        cells->SetActive(true);
        cells->ReducePositionY(offset);
    }
    // Zero stands for no red point, which works because cells count from 1. The first cell with
    // one is chosen; without any, the choice falls to cell 1 and no scrolling is needed.
    int selected = 0;
    for (const Ref<AchieveCellRender>& one : cells->achieveCellRenders) {
        one->SetNotice(logic().IsCellFinished(g, one->mList));
        one->SetSelected(false);
        if (selected == 0 && one->IsNotice()) selected = one->mList;
    }
    list = selected == 0 ? 1 : selected;
    cells->Select(list);
    RefreshAchieveItemPanel(g, list);
    if (selected != 0 && scrolls) scrollCellsTo(selected, count, OPEN_CELL_STEP, true);
    isPreviewPanelOpen = false;
    fields->previewPanel->setActive(false);
    fields->achieveItemPanel->setActive(true);
}

/// Cell k comes to the top while enough cells follow it; otherwise the list shows its end.
void AchievePanel::scrollCellsTo(int k, int count, float step, bool keepMargin) {
    const float margin = keepMargin ? CLIP_MARGIN : 0;
    // With 10 cells and a step of 97, cell 3 has 7 after it and scrolls 97 * 2 = 194. Cell 8 has
    // only 2 after it, so the distance is (10 - 4.5) * 97 = 533.5, less 10 if the margin is kept.
    const float distance = count - k >= CELLS_AFTER_TO_SCROLL ? step * (k - 1) : (count - SHOWN_CELLS) * step - margin;
    scrollBy(*fields->scrollView, distance);
}

// The tapped header has cleared its own open flag, so just the cells, the header positions and the
// scroll view are put back. The stage page stays on the right and `list` keeps its value.
void AchievePanel::closeGroup(int g) {
    sort = g;
    if (AchieveListRender* cells = listOf(g)) {
        cells->SetActive(false);
        cells->ResetPosition();
    }
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders) one->ResetPosition();
    resetCellScroll();
    fields->scrollView->placeAt({0, 0});
    fields->scrollView->panel()->setClipOffset({0, 0});
    isPreviewPanelOpen = false;
    fields->previewPanel->setActive(false);
    fields->achieveItemPanel->setActive(true);
}

// Before the first choice `list` is -1, for which cell() gives null, so the answer is false.
bool AchievePanel::CurrentCellNotice() const {
    const AchieveListRender* cells = listOf(sort);
    const AchieveCellRender* current = cells ? cells->cell(list) : nullptr;
    return current && current->IsNotice();
}

// Looks for the next red point from near to far: the current cell, then the first in the same
// group, then the first other group. It reads the flags last drawn, so they must be refreshed
// before the call.
void AchievePanel::SelectNextCell() {
    AchieveListRender* cells = listOf(sort);
    if (!cells) return;
    if (const AchieveCellRender* current = cells->cell(list); current && current->IsNotice()) return;
    for (const Ref<AchieveCellRender>& one : cells->achieveCellRenders) {
        if (!one->IsNotice()) continue;
        const int count = cells->cellCount();
        if (count >= AchieveConst::ACHIEVE_CELL_SCROLL_COUNT) {
            // Back to the position at opening, because scrollCellsTo moves by a distance counted
            // from there; without this, repeated selections would add up.
            ScrollView& view = *fields->scrollView;
            view.node()->setLocalPosition(cellScrollViewPos);
            view.panel()->setClipOffset({0, -CLIP_MARGIN});
        }
        list = one->mList;
        cells->Select(list);
        RefreshAchieveItemPanel(sort, list);
        if (count >= AchieveConst::ACHIEVE_CELL_SCROLL_COUNT) scrollCellsTo(list, count, NEXT_CELL_STEP, false);
        return;
    }
    // No cell of this group shows a red point here, yet while its header still does, the selection
    // does not leave the group.
    if (const AchieveGroupRender* current = header(sort); current && current->isNotice) return;
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders) {
        if (!one->isNotice) continue;
        // Stands in for the tap that would have set the flag, since openGroup does not touch the
        // header's marks.
        one->isActiveList = true;
        one->Update();
        openGroup(one->sort);
        return;
    }
}

}  // namespace jade
