// The hero's dresses: the list and replies of action 2091, their attributes, suits and reminders.

#include "assets/data/my_json.h"
#include "core/events/common_event.h"
#include "core/events/event_mgr.h"
#include "core/time/timer_mgr.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_actions.h"
#include "items/model/item_info.h"
#include "meta/fashion/fashion_dress_info.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

// DRESS travels through receiveAction as a row of numbers whose first one picks the kind of reply
// (2 worn, 5 part activated, 6 part deactivated); DRESSES travels through receiveString as text.
constexpr int DRESS = 2091, DRESSES = 3068;
// HEAD_OF_17 belongs to the part that the lowest flag bit marks: with dress 17 listed at flag 1,
// its arrival must bring no reminder.
constexpr uint32_t HEAD_OF_17 = 99010171, HANDS_OF_17 = 99010172;
/// 2025-06-02 16:00 in the server's zone.
constexpr double FOUR_PM = 1'748'851'200'000;

// Feeds server replies to the real dress logic through the fake network, then reads the records,
// the requests sent and the screen. The login hooks have already run when a test body starts, but
// no list has arrived, so a test that needs a dress sends one first.
class Fashion : public ItemsTest {
protected:
    Fashion() {
        addLogic<DistributeLogic>();
        logic = addLogic<FashionDressLogic>();
        runLoginHooks();
        // Throws away what the login sent, so the request lists compared later hold nothing but
        // the test's own traffic.
        net.takeSent();
        // Listening starts after the login hooks, so a change of clothes raised during login would
        // not be counted.
        evtMgr().listen(PlayerEvents::PLAYER_CHANGE_CLOTHES, unowned([this] { ++clothesChanges; }));
    }
    static EventMgr& evtMgr() { return *GameMain::evtMgr; }
    // The dress id 0 means that nothing is worn, and hidden is 1 while the dress is hidden.
    void worn(int64_t dress, int64_t hidden) { net.receiveAction(DRESS, {2, dress, hidden}); }
    Ref<FashionDressInfo> dress(int id) { return logic->dressOf(id); }

    Ref<FashionDressLogic> logic;
    int clothesChanges = 0;
};

TEST_F(Fashion, ReadsTheListAndSkipsBrokenRecords) {
    // Records are split by semicolons and fields by commas: id, flag, then one time for each of
    // the four parts. Dropped are the empty record, the one whose flag is "x" and the one with
    // four fields instead of six.
    net.receiveString(DRESSES, "17,3,0,0,0,0;;1,1,2506021530,0,0,0;99,15,0,0,0,0;5,x,0,0,0,0;6,1,0,0");
    std::vector<int> ids;
    for (const auto& [id, record] : logic->myDress) ids.push_back(id);
    // The records keep the order of the list; sorted by id they would read 1, 17, 99.
    EXPECT_EQ(ids, (std::vector<int>{17, 1, 99}));

    const Ref<FashionDressInfo> red = dress(17);
    // Flag 3 is 0b11, one bit per part from the lowest up, so parts 1 and 2 are active.
    EXPECT_EQ(red->count(), 2);
    EXPECT_TRUE(red->isActivePosition(2));
    EXPECT_FALSE(red->isActivePosition(3));
    EXPECT_FALSE(red->isActivePosition(9)) << "no shift by a position from outside";
    EXPECT_EQ(red->suitFlag(), 7);
    const auto bonuses = red->PositionSuitProperty();
    // Bonuses are keyed by the number of parts they need. Two active parts reach the bonus of 2,
    // while that of 3 stays in the other colour.
    EXPECT_EQ(bonuses.at(2).at("color") + bonuses.at(2).at("name") + bonuses.at(2).at("property"), "[00FF00]生命500");
    EXPECT_EQ(bonuses.at(3).at("color"), "[5C5C5C]");
    // Parts 1 and 2 and the two-part bonus: 40 + 30 attack, 20 crit, 500 life.
    EXPECT_EQ(valuesOf(*red), "11=70 15=500 23=20");

    const Ref<FashionDressInfo> unknown = dress(99);
    EXPECT_EQ(unknown->count(), 4);
    EXPECT_EQ(valuesOf(*unknown), "") << "a dress without a row grants nothing";
    EXPECT_EQ(unknown->getTime(1), 0);
}

