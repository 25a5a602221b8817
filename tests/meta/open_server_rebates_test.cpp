/*
 * Checks the races of a newly opened server, from their table rows through the server's replies to
 * the claims sent and the list drawn. The fixture replaces the activity table with three small
 * races, sets the clock and logs in, so that each test starts on day 2 with an empty record of
 * sent requests. A test then feeds reply texts through state() and reads the logic, the requests
 * held by the fake network, the messages or the panel. The free slots of the bag matter
 * throughout: a reply for an ended race sends claims by itself when there is room, so tests that
 * only look at statuses fill the bag first.
 */
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/time/time_utils.h"
#include "engine/loop/frame_loop.h"
#include "growth/mounts/ride_logic.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "meta/open_server/open_server_rebate_logic.h"
#include "meta/open_server/open_server_rebate_panel2.h"
#include "meta/open_server/open_server_rebate_utils.h"
#include "meta/server_clock.h"
#include "meta/seven_days/seven_target_logic.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "ui/controls/sorted_arrangers.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
// The first is the message that carries a race's state as text, the second the one that carries
// the opening time.
constexpr int STRING_OPENING_ACT = 3081, SERVER_INFO = 42;
// These are race ids as the table and the replies use them. The names tell how each race stands on
// day 2, except that CYCLE has not begun by then.
constexpr int ENDED = 2, OPEN = 3, CYCLE = 4;

/// `measure` is the first target row's `opentype`, what the race measures; 99 measures nothing.
void addRace(int type, int sort, int opentype, std::string_view window, const std::vector<std::string>& targets,
             int measure = 99) {
    // A race takes one header row with `fun` 1 at id type * 100, and its targets follow with `fun`
    // 0. Race 2 has its header at 200 and its targets at 201, 202 and 203, so target index i
    // belongs to id type * 100 + i + 1.
    addRow("client_zr_base_openactivity", {{"id", type * 100},
                                           {"fun", 1},
                                           {"sort", sort},
                                           {"opentype", opentype},
                                           {"openvalue", std::string(window)},
                                           {"param1", "去升级|50100"},
                                           {"name", "race"},
                                           {"infomodel", "当前%1阶数"},
                                           {"desc", "规则{0}"}});
    for (size_t i = 0; i < targets.size(); ++i) {
        addRow("client_zr_base_openactivity", {{"id", type * 100 + static_cast<int>(i) + 1},
                                               {"fun", 0},
                                               {"opentype", i == 0 ? measure : 0},
                                               {"openvalue", targets[i]},
                                               {"items", "3*100"},
                                               {"desc", "达到%1阶{1}"},
                                               {"infomodel", "还差%1"}});
    }
}

/// Day 2 of a server opened 250601: race 2 ended yesterday, race 3 runs the week, race 4 is a cycle of days.
class OpenServerRebates : public UITest {
protected:
    OpenServerRebates() {
        createHero(30, 1);
        // The rows stand in the table before the logic is added and the login runs. A test that
        // adds a race later has to call InitActivityIdDict() itself to have it listed.
        clearTable("client_zr_base_openactivity");
        addRace(ENDED, 2, 1, "0-1", {"5", "5-10", "20"});
        addRace(OPEN, 2, 1, "0-7", {"1", "2"});
        addRace(CYCLE, 1, 3, "7|7|0|0-3", {"1"});
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        addLogic<SevenTargetLogic>();
        logic = addLogic<OpenServerRebateLogic>();
        setClock("2506021200");
        runLoginHooks();
        net.receiveAction(SERVER_INFO, {2506010900, 0});
        net.takeActions();
    }

