/*
 * Checks the rank races of a server's first week, from the state texts and rank pages that come in
 * to the requests, statuses and page texts that result. The fixture logs a hero in on day 3, and
 * the tests share its logic and its fake network. A test that needs another day sets the clock and
 * then lets midnight run, in that order. Most tests of the page send a race's state first, then
 * open the dialog, and read the labels by their path.
 */
#include "core/constants/game_fun_id.h"
#include "core/events/system_event.h"
#include "core/time/time_utils.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "items/gems/gem_dialog.h"
#include "items/gems/gem_logic.h"
#include "items/gems/synthesis_logic.h"
#include "items/logic/item_logic.h"
#include "meta/rankings/rank_logic.h"
#include "meta/server_clock.h"
#include "meta/seven_days/seven_day_activity_dialog.h"
#include "meta/seven_days/seven_day_activity_logic.h"
#include "meta/seven_days/seven_day_activity_panel.h"
#include "meta/seven_days/seven_day_activity_utils.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
// STRING_SEVENDAY brings the state of one race as text. SERVER_INFO is the id of both the
// question, seen as "42()", and the reply with the opening time.
constexpr int STRING_SEVENDAY = 3024, SERVER_INFO = 42;

// Builds one line of a rank list. The value ranked by goes into dwData1, and the fields not set
// here keep their defaults.
RankInfo record(uint64_t id, std::string name, int rankNo, uint32_t value, int type) {
    RankInfo info;
    info.idKey = id;
    info.name = std::move(name);
    info.rankNo = rankNo;
    info.dwData1 = value;
    info.type = type;
    return info;
}

/// A hero on day 3 of a server opened 250601: the mount and wing races are over, the hallows race runs.
class SevenRank : public UITest {
protected:
    // The clock is set before the login hooks run, and the opening time follows as a reply, as it
    // would from the server. Taking the actions at the end drops the login's own requests, so that
    // the tests count just theirs.
    SevenRank() {
        createHero(40, 1);
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        addLogic<RankLogic>();
        logic = addLogic<SevenDayActivityLogic>();
        setClock("2506031200");
        runLoginHooks();
        net.receiveAction(SERVER_INFO, {2506010900, 0});
        net.takeActions();
    }

    void state(std::string_view text) { net.receiveString(STRING_SEVENDAY, text); }

    FakeNetwork net;
    Ref<SevenDayActivityLogic> logic;
};

}  // namespace

TEST_F(SevenRank, RacesRunOnTheirDaysAndTheDayTurnsAtMidnightBeforeTheServerAnswers) {
    EXPECT_EQ(SevenDayActivityLogic::OpenServerDays(), 3);
    // Status 3 is a race that is over, 2 one that runs and 1 one still to come. On day 3 the races
    // 0, 1 and 2 have begun, and these are the ones GetOpenedActivity lists, finished or not.
    EXPECT_EQ(logic->GetOpenStatus(SevenDayActivityUtils::ACTIVITY_TYPE_RIDE), 3);
    EXPECT_EQ(logic->GetOpenStatus(SevenDayActivityUtils::ACTIVITY_TYPE_HALLOWS), 2);
    EXPECT_EQ(logic->GetOpenStatus(SevenDayActivityUtils::ACTIVITY_TYPE_EQUIP), 1);
    EXPECT_EQ(logic->GetOpenedActivity(), (std::vector<int>{0, 1, 2}));
    // Twelve hours are left of day 3, the hallows race's last.
    EXPECT_NEAR(logic->GetActivityLeftTime(SevenDayActivityUtils::ACTIVITY_TYPE_HALLOWS), 12 * 3600, 1);
    setClock("2506040000");
    midnight();
    EXPECT_EQ(SevenDayActivityLogic::OpenServerDays(), 4);
    EXPECT_EQ(logic->GetOpenStatus(SevenDayActivityUtils::ACTIVITY_TYPE_EQUIP), 2);
    // No reply to "42()" is given in this test, so day 4 above was worked out from the opening
    // time already known. The eight requests are that question and one for each of the seven
    // races.
    const Lines sent = net.takeActions();
    EXPECT_EQ(sent.front(), "42()");
    EXPECT_EQ(sent.size(), 8u);  // and the seven races' states
}

