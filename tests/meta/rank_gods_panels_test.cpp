/*
 * Drives the rank's window, its daily and week pages and its tips through the UI, with network
 * answers and a clock set by hand. A test adds its own sources first, then logs in, opens a page
 * and sets the states of the records in the logic before it asks the page to refresh. The checks
 * look at texts, sprites and row order on screen, and at the requests that taps send. Clock and
 * tables decide what counts as open, so the order of these steps matters.
 */
#include "core/constants/game_fun_id.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"
#include "engine/loop/frame_loop.h"
#include "hud/forecast/time_activity_utils.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/rank_gods/quvarden_activity_item_render.h"
#include "meta/rank_gods/quvardenbang_daily_panel.h"
#include "meta/rank_gods/quvardenbang_data.h"
#include "meta/rank_gods/quvardenbang_dialog.h"
#include "meta/rank_gods/quvardenbang_logic.h"
#include "meta/rank_gods/quvardenbang_tips.h"
#include "meta/rank_gods/quvardenbang_week_panel.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "support/world.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

constexpr int DAILY = 3084, PROGRESS = 3076;

// Takes a time as YYMMDDHHmm on the server's wall clock. The zone offset is taken off because the
// timer keeps server time without it.
void setClock(const char* time) {
    const double wallClock = TimeUtils::MillSecondByTimeString(time, TimeUtils::FORMAT_YYMMDDHHmm);
    GameMain::timerMgr->setServerTime(wallClock - GameMain::timerMgr->serverZone());
}

/// The rank's screens over a handful of sources of their own. 2603 02 is a Monday, and open-server day 2.
class RankScreens : public WorldTest {
protected:
    // The table of sources is emptied here, so a page shows exactly the sources that a test adds
    // through source().
    RankScreens() {
        addLogic<ItemLogic>();
        addLogic<FashionDressLogic>();
        logic = addLogic<QuvardenbangLogic>();
        clearTable("client_godexpsource");
    }

    // Adds a source named after its id, which is how the tests tell rows apart on screen. The
    // three day columns default to \"0\", which sets no limit of days, unless the test gives its
    // own value; id, type and name are set over whatever the cells hold.
    void source(int id, int type, std::initializer_list<Row::Entry> cells) {
        const Ref<Row> row = Row::of(cells);
        row->set("id", id);
        row->set("type", type);
        row->set("name", "来源" + std::to_string(id));
        for (const char* column : {"directopen", "day", "directnoopen"}) {
            if (!row->contains(column)) row->set(column, "0");
        }
        addRow("client_godexpsource", row);
    }
    // Call it after the sources are added. It fixes the hero's level at 40, the server's opening
    // day and the clock at 13:00, then drops the login's messages so that later checks see just
    // what the screens send.
    void logIn() {
        enterWorld(40);
        GameMain::OpenServerTime = 2603010000;
        setClock("2603021300");
        net.takeSent();
    }
    // The base window brings up the daily page by itself, so opening the window is enough to get
    // the panel.
    Ref<QuvardenbangDailyPanel> daily() {
        openDialog(GameFunID::QUVAR_DEN_BASE);
        return UIMgr::GetPanelByType<QuvardenbangDailyPanel>(GameFunID::QUVAR_DEN_DAILY);
    }
    std::vector<int> idsOf(const std::vector<Ref<QuvardenexpDailyData>>& list) {
        std::vector<int> ids;
        for (const Ref<QuvardenexpDailyData>& record : list) ids.push_back(record->id);
        return ids;
    }
    // Hands out the logic's own record, not a copy, so a test can set its state directly.
    QuvardenexpDailyData& record(int id) { return *logic->DictDailyDatas.at(id); }

    Messages messages;
    Ref<QuvardenbangLogic> logic;
};