    // The text is four numbers split by bars. The first is the race, the third the mask of claimed
    // targets with bit 0 for the first target, and the fourth the recorded value: "2|0|1|7" means
    // race 2, first target claimed, value 7.
    void state(std::string_view text) { net.receiveString(STRING_OPENING_ACT, text); }
    // Empties the bag and then fills the slots from the back, keyed from 1. With 7 free, the keys
    // from 8 up to the package count are taken; a number at or above the package count leaves the
    // bag empty.
    static void leaveFreeSlots(int slots) {
        ItemTable& bag = ItemLogic::instance->itemPack;
        bag.clear();
        for (int slot = slots; slot < GameMain::playerInfo->packageCount(); ++slot)
            bag[slot + 1] = ItemInfo::FromTypeID(10060000);
    }

    FakeNetwork net;
    Ref<Messages> messages = make<Messages>();
    Ref<OpenServerRebateLogic> logic;
};

TEST_F(OpenServerRebates, ListsTheRacesAndAsksForEachAtLogin) {
    // The list runs by race id and not by `sort`, since race 4 has the lowest sort and still comes
    // last. The greatest number of targets, 3, is that of race 2.
    EXPECT_EQ(OpenServerRebateUtils::ACTIVITY_ID_LIST, (std::vector<int>{ENDED, OPEN, CYCLE}));
    EXPECT_EQ(OpenServerRebateUtils::TARGET_ITEM_MAX_COUNT, 3);
    // The fixture has already logged in and dropped its requests, so the login is reset and run
    // again to see them.
    logic->ResetLoginState();
    runLoginHooks();
    EXPECT_EQ(net.takeActions(), (Lines{"3090(2, 1)", "3090(3, 1)", "3090(4, 1)"}));
}

TEST_F(OpenServerRebates, RacesOpenAndCloseByTheOpenServerDay) {
    struct Case {
        std::string_view clock;
        int day, ended, open, cycle;
    };
    // Status 1 is not begun, 2 open and 3 over. Days change at midnight, not at the opening hour:
    // 2 June 00:00 is day 2 although the server opened at 09:00. Window "0-1" is over on day 2 and
    // "0-7" on day 8. The cycle waits out the first seven days, is open on day 8, over on day 11
    // and open again on day 15, seven days after its first start.
    for (const Case& c : std::vector<Case>{{"2506011000", 1, 2, 2, 1},
                                           {"2506020000", 2, 3, 2, 1},
                                           {"2506080000", 8, 3, 3, 2},
                                           {"2506110000", 11, 3, 3, 3},
                                           {"2506150000", 15, 3, 3, 2}}) {
        setClock(c.clock);
        net.receiveAction(SERVER_INFO, {2506010900, 0});
        EXPECT_EQ(logic->OpenServerDays(), c.day) << c.clock;
        EXPECT_EQ(logic->GetOpenStatus(ENDED), c.ended) << c.clock;
        EXPECT_EQ(logic->GetOpenStatus(OPEN), c.open) << c.clock;
        EXPECT_EQ(logic->GetOpenStatus(CYCLE), c.cycle) << c.clock;
    }
}

TEST_F(OpenServerRebates, AnEndedRaceComparesItsRecordedValueWithEachTarget) {
    struct Case {
        std::string text;
        // Per target, 1 is unreached, 2 can be claimed and 3 is claimed. The value is tested
        // before the mask: in "2|0|7|7" the third bit is set, yet 7 is below 20 and the target
        // counts as unreached.
        std::vector<int> statuses;
    };
    // Targets: at least 5; from 5 below 10; at least 20.
    for (const Case& c : std::vector<Case>{{"2|0|0|4", {1, 1, 1}},
                                           {"2|0|0|5", {2, 2, 1}},
                                           {"2|0|0|10", {2, 1, 1}},
                                           {"2|0|3|9", {3, 3, 1}},
                                           {"2|0|7|7", {3, 3, 1}}}) {
        leaveFreeSlots(0);
        state(c.text);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(logic->GetGainStatus(ENDED, i), c.statuses[i]) << c.text << " " << i;
    }
    EXPECT_EQ(logic->GetDayNoticeStatus(ENDED), 1);
}

