#pragma once

#include <map>

#include "social/friends/friend_group_render.h"
#include "widgets/controls/text_input.h"

namespace jade {

/// The four groups of players, at most one of them unfolded, and the box that adds a friend by name.
class FriendListPanel final : public Fields {
public:
    /// With the name of a player who was tapped.
    Signal<std::string> onSelectFriend;

    void UpdateFriendList();
    /// Nothing for a relation that has no group.
    void OpenGroupBy(int relation);
    /// Lets go of the portraits.
    void Reset();

private:
    void onBound() override;
    void createFriendListRenders();
    void onSelectGroup(int id);
    void resetFirendRenderPos();
    void showAddBox(bool shown);
    void onConfirmAdd();

    /// Its first child is the first group, and the pattern of the others.
    Field<Node> friendGroupList{this, "friendGroupList"};
    Field<Button> btnAdd{this, "btnAdd"};
    Field<Node> addPlayerPanel{this, "addPlayerPanel"};
    Field<Button> btnCloseAddPlayerPanel{this, "btnCloseAddPlayerPanel"};
    Field<TextInput> txtPlayerName{this, "addPlayerPanel/txtPlayerName"};
    Field<Button> btnConfirmAdd{this, "btnConfirmAdd"};
    Field<Button> btnCancel{this, "btnCancel"};

    /// By relation, which is also their order.
    std::map<int, Ref<FriendGroupRender>> groupRenders_;
};

}  // namespace jade
