/*
 * Checks that the friends' list of the invitation panel can be scrolled to its last row and goes
 * back to its top when refilled. The fixture feeds in more friends than the window can show, and
 * the test then drives the scroll view and compares widget bounds.
 */
#include "social/friends/friend_logic.h"
#include "social/team/team_invite_player_panel.h"
#include "social/team_fixture.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

constexpr int16_t FRIEND = 1075;
constexpr int FRIENDS = 9;

class TeamInvite : public Teams {
protected:
    TeamInvite() {
        addLogic<FriendLogic>();
        // Names run from 友0 to 友8 while rows count from one, so the last friend, 友8, stands in
        // row9.
        for (int i = 0; i < FRIENDS; ++i) befriend(3'000'000 + static_cast<uint64_t>(i), formatText("友{0}", i));
        settle();
        net.takeSent();
    }

    void befriend(uint64_t id, const std::string& name) {
        ByteArray data = bytes();
        data.writeObjectId(id).writeNameString(name).writeShort(60).writeByte(3).writeByte(2);
        data.writeByte(1).writeByte(1).writeByte(1).writeUInt(9).writeInt(4);
        net.receive(FRIEND, data);
    }
};

TEST_F(TeamInvite, AListLongerThanItsWindowScrollsAboveTheButtonAndRefillsFromItsTop) {
    openPanel(GameFunID::TEAM_INVITE_FRIEND, Value(TeamInvitePlayerPanel::KIND_TEAM));
    settle();
    ASSERT_GT(textsIn("teamInviteFriendDialog").size(), static_cast<size_t>(FRIENDS));
    const Ref<ScrollView> view = find("teamInviteFriendDialog/listScrollView")->get<ScrollView>();
    // A list that fitted its window would make the scrolling below prove nothing.
    ASSERT_TRUE(view->shouldMoveVertically());

    // Scrolled to its end, the last friend stands inside the window, above 一键邀请.
    view->SetDragAmount(0, 1);
    settle();
    const Ref<Node> rows = find("teamInviteFriendDialog/listScrollView/playerList");
    const Rect last = widgetBounds(rows->children().back().get(), nullptr).value();
    const Rect button = widgetBounds(find("teamInviteFriendDialog/btnAutoInvite").get(), nullptr).value();
    // The y axis points up, so the row's lower edge must lie above the button's upper edge.
    EXPECT_GT(last.min.y, button.max.y);
    EXPECT_EQ(textOf("teamInviteFriendDialog/listScrollView/playerList/row9/txtName"), "友8");

    // Refilled by the other tab and back, the list starts at its top again.
    tap("teamInviteFriendDialog/tabGangMemberList");
    tap("teamInviteFriendDialog/tabFriendList");
    settle();
    // Compared with the home position, within half a unit, as the earlier drag had moved the node
    // away from it.
    EXPECT_NEAR(view->node()->localPosition().y, view->home().y, 0.5f);
}

}  // namespace
}  // namespace jade::test
