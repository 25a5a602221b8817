// Achievements: command 1048 in and out, the claimable and level-up flags, the fight-power reports, the bag's
// achievement tab and the notice tip.

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/logic/logic_mgr.h"
#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "hud/gate/distribute_logic.h"
#include "items/slot/item_render.h"
#include "meta/achievements/achieve_attribute.h"
#include "meta/achievements/achieve_logic.h"
#include "meta/achievements/achieve_notice_tip.h"
#include "meta/achievements/achieve_panel.h"
#include "meta/achievements/achieve_utils.h"
#include "meta/achievements/fight_power_watch.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

constexpr int16_t ACHIEVE = 1048;
// Sample chains: 101 the hero's level (targets 40, 60, 80), 10101 the total fight power (5000, 50000, 200000), and the
// kills of group 2's one cell: 201 (ranks 1) and 202 (2). Level 1 takes 10 points, level 6 is the last.
constexpr int LEVELS = 101, POWER = 10101, KILLS = 201, BOSSES = 202;

struct UI {
    UI() { startUI(); }
};

class Achievements : UI, public ItemsTest {
protected:
    Achievements() {
        addLogic<DistributeLogic>();
        logic = addLogic<AchieveLogic>();
        DialogUtils::RegisterPanel<AchievePanel>(GameFunID::ACHIEVE);
        runLoginHooks();
        requests();
    }

    static ByteArray stage(int type, int level, uint32_t value, int state) {
        ByteArray data = bytes();
        data.writeUShort(static_cast<uint16_t>(type)).writeByte(level).writeUInt(value).writeByte(state);
        return data;
    }
    void list(uint8_t act, const std::vector<ByteArray>& stages) {
        ByteArray data = bytes().writeByte(act).writeByte(static_cast<uint8_t>(stages.size()));
        for (const ByteArray& one : stages) data.writeString(one.asText());
        net.receive(ACHIEVE, data);
    }
    void totals(int level, std::array<int32_t, 4> points) {
        ByteArray data = bytes().writeByte(1).writeByte(level);
        for (const int32_t total : points) data.writeInt(total);
        net.receive(ACHIEVE, data);
    }
    Lines requests() { return net.takeBodies(ACHIEVE); }
    void leaveFreeSlots(int count) {
        while (std::ssize(items().itemPack) < 60 - count) receive(TOKEN);
    }

    Ref<AchieveLogic> logic;
};

TEST_F(Achievements, EachRecordReplacesItsChainAndTheFlagsFollow) {
    ASSERT_TRUE(DistributeLogic::GetData(GameFunID::PACAKGE_BASE));
    list(2, {stage(LEVELS, 1, 12, 1), stage(LEVELS, 2, 12, 0), stage(POWER, 1, 0, 0)});
    ASSERT_EQ(logic->achieves.at(LEVELS).size(), 1u) << "the later record of a chain is kept alone";
    EXPECT_EQ(logic->achieves.at(LEVELS).begin()->first, 2);
    EXPECT_FALSE(logic->IsShowNotify);

    list(4, {stage(POWER, 1, 0, 1)});
    EXPECT_TRUE(logic->IsShowNotify);
    EXPECT_TRUE(DistributeLogic::GetData(GameFunID::PACAKGE_BASE)->IsShowNotify()) << "the bag's icon";

    // Sums of 10 and 9 against level 1's 10 points; the highest level has no next row and no level-up.
    list(4, {stage(POWER, 1, 0, 2)});
    for (const auto& [level, points, levelUp] : {std::tuple{0, 10, true}, {0, 9, false}, {6, 9999, false}}) {
        totals(level, {points - 3, 3, 0, 0});
        EXPECT_EQ(logic->canLevelUp(), levelUp) << level << " " << points;
        EXPECT_EQ(logic->IsShowNotify, levelUp);
    }
    EXPECT_EQ(logic->AchieveLevel(), 6);
    EXPECT_EQ(logic->getAllAchieveGroupPoint(), 9999);
    EXPECT_EQ(logic->getAchieveGroupPoint(5), 0);
    EXPECT_EQ(logic->getAchieveGroupMaxPoint(2), 35);
}

