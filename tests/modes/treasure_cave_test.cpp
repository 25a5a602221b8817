/*
 * Plays the server's side of the treasure cave: it feeds packets and map changes to the two cave
 * logics, then checks the requests they send and the windows they open. The fixture takes the
 * opening requests away, so a test sees just its own. A run is a cycle of entry request,
 * enterCave, then passFloor or a lost floor, and the time passed afterwards lets the chain ask for
 * the next floor or a countdown end. The last tests leave the runs and check the hall's two cave
 * tabs.
 */
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/common_fail_tip.h"
#include "modes/dungeon_fixture.h"
#include "modes/treasure_cave/treasure_cave_duplicate_logic.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "modes/treasure_cave/treasure_cave_popups.h"
#include "support/core.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/toggle.h"

namespace jade {
namespace {

using namespace test;

// Command number of the cave's packets in both directions: takeCave filters on it, and the replies
// are fed in under it.
constexpr int16_t TREASURECAVE = 1131;
// Kinds of cave as the cave's own packets carry them. The dungeon requests name the same caves 310
// and 311.
constexpr int EXP = 1, MONEY = 3;
/// Floor f of the experience cave is 31000000 + f × 1000 + 1, of the money cave 31100000 + f × 1000 + 1.
constexpr int64_t expFloor(int floor) {
    // expFloor(3) is 31003001, which EnterTreasureCave sends as dungeon 310, floor 3.
    return 31000001 + floor * 1000;
}
constexpr int64_t moneyFloor(int floor) {
    // moneyFloor(5) is 31105001, seen in the requests as dungeon 311, floor 5.
    return 31100001 + floor * 1000;
}
// One map serves several floors of its cave, so the map alone does not tell which floor is being
// played.
constexpr int EXP_CAVE_MAP = 31001, MONEY_CAVE_MAP = 31003, TOWN = 1012;

class TreasureCave : public DungeonService {
protected:
    // The logics must be there before the map change, because the first map is what makes them ask
    // for both kinds. The two takes at the end drop those requests.
    TreasureCave() {
        cave = addLogic<TreasureCaveLogic>();
        chain = addLogic<TreasureCaveDuplicateLogic>();
        changeMap(TOWN, 100, 100);
        finishMapChange();
        takeCave();
        sent();
    }

    /// "action a b" of every cave request.
    Lines takeCave() {
        // Skips packets of other commands. A box request for floor 5 of the experience cave reads
        // "2 31005001 0".
        Lines lines;
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != TREASURECAVE) continue;
            const int action = packet.body.readByte();
            const int64_t a = packet.body.readInt64(), b = packet.body.readInt64();
            // The text holds three values, so a longer packet would look right in it; the leftover
            // check catches that.
            EXPECT_EQ(packet.body.bytesAvailable(), 0);
            lines.push_back(toText(action) + " " + toText(a) + " " + toText(b));
        }
        return lines;
    }
    // Feeds in the record of one kind: the best floor ever, today's floor, and the claimed boxes
    // as decimal words parted by "|", 30 pages to a word. Floors are given as config ids, 0 for
    // none.
    void floors(int kind, int64_t history, int64_t today, std::string_view words = "") {
        net.receive(
            TREASURECAVE,
            bytes().writeByte(1).writeInt64(kind).writeInt64(history).writeInt64(today).writeInt64(0).writeString(
                words));
    }
    // Stands for the server granting an entry. A chained floor needs this call too, since its
    // request alone moves nobody.
    void enterCave(int mapID) {
        changeMap(mapID, 64, 70, 880100);
        finishMapChange();
    }
    // Reports the given floor as won. A lost floor is receive(9, {}), which carries no config id.
    void passFloor(int64_t config) { receive(5, {config, 1, 0, 20}, "7 1|"); }

    Ref<TreasureCaveLogic> cave;
    Ref<TreasureCaveDuplicateLogic> chain;
};

TEST_F(TreasureCave, AsksBothKindsOnceAndWritesItsRequests) {
    changeMap(TOWN, 90, 90);
    finishMapChange();
    EXPECT_EQ(takeCave(), Lines{}) << "both kinds were asked at the first map";

    // The argument 1 goes out as 55, and the reply and AdditionName are keyed by that 55, not by
    // the 1.
    cave->QueryTreasureCaveAddition(EXP, 1);
    cave->SweepTreasureCave(MONEY);
    cave->OpenTreasureCaveBox(expFloor(5));
    EXPECT_EQ(takeCave(), (Lines{"4 1 55", "3 3 0", "2 31005001 0"}));

    net.receive(TREASURECAVE, bytes().writeByte(4).writeInt64(EXP).writeInt64(55).writeInt64(0).writeInt64(0));
    cave->QueryTreasureCaveAddition(EXP, 1);
    EXPECT_EQ(takeCave(), Lines{"4 1 55"}) << "a record without a name stores nothing";
    net.receive(
        TREASURECAVE,
        bytes().writeByte(4).writeInt64(EXP).writeInt64(55).writeInt64(1).writeInt64(0).writeString("踏雪寻梅"));
    // With a name stored for 55 the query is answered from memory, so no packet leaves.
    cave->QueryTreasureCaveAddition(EXP, 1);
    EXPECT_EQ(takeCave(), Lines{});
    EXPECT_EQ(cave->AdditionName(EXP, 55), "踏雪寻梅");
}