TEST_F(SevenRank, AStateStoresMaskRankAndValueAndBadOnesAreSurvived) {
    // The fields are the server's number of the race, a bit mask of claimed rewards, and "place
    // value". Wing is 3 to the server. Mask 5 is 0b101, the first and third rewards, and the place
    // is 12.
    state("3|5|12 950");
    EXPECT_EQ(logic->GetMyRank(SevenDayActivityUtils::ACTIVITY_TYPE_WING), 12);
    // Place 12 is in the fourth range, 11 to 20; the claimed first reward was never reached.
    const std::vector<int> expected{1, 1, 1, 2, 1};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(logic->GetGainStatus(SevenDayActivityUtils::ACTIVITY_TYPE_WING, index), expected[index]) << index;
    // For a race, 2 says that a reward waits to be claimed, here the fourth.
    EXPECT_EQ(logic->GetDayNoticeStatus(SevenDayActivityUtils::ACTIVITY_TYPE_WING), 2);
    EXPECT_TRUE(logic->NeedNotice(1));
    EXPECT_EQ(logic->GetAllNoticeStatus(), 2);
    // 13 is 5 + 8, and the added bit is the fourth reward's. Its status goes from 2, claimable, to
    // 3, claimed.
    state("3|13|12 950");
    EXPECT_EQ(logic->GetGainStatus(SevenDayActivityUtils::ACTIVITY_TYPE_WING, 3), 3);
    // An unknown race, a mask that is no number, a missing field, an empty text, letters for the
    // place, and one field too many. None of them may disturb the place stored for the wing race.
    for (const std::string_view text : {"9|0|1 1", "3|x|1 2", "3|0", "", "3|0|a b", "1|0 0|5 5"}) state(text);
    EXPECT_EQ(logic->GetMyRank(SevenDayActivityUtils::ACTIVITY_TYPE_WING), 12);
    // Stray bits beyond the five rewards are dropped.
    state("3|255|12 950");
    EXPECT_EQ(logic->GetGainStatus(SevenDayActivityUtils::ACTIVITY_TYPE_WING, 3), 3);
}

TEST_F(SevenRank, ClaimsAndQueriesUseTheServersTypesAndRewardNumbers) {
    // Index 3 goes out as reward number 4, after the server's race number 3 and the 2 that stands
    // for a claim. A query sends 1 in that place, as the 8 of the other race shows.
    logic->toGain(SevenDayActivityUtils::ACTIVITY_TYPE_WING, 3, {});
    logic->toQueryInfo(SevenDayActivityUtils::ACTIVITY_TYPE_YUAN_GOD);
    // Rewards run from index 0 to 4 and races from 0 to 6. Index 5 and race 7 each lie one past
    // the end, and no request may leave for them.
    logic->toGain(SevenDayActivityUtils::ACTIVITY_TYPE_WING, 5, {});
    logic->toGain(7, 0, {});
    EXPECT_EQ(net.takeActions(), (Lines{"2083(3, 2, 4)", "2083(8, 1)"}));
}

TEST_F(SevenRank, RankPagesReplaceTheListAfterAQueryAndNeverPileUp) {
    const int wing = SevenDayActivityUtils::RANK_TYPE_WING;
    // This record stands in the list before the query. The query marks the list as old, so the
    // next page replaces it, and the old record must be gone at the end.
    logic->OnRankInfo(wing, {record(7, "旧", 1, 10, wing)}, 1);
    logic->toQueryRankData(SevenDayActivityUtils::ACTIVITY_TYPE_WING);
    EXPECT_EQ(net.takeBodies(1033).size(), 1u);
    logic->OnRankInfo(wing, {record(1, "甲", 1, 900, wing), record(2, "乙", 2, 800, wing)}, 2);
    logic->OnRankInfo(wing, {record(3, "丙", 3, 700, wing)}, 3);
    // A player already listed is updated in place, by id. Two entries, then one more, then id 1
    // again make three in all, with the value 950 in the first.
    logic->OnRankInfo(wing, {record(1, "甲", 1, 950, wing)}, 3);
    const std::vector<RankInfo>& list = logic->GetRankList(SevenDayActivityUtils::ACTIVITY_TYPE_WING);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].dwData1, 950u);
    EXPECT_EQ(list[2].name, "丙");
}

