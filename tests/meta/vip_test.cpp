/*
 * Feeds the VIP logic server replies through a fake network and reads back its state, its log and
 * the queries it sends. The first part tests the logic alone; the second opens the dialog over it
 * and reads sprites, texts and red points. Level with progress and the mask of taken rewards
 * arrive in separate replies, so a test can change one and leave the other. Taking the recorded
 * queries also empties the record, so a later check sees just what was sent in between.
 */
#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "meta/vip/vip_logic.h"
#include "meta/vip/vip_strings.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/logs.h"
#include "support/scene.h"
#include "support/ui.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
// In the second action the first number picks the matter: 5 is the mask of rewards taken, and 4
// followed by a level claims that level's reward.
constexpr int VIP_INFO = 131, VIP_REWARDS = 2035;

// The login hooks run last, once the tables, the hero and the logic exist. Their queries are left
// in net, so a test that counts queries must take them out first.
class Vip : public testing::Test {
protected:
    Vip() {
        openGameDB();
        createHero(10, 1);
        logic = addLogic<VipLogic>();
        runLoginHooks();
    }

    void report(int level, int progress) { net.receiveAction(VIP_INFO, {level, progress}); }
    // Bit 0 stands for level 1: 0b101 says that levels 1 and 3 are taken and level 2 is not.
    void mask(int64_t taken) { net.receiveAction(VIP_REWARDS, {5, taken}); }

    FakeNetwork net;
    Ref<VipLogic> logic;
};

TEST_F(Vip, AsksForLevelAndRewardsAtLogin) {
    // The extra parentheses keep the macro from splitting the list at its comma; a list of one
    // string needs none.
    EXPECT_EQ(net.takeActions(), (Lines{"131()", "2035(5)"}));
    logic->QueryGainVipReward(3);
    EXPECT_EQ(net.takeActions(), Lines{"2035(4, 3)"});
}

TEST_F(Vip, LoadsTheTableInLevelOrder) {
    EXPECT_EQ(VipLogic::VIP_LEVEL_MAX, 12);
    const VipPrizeData* first = logic->prizeOf(1);
    // A null here must end the test, since the lines below read through the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->vipProgressMax, 60);
    // The two lists run in parallel: 100 of item 4, 5 of 95000014 and 10 of 40001002.
    EXPECT_EQ(first->prizeIdList, (std::vector<int32_t>{4, 95000014, 40001002}));
    EXPECT_EQ(first->prizeAmountList, (std::vector<int32_t>{100, 5, 10}));
    EXPECT_EQ(first->desc.size(), 4U);
    EXPECT_EQ(logic->prizeOf(12)->vipLevel, 12);
    // One past the last level gives null, not the last entry.
    EXPECT_EQ(logic->prizeOf(13), nullptr);
    // A wing is drawn from its root, which stands at the figure's feet unless it is raised to the back.
    for (const int level : {8, 11}) EXPECT_GE(logic->prizeOf(level)->sp_prizeHeight, 1.0f) << level;
    // A sparkle is spread around that same point, and below the frame's lower edge unless it is raised too.
    for (const int level : {1, 5, 9}) EXPECT_GE(logic->prizeOf(level)->sp_prizeHeight, 2.0f) << level;
}

TEST_F(Vip, ReadsPrizeTexts) {
    struct Case {
        std::vector<std::string> texts;
        std::vector<int32_t> ids, amounts;
    };
    // A text is an id, or an id and an amount joined by a star; without an amount it counts as 1.
    // The third case holds what is dropped: id 0, three parts, an empty text, and a letter in
    // either place. In the fourth the second 1001 changes nothing, so its amount stays 5, not 9 or
    // 14.
    for (const Case& c : std::vector<Case>{
             {{"1001"}, {1001}, {1}},
             {{"1001*5"}, {1001}, {5}},
             {{"0*5", "1*2*3", "", "x*2", "7*y"}, {}, {}},
             {{"1001*5", "1002", "1001*9"}, {1001, 1002}, {5, 1}},
         }) {
        VipPrizeData data;
        for (const std::string& text : c.texts) data.addPrize(text);
        EXPECT_EQ(data.prizeIdList, c.ids) << c.texts.front();
        EXPECT_EQ(data.prizeAmountList, c.amounts) << c.texts.front();
    }
}

