#include "core/constants/game_fun_id.h"
#include "guild_fixture.h"
#include "support/pointer.h"

// What the leader types into the invitation.

namespace jade::test {
namespace {

class GuildInvite : public Guild {};

// A name of six hundred characters went out as a request longer than a packet may be, and the server dropped the line.
TEST_F(GuildInvite, TheInvitationTakesNoMoreOfANameThanTheLongestNameHolds) {
    belong(1);
    openDialog(GameFunID::XIANMENG_BASE);
    tap("tabInfomation");
    tap("btnInvite");
    sent();  // what the opening asked
    tap("txtPlayerName");
    std::string typed;
    for (int i = 0; i < 600; ++i) typed += "邀";
    typeText(typed);
    tap("btnInvitePlayer");
    std::string longest;
    for (int i = 0; i < 18; ++i) longest += "邀";
    EXPECT_EQ(sent(), std::vector<std::string>{"19 0 0 0 " + longest});
}

}  // namespace
}  // namespace jade::test