// Ten stars make a stage, and the tenth still belongs to its own: 10 reads as stage 1, star 10,
// and 11 as stage 2, star 1. A total of 0 is stage 1 with no star.
TEST_F(SevenRank, StarTotalsReadAsStagesAndStars) {
    for (const auto& [total, text] :
         std::vector<std::pair<int, std::string>>{{1, "1阶1星"}, {10, "1阶10星"}, {11, "2阶1星"}, {0, "1阶0星"}}) {
        EXPECT_EQ(SevenDayActivityUtils::GetRankPowerString(SevenDayActivityUtils::RANK_TYPE_YUAN_GOD, total), text);
    }
    // Another kind of rank has no stages, and the answer is an empty text.
    EXPECT_EQ(SevenDayActivityUtils::GetRankPowerString(SevenDayActivityUtils::RANK_TYPE_EQUIP, 5), "");
}

TEST_F(SevenRank, FromDayNineTheEventLeavesTheMainScreen) {
    const Ref<DistributeData> entry = DistributeLogic::GetData(Value(GameFunID::SEVENDAY_ACTIVITY));
    ASSERT_TRUE(entry);
    // Switched on by hand first, so that finding it off afterwards shows the day's turn did it.
    // The server opened on 1 June, which makes 9 June day 9.
    entry->isEnable = true;
    logic->luaIsNeetRedPoint = false;  // the scripts' forecast clears it
    setClock("2506090000");
    midnight();
    EXPECT_FALSE(entry->isEnable);
    EXPECT_FALSE(entry->IsShowEffect());
}

TEST_F(SevenRank, TheDialogOpensOnTodaysRaceWithTheGuildWarFourth) {
    // The 2 is the server's number of the mount race, with the hero in first place. It has to be
    // known before its tab is tapped further down. The page itself still opens on the race of day
    // 3.
    state("2|0|1 500");
    openDialog(GameFunID::SEVENDAY_ACTIVITY);
    const Ref<SevenDayActivityPanel> panel = SevenDayActivityPanel::opened();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->activityType, SevenDayActivityUtils::ACTIVITY_TYPE_HALLOWS);
    EXPECT_EQ(textOf("sevenDayActivityPanel/btnRankingList/txtbtnRankingList"), "神甲排行榜");
    // Noon leaves 12 hours, and opening the page takes the first second of them.
    EXPECT_EQ(textOf("sevenDayActivityPanel/txtRemainingTime"), "11小时59分钟59秒活动结束");
    EXPECT_EQ(textOf("sevenDayActivityPanel/itemObjFirst/txtRankTitle"), "[bdd6ea]第[c][6bff1b] 1 [-]名[-]");
    EXPECT_TRUE(logic->hasOpenSevenDayUI);
    const Ref<SevenDayActivityDialog> dialog = SevenDayActivityDialog::opened();
    ASSERT_TRUE(dialog);
    // Seven tabs for the races and one for the guild war, which is the last in the list, at index
    // 7.
    ASSERT_EQ(dialog->toggles().size(), 8u);
    // Only the races that have begun have tabs; the guild war's always stands.
    EXPECT_FALSE(dialog->toggles()[3]->node()->activeSelf());
    EXPECT_TRUE(dialog->toggles()[7]->node()->activeSelf());
    // The mount race is over and the hero came first.
    tap("sevenDayActivityDialog/Panel/frontpanel/tabLeft/ScrollView/grid/tab1");
    EXPECT_EQ(textOf("sevenDayActivityPanel/txtRemainingTime"), "活动结束");
    EXPECT_EQ(textOf("sevenDayActivityPanel/itemObjFirst/btnReceive/txtBtnReceive"), "领  取");
    // First place earns the first reward alone, so its button can be pressed while the one in the
    // row below cannot.
    EXPECT_TRUE(find("sevenDayActivityPanel/itemObjFirst/btnReceive")->get<Button>()->interactable());
    EXPECT_FALSE(find("sevenDayActivityPanel/itemGrid/itemTemplate[0]/btnReceive")->get<Button>()->interactable());
}

}  // namespace jade::test