// The bag stays open while its achievement page claims and levels up: the tab's red point follows each reply.
TEST_F(Achievements, TheOpenBagsTabFollowsTheFlags) {
    BaseAssets::loadTemplates({});  // the bag's own page
    finishLoads();
    DistributeLogic::otherFunIDs[GameFunID::ACHIEVE] = DistributeLogic::VISIBLE;
    openDialog(GameFunID::ACHIEVE);
    EXPECT_FALSE(shows("tabAchieve/redPoint"));
    list(4, {stage(POWER, 1, 0, 1)});
    EXPECT_TRUE(shows("tabAchieve/redPoint")) << "a stage to claim";
    list(4, {stage(POWER, 1, 0, 2)});
    totals(0, {10, 0, 0, 0});
    EXPECT_TRUE(shows("tabAchieve/redPoint")) << "claimed, and enough points for level 1";
    net.receive(ACHIEVE, bytes("05 01"));
    totals(1, {10, 0, 0, 0});
    EXPECT_FALSE(shows("tabAchieve/redPoint")) << "levelled up, with nothing left to do";
    EXPECT_FALSE(DistributeLogic::GetData(GameFunID::PACAKGE_BASE)->IsShowNotify());
}

TEST_F(Achievements, ShortAndUnknownRepliesChangeNothing) {
    totals(2, {5, 6, 7, 8});
    net.receive(ACHIEVE, bytes("01 03 0100"));
    net.receive(ACHIEVE, bytes("03 6500 01"));
    net.receive(ACHIEVE, bytes("09 6500 01"));
    EXPECT_EQ(takeFaults().size(), 2u) << "logged";
    EXPECT_EQ(logic->AchieveLevel(), 2);
    EXPECT_EQ(logic->getAllAchieveGroupPoint(), 26);
    EXPECT_TRUE(logic->achieves.empty());
}

TEST_F(Achievements, TheLevelGrantsItsAttributesToTheHero) {
    const int64_t before = hero().fightPower();
    totals(2, {0, 0, 0, 0});
    EXPECT_EQ(logic->achieveAttribute->GetAttribute(11), 40);
    EXPECT_EQ(logic->achieveAttribute->GetAttribute(15), 400);
    FrameLoop::advance(100);
    EXPECT_GT(hero().fightPower(), before);
}

TEST_F(Achievements, ClaimsNeedABagSlotAndOneTapSendsOne) {
    leaveFreeSlots(0);
    logic->AchieveReward(LEVELS, 1);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(messages->take(), Lines{"背包格子不够，无法领取"});
}

TEST_F(Achievements, AClaimWithOneFreeSlotIsSent) {
    leaveFreeSlots(1);
    logic->AchieveReward(LEVELS, 1);
    EXPECT_EQ(requests(), Lines{"04650001"});
}

TEST_F(Achievements, FightPowersReportTheStageInProgress) {
    // Without a stored stage the first stage's target counts; the report carries the type as signed 16 bits.
    AchieveUtils::UpdateFightPower(4999, POWER);
    AchieveUtils::UpdateFightPower(5000, POWER);
    AchieveUtils::UpdateFightPower(500, 10902);
    EXPECT_EQ(requests(), (Lines{"06752700", "06962a00"}));
    list(2, {stage(POWER, 2, 0, 0), stage(10902, 1, 0, 1)});
    AchieveUtils::UpdateFightPower(49999, POWER);
    AchieveUtils::UpdateFightPower(50000, POWER);
    AchieveUtils::UpdateFightPower(9000, 10902);
    EXPECT_EQ(requests(), Lines{"06752700"}) << "a finished stage is not reported";
}

/// A node whose fight power the test sets.
class PowerNode final : public BaseAttribute {
public:
    PowerNode() : BaseAttribute(false) {}
    int64_t power = 0;

private:
    void calcAttribute() override { addValue(PropertyUtils::PROPERTY_FIGHTPOWER, power); }
};

TEST_F(Achievements, AWatchReportsOnceABurstOfChangesSettlesAndOnlyAMovedFightPower) {
    const auto node = make<PowerNode>();
    const auto watch = make<FightPowerWatch>(POWER);
    for (const int64_t power : {4000, 5000, 6000}) {
        node->power = power;
        node->DataChanged();
        watch->changed(node);
        FrameLoop::advance(100);
    }
    EXPECT_EQ(requests(), Lines{}) << "the burst has not settled";
    FrameLoop::advance(FightPowerWatch::SETTLE_MS);
    EXPECT_EQ(requests(), Lines{"06752700"}) << "one report, of the last value";
    EXPECT_EQ(watch->reported(), 6000);
    watch->changed(node);
    FrameLoop::advance(FightPowerWatch::SETTLE_MS + 100);
    EXPECT_EQ(requests(), Lines{}) << "an unmoved fight power is not reported again";
    watch->changed(node);
    watch->reset();
    FrameLoop::advance(FightPowerWatch::SETTLE_MS + 100);
    EXPECT_EQ(requests(), Lines{}) << "a reset drops the report that was due";
    EXPECT_EQ(watch->reported(), 0);
}

