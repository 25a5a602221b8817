/*
 * Checks how rows of a table decide whether a game function is hidden, visible or open, and which
 * events tell the screen so. A test writes rows into client_distribute, calls logIn() to have them
 * judged, then moves a level, a task, a recharge or the clock and looks again. The fixture listens
 * throughout: announced gathers the ids that opened, redraws counts the general refreshes. logIn()
 * clears redraws but leaves announced, so an announcement made during the login would still show.
 */
#include "core/events/common_event.h"
#include "core/time/time_utils.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "net/messages/action_info.h"
#include "support/core.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "world/hero/player_events.h"

namespace jade::test {
namespace {

using Gate = DistributeLogic;
using Ids = std::vector<int>;

// The sums that stateOf() builds: 1 for open plus 2 for visible. An open function is expected to
// be visible too, so OPEN is 3, and a sum of 1 would match none of these.
constexpr int HIDDEN = 0, VISIBLE = 2, OPEN = 3;

int stateOf(int id) {
    return (Gate::IsOpen(id) ? 1 : 0) + (Gate::IsView(id) ? 2 : 0);
}

Ids idsOf(const RowList& rows) {
    Ids ids;
    for (const Ref<Row>& row : rows) ids.push_back(row->get("id").as<int>());
    return ids;
}

class FlyIn final : public CoreUI {
    std::string getUIResource() override { return "HintMiniPanel"; }
};

class GateTest : public UITest, public Object {
protected:
    GateTest() {
        clearTable("client_distribute");
        hero = createHero(10);
        // The first registration stays, so this stands in for the game's own fly-in.
        DialogUtils::RegisterPanel<FlyIn>(GameFunID::DISTRIBUTE_PANEL);
        gate = addLogic<Gate>();
        GameMain::evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, [this](int id) { announced.push_back(id); });
        GameMain::evtMgr->listen(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, this, [this] { ++redraws; });
    }

    static void rule(int id, int type, int level, int view, const char* servers = "", int direct = 1) {
        addRow("client_distribute", {{"id", id},
                                     {"field", 3},
                                     {"opentype", type},
                                     {"level", level},
                                     {"viewlevel", view},
                                     {"openlist", servers},
                                     {"isdirect", direct}});
    }

    void logIn() {
        runLoginHooks();
        GameMain::isLoginOK = true;
        // The rules are settled after a delay, which this advance outlasts. The redraws of the
        // login itself are then dropped, so tests count what comes later.
        FrameLoop::advance(1100);
        redraws = 0;
    }

    void reach(uint16_t level) {
        // The record changes before the event goes out, so a listener that reads the hero finds
        // the new level.
        hero->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, level);
        GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 0, level);
    }

    /// The function that the fly-in shows; 0 when it is closed.
    static int flying() {
        settle();
        const Ref<CoreUI> panel = UIMgr::GetOpenedUI(GameFunID::DISTRIBUTE_PANEL);
        return panel ? panel->data.objectIf<Row>()->get("id").as<int>() : 0;
    }

    // Ends a flight in the order the queue expects: the panel closes, then the event reports the
    // icon as shown, and the next waiting function may fly.
    static void land() {
        DialogUtils::ClosePanel(GameFunID::DISTRIBUTE_PANEL);
        GameMain::evtMgr->dispatch(CommonEvent::DISTRIBUTE_OPEN_TAG_SHOW, 0);
    }

    Ref<PlayerInfo> hero;
    Ref<Gate> gate;
    Ids announced;
    int redraws = 0;
};

