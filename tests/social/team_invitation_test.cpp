#include "social/team_fixture.h"
#include "ui/framework/ui_mgr.h"

namespace jade::test {
namespace {

// Leaving a dungeon closes every dialog, the invitations' list among them, and keeps what it listed.
TEST_F(Teams, AnInvitationAgainAfterItsListWasClosedUnansweredShowsTheListAgain) {
    team->setAutoInvite(false);
    net.receiveString(12, "2000003|山鬼|38");
    settle();
    ASSERT_TRUE(shows("TeamInviteListDialog"));

    UIMgr::CloseAllDialog();
    settle();
    ASSERT_FALSE(shows("TeamInviteListDialog"));
    net.receiveString(12, "2000003|山鬼|38");
    settle();
    ASSERT_TRUE(shows("TeamInviteListDialog"));
    EXPECT_EQ(textOf("TeamInviteListDialog/row1/txtName"), "山鬼（38级）");
    EXPECT_FALSE(shows("TeamInviteListDialog/row2"));

    tap("TeamInviteListDialog/row1/btnApply");
    EXPECT_EQ(sent(), std::vector<std::string>{"9 2000003 0"});
}

}  // namespace
}  // namespace jade::test