TEST_F(Achievements, ReloginForgetsEverything) {
    list(2, {stage(LEVELS, 1, 12, 1)});
    totals(3, {1, 2, 3, 4});
    GameMain::logicMgr->ResetLoginState();
    EXPECT_TRUE(logic->achieves.empty());
    EXPECT_EQ(logic->AchieveLevel(), 0);
    EXPECT_EQ(logic->getAllAchieveGroupPoint(), 0);
    EXPECT_FALSE(logic->IsShowNotify);
    logic->AchieveUpgrade();
    EXPECT_EQ(requests(), Lines{}) << "nothing goes out until the next login";
}

TEST_F(Achievements, ACellListsClaimableThenInProgressThenTaken) {
    list(2, {stage(KILLS, 1, 5, 2)});
    openPanel(GameFunID::ACHIEVE);
    tap("groupItem2");
    EXPECT_FALSE(shows("previewPanel"));
    // Bosses were never reported: their first stage shows as not begun, before the one taken.
    EXPECT_EQ(textOf("achieveItem0/txtAchieveName"), "屠魔1");
    EXPECT_EQ(textOf("achieveItem0/labelProgressValue/txtProgressValue"), "【 [5aff00]0/1[-] 】");
    EXPECT_FALSE(shows("achieveItem0/btnGet") || shows("achieveItem0/imgGet"));
    EXPECT_EQ(textOf("achieveItem1/txtAchieveName"), "斩妖1");
    EXPECT_TRUE(shows("achieveItem1/imgGet"));
    EXPECT_TRUE(logic->achieves.contains(BOSSES));

    list(4, {stage(BOSSES, 1, 1, 1)});
    FrameLoop::advance(100);
    EXPECT_EQ(textOf("achieveItem0/txtAchieveName"), "屠魔1");
    EXPECT_TRUE(shows("achieveItem0/btnGet"));
    leaveFreeSlots(2);
    tap("btnAutoGet");
    EXPECT_EQ(requests(), (Lines{"04ca0001"}));
}

// The rows on show follow a stage that finishes under them: the kill that ends a count came alone, and its row
// stayed at the count before, with no 领取, while the notice said it could be claimed.
TEST_F(Achievements, AStageThatFinishesUnderTheOpenRowsShowsItsClaim) {
    list(2, {stage(KILLS, 1, 99, 0)});
    openPanel(GameFunID::ACHIEVE);
    tap("groupItem2");
    FrameLoop::advance(100);
    EXPECT_EQ(textOf("achieveItem0/labelProgressValue/txtProgressValue"), "【 [5aff00]99/100[-] 】");
    net.receive(ACHIEVE, bytes("03").writeString(stage(KILLS, 1, 100, 1).asText()));
    FrameLoop::advance(100);
    EXPECT_EQ(textOf("achieveItem0/txtAchieveName"), "斩妖1");
    EXPECT_EQ(textOf("achieveItem0/labelProgressValue/txtProgressValue"), "【 [5aff00]100/100[-] 】");
    EXPECT_TRUE(shows("achieveItem0/btnGet"));
    EXPECT_TRUE(shows("achieveListRender2/imgNotice")) << "the cell's red point";
}

// A count going on under a cell without a claim leaves the player in that cell; a claim that empties it moves on.
TEST_F(Achievements, ACountUnderACellWithoutAClaimStaysAndAnEmptiedCellMovesOn) {
    list(2, {stage(LEVELS, 1, 120, 1), stage(KILLS, 1, 5, 0)});
    openPanel(GameFunID::ACHIEVE);
    tap("groupItem2");
    list(2, {stage(KILLS, 1, 6, 0)});
    FrameLoop::advance(100);
    EXPECT_EQ(textOf("achieveItem0/txtAchieveName"), "斩妖1") << "thrown into the level cell at a kill";
    list(2, {stage(KILLS, 1, 100, 1)});
    FrameLoop::advance(100);
    list(4, {stage(KILLS, 2, 100, 0)});
    FrameLoop::advance(100);
    EXPECT_EQ(textOf("achieveItem0/txtAchieveName"), "初窥门径1") << "the claim moves on to the next claim";
}

// A long group opens its cells in a window of their own: the first cell's red point stood half above that window,
// clipped, and the window must not reach over the group's header either.
TEST_F(Achievements, TheFirstCellOfALongGroupShowsItsWholeRedPoint) {
    list(2, {stage(LEVELS, 1, 120, 1)});
    openPanel(GameFunID::ACHIEVE);
    tap("groupItem1");
    const std::optional<Rect> window = find("leftPanel/scrollView")->get<ScrollView>()->panel()->worldClip();
    ASSERT_TRUE(window);
    const Rect point = find("achieveListRender1/imgNotice")->get<Widget>()->rectIn(nullptr);
    EXPECT_LE(point.max.y, window->max.y + 0.01f) << "the point's top is cut off";
    EXPECT_LE(point.max.x, window->max.x + 0.01f);
    const Rect header = find("groupItem1")->get<Widget>()->rectIn(nullptr);
    EXPECT_LE(window->max.y, header.min.y + 0.01f) << "the cells would run over the header";
}