TEST_F(RankScreens, TheBoxesFollowTheScoreAndOnlyAnOpenableOneIsClaimed) {
    logIn();
    openDialog(GameFunID::QUVAR_DEN_BASE);
    EXPECT_EQ(net.takeActions(), (std::vector<std::string>{"3084(4)", "3084(2)"}));
    // Action 4 carries a bit mask of claimed boxes and the score. 3 is binary 0011, so boxes 1 and
    // 2 are claimed; 120 reaches box 3 at 120 but not box 4 at 180.
    net.receiveAction(DAILY, {4, 3, 120});
    const auto dialog = UIMgr::GetDialogByType<QuvardenbangDialog>(GameFunID::QUVAR_DEN_BASE);
    dialog->UpdateBoxAwardRenders();
    EXPECT_EQ(textsIn("boxAwardProgress"),
              (std::vector<std::string>{"今日活跃", "120", "[6bff1b]40[-]", "[6bff1b]80[-]", "[ff8916]120[-]",
                                        "[5d6b9f]180[-]"}));
    EXPECT_EQ(textOf("box3/txtBoxLevel"), "[ff8916]120[-]");
    EXPECT_EQ(textOf("box1/txtBoxLevel"), "[6bff1b]40[-]");
    EXPECT_TRUE(shows("box1/imgHasOpen") && shows("box3/imgCanOpen") && shows("box4/imgLock"));
    // The bar does not show the score over the last threshold, which would be 120 / 180, or about
    // 0.67.
    EXPECT_FLOAT_EQ(dialog->fields->boxAwardSlider->value(), 0.6F);

    // A box that cannot be opened only shows what it holds, until its preview is tapped away.
    for (const char* box : {"box4", "box1"}) {
        // One box out of reach and one already claimed: both open the preview, and neither sends a
        // request.
        tap(box);
        EXPECT_TRUE(shows("ExpeditionBoxAwardTip")) << box;
        tap("ExpeditionBoxAwardTip/clickBg");
        EXPECT_FALSE(shows("ExpeditionBoxAwardTip")) << box;
    }
    EXPECT_EQ(net.takeActions(), std::vector<std::string>{});
    // The claim is action 5 with the box number counted from 1. The award tip appears although the
    // test feeds in no answer.
    tap("box3");
    EXPECT_EQ(net.takeActions(), std::vector<std::string>{"3084(5, 3)"});
    EXPECT_TRUE(shows("AwardItemsTip"));
}

TEST_F(RankScreens, TheWeekPageOpensOnItsOwnAndLightsToday) {
    clearTable("client_weekly");
    // Three rows at 11:00, 12:00 and 13:00, with entries on the first and the last weekday alone.
    for (int id = 1; id <= 3; ++id) {
        addRow("client_weekly",
               {{"id", id}, {"time", "1" + std::to_string(id) + ":00"}, {"activ1", "甲"}, {"activ7", "乙"}});
    }
    logIn();
    // Opened by its own id, the week page appears without the daily page being made.
    openDialog(GameFunID::QUVAR_DEN_WEEK);
    EXPECT_TRUE(shows("QuvardenbangWeekPanel"));
    EXPECT_FALSE(UIMgr::GetPanel(GameFunID::QUVAR_DEN_DAILY));
    EXPECT_EQ(textOf("day1/txtName"), "[0ab7ff]星期一[-]");
    EXPECT_EQ(textOf("day7/txtName"), "[5d6b9f]星期天[-]");
    const Ref<Node> grid = find("QuvardenbangWeekPanel/grid");
    ASSERT_EQ(grid->childCount(), 3);
    // Children 1 to 7 of a row are the weekdays. The clock stands on a Monday, so column 1 has the
    // highlighted background in both rows, while the other columns checked take the background of
    // their row.
    const auto cell = [&](int row, int day) { return grid->child(row)->child(day)->get<Sprite>()->spriteName(); };
    EXPECT_EQ(std::tuple(cell(0, 1), cell(1, 1), cell(1, 2), cell(1, 7)),
              std::tuple("qvb_zl_bg3", "qvb_zl_bg3", "qvb_zl_bg1", "qvb_zl_bg1"));
    EXPECT_EQ(cell(0, 7), "qvb_zl_bg2");
    // Three rows fit on the page, so scrolling is off.
    EXPECT_FALSE(find("QuvardenbangWeekPanel/scrollView")->get<ScrollView>()->enabled());
}

TEST_F(RankScreens, APageStillOnItsWayGoesWithTheWindow) {
    logIn();
    // Opened without the openDialog helper, to stop at the moment when the loads are done but the
    // page has not opened yet.
    DialogUtils::OpenDialog(GameFunID::QUVAR_DEN_BASE);
    finishLoads();
    ASSERT_FALSE(UIMgr::GetPanel(GameFunID::QUVAR_DEN_DAILY)->isOpened) << "the page is on its way";
    DialogUtils::CloseAllDialog();
    // Gives the pending opening its chance to run; the page must not appear after its window is
    // gone.
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::QUVAR_DEN_DAILY));
    openDialog(GameFunID::QUVAR_DEN_BASE);
    EXPECT_TRUE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::QUVAR_DEN_DAILY)) << "and comes back with it";
}

