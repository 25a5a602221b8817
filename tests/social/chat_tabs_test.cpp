/*
 * Checks that the team and guild tabs swap their "not a member" tip for the input line, and back,
 * as the hero's membership changes. The fixture writes the server's packets by hand and waits for
 * the window to follow. Each check asks for one of the two and the absence of the other, so
 * showing both or neither fails.
 */
#include "chat_fixture.h"
#include "combat/status/status_types.h"
#include "social/guild/xianmeng_logic.h"
#include "social/team/team_logic.h"
#include "ui/framework/dialog_utils.h"

namespace jade::test {
namespace {

class ChatTabs : public ChatTest {
protected:
    // The base constructor has already entered the world when these two are added. A logic needed
    // on entering would have to be added there instead.
    ChatTabs() {
        addLogic<TeamLogic>();
        addLogic<XianmengLogic>();
    }

    /// The server's word that the hero has come into a team (1) or left it (3).
    void teamStatus(uint8_t action) {
        // The packet has no field names, so the order and width of these writes must match what
        // the client reads.
        ByteArray body;
        body.writeByte(action).writeObjectId(HERO_ID).writeByte(1);
        body.writeUInt(StatusTypes::STATUS_TEAM).writeUInt(0).writeUInt64(0).writeString("", 12);
        net.receive(1017, body);
        wait(200);
    }

    /// The server's word of the hero's guild, 0 for none: at login, and as he joins, leaves or is expelled.
    void myGuild(int64_t guild) {
        ByteArray body;
        body.writeByte(20).writeInt64(guild).writeInt64(0).writeInt64(0).writeString("");
        net.receive(1076, body);
        wait(100);
    }
};

TEST_F(ChatTabs, TheTeamTabTakesLinesFromTheMomentTheHeroJoinsUntilHeLeaves) {
    openChat();
    tap("tabChannelTeam");
    EXPECT_TRUE(shows("labelNoTeamTip") && !shows("inputObject"));

    teamStatus(1);
    EXPECT_TRUE(shows("inputObject") && !shows("labelNoTeamTip")) << "invited and taken in with the window open";
    teamStatus(3);
    EXPECT_TRUE(shows("labelNoTeamTip") && !shows("inputObject")) << "left or expelled";

    // The change now arrives with no window to update, so the window must take the membership from
    // the logic when it opens again.
    DialogUtils::CloseDialog(GameFunID::CHAT_BASE);
    teamStatus(1);
    openChat();
    EXPECT_TRUE(shows("inputObject")) << "joined with the window closed";
}

TEST_F(ChatTabs, TheGuildTabTakesLinesFromTheMomentTheHeroJoinsUntilHeLeaves) {
    openChat();
    tap("tabChannelXianmeng");
    EXPECT_TRUE(shows("labelNoXianmengTip") && !shows("inputObject"));

    myGuild(7);
    EXPECT_TRUE(shows("inputObject") && !shows("labelNoXianmengTip")) << "an invitation taken up with the window open";
    myGuild(0);
    EXPECT_TRUE(shows("labelNoXianmengTip") && !shows("inputObject")) << "left or expelled";
}

}  // namespace
}  // namespace jade::test