namespace jade::test {

TEST_F(SevenRank, TheLastHourOfARaceCountsDownInTheWarningColour) {
    // From 22:59 and 58 seconds there are 3602 seconds to midnight. Opening the page uses one, and
    // the first text shows the 3601 left. Parts that are zero are left out, so the minutes are
    // missing.
    setClock("2506032259");
    FrameLoop::advance(58 * 1000);  // an hour and a second left once the page has opened
    openDialog(GameFunID::SEVENDAY_ACTIVITY);
    const std::string label = "sevenDayActivityPanel/txtRemainingTime";
    EXPECT_EQ(textOf(label), "1小时1秒活动结束");
    FrameLoop::advance(1000);
    // Exactly 3600 seconds already count as the last hour, so the colour changes here and not a
    // second later.
    EXPECT_EQ(textOf(label), "[c][f53914]1小时活动结束[-]");
}

}  // namespace jade::test

namespace jade::test {

// The second to fifth rewards stood their items a few points below their row, over the rim of the row under it. Each
// row holds its items, and no row lies on another.
TEST_F(SevenRank, EveryRewardRowHoldsItsItemsAndKeepsOffTheOthers) {
    openDialog(GameFunID::SEVENDAY_ACTIVITY);
    const Ref<SevenDayActivityPanel> panel = SevenDayActivityPanel::opened();
    ASSERT_TRUE(panel);
    // Gives the layout one more frame to place the rows before their rectangles are measured.
    FrameLoop::advance(Clock::FIXED_STEP_MS);
    const Ref<Node> page = find("sevenDayActivityPanel");
    std::vector<Rect> rows;
    for (const Ref<Node>& row : {find("sevenDayActivityPanel/itemObjFirst"), find("sevenDayActivityPanel/itemGrid")}) {
        // The first reward is a row by itself, while the grid holds the others as its children.
        // Both are brought into one list of rows here.
        const std::vector<Ref<Node>> each = row->get<Grid>() ? row->children() : std::vector<Ref<Node>>{row};
        for (const Ref<Node>& one : each) {
            const Rect frame = one->get<Widget>()->rectIn(page.get());
            for (const Ref<Node>& slot : one->at("itemList")->children()) {
                // A slot without an item is hidden, and where it lies does not matter.
                if (!slot->activeInHierarchy()) continue;
                const Rect cell = slot->get<Widget>()->rectIn(page.get());
                EXPECT_TRUE(frame.contains(cell.min) && frame.contains(cell.max)) << one->path() << " lets an item out";
            }
            // The list holds the rows measured so far, so each pair is compared once: five rows
            // give ten pairs.
            for (const Rect& other : rows) {
                const Vec2 overlap = glm::min(frame.max, other.max) - glm::max(frame.min, other.min);
                EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << one->path() << " lies on another row";
            }
            rows.push_back(frame);
        }
    }
    // Without this count the loops could find no rows and the test would still pass.
    EXPECT_EQ(rows.size(), 5u);
}

// The glow of a claimable reward shone through the race's rank list, which opens over the rewards.
TEST_F(SevenRank, TheRankListCoversTheGlowOfAClaimableReward) {
    state("2|0|1 500");
    openDialog(GameFunID::SEVENDAY_ACTIVITY);
    tap("sevenDayActivityDialog/Panel/frontpanel/tabLeft/ScrollView/grid/tab1");
    const Ref<Node> glow = find("sevenDayActivityPanel/itemObjFirst/btnReceive/fx_qiandao");
    // The glow has to be showing before the list opens, or the comparison further down would prove
    // nothing.
    ASSERT_TRUE(glow && glow->activeInHierarchy());
    tap("sevenDayActivityPanel/btnRankingList");
    int shown = 0;
    // Which of the two panels opens is left to the page, so both are looked at and exactly one
    // must be showing.
    for (const char* list : {"rankPanel1", "rankPanel2"}) {
        const Ref<Node> panel = find("sevenDayActivityPanel")->find(list);
        if (!panel->activeInHierarchy()) continue;
        ++shown;
        const Ref<Widget> back = panel->children().front()->get<Widget>();
        // The higher draw order lies on top. The panel's first child, its background, has to be
        // above the glow already, since the glow would otherwise shine through the list.
        EXPECT_GT(back->drawOrder(), glow->get<Widget>()->drawOrder()) << list << " lies under the glow";
    }
    EXPECT_EQ(shown, 1);
}

}  // namespace jade::test