TEST_F(RankScreens, WhatCanBeDoneNowComesFirst) {
    // The sort values work against the expected order: source 1 has a later sort than 2 and 4 and
    // still leads, since the state counts before the sort. Source 3 needs level 90, which a hero
    // of 40 lacks.
    source(1, 0, {{"num", 5}, {"sort", 2}});
    source(2, 0, {{"num", -1}, {"sort", 1}});
    source(3, 0, {{"num", 5}, {"sort", 1}, {"level", 90}});
    source(4, 0, {{"num", 5}, {"sort", 1}});
    source(5, 0, {{"num", 5}, {"sort", 1}});
    source(6, 1, {{"time", "12:00-12:45"}});
    source(7, 1, {{"time", "13:30-14:00"}});
    source(8, 1, {{"time", "12:30-14:00"}, {"day", "6"}});
    source(9, 1, {{"time", ""}});
    source(10, 1, {{"time", "12:00-13:00"}});
    logIn();
    const Ref<QuvardenbangDailyPanel> panel = daily();
    record(1).state = 3;
    record(2).state = 2;
    record(4).state = 1;
    record(5).state = 0;  // left out
    panel->OnTodayProgressUpdate();
    // State 3 comes first, then 2, then the source whose level is not reached, then 1. Source 5
    // with state 0 does not appear.
    EXPECT_EQ(idsOf(panel->dailyActivityDatas()), (std::vector<int>{1, 2, 3, 4}));
    // At 13:00 on a Monday source 7 is still to come, with state 0, and leads. Sources 6 and 10
    // are over, and 8 runs on day 6 alone, so these three have state 1 and follow.
    EXPECT_EQ(idsOf(panel->limitActivityDatas()), (std::vector<int>{7, 6, 10, 8}));
    EXPECT_EQ(std::tuple(record(7).state, record(6).state, record(10).state, record(8).state), std::tuple(0, 1, 1, 1));
    EXPECT_EQ(textOf("scrollView/grid/txtActivityName"), "[ff8916]来源1[-]");
    EXPECT_TRUE(find("QuvardenbangDailyPanel/scrollView")->get<ScrollView>()->enabled());

    // At one the hour's source has ended; once it runs again tomorrow it is drawn as open.
    setClock("2603031230");
    tap("tabLimitActivity");
    panel->OnTodayProgressUpdate();
    // At 12:30 the next day 6 and 10 are both running and go before 7, which starts at 13:30; 8 is
    // still not due that day.
    EXPECT_EQ(idsOf(panel->limitActivityDatas()), (std::vector<int>{6, 10, 7, 8}));
    EXPECT_EQ(record(10).state, 0);
    EXPECT_EQ(textOf("scrollView/grid/txtActivityName"), "[ff8916]来源6[-]");

    // A tab without sources shows no rows of the other.
    clearTable("client_godexpsource");
    // Emptying the table leaves the records in the logic as they are, so their type is changed as
    // well: 2 belongs neither to the daily tab (0) nor to the timed one (1).
    for (const int id : {6, 7, 8, 9, 10}) record(id).type = 2;
    panel->OnTodayProgressUpdate();
    EXPECT_FALSE(shows("QuvardenbangDailyPanel/scrollView/grid/btnGo"));
}

TEST_F(RankScreens, AnActivityWhoseLevelIsReachedWhileThePageStandsOpens) {
    source(1, 0, {{"num", 5}, {"sort", 1}, {"level", 41}});
    source(2, 0, {{"num", 5}, {"sort", 2}});
    logIn();
    const Ref<QuvardenbangDailyPanel> panel = daily();
    // With equal states the order rests on the level and the sort alone. Source 1 would win by its
    // sort, but needs 41 and so falls behind 2.
    record(1).state = 3;
    record(2).state = 3;
    panel->OnTodayProgressUpdate();
    EXPECT_EQ(idsOf(panel->dailyActivityDatas()), (std::vector<int>{2, 1}));
    const auto rows = [] { return textsIn("QuvardenbangDailyPanel/scrollView/grid"); };
    EXPECT_EQ(std::ranges::count(rows(), "[FF0000]等级≥41"), 1);

    // The new level is stored before the event goes out. The test does not refresh the page after
    // this, so the event itself must bring the new order and the go button.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 41);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 40, 41);
    EXPECT_EQ(idsOf(panel->dailyActivityDatas()), (std::vector<int>{1, 2}));
    EXPECT_EQ(std::ranges::count(rows(), "[FF0000]等级≥41"), 0);
    EXPECT_EQ(std::ranges::count(rows(), "前 往"), 2) << "both lead there";
}