TEST_F(GateTest, TheLoginSettlesEveryRuleWithoutAnnouncing) {
    // The hero is level 10. Level 11 with a view level of 10 is therefore visible, and with 11 or
    // more still hidden. A view of 0 shows a level rule early, yet leaves the fight power rule
    // hidden.
    const struct {
        int type, level, view;
        const char* servers;
        int state;
    } cases[] = {
        {Gate::OPENTYPE_LEVEL, 10, 5, "", OPEN},
        {Gate::OPENTYPE_LEVEL, 11, 10, "", VISIBLE},
        {Gate::OPENTYPE_LEVEL, 11, 0, "", VISIBLE},
        {Gate::OPENTYPE_LEVEL, 30, 11, "", HIDDEN},
        {Gate::OPENTYPE_VIP, 1, 1, "", HIDDEN},
        {Gate::OPENTYPE_FIGHTPOWER, 0, 9, "", OPEN},
        {Gate::OPENTYPE_FIGHTPOWER, 1, 0, "", HIDDEN},
        {Gate::OPENTYPE_TASK, 700, 701, "", OPEN},
        {Gate::OPENTYPE_TASK, 701, 700, "", VISIBLE},
        {Gate::OPENTYPE_QUVARDENBANG_LEVEL, 3, 3, "", OPEN},
        {Gate::OPENTYPE_QUVARDENBANG_LEVEL, 4, 4, "", HIDDEN},
        {Gate::OPENTYPE_LOGIN_BONUS, 3, 2, "", VISIBLE},
        {Gate::OPENTYPE_LEVEL, 99, 99, "1-5,10-20", OPEN},
        {Gate::OPENTYPE_LEVEL, 99, 0, "20-30", OPEN},
        {Gate::OPENTYPE_VIP, 9, 0, "20-30", OPEN},
        {Gate::OPENTYPE_LEVEL, 99, 99, "20,x-y,21-30", HIDDEN},
    };
    // Server 20 lies in "10-20" and in "20-30", which open a function whatever its type and level
    // ask. The last list names 20 only outside a range and opens nothing.
    WebParam::serverInfo.serverID = 20;
    // Progress comes through replaceable callbacks. With task 700 done, a rule for 700 is open
    // although its view asks for 701, and a rule for 701 is visible because its view asks for 700.
    Gate::progress.isTaskFinished = unowned([](int64_t task) { return task == 700; });
    Gate::progress.isLoginAwardReceived = unowned([](int day) { return day <= 2; });
    Gate::progress.quvardenbangLevel = unowned([] { return 3; });
    int id = 0;
    for (const auto& each : cases) rule(++id, each.type, each.level, each.view, each.servers);

    EXPECT_FALSE(gate->IsDelayCheckLoginOK());
    logIn();

    id = 0;
    for (const auto& each : cases) EXPECT_EQ(stateOf(++id), each.state) << "case " << id;
    EXPECT_TRUE(gate->IsDelayCheckLoginOK());
    EXPECT_EQ(announced, Ids{});

    // Leaving the login drops both the states and the data, so function 1 goes from open to hidden
    // and has no entry.
    GameMain::logicMgr->ResetLoginState();
    EXPECT_EQ(stateOf(1), HIDDEN);
    EXPECT_FALSE(Gate::GetData(1));
}

TEST_F(GateTest, ProgressOpensFunctionsOnceAndRechargeWaitsForItsReward) {
    rule(1, Gate::OPENTYPE_LEVEL, 12, 11);
    rule(2, Gate::OPENTYPE_TASK, 700, 699);
    rule(3, Gate::OPENTYPE_TASK, 701, 700);
    rule(GameFunID::SHOP_RECHARGE, Gate::OPENTYPE_LEVEL, 12, 12);
    logIn();

    // Level 12 opens function 1 with one redraw, and level 13 adds neither a second announcement
    // nor a redraw. The recharge function has met its level as well but stays out of the list.
    reach(12);
    reach(13);
    EXPECT_EQ(announced, Ids{1});
    EXPECT_EQ(redraws, 1);

    gate->onTaskComplete(700);
    EXPECT_EQ(stateOf(2), OPEN);
    EXPECT_EQ(stateOf(3), VISIBLE);
    EXPECT_EQ(redraws, 2);

    // The recharge function opens on state 2 alone; 0, 1 and 3 leave it hidden.
    for (const int state : {0, 1, 3}) GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_FRISTCHARGE, {.param2 = state});
    EXPECT_EQ(stateOf(GameFunID::SHOP_RECHARGE), HIDDEN);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_FRISTCHARGE, {.param2 = 2});
    EXPECT_EQ(announced, (Ids{1, 2, GameFunID::SHOP_RECHARGE}));
}

TEST_F(GateTest, DaysCountFromTheOpeningAndAreCheckedAgainAtMidnight) {
    rule(1, Gate::OPENTYPE_OPENSERVERTIME, 2, 2);
    rule(2, Gate::OPENTYPE_OPENSERVERTIME, 3, 2);
    const auto setClock = [](const char* time) {
        // The text is the server's wall clock, so the zone's offset is taken off to get the time
        // that the timer manager holds.
        const double wallClock = TimeUtils::MillSecondByTimeString(time, TimeUtils::FORMAT_YYMMDDHHmm);
        GameMain::timerMgr->setServerTime(wallClock - GameMain::timerMgr->serverZone());
    };
    // A day and a minute after the opening counts as day 2: the rule for day 2 is open, and the
    // one for day 3, visible from day 2, can be seen.
    setClock("2603021001");
    GameMain::evtMgr->dispatch(CommonEvent::SERVER_INFO, 2603011000, 0);
    logIn();
    EXPECT_EQ(stateOf(1), OPEN);
    EXPECT_EQ(stateOf(2), VISIBLE);

    setClock("2603040000");
    // The clock alone opens nothing here: the midnight event starts the check, which again needs
    // the delay to pass.
    GameMain::evtMgr->dispatch(CommonEvent::GAME_MID_NIGHT);
    FrameLoop::advance(1100);
    EXPECT_EQ(announced, Ids{2});
}

