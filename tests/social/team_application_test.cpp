#include "social/team_fixture.h"
#include "ui/framework/ui_mgr.h"

namespace jade::test {
namespace {

// The close button, as leaving a dungeon, closes the applications' dialog and keeps what it listed.
TEST_F(Teams, AnApplicationAgainAfterItsDialogWasClosedShowsTheDialogAgain) {
    team->setAutoApply(false);
    lead({});
    net.receiveString(14, "2000003|山鬼|38");
    settle();
    ASSERT_TRUE(shows("TeamApplyDialog"));

    tap("TeamApplyDialog/btnClose");
    settle();
    ASSERT_FALSE(shows("TeamApplyDialog"));
    net.receiveString(14, "2000003|山鬼|38");
    settle();
    ASSERT_TRUE(shows("TeamApplyDialog"));
    EXPECT_EQ(textOf("TeamApplyDialog/row1/txtName"), "山鬼（38级）");
    EXPECT_FALSE(shows("TeamApplyDialog/row2"));

    UIMgr::CloseAllDialog();
    settle();
    net.receiveString(14, "2000003|山鬼|38");
    settle();
    ASSERT_TRUE(shows("TeamApplyDialog"));
    tap("TeamApplyDialog/row1/btnApply");
    EXPECT_EQ(sent(), std::vector<std::string>{"3 2000003 0"});
}

}  // namespace
}  // namespace jade::test