TEST_F(RankScreens, TheGlowOfARunningActivityRunsRoundItsEntry) {
    source(6, 1, {{"time", "12:00-14:00"}});
    const Ref<DistributeLogic> gate = addLogic<DistributeLogic>();
    logIn();
    // The glow follows the gate's current activity, matched to source 6 by its id as text.
    gate->currentActivityTimeData = ActivityTimeData{.id = "6", .isActive = true};
    const Ref<QuvardenbangDailyPanel> panel = daily();
    tap("tabLimitActivity");
    panel->OnTodayProgressUpdate();
    EXPECT_EQ(textOf("scrollView/grid/txtActivityName"), "[ff8916]来源6[-]");
    const Ref<Node> glow = find("scrollView/grid/zz");
    // The sprite takes its width from the entry that holds it.
    EXPECT_EQ(glow->get<Sprite>()->size().x, glow->parent()->get<Widget>()->size().x) << "as wide as the entry";
}

TEST_F(RankScreens, AnEntryShowsItsCountsAndLeadsWhereItsLinkSays) {
    // Each source stands for one way to lead somewhere: 1 just shows its reminder, 2 names a
    // function together with an argument, 11 has an npc, 17 depends on a guild, and 18 on the
    // hour.
    source(1, 0, {{"num", 5}, {"exp", 3}, {"linktype", "0"}, {"remind", "去野外"}});
    source(2, 0, {{"num", -1}, {"linktype", "999999|x"}});
    source(11, 0, {{"num", 200}, {"exp", 1}, {"linktype", "0"}, {"linknpc", 5}, {"remind", "不该出现"}});
    source(17, 1, {{"time", "12:00-14:00"}, {"linktype", "200000"}});
    source(18, 1, {{"time", "12:00-13:00"}, {"linktype", "0"}});
    logIn();
    // Position n of the text belongs to source n: 2 goes to source 1 and the eleventh value, 250,
    // to source 11.
    net.receiveString(PROGRESS, "2|0|0|0|0|0|0|0|0|0|250");
    const Ref<QuvardenbangDailyPanel> panel = daily();
    record(1).state = 3;
    record(2).state = 2;
    record(11).state = 3;
    panel->OnTodayProgressUpdate();
    EXPECT_EQ(
        textsIn("QuvardenbangDailyPanel/scrollView/grid"),
        (std::vector<std::string>{"[ff8916]来源1[-]", "[BDD6EA]每次活跃:[-] [6bff1b]3[-]", "[6bff1b]次数: 2/5", "前 往",
                                  "[ff8916]来源11[-]", "[BDD6EA]每次活跃:[-] [6bff1b]1[-]", "[6bff1b]进度: 200/200",
                                  "前 往", "[ff8916]来源2[-]", "[72F256]次数: [00FF00]无限[-]", "前 往"}));
    // 250 is cut to the source's limit of 200, in the record as well as on screen.
    EXPECT_EQ(record(11).completedTimes, 200);

    const Ref<Node> grid = find("QuvardenbangDailyPanel/scrollView/grid");
    // Calls the row's handler directly, with the render bound anew to the node of that row.
    const auto go = [&](int row) { bindFields<QuvardenActivityItemRender>(grid->child(row))->onClickGo(); };
    go(0);
    go(1);
    go(2);
    // The rows are sources 1, 11 and 2. Source 11 has a reminder too, but its npc goes before it;
    // the link of source 2 ends without a message.
    EXPECT_EQ(messages.take(), std::vector<std::string>{"去野外"});

    tap("tabLimitActivity");
    // Source 17 is running and stands first. For this hero its button offers to join a guild
    // instead of going there.
    EXPECT_EQ(textOf("scrollView/grid/btnGo/txtBtnName"), "加入仙盟");
    setClock("2603021301");
    // Row 1 is source 18, open from 12:00 to 13:00. The checks below show that both end minutes
    // count as inside, while 13:01 is refused with a message.
    const Ref<QuvardenActivityItemRender> field = bindFields<QuvardenActivityItemRender>(grid->child(1));
    EXPECT_FALSE(field->isInActivityTime());
    field->onClickGo();
    EXPECT_EQ(messages.take(), std::vector<std::string>{"不在活动时间内"});
    setClock("2603021300");
    EXPECT_TRUE(field->isInActivityTime());
    setClock("2603021200");
    EXPECT_TRUE(field->isInActivityTime());
}

