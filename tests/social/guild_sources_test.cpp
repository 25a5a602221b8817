#include "guild_fixture.h"
#include "ui/framework/dialog_utils.h"

// The ways to gain the guild's tokens open its buildings, also from the fight palace, where the skills spend them.

namespace jade::test {
namespace {

class GuildSources : public Guild {};

TEST_F(GuildSources, AWayToGainFromTheFightPalaceOpensTheBuildingItNames) {
    belong(1);
    net.receive(GANG_INFO, guildInfo(1, GUILD, "青云", 2));
    for (const auto& [funID, building] : {std::pair{GameFunID::XIANMENG_SURRENDER_DEVIL, "surrenderDevilPanel"},
                                          std::pair{GameFunID::XIANMENG_HALL, "hallPanel"}}) {
        openDialog(GameFunID::XIANMENG_FIGHT_PALACE);
        FrameLoop::advance(300);
        settle();
        ASSERT_TRUE(shows("fightPalacePanel"));
        DialogUtils::OpenDialog(funID);  // as the token's way to gain does
        FrameLoop::advance(300);
        settle();
        EXPECT_TRUE(shows(building)) << building;
        EXPECT_FALSE(shows("fightPalacePanel")) << building;
    }
}

}  // namespace
}  // namespace jade::test