TEST_F(OpenServerRebates, BrokenOrForeignTextsChangeNothing) {
    leaveFreeSlots(0);
    state("2|0|1|7");
    // In order: a field too many, a field that is no number, a field too few, a race the table
    // lacks, an empty text, a race that is no number, and a well-formed text for another race the
    // table lacks. Each must leave the earlier reply whole and add no entry.
    for (const std::string_view text : {"2|0|1|7|9", "2|0|x|7", "2|0|1", "999|0|0|5", "", "a|0|0|0", "38|1|15|0"})
        state(text);
    EXPECT_EQ(logic->_datas.size(), 1u);
    EXPECT_EQ(logic->_datas.at(ENDED)->gainedMask, 1);
    EXPECT_EQ(logic->_datas.at(ENDED)->myValue, 7);
}

TEST_F(OpenServerRebates, AnEndedRaceClaimsWhatItReachedOnceALogin) {
    leaveFreeSlots(7);
    state("2|0|0|25");
    EXPECT_EQ(net.takeActions(), (Lines{"3090(2, 2, 1)", "3090(2, 2, 3)"})) << "5 <= 25, not below 10; 20 <= 25";
    state("2|0|0|25");
    EXPECT_EQ(net.takeActions(), Lines{}) << "sent already";
    logic->ResetLoginState();
    runLoginHooks();
    net.takeActions();
    // Mask 4 is bit 2, so the third target is claimed and only the first is left to ask for. The
    // second stays out because 25 is not below 10.
    state("2|0|4|25");
    EXPECT_EQ(net.takeActions(), Lines{"3090(2, 2, 1)"}) << "a new login tries again what is left";
}

// With 6 free slots the two reached targets are each refused with a message of their own. With 7
// free, index 1 is refused as unreached, index 2 passes without a message, and index 0 is refused
// once mask 1 marks it claimed.
TEST_F(OpenServerRebates, ClaimsNeedSevenFreeSlotsAndAReachedUnclaimedTarget) {
    leaveFreeSlots(6);
    state("2|0|0|25");
    EXPECT_EQ(net.takeActions(), Lines{});
    EXPECT_EQ(messages->take(), (Lines{"背包空余格子不足，无法领取奖励", "背包空余格子不足，无法领取奖励"}));
    leaveFreeSlots(7);
    logic->toGain(ENDED, 1);
    logic->toGain(ENDED, 2);
    state("2|0|1|25");
    net.takeActions();
    logic->toGain(ENDED, 0);
    EXPECT_EQ(messages->take(), (Lines{"未达到要求，不可领取", "已领取，不可重复领取"}));
}

// The index is that of the first clear bit: mask 1 gives 1, and mask 3, with bits 0 and 1 set,
// gives 2. Races 3 and 5 are both open with the same sort, and the lower id is the current one.
TEST_F(OpenServerRebates, EachOpenRaceChoosesByItsOwnMask) {
    addRace(5, 2, 1, "0-7", {"1", "2", "3"});
    OpenServerRebateUtils::InitActivityIdDict();
    state("3|0|1|0");
    state("5|0|3|0");
    EXPECT_EQ(logic->GetCurrentOpenActivity(), OPEN);
    EXPECT_EQ(logic->GetCanAwardIndex(OPEN), 1);
    EXPECT_EQ(logic->GetCanAwardIndex(5), 2);
    EXPECT_EQ(logic->GetCanAwardIndex(CYCLE), 0) << "no reply yet";
}