TEST_F(Achievements, TheLevelPageAsksForEnoughPoints) {
    totals(0, {4, 5, 0, 0});
    openPanel(GameFunID::ACHIEVE);
    EXPECT_EQ(textOf("txtLevelSliderValue"), "9/10");
    EXPECT_FALSE(shows("previewRedPoint"));
    tap("btnUpgrade");
    EXPECT_EQ(messages->take(), Lines{"成就点数不够"});
    totals(0, {5, 5, 0, 0});
    EXPECT_TRUE(shows("previewRedPoint"));
    tap("previewRender");
    tap("btnUpgrade");
    EXPECT_EQ(requests(), Lines{"05000000"});
    net.receive(ACHIEVE, bytes("05 06"));
    EXPECT_EQ(textOf("txtCurrentLevel"), "Lv.6");
    EXPECT_EQ(textOf("txtNextLevel"), "Lv.7");
    EXPECT_FALSE(shows("previewRedPoint")) << "nothing is left to buy";
}

TEST_F(Achievements, TheNoticeCountsDownAndANewerStageTakesItsPlace) {
    net.receive(ACHIEVE, bytes("03").writeString(stage(LEVELS, 1, 12, 1).asText()));
    settle();
    EXPECT_EQ(textOf("AchieveNoticeTip/closeBg/txtAchieveName"), "初窥门径1");
    EXPECT_EQ(textOf("txtCloseTime"), "3秒后自动关闭");
    // The figures of a screen under it, the forge's hero for one, would stand over its texts.
    EXPECT_FALSE(GameMain::ui3DCamera->enabled());
    FrameLoop::advance(1000);
    EXPECT_EQ(textOf("txtCloseTime"), "2秒后自动关闭");
    net.receive(ACHIEVE, bytes("03").writeString(stage(POWER, 2, 0, 1).asText()));
    EXPECT_EQ(textOf("txtAchieveName"), "战力非凡2");
    EXPECT_EQ(textOf("txtPoint"), "可领取10点成就");
    EXPECT_EQ(textOf("txtCloseTime"), "3秒后自动关闭");
    FrameLoop::advance(2000);
    EXPECT_EQ(textOf("txtCloseTime"), "1秒后自动关闭");
    FrameLoop::advance(1000);
    EXPECT_FALSE(AchieveNoticeTip::opened());
    EXPECT_TRUE(GameMain::ui3DCamera->enabled());

    // Its reward's tip is for reading, and goes with it.
    net.receive(ACHIEVE, bytes("03").writeString(stage(LEVELS, 1, 12, 1).asText()));
    settle();
    tap("AchieveNoticeTip/itemRenderObj");
    ASSERT_TRUE(shows("ItemTips"));
    EXPECT_FALSE(shows("ItemTips/btnDrop")) << "a 丢弃 that drops nothing";
    FrameLoop::advance(3000);
    settle();
    EXPECT_FALSE(AchieveNoticeTip::opened());
    EXPECT_FALSE(shows("ItemTips")) << "the reward's tip stayed after the notice";

    // A window that opens over it ends it, and gives the figures back.
    net.receive(ACHIEVE, bytes("03").writeString(stage(LEVELS, 1, 12, 1).asText()));
    settle();
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, GameFunID::EQUIP_BASE);
    EXPECT_FALSE(AchieveNoticeTip::opened());
    EXPECT_TRUE(GameMain::ui3DCamera->enabled());
}

TEST_F(Achievements, TheNoticeLeavesTheTipOfAnotherWindowOpen) {
    net.receive(ACHIEVE, bytes("03").writeString(stage(LEVELS, 1, 12, 1).asText()));
    settle();
    ItemSlots awards;
    const Ref<Node> result = Node::create("aResult", GameMain::GameDialogUI);
    awards.add(result, ItemRender::awardOf(95000303, 1));
    settle();
    tap("aResult/ItemRender0");
    ASSERT_TRUE(shows("ItemTips"));
    FrameLoop::advance(3000);
    settle();
    EXPECT_FALSE(AchieveNoticeTip::opened());
    EXPECT_TRUE(shows("ItemTips")) << "a dungeon award's tip, opened as the notice counted down, went with it";
}

}  // namespace
}  // namespace jade::test
