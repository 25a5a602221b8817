/*
 * Builds one foldable group per friend category by cloning the first child of the list, fills the
 * groups from FriendLogic and stacks them downwards by their current heights. Taps on a player
 * leave through the onSelectFriend signal. The add box works apart from the groups and hands a
 * typed name to FriendLogic.
 */
#include "social/friends/friend_list_panel.h"

#include "social/friends/friend_logic.h"

namespace jade {
namespace {

constexpr int FIRST_GROUP_Y = -4;
constexpr int GROUP_GAP = 10;

}  // namespace

void FriendListPanel::onBound() {
    createFriendListRenders();
    // The groups must exist by now, since OpenGroupBy looks them up in groupRenders_.
    OpenGroupBy(RELATION_GOODFRIENDS);
    btnAdd->onClick.connect(this, [this] { showAddBox(true); });
    btnCloseAddPlayerPanel->onClick.connect(this, [this] { showAddBox(false); });
    btnCancel->onClick.connect(this, [this] { showAddBox(false); });
    btnConfirmAdd->onClick.connect(this, &FriendListPanel::onConfirmAdd);
}

void FriendListPanel::createFriendListRenders() {
    const auto& kinds = FriendConst::FRIENDS_CATEGORYS;
    while (friendGroupList->children().size() < kinds.size()) friendGroupList->child(0)->clone(friendGroupList);
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Ref<FriendGroupRender> group = bindFields<FriendGroupRender>(friendGroupList->children()[i]);
        group->SetGroupID(kinds[i]);
        group->onClickGroupRenderHandler = {this, &FriendListPanel::onSelectGroup};
        group->onClickFriendHandler = {this, [this](const std::string& name) { onSelectFriend(name); }};
        groupRenders_[kinds[i]] = group;
    }
}

void FriendListPanel::UpdateFriendList() {
    for (const auto& [kind, group] : groupRenders_) group->SetFriendList(FriendLogic::instance->GetFriendListBy(kind));
    resetFirendRenderPos();
}

void FriendListPanel::OpenGroupBy(int relation) {
    // The check keeps at() from throwing for a relation without a group.
    if (groupRenders_.contains(relation)) groupRenders_.at(relation)->setUnfolded(true);
}

void FriendListPanel::Reset() {
    for (const auto& [kind, group] : groupRenders_) group->Reset();
}

/// The headers are no tabs, since the one that is on can be tapped off.
void FriendListPanel::onSelectGroup(int id) {
    // Unfolding one group folds the others. When the tapped group has just been folded, nothing
    // else opens, so the whole list may stand closed.
    if (groupRenders_.at(id)->isUnfolded()) {
        for (const auto& [kind, group] : groupRenders_) group->setUnfolded(kind == id);
    }
    resetFirendRenderPos();
}

void FriendListPanel::resetFirendRenderPos() {
    int y = FIRST_GROUP_Y;
    for (const auto& [kind, group] : groupRenders_) {
        group->node()->setLocalPosition({group->node()->localPosition().x, y, 0});
        // Y falls as the list goes down: a first group 30 high at -4 puts the second at -44.
        y -= group->renderHeight() + GROUP_GAP;
    }
}

void FriendListPanel::showAddBox(bool shown) {
    txtPlayerName->setValue("");
    addPlayerPanel->setActive(shown);
}

void FriendListPanel::onConfirmAdd() {
    // Id 0 makes AddFriend go by the name.
    FriendLogic::instance->AddFriend(0, txtPlayerName->value());
    txtPlayerName->setValue("");
}

}  // namespace jade