namespace jade::test {

// A rank page that came after the page's delayed name update, or after the list had opened, left 玩家：无 over the
// first reward and ten empty places in the open list, until the page opened again.
TEST_F(SevenRank, ARankPageThatComesLateStillShowsInTheTopNamesAndTheOpenList) {
    state("4|0|1 23957");
    openDialog(GameFunID::SEVENDAY_ACTIVITY);
    // Lets the page's delayed name update go by first, so that the names can still come from
    // nowhere but the late page.
    FrameLoop::advance(1000);
    tap("sevenDayActivityPanel/btnRankingList");
    const Ref<Node> list = find("sevenDayActivityPanel")->find("rankPanel2");
    ASSERT_TRUE(list && list->activeInHierarchy());
    const std::string firstPlace = "sevenDayActivityPanel/itemObjFirst/txtPlayerName";
    EXPECT_EQ(textOf(firstPlace), "无");
    const int hallows = SevenDayActivityUtils::RANK_TYPE_HALLOWS;
    // Goes through RankLogic and not straight to the race's logic, because the page has to learn
    // of the names along the way a real reply takes.
    RankLogic::instance->updateRankInfo(hallows, {record(9, "凌霄老祖", 1, 23957, hallows)}, 1);
    FrameLoop::advance(1000);
    EXPECT_EQ(textOf(firstPlace), "凌霄老祖");
    // The first line of the open list has to be filled too. The name is searched for within the
    // text, which may hold more than the name.
    const Ref<Node> line = list->at("scrollView/grid")->children().front();
    EXPECT_NE(line->at<Label>("txtName")->text().find("凌霄老祖"), std::string::npos);
}

}  // namespace jade::test

namespace jade::test {

// The gem race's way to gain, 宝石镶嵌, opened the forge on its addition page: the gem page's id is of the forge's
// family.
TEST_F(SevenRank, TheGemRacesWayToGainOpensTheGemPage) {
    // The fixture does not add these two logics, and they have to be there before the tap opens
    // the gem page.
    addLogic<GemLogic>();
    addLogic<SynthesisLogic>();
    // The gem race runs on day 5. The clock alone is not enough: the turn of the day is what makes
    // the logic look at it again.
    setClock("2506051200");
    midnight();
    openDialog(GameFunID::SEVENDAY_ACTIVITY);
    const Ref<SevenDayActivityPanel> panel = SevenDayActivityPanel::opened();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->activityType, SevenDayActivityUtils::ACTIVITY_TYPE_GEM);
    EXPECT_EQ(textOf("sevenDayActivityPanel/btnGainWay1/txtBtnGainWay"), "宝石镶嵌");
    tap("sevenDayActivityPanel/btnGainWay1");
    settle();
    ASSERT_TRUE(GemDialog::opened());
    // That the dialog is open does not say which page it shows, so the page is checked as well.
    EXPECT_TRUE(shows("gemdialog/frontpanel/GemPanel"));
}

}  // namespace jade::test
