#include "guild_fixture.h"
#include "hud/menus/menu_list.h"

// The menu on a guild member, as the hero's own place in the guild changes under it.

namespace jade::test {
namespace {

class GuildMenu : public Guild {};

// An officer expelled while his menu on a member stood kept its posts and expulsion, which then did nothing.
TEST_F(GuildMenu, AMenuOnAMemberLosesItsPostsWithTheHerosGuild) {
    belong(2);
    MenuList::Show(MENULIST_MODE_XIANMENG, MATE, "同道", 1, 1);
    settle();
    const auto offers = [](const char* entry) { return std::ranges::count(textsIn("MenuList/btnList"), entry) == 1; };
    ASSERT_TRUE(offers("任命长老") && offers("踢出仙盟"));
    net.receive(GANG, action(11, HERO_ID, 1));
    settle();
    EXPECT_FALSE(shows("MenuList") && (offers("任命长老") || offers("踢出仙盟")));
}

}  // namespace
}  // namespace jade::test
