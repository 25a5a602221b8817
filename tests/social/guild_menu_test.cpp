#include "guild_fixture.h"
#include "hud/menus/menu_list.h"
#include "widgets/controls/toggle.h"

// The menu on a guild member, and his highlighted row, as the guild changes under it.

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

// The highlight of the member last tapped stayed on his row as he left, and so fell on the member who took it.
TEST_F(GuildMenu, OneWhoTakesTheRowOfAMemberWhoLeftIsNotHighlighted) {
    belong(1);
    openDialog(GameFunID::XIANMENG_BASE);
    tap("tabInfomation");
    net.receive(GANG_MEMBERS,
                memberList(1, {{.id = HERO_ID, .post = 1}, {.id = MATE, .name = "甲"}, {.id = OTHER, .name = "乙"}}));
    settle();
    ASSERT_TRUE(shows("memberList/row[1]/~甲"));
    tap("memberList/row[1]/toggleBtn");
    ASSERT_TRUE(find("memberList/row[1]/toggleBtn")->get<Toggle>()->value());
    net.receive(GANG, action(10, 1, MATE));
    settle();
    ASSERT_TRUE(shows("memberList/row[1]/~乙"));
    EXPECT_FALSE(find("memberList/row[1]/toggleBtn")->get<Toggle>()->value());
}

// The leader's question whether to hand the lead to a member stood after the member had left, and its 确认 did nothing.
TEST_F(GuildMenu, AHandoverAskedOfAMemberWhoLeavesGoesWithHim) {
    belong(1);
    MenuList::Show(MENULIST_MODE_XIANMENG, MATE, "同道", 1, 1);
    settle();
    tap("MenuList/08");
    settle();
    ASSERT_TRUE(shows("MessageBox3"));
    net.receive(GANG_MEMBERS, memberList(2, {{.id = MATE, .post = 3}}));
    settle();
    ASSERT_TRUE(shows("MessageBox3")) << "a change of his post leaves the question standing";
    net.receive(GANG, action(10, 1, MATE));
    settle();
    EXPECT_FALSE(shows("MessageBox3"));
}

}  // namespace
}  // namespace jade::test
