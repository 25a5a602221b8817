#include "chat_fixture.h"
#include "combat/status/status_types.h"
#include "social/team/team_logic.h"
#include "ui/framework/dialog_utils.h"

namespace jade::test {
namespace {

class ChatTabs : public ChatTest {
protected:
    ChatTabs() { addLogic<TeamLogic>(); }

    /// The server's word that the hero has come into a team (1) or left it (3).
    void teamStatus(uint8_t action) {
        ByteArray body;
        body.writeByte(action).writeObjectId(HERO_ID).writeByte(1);
        body.writeUInt(StatusTypes::STATUS_TEAM).writeUInt(0).writeUInt64(0).writeString("", 12);
        net.receive(1017, body);
        wait(200);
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

    DialogUtils::CloseDialog(GameFunID::CHAT_BASE);
    teamStatus(1);
    openChat();
    EXPECT_TRUE(shows("inputObject")) << "joined with the window closed";
}

}  // namespace
}  // namespace jade::test
