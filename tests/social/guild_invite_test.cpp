#include "core/constants/game_fun_id.h"
#include "guild_fixture.h"
#include "support/pointer.h"

// The invitation: what the leader types into it, and how it is asked of the one invited.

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

// Two guilds asking at once: the second took the box from the first, whose invitation a refusal then never showed.
TEST_F(GuildInvite, AnInvitationThatComesWhileAnotherIsAskedWaitsForItsAnswer) {
    net.receive(GANG, action(19, GUILD, HERO_ID, 0, "青云|同道"));
    net.receive(GANG, action(19, GUILD + 1, HERO_ID, 0, "紫霄|道友"));
    settle();
    EXPECT_EQ(textOf("MessageBox4/txtContent"), "玩家[00ff00]同道[-]邀请你加入仙盟[00ff00]青云[-]");
    tap("MessageBox4/btnCancel");
    settle();
    EXPECT_EQ(textOf("MessageBox4/txtContent"), "玩家[00ff00]道友[-]邀请你加入仙盟[00ff00]紫霄[-]");
    tap("MessageBox4/btnConfirm");
    EXPECT_EQ(sent(), (std::vector<std::string>{"66 7 0 0 ", "66 8 1 0 "}));
}

// Its box closed by the cross or the mask answers no one, and the invitation that waited behind it was never asked.
TEST_F(GuildInvite, AnInvitationWaitingBehindOneClosedUnansweredIsAsked) {
    for (const std::string way : {"MessageBox4/btnClose", "the mask"}) {
        net.receive(GANG, action(19, GUILD, HERO_ID, 0, "青云|同道"));
        net.receive(GANG, action(19, GUILD + 1, HERO_ID, 0, "紫霄|道友"));
        settle();
        way == "the mask" ? tapAt({10, 10}) : tap(way);
        settle();
        EXPECT_EQ(textOf("MessageBox4/txtContent"), "玩家[00ff00]道友[-]邀请你加入仙盟[00ff00]紫霄[-]") << way;
        tap("MessageBox4/btnCancel");
        settle();
        EXPECT_EQ(sent(), std::vector<std::string>{"66 8 0 0 "}) << way;
        EXPECT_FALSE(shows("MessageBox4")) << way;
    }
}

}  // namespace
}  // namespace jade::test