TEST_F(OpenServerRebates, TheMountRaceCountsNoStageBeforeTheMountIsHad) {
    constexpr int MOUNT_RACE = 5, MEASURE_MOUNT = 2;
    addRace(MOUNT_RACE, 1, 1, "0-7", {"1", "2"}, MEASURE_MOUNT);
    OpenServerRebateUtils::InitActivityIdDict();
    // The race measures the mount through this logic while it is open. The recorded value of the
    // reply below is 0, yet the measure becomes 1 as soon as the hero has the mount.
    const Ref<RideLogic> ride = addLogic<RideLogic>();
    state("5|0|0|0");
    ASSERT_EQ(ride->mountLevel(), 1) << "a new hero's stars stand at the first stage";
    EXPECT_EQ(logic->GetMyPowerOrLevel(MOUNT_RACE), 0) << "on foot";
    EXPECT_EQ(logic->GetGainStatus(MOUNT_RACE, 0), OpenServerRebateLogic::UNREACHED);
    EXPECT_FALSE(logic->isNeedNotice(MOUNT_RACE)) << "no red point for a claim that the server refuses";
    ride->hasMount = true;
    EXPECT_EQ(logic->GetMyPowerOrLevel(MOUNT_RACE), 1);
    EXPECT_EQ(logic->GetGainStatus(MOUNT_RACE, 0), OpenServerRebateLogic::CAN_GAIN);
}

TEST_F(OpenServerRebates, NumbersInChineseNumerals) {
    const std::vector<std::pair<int, std::string>> cases{{0, ""},      {7, "七"},      {10, "十"},     {15, "十五"},
                                                         {20, "二十"}, {35, "三十五"}, {99, "九十九"}, {100, ""}};
    // Only 1 to 99 have numerals here; 0 and 100 give an empty text. Ten and the teens carry no
    // leading 一.
    for (const auto& [number, text] : cases) EXPECT_EQ(OpenServerRebateUtils::GetCharacterByNumber(number), text);
}

TEST_F(OpenServerRebates, TheListShowsWhatIsMissingAndSortsClaimedTargetsLast) {
    // A full bag keeps the reply from claiming the second target, which has to show as claimable
    // below.
    leaveFreeSlots(0);
    state("2|0|1|7");
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE2, Value(int64_t{ENDED}));
    EXPECT_EQ(textOf("openServerRebatePanel2/txtTime"), "活动结束");
    EXPECT_EQ(textOf("openServerRebatePanel2/txtRule"), "规则{0}") << "table texts stand as they are";
    const std::vector<Ref<OpenServerRebateRender2>>& cells = OpenServerRebatePanel2::opened()->cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(cells[0]->btnReceive->node()->activeInHierarchy()) << "claimed";
    // cells() keeps the order of the table, so the claimed target is still at index 0; its place
    // at the end of the list comes from this sort id alone.
    EXPECT_EQ(cells[0]->sortFields->id, 4);
    // %1 takes the lower bound of "5-10", while {1} is no placeholder and stays.
    EXPECT_EQ(cells[1]->txtNotice->text(), "[bdd6ea]达到[c][BDD6EAFF][c][d5c557][fff22a]5[-][-][-]阶{1}[-]");
    EXPECT_EQ(cells[1]->txtBtnLabel->text(), "[ffffff]领  取[-]");
    // The gap is 20 - 7 = 13.
    EXPECT_EQ(cells[2]->txtNum->text(), "[6bff1b]还差[c][BDD6EAFF][c][72f256][fff22a]13[-][-][-][-]");
    EXPECT_EQ(cells[2]->txtBtnLabel->text(), "[ffffff]未达成[-]");
    EXPECT_FALSE(cells[2]->btnReceive->interactable());
}

TEST_F(OpenServerRebates, TheLastHourOfTheDayCountsDownInRed) {
    // From 22:59 it is 61 minutes to midnight. The panel first shows 1:00:59, leaving out the zero
    // minutes, and a minute later 59:59, which is under the hour and so turns red.
    setClock("2506022259");
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE2, Value(int64_t{OPEN}));
    EXPECT_TRUE(textOf("openServerRebatePanel2/txtTime").starts_with("1小时59秒")) << "plain above the hour";
    FrameLoop::advance(60000);
    EXPECT_EQ(textOf("openServerRebatePanel2/txtTime"), "[c][f53914]59分钟59秒活动结束[-]");
}

}  // namespace
}  // namespace jade::test
