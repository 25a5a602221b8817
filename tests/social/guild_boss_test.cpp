#include <algorithm>

#include "core/time/date_time.h"
#include "guild_fixture.h"
#include "support/world.h"

// The guild boss: its count-down, its summons and the rewards that its panel lists.

namespace jade::test {
namespace {

class GuildBoss : public Guild {};

TEST_F(GuildBoss, TheBossCountsDownAndAnnouncesEachSummonsOnce) {
    belong();
    net.receive(GANG, action(33, 3, 90, 1));
    EXPECT_TRUE(logic->_actionLogic->countingDown());
    net.receive(GANG, action(33, 3, 80, 1));
    EXPECT_EQ(logic->bossOverTime, 80);
    FrameLoop::advance(3000);
    EXPECT_EQ(logic->bossOverTime, 77);
    EXPECT_TRUE(shows("MessageBox5")) << "the boss is up";
    MessageBox5::instance()->Close();
    settle();
    FrameLoop::advance(3000);
    EXPECT_FALSE(shows("MessageBox5")) << "a dismissed prompt stays away";
    net.receive(GANG, action(33, 2, 0, 1));
    EXPECT_FALSE(logic->_actionLogic->countingDown());
    net.receive(GANG, action(33, 3, 90, 1));
    FrameLoop::advance(1500);
    EXPECT_TRUE(shows("MessageBox5")) << "a new summons is announced";
}

// Each tick of the count-down comes up to a frame after its second: counted tick by tick, the panel read half a minute
// more than the boss had left by the end of its half hour.
TEST_F(GuildBoss, TheCountDownKeepsToTheBossWhenFramesComeLate) {
    belong();
    openDialog(GameFunID::XIANMENG_BASE);
    tap("btnBuildSurrenderDevil");
    net.receive(GANG, action(33, 3, 90, 1));
    for (int frame = 0; frame < 3034; ++frame) FrameLoop::step(0.03);  // 91 s at some 33 frames a second
    EXPECT_EQ(logic->bossOverTime, 0);
    EXPECT_FALSE(shows("txtTime"));
}

// Expelled while asked to go to his guild's boss, the hero kept the question, and its confirm asked the server for a
// boss of a guild he no longer had.
TEST_F(GuildBoss, ThePromptGoesWithTheGuild) {
    belong(5);
    net.receive(GANG, action(33, 3, 90, 1));
    FrameLoop::advance(1500);
    ASSERT_TRUE(shows("MessageBox5")) << "仙盟BOSS已经出现，是否立即前往";
    net.receive(GANG, action(11, HERO_ID, 1));
    settle();
    EXPECT_FALSE(shows("MessageBox5"));
    EXPECT_FALSE(logic->_actionLogic->countingDown());
    EXPECT_EQ(sent(), std::vector<std::string>{}) << "taken back, not answered";
}

TEST_F(GuildBoss, TheBossPanelListsTheRewardsOfTheBossThatTheServerNames) {
    // The guild stood at the first boss; since it rose, the server's answer to the opening panel names the second.
    belong();
    net.receive(GANG, action(33, 0, 0, 1));
    openDialog(GameFunID::XIANMENG_BASE);
    tap("btnBuildSurrenderDevil");
    EXPECT_EQ(textsIn("memberAwardList"), (std::vector<std::string>{"18000", "108000", "5"}));
    net.receive(GANG, action(33, 0, 0, 2));
    settle();
    EXPECT_EQ(textsIn("memberAwardList"), (std::vector<std::string>{"27000", "162000", "8"}));
}

// Made vice leader in the boss's hours while the territory stood, the hero saw no call to summon until he opened the
// dialog again; a leader who handed his post over kept his.
TEST_F(GuildBoss, TheBossesRedPointFollowsThePost) {
    const int64_t evening = DateTime::of(2026, 12, 29, 21, 30, 0).milliseconds();  // inside the boss's hours
    GameMain::timerMgr->setServerTime(static_cast<double>(evening) - GameMain::timerMgr->serverZone());
    belong(5);
    openDialog(GameFunID::XIANMENG_BASE);
    tap("tabMap");
    belong(5);  // the answers to the opening dialog
    ASSERT_FALSE(shows("btnBuildSurrenderDevilRedpoint"));
    net.receive(GANG, action(12, HERO_ID, 2));
    settle();
    EXPECT_TRUE(shows("btnBuildSurrenderDevilRedpoint"));
    net.receive(GANG, action(12, HERO_ID, 5));
    settle();
    EXPECT_FALSE(shows("btnBuildSurrenderDevilRedpoint"));
}

TEST_F(GuildBoss, ANewLevelAsksWhichBossItBrings) {
    // A donation in the open dialog raised the guild: the boss panel opened next must not list the old boss.
    belong();
    net.receive(GANG, action(6, 2, 5000));
    settle();
    EXPECT_EQ(std::ranges::count(sent(), std::string("33 0 0 0 ")), 0) << "the same level";
    net.receive(GANG, action(6, 3, 60000));
    settle();
    EXPECT_EQ(std::ranges::count(sent(), std::string("33 0 0 0 ")), 1) << "the boss of the new level";
}

// A vice leader asked whether to summon the boss kept the question once made a plain member, or expelled while the
// dialog closed under it: it stood over the town, and its 确认 sent a summons that the server would not take.
class GuildBossSummons : public WorldTest {
protected:
    GuildBossSummons() {
        addLogic<XianmengLogic>();
        enterWorld();
        const int64_t evening = DateTime::of(2026, 12, 29, 21, 30, 0).milliseconds();  // inside the boss's hours
        GameMain::timerMgr->setServerTime(static_cast<double>(evening) - GameMain::timerMgr->serverZone());
    }

    /// The hero is vice leader of a guild of the second level, and asks to summon its boss.
    void ask() {
        net.receive(GANG, action(20, GUILD));
        net.receive(GANG_INFO, guildInfo(1, GUILD, "青云"));
        net.receive(GANG_MEMBERS, memberList(1, {{.id = HERO_ID, .post = 2}, {.id = MATE, .post = 1}}));
        XianmengLogic::instance->ChallengeBoss();
        settle();
        net.takeSent();
    }
};

TEST_F(GuildBossSummons, TheQuestionGoesWithTheRightToSummon) {
    ask();
    net.receive(GANG, action(12, MATE, 3));
    settle();
    ASSERT_TRUE(shows("MessageBox")) << "是否现在开启仙盟BOSS？, whoever else changes post";
    tap("MessageBox/btnConfirm");
    EXPECT_EQ(net.takeBodies(GANG).size(), 1U) << "the summons";
    for (const auto& [why, loss] :
         {std::pair{"made a member", action(12, HERO_ID, 5)}, std::pair{"expelled", action(11, HERO_ID, 1)}}) {
        SCOPED_TRACE(why);
        ask();
        ASSERT_TRUE(shows("MessageBox"));
        net.receive(GANG, loss);
        settle();
        EXPECT_FALSE(shows("MessageBox"));
        EXPECT_TRUE(net.takeBodies(GANG).empty());
    }
}

}  // namespace
}  // namespace jade::test