TEST_F(TreasureCave, ReadsTheBoxOfAPageFromItsClaimWord) {
    // Bit 29 of word 0 is page 30; bit 0 of word 1 is page 31. Only 15 floors exist, so ask of pages 1 to 3.
    struct Case {
        // The best floor as a config id. Page p needs floor 5 × p, so page 2 stays shut at floor
        // 9.
        int64_t history;
        std::string words;
        int page;
        // 1 is a box that cannot be claimed, also when its word is missing or unreadable; 2 can be
        // claimed; 3 has been claimed.
        int state;
    };
    // Page p is bit p − 1: the word 5 is binary 101, so pages 1 and 3 are claimed and page 2 is
    // not. The floor counts before the bit, as the row with floor 9 shows.
    const Case cases[] = {
        {0, "0", 1, 1},                     // nothing passed
        {expFloor(4), "0", 1, 1},           // floor 5 not reached
        {expFloor(5), "", 1, 1},            // no word
        {expFloor(5), "0", 1, 2},           // reached, not claimed
        {expFloor(5), "1", 1, 3},           // claimed
        {expFloor(9), "3", 2, 1},           // the bit is set, but floor 10 is not reached
        {expFloor(15), "5", 2, 2},          // pages 1 and 3 claimed
        {expFloor(15), "5", 3, 3},          //
        {expFloor(15), "x|1", 1, 1},        // a word that is no number claims nothing
        {expFloor(15), "536870912", 1, 2},  // bit 29: page 30's
    };
    for (const Case& c : cases) {
        // Each record replaces the one before, so no case sees the claims of an earlier one.
        floors(EXP, c.history, 0, c.words);
        EXPECT_EQ(cave->CheckBoxState(EXP, c.page), c.state) << c.history << " " << c.words << " page " << c.page;
    }
    EXPECT_TRUE(logged("no number"));

    // Floor 15 reaches three boxes and the word 1 claims the first, which leaves two to claim.
    floors(EXP, expFloor(15), expFloor(5), "1");
    EXPECT_EQ(cave->GetAwardBoxCount(EXP), 2);
    EXPECT_EQ(cave->GetToShowPage(EXP), 2) << "a box to claim on page 2, which holds the next floor";
    floors(EXP, expFloor(15), expFloor(5), "0");
    EXPECT_EQ(cave->GetToShowPage(EXP), 1) << "page 1's box comes first";
    // The word 7 claims all three boxes, so today's floor decides. After 15 the next floor would
    // lie on a fourth page, and the answer stays at 3.
    floors(EXP, expFloor(15), expFloor(15), "7");
    EXPECT_EQ(cave->GetToShowPage(EXP), 3) << "at the top floor, the last page";
    EXPECT_EQ(cave->GetToShowPage(MONEY), 1) << "a kind without a record";
}

TEST_F(TreasureCave, TheExperienceCaveChainsToFloorFiveThenShowsTheRun) {
    cave->EnterTreasureCave(expFloor(3));
    EXPECT_EQ(sent(), Lines{"1 310 3"});
    enterCave(EXP_CAVE_MAP);
    passFloor(expFloor(3));
    EXPECT_EQ(sent(), (Lines{"7 310", "8 310 3"}));
    FrameLoop::advance(100);
    EXPECT_EQ(sent(), Lines{"1 310 4"}) << "the next floor 100 ms later";
    EXPECT_EQ(chain->nextConfigID(), expFloor(4));
    // The banner for floor 4 belongs to the chained entry: it comes up after the map has loaded,
    // not with the request.
    enterCave(EXP_CAVE_MAP);
    pass(600);
    settle();
    EXPECT_EQ(textOf("TreasureCaveNextLevelPanel/Panel/txtLevel"), "第4层");
    pass(1000);
    EXPECT_FALSE(shows("TreasureCaveNextLevelPanel")) << "the banner shows for a second";

    passFloor(expFloor(4));
    pass(200);
    // Drops what passing floor 4 sent, the request for floor 5 included, so that later checks see
    // only what follows.
    sent();
    enterCave(EXP_CAVE_MAP);
    EXPECT_FALSE(TreasureCaveDupoverSuccessPanel::opened());
    passFloor(expFloor(5));
    settle();
    ASSERT_TRUE(TreasureCaveDupoverSuccessPanel::opened()) << "the experience cave stops after floor 5";
    // sweep of floors 3 to 5: 20000 − 5000
    EXPECT_EQ(TreasureCaveDupoverSuccessPanel::opened()->awardCount, 15000);
    EXPECT_EQ(TreasureCaveDupoverSuccessPanel::opened()->virtualItemType, 7);
    // Floors 3, 4 and 5 make the three in the text: it counts the floors of this run, not the
    // highest one.
    EXPECT_EQ(textOf("TreasureCaveDupoverSuccessPanel/txtPassDesc"),
              "[bdd6ea]本次宝地之行共通过[-]    [6bff1b]3[-]    [bdd6ea]层[-]");
    // The counter is back at zero while the panel still shows 3, so the panel must not read it
    // again later.
    EXPECT_EQ(cave->overFloor(), 0);
    sent();
    pass(200);
    EXPECT_EQ(sent(), Lines{}) << "no next floor, and no automatic exit in the cave";
    pass(5000);
    EXPECT_FALSE(TreasureCaveDupoverSuccessPanel::opened());
    EXPECT_EQ(sent(), Lines{"3"}) << "the countdown closes the result, which leaves";
}