TEST_F(Vip, AnnouncesEveryReportAndKeepsTheLast) {
    int announced = 0;
    GameMain::evtMgr->listen(VipStrings::VIP_LEVEL_CHANGED, {logic.get(), [&] { ++announced; }});
    // The same report twice counts twice: listeners are told of each report, not of a difference.
    report(3, 1000);
    report(3, 1000);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(logic->VipLevel(), 3);
    EXPECT_EQ(logic->VipProgress(), 1000);
    EXPECT_FALSE(VipLogic::IsCurrentVipLevelMax());
    // Level 14 is above the table's 12, yet it is stored unclamped. The test for the top level
    // must therefore hold for levels beyond it, not just for 12 itself.
    report(14, 200000);
    EXPECT_EQ(logic->VipLevel(), 14) << "kept as reported";
    EXPECT_TRUE(logged("VIP level 14 reported beyond the table's 12"));
    EXPECT_TRUE(VipLogic::IsCurrentVipLevelMax());
}

// A reward waits when its level has been reached and its bit is clear; both halves are tried here.
TEST_F(Vip, FindsRewardsWaitingInARange) {
    report(3, 1000);
    EXPECT_TRUE(logic->hasRewardInLevels(1, VipLogic::VIP_LEVEL_MAX));
    mask(0b111);
    EXPECT_TRUE(logic->hasGainVipReward(2));
    EXPECT_FALSE(logic->hasGainVipReward(4));
    // Levels 1 to 3 are taken and 4 to 12 are not reached, so nothing waits although most bits are
    // clear.
    EXPECT_FALSE(logic->hasRewardInLevels(1, VipLogic::VIP_LEVEL_MAX));
    mask(0b101);
    EXPECT_TRUE(logic->hasRewardInLevels(0, 99)) << "level 2 waits; the range is clamped";
    // A range whose start lies after its end is empty. Were the ends swapped, waiting level 2
    // would make this true.
    EXPECT_FALSE(logic->hasRewardInLevels(3, 2));
    EXPECT_FALSE(logic->hasRewardInLevels(3, 99));
    // The bit of level 2 is still clear, but at level 0 no reward has been reached.
    report(0, 0);
    EXPECT_FALSE(logic->hasRewardInLevels(1, 12));
}

TEST_F(Vip, AReconnectAsksAgainForTheRewardsTaken) {
    report(7, 12000);
    // Six bits cover levels 1 to 6, which leaves level 7 alone waiting.
    mask(0b111111);
    EXPECT_TRUE(logic->hasRewardInLevels(1, VipLogic::VIP_LEVEL_MAX));
    net.takeActions();
    logic->QueryGainVipReward(7);
    EXPECT_EQ(net.takeActions(), Lines{"2035(4, 7)"});

    // The line broke before the answer came; the server had given the reward.
    runReconnectHooks();
    // The queries are searched by content, so neither their order nor others sent beside them
    // matter.
    const Lines asked = net.takeActions();
    for (const char* query : {"131()", "2035(5)"}) {
        EXPECT_NE(std::ranges::find(asked, query), asked.end()) << query << " in " << testing::PrintToString(asked);
    }
    mask(0b1111111);
    EXPECT_FALSE(logic->hasRewardInLevels(1, VipLogic::VIP_LEVEL_MAX)) << "nothing is offered again";
}

TEST_F(Vip, WidensTheRewardBitWithItsSign) {
    // Level 32 owns bit 31, the sign bit of a 32-bit integer. Widened to 64 bits it becomes
    // 0xFFFFFFFF80000000, which meets bit 40. Level 31 owns bit 30, which stays positive and meets
    // nothing above itself.
    mask(int64_t{1} << 40);
    EXPECT_TRUE(logic->hasGainVipReward(32)) << "the bit of level 32 covers the upper half";
    EXPECT_FALSE(logic->hasGainVipReward(31));
}

TEST_F(Vip, ForgetsTheTableAtRelogin) {
    report(5, 3000);
    mask(1);
    // The reset drops the table, the progress and the mask but keeps the level. With the top level
    // at 0, the kept level 5 counts as the top until the table is loaded again.
    logic->ResetLoginState();
    EXPECT_EQ(VipLogic::VIP_LEVEL_MAX, 0);
    EXPECT_TRUE(logic->VipPrizeList().empty());
    EXPECT_TRUE(VipLogic::IsCurrentVipLevelMax());
    EXPECT_EQ(logic->VipLevel(), 5) << "until the next report";
    EXPECT_EQ(logic->VipProgress(), 0);
    EXPECT_FALSE(logic->hasGainVipReward(1));
}

}  // namespace
}  // namespace jade::test