TEST_F(Fashion, CountsATimedPartDownFromItsActivation) {
    GameMain::timerMgr->setServerTime(FOUR_PM);
    // Times are written as yymmddHHMM, so 2506021530 is 15:30 on 2 June 2025. A part of 120
    // minutes then ends at 17:30, which is 90 minutes or 5400 seconds after the clock's 16:00.
    net.receiveString(DRESSES, "1,1,2506021530,0,0,0;17,15,2506021530,0,0,0");
    EXPECT_EQ(dress(1)->getTime(1), 5400) << "120 minutes from 15:30";
    EXPECT_EQ(dress(1)->getTime(2), 0) << "an inactive part has no time";
    EXPECT_EQ(dress(17)->getTime(1), 0) << "a part of a complete dress shows no time";
    // 5,460,000 ms are 5460 seconds, one minute past the end: the remaining time goes below zero
    // and is not held at 0.
    GameMain::timerMgr->setServerTime(FOUR_PM + 5'460'000);
    EXPECT_EQ(dress(1)->getTime(1), -60);
}

TEST_F(Fashion, AListMakesOneRecomputationOfTheLayer) {
    BaseAttribute& layer = *logic->dressAttribute;
    EXPECT_EQ(layer.fightPower(), 0);
    net.receiveString(DRESSES, "17,15,0,0,0,0");
    FrameLoop::advance(50);
    // This list names dress 6 alone, yet two dresses are counted at the end: a list adds to the
    // records already held and does not replace them.
    net.receiveString(DRESSES, "6,15,0,0,0,0");
    FrameLoop::advance(60);
    // Two complete dresses of 150 attack, 1500 life, 60 defence, 20 crit and 25 resistance, the skill of 17 and the
    // suit of one.
    EXPECT_EQ(valuesOf(layer), "2=3000 11=350 13=150 15=3400 21=20 22=20 23=50 24=60");
    // Of the 350 for attribute 11, 300 is twice the 150 attack, and the other 50 comes from the
    // skill and the suit.
    EXPECT_EQ(layer.fightPower(), 7065);
    EXPECT_EQ(logic->getDressCount(), 2);
}

TEST_F(Fashion, EveryDressPromisesTheFightPowerThatItGrants) {
    // The dress panel shows the row's "fightpower"; once complete, the dress grants its parts, bonuses and skill. A
    // dress of one piece (开服礼服, 首充霓裳) comes whole and has none of them: 开服礼服 promised 2000.
    int dresses = 0;
    for (const auto& [id, row] : FashionDressUtils::ReadAllFashionDressDatasOrderByRank()) {
        // Flag 15 is 0b1111, all four parts. Dresses from earlier rounds stay listed, which does
        // no harm because the power compared is that of the one dress.
        net.receiveString(DRESSES, id + ",15,0,0,0,0");
        EXPECT_EQ(dress(std::stoi(id))->fightPower(), MyJson::GetLong(row, "fightpower")) << "dress " << id;
        ++dresses;
    }
    // Without this count an empty table would skip the loop and the test would pass having
    // compared nothing.
    EXPECT_EQ(dresses, 13);
}

TEST_F(Fashion, FindsTheSuitReachedAndTheNext) {
    const auto suitIDs = [&] {
        const std::map<int, Ref<Row>> suits = logic->getDressSuit();
        // A missing entry becomes -1, so that a suit not yet reached can be compared like any id.
        const auto idOf = [&](int entry) { return suits.contains(entry) ? MyJson::GetInt(suits.at(entry), "id") : -1; };
        return std::pair(idOf(1), idOf(2));
    };
    // Without dresses no suit is reached, and the next one is suit 1.
    EXPECT_EQ(suitIDs(), std::pair(-1, 1));
    net.receiveString(DRESSES, "17,15,0,0,0,0;6,15,0,0,0,0;1,15,0,0,0,0;2,15,0,0,0,0");
    EXPECT_EQ(suitIDs(), std::pair(3, 6));
    // Seven complete dresses reach suit 6, and the entry for the next suit then names 6 as well
    // instead of being absent.
    net.receiveString(DRESSES, "7,15,0,0,0,0;8,15,0,0,0,0;9,15,0,0,0,0");
    EXPECT_EQ(suitIDs(), std::pair(6, 6));
}

TEST_F(Fashion, TellsTheHeroOfEveryChangeOfTheWornDress) {
    net.receiveString(DRESSES, "17,15,0,0,0,0;6,15,0,0,0,0");
    worn(17, 0);
    EXPECT_EQ(clothesChanges, 1);
    EXPECT_TRUE(dress(17)->isEquip);
    worn(17, 0);
    EXPECT_EQ(clothesChanges, 2) << "the same dress again";
    worn(0, 0);
    EXPECT_EQ(clothesChanges, 3) << "taking it off, the hide flag unchanged";
    EXPECT_FALSE(dress(17)->isEquip);
    worn(0, 1);
    EXPECT_EQ(clothesChanges, 4);
    EXPECT_TRUE(logic->isDressHiding);
    worn(6, 1);
    EXPECT_EQ(logic->myEquipDressID, 6);
    EXPECT_EQ(FashionDressLogic::wornDressID(), "6");

    // The list carries no worn mark, so isEquip has to survive the new record for a dress already
    // known.
    net.receiveString(DRESSES, "6,15,0,0,0,0");
    EXPECT_TRUE(dress(6)->isEquip) << "a new list keeps the worn mark";
}