TEST_F(TreasureCave, TheResultTakesTheTipOfItsRewardAlongWhenItsCountdownEnds) {
    cave->EnterTreasureCave(expFloor(5));
    enterCave(EXP_CAVE_MAP);
    passFloor(expFloor(5));
    settle();
    ASSERT_TRUE(TreasureCaveDupoverSuccessPanel::opened());
    // The tip is a window of its own above the result, so closing the result does not by itself
    // remove it.
    tapAt(screenPointOf(find("TreasureCaveDupoverSuccessPanel/Panel/showWidget/content/ItemRender0")));
    settle();
    ASSERT_TRUE(shows("ItemTips"));
    pass(5000);
    EXPECT_FALSE(TreasureCaveDupoverSuccessPanel::opened());
    changeMap(TOWN, 100, 100);
    finishMapChange();
    settle();
    EXPECT_FALSE(shows("ItemTips")) << "the reward's tip stayed after the result had left the cave";
}

TEST_F(TreasureCave, TheMoneyCaveGoesOnPastFloorFive) {
    // Starts on the very floor after which the experience cave stops, so that a limit shared by
    // both kinds would show here.
    cave->EnterTreasureCave(moneyFloor(5));
    enterCave(MONEY_CAVE_MAP);
    sent();
    passFloor(moneyFloor(5));
    pass(100);
    EXPECT_EQ(sent(), (Lines{"7 311", "8 311 5", "1 311 6"}));
    EXPECT_FALSE(TreasureCaveDupoverSuccessPanel::opened());
}

TEST_F(TreasureCave, LeavingByTheExitButtonForgetsTheRun) {
    cave->EnterTreasureCave(moneyFloor(1));
    enterCave(MONEY_CAVE_MAP);
    passFloor(moneyFloor(1));
    EXPECT_EQ(cave->overFloor(), 1);
    EXPECT_EQ(cave->rewardCount(), 5000);
    // The request for floor 2 is out by now. Loading the town instead of the cave is what ends the
    // run and clears its three values.
    pass(100);
    changeMap(TOWN, 100, 100);
    finishMapChange();
    EXPECT_EQ(cave->overFloor(), 0);
    EXPECT_EQ(cave->rewardCount(), 0);
    EXPECT_EQ(cave->enterConfigID(), 0);

    // A counter left over from the money run would turn this loss into a result panel, as in the
    // next test.
    cave->EnterTreasureCave(expFloor(1));
    enterCave(EXP_CAVE_MAP);
    receive(9, {});
    settle();
    EXPECT_FALSE(TreasureCaveDupoverSuccessPanel::opened()) << "a first floor lost shows the fail tip";
    EXPECT_TRUE(CommonFailTip::opened());
}

TEST_F(TreasureCave, AFloorLostAfterOnePassedShowsTheRun) {
    cave->EnterTreasureCave(expFloor(1));
    enterCave(EXP_CAVE_MAP);
    passFloor(expFloor(1));
    pass(100);
    enterCave(EXP_CAVE_MAP);
    // Floor 2 is the one lost, so the 2000 below is the reward of floor 1 alone.
    receive(9, {});
    settle();
    ASSERT_TRUE(TreasureCaveDupoverSuccessPanel::opened());
    EXPECT_EQ(TreasureCaveDupoverSuccessPanel::opened()->awardCount, 2000);
    EXPECT_FALSE(CommonFailTip::opened());
}

