/*
 * Feeds server messages to the battlefield logic and checks the state it keeps, the requests it
 * sends and the panels that show it. The first fixture enters the world with the logic in place
 * and throws away the requests sent until then, so later comparisons see what the test itself
 * caused. Taking requests or notices empties their list, which is why many steps take once just to
 * start from nothing. Time moves when a test advances the frame loop or settles, so countdowns can
 * be checked to the second. The second fixture covers the question of leaving on the main screen.
 */
#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/events/system_event.h"
#include "core/lua/lua_mgr.h"
#include "core/text/text.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/notify_logic.h"
#include "hud/notices/remind_data.h"
#include "hud/notices/remind_picture_tips.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "modes/battlefield/battle_field_const.h"
#include "modes/battlefield/battle_field_logic.h"
#include "modes/battlefield/battle_field_trace_panel.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "support/items.h"
#include "support/messages.h"
#include "support/paths.h"
#include "support/ui.h"
#include "support/world.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

// Replies and requests share the battlefield id: what the hero sends reads "3077(n)", with the
// kind of request first. The boss list and the killers arrive as strings under their own ids.
constexpr int BATTLE_FIELD = 3077, BOSSES = 3072, KILLERS = 3073;
using Lines = std::vector<std::string>;

class Battlefield : public WorldTest {
protected:
    // The logics are added before the hero enters, so they are there for whatever entering sends
    // them. The requests of the entry are dropped at the end, since the tests compare whole lists
    // of requests.
    Battlefield() {
        addLogic<ItemLogic>();
        logic = addLogic<BattleFieldLogic>();
        enterWorld();
        net.takeActions();
    }
    /// "id alive time" of each record.
    Lines bosses() const {
        // The records come out in the order in which the logic holds them, so a comparison checks
        // the order too: "102=0=3" reads "102 0 3".
        Lines shown;
        for (const BattleFieldBoss& boss : logic->BossInfo()->records) {
            shown.push_back(formatText("{0} {1} {2}", boss.at("id"), boss.at("alive"), boss.at("time")));
        }
        return shown;
    }

    Ref<BattleFieldLogic> logic;
    Ref<Messages> messages = make<Messages>();
};

TEST_F(Battlefield, TheSecondBossListStartsTheCountdownAndTheFirstRemindsOfNothing) {
    // An entry is id, alive flag and seconds to the refresh. Two seconds pass after this first
    // list and boss 102 still stands at 3.
    net.receiveString(BOSSES, "101=1=0|102=0=3|");
    EXPECT_EQ(bosses(), (Lines{"101 1 0", "102 0 3"}));
    FrameLoop::advance(2000);
    EXPECT_EQ(bosses(), (Lines{"101 1 0", "102 0 3"})) << "no countdown after the first list";

    net.receiveString(BOSSES, "101=1=0|102=0=3|");
    // Five seconds run on a countdown of three, so one without a lower bound would show -2 here.
    FrameLoop::advance(5000);
    EXPECT_EQ(bosses(), (Lines{"101 1 0", "102 0 0"})) << "it stops at 0";
    // A living boss and an id that is in no list both give 0, so a caller cannot tell them apart
    // by this value.
    EXPECT_EQ(logic->GetBattleFieldBossRefreshLeftTime(101), 0);
    EXPECT_EQ(logic->GetBattleFieldBossRefreshLeftTime(999), 0);
    // The list counts in seconds and the getter answers in milliseconds: 75 becomes 75000.
    net.receiveString(BOSSES, "101=1=0|102=0=75|");
    EXPECT_EQ(logic->GetBattleFieldBossRefreshLeftTime(102), 75000);
}

TEST_F(Battlefield, BadBossEntriesAreSkippedAndTheRestKept) {
    // Three entries are bad in different ways: an empty id, an alive flag that is no number, and a
    // missing time. Each drops out alone, without ending the reading of the entries after it.
    net.receiveString(BOSSES, "101=1=0|=1=2|102=x=5|103=1|104=0=9|");
    EXPECT_EQ(bosses(), (Lines{"101 1 0", "104 0 9"}));
    EXPECT_FALSE(logic->setFollowed(102, true)) << "an entry that was skipped is not known";
    EXPECT_TRUE(logic->setFollowed(104, true));
    EXPECT_TRUE(logic->isFollowed(104));
}