namespace jade::test {
namespace {

constexpr int FIRST_FEATURED = 5101;

// The hero stands at VIP 3 with level 1 taken, so levels 2 and 3 wait. Both replies come before a
// dialog opens; a test that needs another state sends its own reply over them.
class VipDialogTest : public UITest {
protected:
    VipDialogTest() {
        startScene();
        // Without a world there are no name plates for a figure to wear: the featured rewards show no models here.
        for (int id = FIRST_FEATURED; id < FIRST_FEATURED + 12; ++id) addRow("client_virtualitem", {{"id", id}});
        createHero(45, 1);
        logic = addLogic<VipLogic>();
        runLoginHooks();
        net.receiveAction(131, {3, 1500});
        net.receiveAction(2035, {5, 0b1});
    }

    // Levels are drawn as one sprite for each digit: gz3 for 3, gz1 and gz2 side by side for 12.
    static std::string sprite(std::string_view path) { return find(path)->get<Sprite>()->spriteName(); }

    FakeNetwork net;
    Ref<VipLogic> logic;
};

TEST_F(VipDialogTest, BrowsesTheLevelsWithTheirRewardsAndRedPoints) {
    openDialog(GameFunID::VIP);
    // The queries of the login are still recorded, so just the last one belongs to the opening.
    EXPECT_EQ(net.takeActions().back(), "131()");
    EXPECT_EQ(sprite("titleLevelValue1"), "gz3");
    EXPECT_FALSE(shows("titleLevelValue2"));
    EXPECT_EQ(textOf("txtProgress"), "1500/1980");
    // 1980 - 1500 leaves 480 to spend.
    EXPECT_EQ(textOf("txtNotice"), "再消费480元宝即可升级，1元宝=1成长值");
    EXPECT_TRUE(shows("btnReceive"));
    EXPECT_TRUE(shows("leftRedPoint")) << "level 2 waits";
    // The right point looks at levels 4 to 12, none of them reached.
    EXPECT_FALSE(shows("RightRedPoint"));

    tap("btnReceive");
    EXPECT_EQ(net.takeActions(), Lines{"2035(4, 3)"});
    net.receiveAction(2035, {5, 0b101});
    EXPECT_TRUE(shows("btnReceiveGray"));

    tap("btnNextLevel");
    EXPECT_TRUE(shows("btnCannotReceiveGray"));
    // One tap has already led to level 4; these eight go on to 12, where the button disappears.
    for (int level = 5; level <= 12; ++level) tap("btnNextLevel");
    EXPECT_FALSE(shows("btnNextLevel"));
    EXPECT_EQ(sprite("titleLevelValue1"), "gz1");
    EXPECT_EQ(sprite("titleLevelValue2"), "gz2");
}

TEST_F(VipDialogTest, TheTopLevelNamesNoSumToSpend) {
    // At the top the head still said 再消费0元宝即可升级, though no level was left to reach.
    net.receiveAction(131, {12, 200000});
    openDialog(GameFunID::VIP);
    EXPECT_FALSE(shows("txtNotice"));
    // The dialog is still open, so this also shows that a report redraws the head.
    net.receiveAction(131, {11, 1500});
    EXPECT_TRUE(shows("txtNotice")) << "a level below the top names its sum again";
}

// The list of privileges is not dragged: all ten of its lines stand in its window, and the rewards under it.
TEST_F(VipDialogTest, EveryPrivilegeLineShowsAboveTheRewards) {
    openDialog(GameFunID::VIP);
    const std::optional<Rect> window = find("descScrollView")->get<ScrollView>()->panel()->worldClip();
    ASSERT_TRUE(window);
    const std::vector<Ref<Node>> lines = find("descItemGrid")->children();
    ASSERT_GE(lines.size(), 10u);
    for (const Ref<Node>& line : lines) {
        // Lines switched off have no text to show and may lie outside the window.
        if (!line->activeSelf()) continue;
        const Rect rect = line->get<Widget>()->rectIn(nullptr);
        // The hundredth allows for rounding in the float positions.
        EXPECT_TRUE(rect.min.y >= window->min.y - 0.01f && rect.max.y <= window->max.y + 0.01f) << line->path();
    }
    const std::optional<Rect> rewards = widgetBounds(find("awards").get(), nullptr);
    ASSERT_TRUE(rewards);
    // The y axis points up: the top of the rewards may touch the window's lower edge but not pass
    // it.
    EXPECT_LE(rewards->max.y, window->min.y);
}

TEST_F(VipDialogTest, AnIdOfTheFamilyShowsItsLevel) {
    openDialog(GameFunID::VIP_1);
    EXPECT_EQ(sprite("titleLevelValue1"), "gz1");
    EXPECT_FALSE(shows("btnPrevLevel"));
    EXPECT_TRUE(shows("btnReceiveGray"));
    // The hero is at level 3, but the id opens level 1, so levels 2 and 3 both lie to the right.
    EXPECT_TRUE(shows("RightRedPoint"));
}

}  // namespace
}  // namespace jade::test
