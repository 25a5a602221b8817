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

// An inviter stands in one team or room at a time, so his latest invitation is the one that can be answered: the one
// before it, kept unanswered by a close or still asked, would take the hero to a room since dissolved.
TEST_F(Teams, AnInvitersLatestInvitationTakesThePlaceOfHisEarlierOne) {
    team->setAutoInvite(false);
    for (const bool closedBetween : {true, false}) {
        SCOPED_TRACE(closedBetween ? "the list closed in between" : "the list still asking");
        net.receiveString(12, "2000004|湘君|41|4294967553|3401001|0");
        settle();
        ASSERT_TRUE(shows("TeamInviteListDialog"));
        if (closedBetween) {
            UIMgr::CloseAllDialog();
            settle();
        }
        net.receiveString(12, "2000004|湘君|41|4294967554|3401001|0");
        settle();
        ASSERT_TRUE(shows("TeamInviteListDialog"));
        EXPECT_FALSE(shows("TeamInviteListDialog/row2"));

        tap("TeamInviteListDialog/row1/btnApply");
        settle();
        EXPECT_EQ(sentRoom(), std::vector<std::string>{"7 4294967554 0 0"});
        EXPECT_TRUE(team->inviteList().empty());
    }
    net.receiveString(12, "2000004|湘君|41|4294967555|3401001|0");
    settle();
    net.receiveString(13, "2000004|湘君|41");
    settle();
    ASSERT_TRUE(shows("TeamInviteListDialog"));
    tap("TeamInviteListDialog/row1/btnApply");
    EXPECT_TRUE(sentRoom().empty()) << "an invitation to found a team after one into a room";
    EXPECT_EQ(sent(), std::vector<std::string>{"11 2000004 0"});
}

}  // namespace
}  // namespace jade::test