TEST_F(GateTest, FunctionsThatOpenTogetherFlyInOneAfterTheOtherAndNotInADungeon) {
    // The last argument sets isdirect to 0, which sends the function through the fly-in instead of
    // opening it directly.
    for (const int id : {1, 2}) rule(id, Gate::OPENTYPE_LEVEL, 11, 11, "", 0);
    rule(3, Gate::OPENTYPE_LEVEL, 12, 12, "", 0);
    logIn();

    reach(11);
    EXPECT_EQ(flying(), 1);
    land();
    EXPECT_EQ(flying(), 2);
    land();
    EXPECT_EQ(flying(), 0);

    // A function reached in a dungeon is kept, not lost: the map change inside shows nothing, and
    // the one after leaving lets 3 fly.
    Gate::progress.isInDuplicate = unowned([] { return true; });
    reach(12);
    GameMain::logicMgr->onMapChanged(2, 2, 1);
    EXPECT_EQ(flying(), 0);
    Gate::progress.isInDuplicate.reset();
    GameMain::logicMgr->onMapChanged(1, 1, 2);
    EXPECT_EQ(flying(), 3);
}

TEST_F(GateTest, IconsAreSortedAndSharedByTheFunctionsLinkedToThem) {
    addRow("client_distribute", {{"id", 1}, {"field", 2}, {"sort", "0"}, {"goal", 1}, {"goalindex", 9}});
    addRow("client_distribute", {{"id", 2}, {"field", 2}, {"sort", "2|1"}, {"link", "0"}, {"goal", 2}});
    addRow("client_distribute", {{"id", 3}, {"field", 2}, {"sort", "1|10"}});
    addRow("client_distribute", {{"id", 4}, {"field", 2}, {"sort", "1|9"}});
    addRow("client_distribute", {{"id", 5}, {"field", 2}, {"link", "2"}, {"opentype", 1}, {"level", 50}});
    logIn();
    // The parts of sort compare as numbers, so "1|9" comes before "1|10", and the row with "0"
    // goes last. Row 5 is missing because its link hands it to the icon of 2.
    EXPECT_EQ(idsOf(Gate::mainToolDatas), (Ids{4, 3, 2, 1}));
    EXPECT_EQ(idsOf(Gate::goalList), (Ids{2, 1}));

    const Ref<DistributeData> icon = Gate::GetData("5");
    // Asking for 5 yields the icon of 2, which is enabled although function 5 itself waits for
    // level 50.
    EXPECT_EQ(icon->funID, 2);
    EXPECT_TRUE(icon->isEnable);
    EXPECT_FALSE(Gate::IsOpen(5));

    Ids redrawn;
    GameMain::evtMgr->listen(CommonEvent::DISTRIBUTE_CHANGE_ONE, this, [&](int id) { redrawn.push_back(id); });
    // The icon keeps its red points by child. Clearing child 5 leaves the one of child 2 standing,
    // and a child set twice is cleared by one call.
    for (const int child : {2, 5, 5}) Gate::showRedPoint(5, child, true);
    Gate::showRedPoint(2, 5, false);
    EXPECT_TRUE(icon->IsShowNotify());
    Gate::showRedPoint(2, 2, false);
    EXPECT_FALSE(icon->IsShowNotify() || icon->IsShowEffect());
    // Five calls give five redraws, under the icon's id 2 even when 5 was named. The round
    // brackets make five copies of 2, where braces would list 5 and 2.
    EXPECT_EQ(redrawn, Ids(5, 2));
}

TEST_F(GateTest, AClosedFunctionSaysWhyAndAnUnknownOneIsNotWatched) {
    addRow("client_distribute", {{"id", 1}, {"name", "坐骑"}, {"level", 30}, {"error", "@{30级-1||COLOR}开启"}});
    addRow("client_distribute", {{"id", 2}, {"name", "翅膀"}, {"level", 30}, {"error", "0"}});
    logIn();
    Messages messages;

    // One message comes from three refusals: the error "0" of row 2 and the missing row 3 say
    // nothing.
    for (const int id : {1, 2, 3}) EXPECT_FALSE(Gate::IsOpen(id, true));
    EXPECT_EQ(messages.take(), std::vector<std::string>{"坐骑[6bff1b]30级[-]开启"});
    EXPECT_FALSE(DistributeUtils::CheckOpenTagByFunID(1, false));
    // A function without a row counts as open here, while IsOpen() above denies it.
    EXPECT_TRUE(DistributeUtils::CheckOpenTagByFunID(3, true));
    EXPECT_FALSE(DistributeUtils::GetDistributeData("0 or 1=1"));
    // The level passed in meets the row's 30; without one the answer is no for this hero of level
    // 10.
    EXPECT_TRUE(Gate::IsShowSoulBtn(1, 30));
    EXPECT_FALSE(Gate::IsShowSoulBtn(1));
}

}  // namespace
}  // namespace jade::test