TEST_F(Battlefield, KillersKeepTheirWholeNameNewestFirst) {
    // The leading 7 is no killer. In a record the time and the id come before the name and the
    // fight power after the last hyphen, so the hyphens within 雪-夜-刀客 belong to the name. The
    // record "bad" is kept with time 0 and so sorts last, while the empty pieces at the end add
    // none: three killers in all.
    net.receiveString(KILLERS, "7|20260102120000-11-青云-2048|20260102130000-12-雪-夜-刀客-999|bad||");
    const std::vector<BossKillerInfo>& killers = logic->KillerInfo();
    ASSERT_EQ(killers.size(), 3u);
    EXPECT_EQ(killers[0].killTime, 20260102130000);
    EXPECT_EQ(killers[0].userName, "雪-夜-刀客");
    EXPECT_EQ(killers[0].userID, 12u);
    EXPECT_EQ(killers[0].userFightPower, 999);
    EXPECT_EQ(killers[1].userName, "青云");
    EXPECT_EQ(killers[1].userFightPower, 2048);
    EXPECT_EQ(killers[2].killTime, 0) << "a record that does not parse counts as 0";

    // A message without records empties the list; the killers of the last one do not stay.
    net.receiveString(KILLERS, "7");
    EXPECT_TRUE(logic->KillerInfo().empty());
}

TEST_F(Battlefield, RepliesSetTheFreeEntriesTheCountAndTheQi) {
    // The free entries are the third number less the fourth, held at 0 from below: 3 - 5 gives 0,
    // and 3 - 1 below gives 2.
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_DATA, 0, 3, 5});
    EXPECT_EQ(logic->BossCardFreeTicket(), 0) << "3 - 5 is below 1";
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_DATA, 0, 3, 1});
    EXPECT_EQ(logic->BossCardFreeTicket(), 2);
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_COUNT, 17});
    EXPECT_EQ(logic->playerCount(), 17);
    // A qi of -1 is kept as it came and not raised to 0; the trace's exit countdown starts from
    // that value. The reply of another kind after it must leave it alone.
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_XIANQI, -1});
    EXPECT_EQ(logic->Xianqi(), -1);
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_OPEN, 9});
    EXPECT_EQ(logic->Xianqi(), -1);
}

TEST_F(Battlefield, TheNewDayAsksForTheFreeEntriesAgain) {
    // The boss page left open over midnight said 剩余免费次数：2 until it was opened again, which said 4.
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_DATA, 0, 4, 2});
    // The logic has to ask by itself here, as no page is open in this test. The request is
    // searched for among those sent within the second, so that others sent at midnight do not
    // matter.
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    FrameLoop::advance(1000);
    const Lines asked = net.takeActions();
    EXPECT_NE(std::ranges::find(asked, "3077(2)"), asked.end());
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_DATA, 0, 4, 0});
    EXPECT_EQ(logic->BossCardFreeTicket(), 4);
}

TEST_F(Battlefield, EachQiReminderShowsOnceInTenSeconds) {
    // No qi has been reported yet, and that counts as 0. The second boss reminder is swallowed,
    // but the one for monsters still shows, so each kind keeps its own ten seconds.
    logic->CheckBossRemind();
    logic->CheckBossRemind();
    logic->CheckMonsterRemind();
    EXPECT_EQ(messages->take(), (Lines{"护体仙气为0，无法对战场BOSS造成伤害", "护体仙气为0，无法对战场小怪造成伤害"}));
    // Just over the ten seconds, so the boss reminder may show again.
    FrameLoop::advance(10100);
    logic->CheckBossRemind();
    EXPECT_EQ(messages->take(), (Lines{"护体仙气为0，无法对战场BOSS造成伤害"}));
}

TEST_F(Battlefield, EnteringUsesAFreeEntryFirstAndWithoutTicketsGuidesToOne) {
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_DATA, 0, 3, 2});
    logic->OnQueryEnter();
    EXPECT_EQ(net.takeActions(), Lines{"3077(3)"}) << "a free entry needs no ticket";

    int guided = 0;
    GameMain::evtMgr->listen(CommonEvent::MSG_ITEMRESOURCE_GUIDE, messages.get(), [&](int item) { guided = item; });
    // 3 - 3 leaves no free entry and the bag holds no ticket. Nothing is sent then; the event
    // names the item that the hero lacks.
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_DATA, 0, 3, 3});
    logic->OnQueryEnter();
    EXPECT_EQ(net.takeActions(), Lines{});
    EXPECT_EQ(guided, 95001112);
}

TEST_F(Battlefield, OnItsOwnMapTheEntrySaysTheHeroIsThereAlready) {
    // The flight check refuses on every dungeon's map, the battlefield's too, in words that do not say why.
    LuaMgr::DoString(files::readText(sourceDir() + "/content/scripts/world/flights.lua"));
    addMap(BattleFieldConst::BATTLE_FIELD_MAPID);
    changeMap(BattleFieldConst::BATTLE_FIELD_MAPID, START_X, START_Y);
    finishMapChange();
    // One free entry is left, so the entry could be paid for and the refusal can come from the map
    // alone.
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_DATA, 0, 3, 2});
    net.takeActions();
    messages->take();
    logic->OnQueryEnter();
    EXPECT_EQ(messages->take(), Lines{"你已在Quvarden战场地图内"});
    EXPECT_EQ(net.takeActions(), Lines{});
}

