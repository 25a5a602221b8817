/*
 * Shows one group of players under a header that folds. New data and a toggled header both lead to
 * `UpdateFriendList`, which sorts the entries, fills the cells, sizes the area and shows it. Cells
 * are made on demand and kept: a shorter list only hides the surplus.
 */
#include "social/friends/friend_group_render.h"

#include "social/friends/friend_strings.h"
#include "widgets/panel.h"

namespace jade {
namespace {

constexpr Vec2 FIRST_CELL{10, -2};
constexpr int CELL_GAP = 10;
/// The list's height allows this much for each gap, and this much once.
constexpr int MEASURED_GAP = 8, LIST_PADDING = 2;
constexpr int SCROLL_RESET_DELAY_MS = 30;

void SortFriendList(FriendList& list) {
    // Compared from the left and in falling order, so an online player of level 50 comes before an
    // offline one of level 90. The stable sort keeps equal entries in the order they came.
    const auto rank = [](const Ref<FriendInfo>& info) {
        return std::tuple(info->hasMessage, info->isOnline, info->level, info->fightPower);
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const Ref<FriendInfo>& a, const Ref<FriendInfo>& b) { return rank(a) > rank(b); });
}

}  // namespace

void FriendGroupRender::onBound() {
    const Ref<Node> pattern = listPanelScrollView->node()->child(0);
    pattern->setActive(false);
    // Measured once from the pattern; both the cell positions and the list's height are derived
    // from it.
    itemHeight_ = pattern->get<Widget>()->height();
    btnToggle->onChange.connect(this, &FriendGroupRender::onStateChanged);
    onStateChanged();
}

void FriendGroupRender::SetGroupID(int id) {
    groupID_ = id;
    txtName->setText(FriendString::FRIENDS_LIST_NAME.at(id));
}

void FriendGroupRender::SetFriendList(FriendList list) {
    // Taken before the old list is replaced. A refresh with the same number of players leaves the
    // scroll position alone.
    const bool countChanged = list.size() != infoList_.size();
    infoList_ = std::move(list);
    UpdateFriendList(countChanged);
}

int FriendGroupRender::renderHeight() const {
    // The list counts only while it is shown, so an unfolded but empty group is as high as its
    // header.
    return btnWidget->height() + (listPanelwidget->node()->activeSelf() ? listPanelwidget->height() : 0);
}

void FriendGroupRender::Reset() {
    for (const Ref<FriendRender>& render : friendRenders_) render->Reset();
}

void FriendGroupRender::onStateChanged() {
    imgUp->setActive(isUnfolded());
    imgDown->setActive(!isUnfolded());
    UpdateFriendList(false);
    // Called after the update, so that a handler asking for `renderHeight` gets the new height.
    onClickGroupRenderHandler(groupID_);
}

void FriendGroupRender::UpdateFriendList(bool countChanged) {
    const Ref<Node> area = listPanelwidget->node();
    // A folded group only stores its list; the sorting and the cells wait until it is unfolded.
    if (!isUnfolded() || infoList_.empty()) return area->setActive(false);

    SortFriendList(infoList_);
    // Must go up from 0 without gaps, because `renderAt` makes a new cell only for the index just
    // past the last one.
    for (size_t i = 0; i < infoList_.size(); ++i) renderAt(i)->SetData(*infoList_[i]);
    for (size_t i = infoList_.size(); i < friendRenders_.size(); ++i) friendRenders_[i]->node()->setActive(false);
    updatePanelSize();
    // The area's state is read before it is activated below, which is how a fresh unfolding is
    // noticed. A reset that is already waiting is not started over.
    if ((countChanged || !area->activeSelf()) && !scrollReset_.pending()) {
        scrollReset_.setTimeout({this, &FriendGroupRender::resetPosToTop}, SCROLL_RESET_DELAY_MS);
    }
    area->setActive(true);
}

const Ref<FriendRender>& FriendGroupRender::renderAt(size_t index) {
    if (index == friendRenders_.size()) {
        const Ref<Node> list = listPanelScrollView->node();
        const Ref<Node> cell = list->child(0)->clone(list);
        // With cells 90 high, index 2 lies at y = -2 - 2 * (90 + 10) = -202.
        cell->setLocalPosition({FIRST_CELL - Vec2(0, static_cast<int>(index) * (itemHeight_ + CELL_GAP)), 0});
        friendRenders_.push_back(bindFields<FriendRender>(cell));
        // Assigned once, when the cell is made, so the group's handler has to be set before the
        // first list is shown.
        friendRenders_.back()->clickHandler = onClickFriendHandler;
    }
    return friendRenders_[index];
}

void FriendGroupRender::updatePanelSize() {
    // With cells 90 high, three players need 3 * 98 + 2 = 296; five reach the limit of 492, and
    // more have to scroll.
    const int wanted = static_cast<int>(infoList_.size()) * (itemHeight_ + MEASURED_GAP) + LIST_PADDING;
    listPanelwidget->setHeight(std::min(wanted, LIST_PANEL_MAX_HEIGHT));
    // The window ends with the list, or it would take the taps on the headers below.
    listPanelScrollView->panel()->setClipRegion(Rect{{0, -listPanelwidget->height()}, {listPanelwidget->width(), 0}});
}

void FriendGroupRender::resetPosToTop() {
    // Movement still under way would carry the list off again after it has been put back.
    listPanelScrollView->stop();
    listPanelScrollView->node()->setLocalPosition({listPanelScrollView->home(), 0});
}

}  // namespace jade