TEST_F(Fashion, ActivatesAndDeactivatesPartsAsTheServerSays) {
    net.receiveString(DRESSES, "17,7,0,0,0,0");
    // An activation reads 5, dress, part, time. Part 9 has no bit among the four, so flag 7 must
    // stay as it is.
    net.receiveAction(DRESS, {5, 17, 9, 2506021530});
    net.receiveAction(DRESS, {5, 99, 1, 0});
    EXPECT_EQ(dress(17)->flag, 7) << "a part outside 1 to 4, or a dress not listed, changes nothing";
    // Part 4 sets bit 8, and 7 + 8 = 15 completes the dress. The time is above 2147483647, so it
    // would not fit a signed 32-bit integer.
    net.receiveAction(DRESS, {5, 17, 4, 2612312359});
    EXPECT_TRUE(dress(17)->isActive());
    EXPECT_EQ(dress(17)->times.at(4), 2612312359);
    net.receiveAction(DRESS, {6, 17, 1});
    // Taking part 1 away clears the lowest bit: 15 - 1 = 14.
    EXPECT_EQ(dress(17)->flag, 14);
}

TEST_F(Fashion, RemindsOnceOfAPartThatArrives) {
    net.receiveString(DRESSES, "17,1,0,0,0,0");
    receive(HEAD_OF_17);
    FrameLoop::advance(600);
    EXPECT_FALSE(shows("remindItemTips")) << "that part is active";

    const Ref<ItemInfo> hands = receive(HANDS_OF_17);
    FrameLoop::advance(200);
    // The next part is inactive too and comes 200 later, before the first reminder has opened. The
    // button must still act on the hands, and no second reminder may follow.
    receive(HANDS_OF_17 + 1);
    FrameLoop::advance(400);
    settle();
    EXPECT_EQ(textOf("remindItemTips/btnConfirm/Label"), "立即激活");
    tap("remindItemTips/btnConfirm");
    // The request names the received item's own id, not the template number HANDS_OF_17.
    EXPECT_EQ(takeRequests(), Lines{fmt::format("1012(2, {}, 1000001, 0)", hands->id)});
    FrameLoop::advance(1000);
    EXPECT_FALSE(shows("remindItemTips")) << "the second part came while the first was pending";
}

TEST_F(Fashion, AReminderWhosePartLeftTheBagWhileItWaitedIsDropped) {
    net.receiveString(DRESSES, "17,0,0,0,0,0");
    receive(HEAD_OF_17);
    FrameLoop::advance(600);
    settle();
    ASSERT_TRUE(shows("remindItemTips"));
    const Ref<ItemInfo> hands = receive(HANDS_OF_17);
    // This wait lets the second reminder become due while the first still covers it.
    FrameLoop::advance(600);
    // Used from the bag while its reminder waits behind the first.
    report(ItemAction::ITEMACT_DROP, hands->id);
    tap("remindItemTips/btnClose");
    // Time for the waiting reminder to come up if it had not been dropped; without it the last
    // check would prove little.
    FrameLoop::advance(1000);
    settle();
    EXPECT_FALSE(shows("remindItemTips"));
}

TEST_F(Fashion, AReminderWhosePartWasUsedUnderADialogEndsWhenTheDialogCloses) {
    net.receiveString(DRESSES, "17,0,0,0,0,0");
    const Ref<ItemInfo> head = receive(HEAD_OF_17);
    FrameLoop::advance(600);
    settle();
    ASSERT_TRUE(shows("remindItemTips"));
    // The bag opens over it, and the part is used from there.
    evtMgr().dispatch(CommonEvent::DIALOG_ONE_OPENED, 1);
    report(ItemAction::ITEMACT_DROP, head->id);
    evtMgr().dispatch(CommonEvent::DIALOG_ALL_CLOSED, 1);
    settle();
    EXPECT_FALSE(shows("remindItemTips")) << "立即激活 for a part already active, and an item gone";
}

TEST_F(Fashion, AsksAndSendsAsAction2091) {
    logic->EquipDress(17);
    logic->hideDress(true);
    logic->hideDress(true);
    // The second hideDress(true) changes nothing and sends nothing, so one hide request stands
    // beside the one for wearing.
    EXPECT_EQ(net.takeActions(), (Lines{"2091(2, 17)", "2091(7, 1)"}));
    // No reply has arrived here, so the single change was raised by the calls themselves.
    EXPECT_EQ(clothesChanges, 1);
}

}  // namespace
}  // namespace jade::test