// The hour's end sends the hero home by itself: the question of leaving stood on over the town, and its confirm asked
// to leave a battlefield he was no longer on.
class BattlefieldExit : public WorldTest {
protected:
    // The requests of the entry are not dropped here, so the test has to take them itself before
    // it compares.
    BattlefieldExit() {
        addLogic<WorldLogic>();
        addLogic<DistributeLogic>();
        addLogic<BattleFieldLogic>();
        enterWorld();
    }
};

TEST_F(BattlefieldExit, BeingSentHomeTakesBackTheQuestionOfLeaving) {
    addMap(BattleFieldConst::BATTLE_FIELD_MAPID);
    changeMap(BattleFieldConst::BATTLE_FIELD_MAPID, START_X, START_Y);
    finishMapChange();
    net.receiveAction(BATTLE_FIELD, {BattleFieldLogic::QUERY_XIANQI, 50});
    settle();
    net.takeActions();
    tap("MainTopRightPanel/btnDuplicateExit");
    ASSERT_TRUE(shows("MessageBox4")) << "退出Quvarden战场后会清空护体仙气 is asked";
    tap("MessageBox4/Panel/btnConfirm");
    EXPECT_EQ(net.takeActions(), Lines{"3077(4)"}) << "its confirm leaves";
    // The question is opened a second time and left unanswered, to be still standing when the map
    // changes.
    tap("MainTopRightPanel/btnDuplicateExit");
    ASSERT_TRUE(shows("MessageBox4"));

    changeMap(FIELD, START_X, START_Y);
    finishMapChange();
    settle();
    EXPECT_FALSE(shows("MessageBox4"));
    EXPECT_EQ(net.takeActions(), Lines{}) << "taken back, not answered";
}

TEST_F(Battlefield, TheTraceCountsTheExitDownOnceAndItsCloseKeepsTheBossList) {
    // The panel's class is tied to its id first, as the opening below knows the panel by that id
    // alone.
    DialogUtils::RegisterPanel<BattleFieldTracePanel>(GameFunID::TRACE_BATTLE_FIELD);
    net.receiveString(BOSSES, "16201=1=0|16202=0=3725|");
    const Ref<CoreUI> trace = openPanel(GameFunID::TRACE_BATTLE_FIELD);
    ASSERT_TRUE(trace);
    EXPECT_EQ(net.takeActions(), Lines{"3077(8)"}) << "the qi is asked for at the opening";
    const Ref<BattleFieldTracePanel> panel = trace.as<BattleFieldTracePanel>();
    EXPECT_EQ(panel->rows().size(), 2u);

    // The -1 starts the exit, and the 50 right after it does not call it off: the panel is still
    // exiting.
    panel->RefreshXianqi(-1);
    panel->RefreshXianqi(50);
    EXPECT_TRUE(panel->exiting());
    // After ten seconds the tip reads 0 and the leave request goes out a second later, at the
    // eleventh. The three seconds after that show that the count does not start over.
    FrameLoop::advance(10000);
    EXPECT_EQ(textOf("BattleFieldTracePanel/Panel/TopTip/txtTip"), "即将退出：[6bff1b]0[-]");
    EXPECT_EQ(net.takeActions(), Lines{}) << "the tip counts 9 down to 0 first";
    FrameLoop::advance(1000);
    EXPECT_EQ(net.takeActions(), Lines{"3077(4)"});
    FrameLoop::advance(3000);
    EXPECT_EQ(net.takeActions(), Lines{}) << "once";

    // Closing the panel must not clear the list, which the logic owns. The time still reads 3725
    // because one list alone starts no countdown.
    DialogUtils::ClosePanel(trace);
    settle();
    EXPECT_EQ(bosses(), (Lines{"16201 1 0", "16202 0 3725"})) << "followers still count the refresh down";
}

// Logged in on the battlefield, the hero saw its trace without a boss: the one list that came after the trace opened
// was the first since the login, which starts no countdown, and only the countdown's ticks built the rows.
TEST_F(Battlefield, TheTraceShowsTheBossesOfTheFirstListAfterItOpened) {
    DialogUtils::RegisterPanel<BattleFieldTracePanel>(GameFunID::TRACE_BATTLE_FIELD);
    addMap(BattleFieldConst::BATTLE_FIELD_MAPID);
    changeMap(BattleFieldConst::BATTLE_FIELD_MAPID, START_X, START_Y);
    finishMapChange();
    settle();
    // The test never opens the trace itself: the change to the battlefield's map does. Its rows
    // are empty until a list comes.
    const Ref<BattleFieldTracePanel> panel = UIMgr::GetOpenedUI<BattleFieldTracePanel>(GameFunID::TRACE_BATTLE_FIELD);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->rows().empty());
    net.receiveString(BOSSES, "16201=1=0|16202=0=3725|");
    FrameLoop::advance(2000);
    EXPECT_EQ(panel->rows().size(), 2u);
}