TEST_F(TreasureCave, ARunWithoutRewardShowsNothingAndKeepsItsCounters) {
    // Counts two floors without passing any, so the run has floors but no reward. ShowSuccessPanel
    // then has to leave before it clears anything.
    cave->AddOverFloor(2);
    cave->EnterTreasureCave(expFloor(1));
    cave->ShowSuccessPanel();
    EXPECT_FALSE(TreasureCaveDupoverSuccessPanel::opened());
    EXPECT_EQ(cave->overFloor(), 2);
}

TEST_F(TreasureCave, ASweepKeepsItsWholeAmount) {
    floors(MONEY, moneyFloor(4), 0, "0");
    // The amount is 4294967301; held in 32 bits it would shrink to 5.
    net.receive(TREASURECAVE,
                bytes().writeByte(3).writeInt64(MONEY).writeInt64(moneyFloor(4)).writeInt64((int64_t{1} << 32) + 5));
    settle();
    ASSERT_TRUE(TreasureCaveSweepPanel::opened());
    EXPECT_EQ(TreasureCaveSweepPanel::opened()->awardCount, (int64_t{1} << 32) + 5);
    EXPECT_EQ(TreasureCaveSweepPanel::opened()->virtualItemType, 1);
    // The swept floor becomes today's floor, given as the number 4 and not as the config id
    // 31104001.
    EXPECT_EQ(cave->GetTodayFloor(MONEY), 4);
    pass(1000);
    tapAt({40, 40});  // beside the reward, which takes its own taps
    EXPECT_TRUE(TreasureCaveSweepPanel::opened()) << "the mask waits 1200 ms";
    // 1300 ms in all, just past the mask's wait, so the same tap now closes the panel.
    pass(300);
    tapAt({40, 40});  // beside the reward, which takes its own taps
    EXPECT_FALSE(TreasureCaveSweepPanel::opened());
}

TEST_F(TreasureCave, AReloginKeepsWhatTheNextLoginWaitsFor) {
    test::runLoginHooks();
    // A reset takes readiness away, and the second round of login hooks has to bring it back on
    // the same logic object.
    cave->ResetLoginState();
    ASSERT_FALSE(cave->isReady());
    test::runLoginHooks();
    EXPECT_TRUE(cave->isReady()) << "the client confirms a login only once every logic is ready";
}

// The player chose the money cave, looked at its rank list (here any window over the hall) and came back: the hall
// showed the experience cave again, the one it had been opened on. Its cave is now the one that was chosen last.
TEST_F(TreasureCave, TheHallComesBackOnTheCaveThatWasChosen) {
    constexpr int HANDBOOK = 9000000;
    // Both flags are needed for the tab to take a tap; with VISIBLE alone it is shown but locked.
    DistributeLogic::otherFunIDs[GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY] =
        DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    runStartUpScripts();
    registerScriptedUI();
    openDialog(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP);
    tap("togMoney");
    ASSERT_TRUE(find("togMoney")->get<Toggle>()->value());
    const Ref<DialogBase> over = openDialog(HANDBOOK);
    EXPECT_FALSE(shows("togMoney"));
    UIMgr::CloseDialog(over, false);
    settle();
    EXPECT_TRUE(find("togMoney")->get<Toggle>()->value()) << "the hall came back on the experience cave";

    // The way back as well, so that a hall which merely stuck to the money cave would fail.
    tap("togExp");
    UIMgr::CloseDialog(openDialog(HANDBOOK), false);
    settle();
    EXPECT_TRUE(find("togExp")->get<Toggle>()->value());
}

TEST_F(TreasureCave, TheMoneyTabBesideItsLockOpensNoCaveBeforeItsLevel) {
    DistributeLogic::otherFunIDs[GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY] = DistributeLogic::VISIBLE;
    runStartUpScripts();
    registerScriptedUI();
    openDialog(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP);
    // Created right before the tap, so that it catches the message this tap brings up.
    Messages said;
    tap("togMoney");
    EXPECT_TRUE(find("togExp")->get<Toggle>()->value());
    EXPECT_EQ(said.take(), Lines{"铜币宝地25级开放"});
    EXPECT_TRUE(shows("TreasureCavePanel/traSmallStepPart/TreasureSmallStepRender1/icon")) << "the experience cave's";
}

TEST_F(TreasureCave, TheMoneyCaveOpenedBehindTheHallTakesItsTap) {
    DistributeLogic::otherFunIDs[GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY] = DistributeLogic::VISIBLE;
    runStartUpScripts();
    registerScriptedUI();
    openDialog(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP);
    ASSERT_TRUE(shows("goCheckOpen"));

    // Its level reached while the hall stands.
    DistributeLogic::otherFunIDs[GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY] =
        DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    // The hall is already standing, so it learns of the new flags by this event and not by being
    // opened again.
    GameMain::evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
    EXPECT_FALSE(shows("goCheckOpen"));
    tap("togMoney");
    EXPECT_TRUE(find("togMoney")->get<Toggle>()->value());
}

}  // namespace
}  // namespace jade