TEST_F(RankScreens, ThePreviewShowsABorrowedCountAndAtMostThreeRewards) {
    // Five rewards are listed, more than the preview draws.
    source(1, 0, {{"num", 10}, {"rewards", "95000004,95020011,4,95001112,95000303"}, {"rules", "规则"}});
    source(2, 0, {{"num", 5}, {"sptype", 1}, {"spvalue", 1}, {"rewards", ""}});
    source(11, 0, {{"num", -1}});
    logIn();
    net.receiveString(PROGRESS, "7|1");
    daily();
    // Source 2 shows the count of source 1, 7/10, by its sptype and spvalue. Its own record keeps
    // 1 of 5, so the borrowing happens in the display alone.
    QuvardenAwardPreviewTips::Instance()->Open(logic->DictDailyDatas.at(2), 0);
    settle();
    EXPECT_EQ(textOf("QuvardenAwardPreviewTips/txtActivityCount"), "[72F256]7/10");
    EXPECT_EQ(textOf("txtLabelDesc"), "活动次数:");
    EXPECT_FALSE(shows("QuvardenAwardPreviewTips/itemRenders"));
    EXPECT_EQ(std::tuple(record(2).completedTimes, record(2).times), std::tuple(1, 5));

    QuvardenAwardPreviewTips::opened()->RefreshData(logic->DictDailyDatas.at(1));
    // Refreshing the open tip adds three children for the rewards to four that are not rewards.
    EXPECT_EQ(find("QuvardenAwardPreviewTips/itemRenders")->childCount(), 4 + 3);
    EXPECT_EQ(textOf("txtRuleContent"), "规则");
    QuvardenAwardPreviewTips::opened()->RefreshData(logic->DictDailyDatas.at(11));
    // Source 11 has a label of its own, for spending instead of times, and its num of -1 is shown
    // as unlimited.
    EXPECT_EQ(textOf("txtLabelDesc"), "消费进度:");
    EXPECT_EQ(textOf("txtActivityCount"), "[00FF00]无限[-]");
    QuvardenAwardPreviewTips::opened()->Close();
    // Closing takes effect once the loop has run; after that no instance is left.
    settle();
    EXPECT_FALSE(QuvardenAwardPreviewTips::existing());
}

TEST_F(RankScreens, TheTopLevelShowsTheFullRankAndTheLastRangeOfDresses) {
    clearTable("client_zr_base_quvardenlevel");
    // Just the last two levels are needed: 99 can still rise, and 100 has no row after it.
    for (int level = 99; level <= 100; ++level) {
        addRow("client_zr_base_quvardenlevel", {{"id", level}, {"life", 900}, {"atk", 90}, {"exp", 500}});
    }
    logIn();
    const Ref<QuvardenbangDailyPanel> panel = daily();
    // Act 1 with level 99 and 600 experience. The experience may exceed the 500 that the level
    // costs, and is shown uncut as 600/500.
    net.receive(1130, bytes().writeByte(1).writeInt64(99).writeInt64(600).writeInt64(0));
    panel->RefreshAttributePanel();
    EXPECT_TRUE(shows("QuvardenbangDailyPanel/=600/500"));
    tap("btnUpgrade");
    EXPECT_EQ(net.takeBodies(1130).back(), "020000000000000000");
    // At level 99 this lands on 5, the last range of dresses, so there is no way further right and
    // left leads to 4.
    panel->setFashionShow(0);
    EXPECT_EQ(panel->fashionShowIndex(), 5);
    EXPECT_FALSE(shows("btnRight"));
    panel->onButtonLeft();
    EXPECT_EQ(panel->fashionShowIndex(), 4);

    // At 100 there is nothing to rise to: the experience text and the upgrade button go, and the
    // attribute tip shows the present values without a next level.
    net.receive(1130, bytes().writeByte(1).writeInt64(100).writeInt64(0).writeInt64(0));
    panel->RefreshAttributePanel();
    EXPECT_EQ(panel->fields->txtSliderValue->text(), "");
    EXPECT_FALSE(shows("btnUpgrade"));
    EXPECT_TRUE(find("QuvardenbangDailyPanel/imgfullLevelBg")->activeSelf());
    tap("btnAttribibute");
    EXPECT_EQ(textOf("QuvardenbangAttributeTip/txtLife"), "900");
    EXPECT_FALSE(shows("QuvardenbangAttributeTip/nextAttribute"));
}

}  // namespace
}  // namespace jade::test