// The reminders' cards stand in the middle of the screen, over the trace, and would hide the count-down.
TEST_F(Battlefield, TheExitCountdownStaysClearOfTheReminderCards) {
    constexpr uint32_t HERB = 40001001;
    DialogUtils::RegisterPanel<BattleFieldTracePanel>(GameFunID::TRACE_BATTLE_FIELD);
    const Ref<BattleFieldTracePanel> panel = openPanel(GameFunID::TRACE_BATTLE_FIELD).as<BattleFieldTracePanel>();
    ASSERT_TRUE(panel);
    // A qi of -1 starts the exit countdown, so the tip has its text and its place before it is
    // measured.
    panel->RefreshXianqi(-1);
    FrameLoop::advance(1000);
    const Rect tip = find("BattleFieldTracePanel/Panel/TopTip/txtTip")->get<Widget>()->rectIn(nullptr);

    // A reminder of an item that is not in the bag any more is dropped unseen: the herb is there.
    const Ref<NotifyLogic> queue = addLogic<NotifyLogic>();
    addLogic<ItemInfoLogic>();
    receiveBagStack(net, 1, HERB, 1);
    const Ref<RemindData> remind = make<RemindData>();
    remind->mainID = 1;
    remind->text = "立即使用";
    remind->item = ItemInfo::FromTypeID(HERB);
    queue->showRemind(remind);
    RemindMonsterTip::Instance()->Open("首领现身", WorldTest::BOSS, unowned([](int) {}));
    RemindImageTip::Instance()->Open("可以激活", "monsterIcon/monster_icon_bg", "赤狐",
                                     unowned([](const ValueList&) {}));
    settle();
    FrameLoop::advance(500);
    for (const char* card : {"remindItemTips/remindPart", "RemindMonsterTip/remindPart", "RemindImageTip/remindPart"}) {
        const Rect over = find(card)->get<Widget>()->rectIn(nullptr);
        // The overlap runs from the larger of the two minimums to the smaller of the two maximums.
        // A tip from 100 to 200 and a card from 150 to 300 give 50; a card starting at 250 gives
        // -50. Both axes must be above 0 to count as covering, so edges that merely touch pass.
        const Vec2 overlap = glm::min(tip.max, over.max) - glm::max(tip.min, over.min);
        EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << card << " covers the count-down";
    }
    EXPECT_TRUE(textOf("BattleFieldTracePanel/Panel/TopTip/txtTip").starts_with("即将退出：[6bff1b]"));
}

TEST_F(Battlefield, AKillRecordThatComesAfterAnotherTabWasChosenStaysAway) {
    addLogic<ChallengeBossLogic>();
    // The page's function is marked as open before the dialog is asked for it.
    DistributeLogic::otherFunIDs[GameFunID::CHALLENGE_BOSS_BATTLE_FIELD] = DistributeLogic::OPEN;
    openDialog(GameFunID::CHALLENGE_BOSS_BATTLE_FIELD);
    tap("BattleFieldPanel/btnRecord");
    // The record comes, and another tab is chosen while its tip is still on its way: the tip would come up under the
    // next tab, its close button hidden and its veil over the whole dialog.
    net.receiveString(KILLERS, "7|20260102120000-11-青云-2048|");
    // Nothing settles between the record's arrival and this tap, which keeps the tip on its way
    // while the tab changes.
    tap("challengebossdialog/leftTab/togWild");
    settle();
    EXPECT_FALSE(shows("ChallengeBossKillRecordTip"));
}

TEST_F(Battlefield, TheTicketsThatComeWhileThePageStandsAreCounted) {
    addLogic<ChallengeBossLogic>();
    addLogic<ItemInfoLogic>();
    DistributeLogic::otherFunIDs[GameFunID::CHALLENGE_BOSS_BATTLE_FIELD] = DistributeLogic::OPEN;
    openDialog(GameFunID::CHALLENGE_BOSS_BATTLE_FIELD);
    settle();
    // The count reads held/needed, red while the tickets fall short and green once they suffice.
    // The page has to follow the bag's change by itself, as it is not opened again.
    EXPECT_EQ(textOf("BattleFieldPanel/expendItem/txtExpendCount"), "[FF0000]0/1[-]");
    receiveBagStack(net, 1, BattleFieldConst::BATTLE_FIELD_TICKET, 2);  // bought from its sources
    EXPECT_EQ(textOf("BattleFieldPanel/expendItem/txtExpendCount"), "[6bff1b]2/1[-]");
}

}  // namespace
}  // namespace jade::test
