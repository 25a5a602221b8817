/*
 * Folds the groups of a list by moving nodes: headers and lists remember their first positions,
 * and the functions in FoldGroups shift them from there or put them back. A header's click only
 * flips its own state and reports it; the handler does the arranging. For a newly opened group
 * that means `closeOthers` before `open`, since `closeOthers` may reset every header and would
 * undo the shifts.
 */
#include "ui/controls/fold_group_render.h"

#include "engine/scene/node.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace jade {

FoldGroupRender::FoldGroupRender(const Ref<Node>& header, int sort, SortHandler onSort)
    : displayObject(header),
      btnUp(header->find("btnUp")),
      btnDown(header->find("btnDown")),
      oriPosition(header->localPosition()),
      callBackBtnSortClick(std::move(onSort)),
      sort(sort) {
    // A sprite 40 high gives 48 with the gap. Without a widget the height stays 0, and the header
    // takes no room in the sums of `open`.
    if (const Ref<Widget> ground = header->get<Widget>()) height = ground->height() + GAP;
    if (const Ref<Button> button = header->get<Button>())
        button->onClick.connect(this, &FoldGroupRender::OnBtnUpOrDownClick);
    Update();
}

void FoldGroupRender::OnBtnUpOrDownClick() {
    isActiveList = !isActiveList;
    Update();
    // The state has already changed, so the handler gets the new one, and `closeOthers` finds this
    // header open and skips it by its `sort`.
    callBackBtnSortClick(sort, isActiveList);
}

void FoldGroupRender::Update() {
    if (btnUp) btnUp->setActive(isActiveList);
    if (btnDown) btnDown->setActive(!isActiveList);
}

void FoldGroupRender::ReducePositionY(float distance) {
    displayObject->setLocalPosition(displayObject->localPosition() - Vec3(0, distance, 0));
}

void FoldGroupRender::ResetPosition() {
    displayObject->setLocalPosition(oriPosition);
}

FoldListRender::FoldListRender(const Ref<Node>& list) : displayObject(list), oriPosition(list->localPosition()) {
    if (const Ref<Grid> grid = list->get<Grid>()) mCellHeight = grid->cellHeight;
}

void FoldListRender::SetActive(bool shown) {
    displayObject->setActive(shown);
}

void FoldListRender::ReducePositionY(float distance) {
    if (displayObject->activeSelf())
        displayObject->setLocalPosition(displayObject->localPosition() - Vec3(0, distance, 0));
}

void FoldListRender::ResetPosition() {
    displayObject->setLocalPosition(oriPosition);
}

// Adds to `mHeight` for each cell, so it has to run before `open` reads the height, and a second
// call adds to the first. Four cells of a grid with cell height 30 make 120. An unknown name or a
// count of 0 leaves the list as it was.
std::vector<Ref<Node>> FoldListRender::makeCells(const std::string& cellName, size_t count) {
    std::vector<Ref<Node>> cells;
    const Ref<Node> cell = displayObject->find(cellName);
    if (!cell || count == 0) return cells;
    for (size_t i = 0; i < count; ++i) {
        const Ref<Node> copy = cell->clone(displayObject);
        copy->setName(cellName + std::to_string(i));
        copy->setLocalScale(Vec3(1));
        cells.push_back(copy);
        mHeight += mCellHeight;
    }
    cell->setActive(false);
    if (const Ref<Widget> widget = displayObject->get<Widget>()) widget->setHeight(static_cast<int>(mHeight));
    if (const Ref<Grid> grid = displayObject->get<Grid>()) grid->Reposition();
    return cells;
}

namespace FoldGroups {

void closeOthers(const std::vector<Ref<FoldGroupRender>>& headers, const std::map<int, FoldListRender*>& lists,
                 int sort) {
    for (const Ref<FoldGroupRender>& header : headers) {
        if (!header->isActiveList || header->sort == sort) continue;
        if (const auto list = lists.find(header->sort); list != lists.end() && list->second) {
            list->second->SetActive(false);
            list->second->ResetPosition();
        }
        for (const Ref<FoldGroupRender>& each : headers) each->ResetPosition();
        header->isActiveList = false;
        header->Update();
    }
}

// Works from the first positions, since the shifts add up. With headers 1, 2 and 3 each 48 high
// and a list of 200, opening 2 gives `above` 48 and `through` 96: header 3 moves down 200, the
// list moves down 96, and the scroll view moves up 48.
void open(const std::vector<Ref<FoldGroupRender>>& headers, FoldListRender& list, int sort,
          const Ref<ScrollView>& scrolled) {
    // Must come before the shift below, because a hidden list ignores ReducePositionY.
    list.SetActive(true);
    float above = 0, through = 0;
    for (const Ref<FoldGroupRender>& header : headers) {
        if (header->sort < sort) above += static_cast<float>(header->height);
        if (header->sort <= sort) through += static_cast<float>(header->height);
        if (header->sort > sort) header->ReducePositionY(list.height());
    }
    list.ReducePositionY(through);
    scrolled->node()->setLocalPosition({scrolled->home() + Vec2(0, above), 0});
}

// Leaves `isActiveList` alone, as the header's click has already cleared it. The list may be null;
// the headers and the scroll view are put back all the same.
void shut(const std::vector<Ref<FoldGroupRender>>& headers, FoldListRender* list, const Ref<ScrollView>& scrolled) {
    if (list) {
        list->SetActive(false);
        list->ResetPosition();
    }
    for (const Ref<FoldGroupRender>& header : headers) header->ResetPosition();
    scrolled->node()->setLocalPosition({scrolled->home(), 0});
}

}  // namespace FoldGroups
}  // namespace jade
