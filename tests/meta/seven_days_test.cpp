// The seven-day targets: the open-server day, the 3107 requests and replies, strings 3093 and 3121, the reached
// fight-power targets, the red points and the module icon, and the targets dialog.

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/events/system_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/award_items_tip.h"
#include "meta/server_clock.h"
#include "meta/seven_days/seven_target_dialog.h"
#include "meta/seven_days/seven_target_logic.h"
#include "meta/seven_days/seven_target_utils.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

// ACTION names both the requests and their replies, and its first argument picks the kind: 1 asks
// for an activity, 2 claims a target, 3 is the points, 4 claims a box, 5 reports a fight-power
// target and 6 asks for the fight powers. STATES and POWERS arrive as plain strings.
constexpr int ACTION = 3107, STATES = 3093, POWERS = 3121;
// Sample activities: 1 day 1's level race (targets 10, 20, 30), 2 day 1's fight power (rises of 500 and 2000),
// 4 day 1's large target, 6 day 3 only (time-limited from day 2: one level target), 9 and 10 day 2 only
// (time-limited from day 1).
constexpr int LEVELS = 1, POWER = 2, BIG = 4, DAY3 = 6, NINE = 9, TEN = 10;

/// The day's turn, with the hooks' short delay behind it.
void header(int activity, int day, int sort, std::string name, int openValue, int timeLimit) {
    // A header row takes the id activity * 100, and the targets added after it count up from
    // there: activity 2 has row 200 and targets 201 and 202. A new sample activity has to keep to
    // this numbering.
    addRow("client_seventarget", {{"id", activity * 100},
                                  {"main", day},
                                  {"sort", sort},
                                  {"name", std::move(name)},
                                  {"opentype", 5},
                                  {"openvalue", toText(openValue)},
                                  {"timelimit", timeLimit}});
}

// Kind 0 is a level target here and kind 1 a fight-power target, whose value is a rise and not a
// total. The items are "id*count" entries joined by commas.
void target(int id, int kind, int value, std::string items, int points = 2) {
    addRow("client_seventarget", {{"id", id},
                                  {"desc", "目标" + toText(value)},
                                  {"progressadd", points},
                                  {"infomodel", "进度：%1/%2"},
                                  {"openvalue", toText(value)},
                                  {"activitytype", kind},
                                  {"items", std::move(items)},
                                  {"param1", "250000"}});
}

// Bases are built in the order they are listed, so naming UI before ItemsTest starts the interface
// before the ItemsTest constructor runs.
struct UI {
    UI() { startUI(); }
};

/// A server opened 250601; the clock stands on day 3 until a test moves it.
class SevenDays : UI, public ItemsTest {
protected:
    // The order matters: the rows come first, then the caches are cleared, then the logics are
    // added, and the clock is set before the login hooks run. The opening time comes last, as the
    // server sends it.
    SevenDays() {
        clearTable("client_seventarget");
        header(LEVELS, 1, 1, "等级冲刺", 0, 0);
        // The reward texts differ on purpose: two items, one item listed twice, and one without a
        // count. The dialog's row test depends on these three shapes.
        target(101, 0, 10, "95000001*2,3*500");
        target(102, 0, 20, "95000005*10,95000005*5");
        target(103, 0, 30, "95000014");
        header(POWER, 1, 2, "战力提升", 0, 0);
        target(201, 1, 500, "95000001*1");
        target(202, 1, 2000, "95000001*3");
        // The sort runs against the ids here, 10 before 9, so that a list in sort order can be
        // told from one in id order.
        header(NINE, 2, 2, "次日限时", 1, 1);
        target(901, 0, 5, "95000001*1");
        header(TEN, 2, 1, "次日十号", 1, 1);
        target(1001, 0, 5, "95000001*1");
        header(BIG, 1, 3, "大数", 0, 0);
        target(401, 0, 123456789, "95000001*1");
        header(DAY3, 3, 1, "三日限时", 2, 1);
        target(601, 0, 40, "95000001*1", 0);
        SevenTargetUtils::clearCaches();
        addLogic<DistributeLogic>();
        targets = addLogic<SevenTargetLogic>();
        setClock("2506031200");
        runLoginHooks();
        // The opening time is written as yyMMddHHmm, so 2506010930 is 1 June, 09:30, and noon on 3
        // June falls on day 3. The number is above 2147483647, hence the explicit int64_t.
        GameMain::evtMgr->dispatch(CommonEvent::SERVER_INFO, int64_t{2506010930}, int64_t{0});
        // Drops what the login asked for, so that a test sees just the requests it causes itself.
        takeRequests();
    }

    void states(std::string_view text) { net.receiveString(STATES, text); }
    // Fills the pack up to 60 - count entries. It can lower the number of free slots but not raise
    // it, so a test that calls it twice must go from the larger count to the smaller. The loop
    // ends because each TOKEN received takes an entry of its own.
    void leaveFreeSlots(int count) {
        while (std::ssize(items().itemPack) < 60 - count) receive(TOKEN);
    }
    Lines actions() { return net.takeActions(); }

    Ref<SevenTargetLogic> targets;
};

TEST_F(SevenDays, TheOpenServerDayStartsAtOneOnTheOpeningMidnight) {
    // Replaces the fixture's opening time with 31 May, 09:30. Days are counted from that date's
    // midnight, so 00:00 on 31 May is already day 1 although the hour of opening is still to come.
    // From there 1 June is day 2, 30 June day 31 and 1 July day 32.
    GameMain::evtMgr->dispatch(CommonEvent::SERVER_INFO, int64_t{2505310930}, int64_t{0});
    for (const auto& [now, day] : std::vector<std::pair<std::string_view, int>>{
             {"2505310000", 1}, {"2505312359", 1}, {"2506010000", 2}, {"2506022100", 3}, {"2507010000", 32}}) {
        // The clock moves before the day's turn is announced, since the handlers of that event
        // work with the new time.
        setClock(now);
        midnight();
        EXPECT_EQ(SevenTargetLogic::GetOpenServerDay(), day) << now;
    }
}

TEST_F(SevenDays, LoginAndMidnightAskForEveryActivityThePointsAndTheFightPowers) {
    // Repeats a login on the same logic. The reset comes first so that the hooks start from the
    // state of a fresh login.
    targets->ResetLoginState();
    runLoginHooks();
    // Other logics may send requests on the same occasions, so the lines of 3107 are picked out,
    // with their order kept.
    const auto actions = [this] {
        Lines own;
        for (const std::string& line : net.takeActions())
            if (line.starts_with("3107(")) own.push_back(line);
        return own;
    };
    // The activities are asked for by day and, within a day, by sort: 1, 2 and 4, then 10 before
    // 9, then 6. The points and the fight powers follow.
    const Lines queries{"3107(1, 1)", "3107(1, 2)", "3107(1, 4)", "3107(1, 10)",
                        "3107(1, 9)", "3107(1, 6)", "3107(3)",    "3107(6)"};
    EXPECT_EQ(actions(), queries);
    midnight();
    EXPECT_EQ(actions(), queries);
}

// Status 1 is not yet open, 2 is open and 3 is over. DAY3 has the value 2, so it is open on day 3
// alone. The time left is in seconds up to the next midnight: 43200 at noon, 60 at 23:59, and 0 on
// any day it is not open.
TEST_F(SevenDays, ATimeLimitedActivityIsOpenOnlyOnTheDayAfterItsValue) {
    for (const auto& [now, status, left] :
         std::vector<std::tuple<std::string_view, int, double>>{{"2506011200", 1, 0},
                                                                {"2506021200", 1, 0},
                                                                {"2506031200", 2, 43200},
                                                                {"2506032359", 2, 60},
                                                                {"2506040000", 3, 0}}) {
        setClock(now);
        midnight();
        EXPECT_EQ(targets->GetOpenStatus(DAY3), status) << now;
        EXPECT_NEAR(targets->GetActivityLeftTime(DAY3), left, 0.1) << now;
        EXPECT_EQ(targets->GetOpenStatus(LEVELS), 2) << "without a time limit it stays open";
    }
}

TEST_F(SevenDays, StatesFillTheTargetsAndTheNoticeStatusesFollow) {
    // The text is the activity, then one "value status" field for each target. The sent status 0
    // is unreached, 1 receivable and 2 claimed, and GetTaskItemStatus answers one more than was
    // sent, so "3 1" reads as 2.
    states("1|3 1|25 0|");
    EXPECT_EQ(targets->GetTaskItemStatus(LEVELS, 0), 2);
    EXPECT_EQ(targets->GetDifferentFightpower(LEVELS, 1), 25);
    // For an activity or a day, 1 means something can be received, 0 that something is still
    // unreached, and 2 that everything has been claimed.
    EXPECT_EQ(targets->GetTaskNoticeStatus(LEVELS), 1);
    EXPECT_EQ(targets->GetDayNoticeStatus(1), 1);
    EXPECT_EQ(targets->GetCanAwardDay(), 1);
    EXPECT_EQ(targets->GetCanAwardTask(1), 1);
    // An empty field keeps its target; more fields than targets are logged and cut at the activity's targets.
    states("1||30 2|0 0|7 7|8 8");
    EXPECT_EQ(targets->GetTaskItemStatus(LEVELS, 0), 2);
    EXPECT_EQ(targets->GetTaskItemStatus(LEVELS, 1), 3);
    // Five fields came in for three targets, and the list still holds three.
    EXPECT_EQ(targets->taskItemInfoDict.at(LEVELS).size(), 3u);
    // A claim result within the targets sets one; beyond them, or for an unknown activity, nothing grows.
    net.receiveAction(ACTION, {2, LEVELS, 1, 2});
    // The reply counts targets from 1, while GetTaskItemStatus counts from 0. The reply before
    // this one, for target 1, is therefore the one that turns index 0 into claimed.
    net.receiveAction(ACTION, {2, LEVELS, 100000, 2});
    net.receiveAction(ACTION, {2, 77, 1, 2});
    states("77|1 1");
    EXPECT_EQ(targets->GetTaskItemStatus(LEVELS, 0), 3);
    EXPECT_EQ(targets->taskItemInfoDict.at(LEVELS).size(), 3u);
    EXPECT_FALSE(targets->taskItemInfoDict.contains(77));
    EXPECT_EQ(targets->GetTaskNoticeStatus(LEVELS), 0) << "one target still unreached";
    states("1|30 2|30 2|30 2");
    EXPECT_EQ(targets->GetTaskNoticeStatus(LEVELS), 2);
}

// No state is sent for 9, so its target stands unreached. The 2 sent for 10 means claimed, and
// with that day 2 as a whole reads as claimed.
TEST_F(SevenDays, AnEndedActivityWhoseIdIsAMultipleOfThreeDoesNotHoldItsDayBack) {
    states("10|1 2");
    EXPECT_EQ(targets->GetDayNoticeStatus(2), 2) << "only 9's target is unreached, and 9 has ended";
    states("10|0 0");
    EXPECT_EQ(targets->GetDayNoticeStatus(2), 0) << "10's own target is unreached";
    EXPECT_EQ(targets->GetDayNoticeStatus(4), 0) << "not yet";
}

TEST_F(SevenDays, ClaimsAreCheckedBeforeTheyAreSent) {
    // Index 0 is receivable, index 1 claimed and index 2 unreached, one target for each answer
    // toGain can give.
    states("1|10 1|20 2|0 0");
    targets->toGain(LEVELS, 1);
    targets->toGain(LEVELS, 2);
    EXPECT_EQ(messages->take(), (Lines{"已领取，不可重复领取", "未达成目标，不可以领取"}));
    EXPECT_TRUE(actions().empty());
    targets->toGain(LEVELS, 0);
    // toGain takes an index from 0 and sends a number from 1: index 0 of activity 1 goes out as
    // claim 2, activity 1, target 1.
    EXPECT_EQ(actions(), Lines{"3107(2, 1, 1)"});
    // With one slot free, the claim of target 0, which carries two rewards, sends nothing, while
    // box 3 goes out. With none free, the box is refused as well, and toGainPointPrize tells its
    // caller so by returning false.
    leaveFreeSlots(1);
    targets->toGain(LEVELS, 0);
    EXPECT_TRUE(targets->toGainPointPrize(3));
    EXPECT_EQ(actions(), Lines{"3107(4, 3)"});
    leaveFreeSlots(0);
    EXPECT_FALSE(targets->toGainPointPrize(3));
    EXPECT_TRUE(actions().empty());
    EXPECT_EQ(messages->take().back(), "背包空余格子不足，无法领取");
}

TEST_F(SevenDays, AFightPowerTargetIsReportedOnceTheRiseExceedsIt) {
    // For a fight-power activity the first number of a field is the power the rise is measured
    // from. The rises are then 500 against a target of 500, which is not enough, and 2001 against
    // 2000, which is.
    const int64_t power = hero().fightPower();
    // The first target has risen by exactly 500, the second by 2001.
    states(fmt::format("2|{} 0|{} 0", power - 500, power - 2001));
    // The check passes over a power it has already looked at. Setting -1 makes the hero's present
    // power count as new.
    targets->oldFightPower = -1;
    hero().DataChanged();
    hero().DataChanged();
    // Two changes in a row lead to one check, 1000 ms later. The steps of 999 and 1 pin that delay
    // exactly.
    FrameLoop::advance(999);
    EXPECT_TRUE(actions().empty());
    FrameLoop::advance(1);
    EXPECT_EQ(actions(), Lines{"3107(5, 2, 2)"});
    hero().DataChanged();
    FrameLoop::advance(1000);
    EXPECT_TRUE(actions().empty()) << "the same fight power is not looked at again";
    // Day 1's recorded power counts 0; a past day's field sets its day.
    net.receiveString(POWERS, "|1200|");
    // The empty first field leaves no entry for day 2, and the second field, 1200, lands on day 3.
    EXPECT_EQ(targets->everyDayBaseFightPower, (std::map<int, int64_t>{{1, 0}, {3, 1200}}));
}

TEST_F(SevenDays, TheIconsReminderFollowsTheBoxesAndTheDaysInBothChecks) {
    const Ref<DistributeData> icon = DistributeLogic::GetData(GameFunID::SEVEN_TARGET);
    ASSERT_TRUE(icon);
    // The reply carries the points and a bit mask of the boxes already taken. With 20 points boxes
    // 1 and 2 are reached, and mask 1 marks box 1 as taken, which leaves box 2.
    net.receiveAction(ACTION, {3, 20, 1});
    // With every target of both activities unreached, the reminder can come from nothing but the
    // boxes.
    states("1|0 0|0 0|0 0");
    states("2|0 0|0 0");
    FrameLoop::advance(999);
    EXPECT_FALSE(icon->IsShowEffect());
    FrameLoop::advance(1);
    EXPECT_TRUE(icon->IsShowEffect()) << "box 2 can be taken";
    // A fight-power check without a receivable target keeps the reminder of the box.
    targets->RefreshAllTargetItemFightpower();
    EXPECT_TRUE(icon->IsShowEffect());
    // Mask 3 is 0b11, boxes 1 and 2. Nothing reached is left to take, so the next check puts the
    // reminder out.
    net.receiveAction(ACTION, {3, 20, 3});
    FrameLoop::advance(1000);
    EXPECT_FALSE(icon->IsShowEffect());
}

/// The dialog, open on day 3.
class SevenTargetDialogs : public SevenDays {
protected:
    // The dialog is looked up after settle() so that it has had time to open. Callers that depend
    // on it assert the result first.
    Ref<SevenTargetDialog> open() {
        openDialog(GameFunID::SEVEN_TARGET);
        settle();
        return UIMgr::GetOpenedDialog<SevenTargetDialog>(GameFunID::SEVEN_TARGET);
    }
    static constexpr auto ROW = "sevenTargetDialog/scrollView/grid/target";
};

TEST_F(SevenTargetDialogs, OpensOnTheFirstDayWithSomethingToReceiveAndRefusesDaysToCome) {
    Ref<SevenTargetDialog> dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->curShowDay(), 3) << "nothing to receive: today";
    // Opening asks again for the points and for the activities of the day shown, which on day 3 is
    // activity 6 alone.
    EXPECT_EQ(actions(), (Lines{"3107(3)", "3107(1, 6)"}));
    tap("sevenTargetDialog/dayToggleContainer/day5");
    EXPECT_EQ(messages->take().back(), "未到活动日期，活动未开启");
    EXPECT_EQ(dialog->curShowDay(), 3);
    tap("sevenTargetDialog/dayToggleContainer/day1");
    EXPECT_EQ(dialog->curShowActivity(), LEVELS);
    // Fight power's first target becomes receivable. The red point has to show on its day and on
    // its own tab, which is the second of day 1 by sort.
    states("2|0 1|0 0");
    EXPECT_TRUE(shows("sevenTargetDialog/dayToggleContainer/day1/iconRedPoint"));
    EXPECT_TRUE(shows("sevenTargetDialog/taskTypeToggleContainer/task2/iconRedPoint"));
    // The day and the activity are chosen when the dialog opens, so it has to be closed and opened
    // again. It then goes past the level race, which has nothing to receive, to POWER.
    dialog->Close();
    settle();
    dialog = open();
    EXPECT_EQ(dialog->curShowDay(), 1);
    EXPECT_EQ(dialog->curShowActivity(), POWER);
}

TEST_F(SevenTargetDialogs, RowsShowProgressRewardsAndSortReceivableFirst) {
    const Ref<SevenTargetDialog> dialog = open();
    tap("sevenTargetDialog/dayToggleContainer/day1");
    // The buttons follow the status the server sent and not the value: row 1 has 15 of 10 but
    // status 0, so it still shows the way to go there.
    states("1|15 0|20 1|30 2");
    const auto row = [](int k) { return fmt::format("{}{}/", ROW, k); };
    EXPECT_EQ(textOf(row(1) + "txtRequireValue"), "[c][bdd6ea]进度：[c][6bff1b]10[-]/10[-]") << "clamped";
    EXPECT_EQ(textOf(row(2) + "txtRequireValue"), "[c][bdd6ea]进度：[c][6bff1b]20[-]/20[-]");
    EXPECT_TRUE(shows(row(1) + "btnGoto"));
    EXPECT_TRUE(shows(row(2) + "btnReceive"));
    EXPECT_TRUE(shows(row(3) + "iconReceived"));
    std::vector<std::string> order;
    // Rows keep the name of their target number while the grid arranges them anew, so the order is
    // read from arrangedChildren() and the rows themselves are still found by name. Receivable
    // comes first, then unreached, then claimed.
    for (const Ref<Node>& child : find("sevenTargetDialog/scrollView/grid")->get<MyGrid>()->arrangedChildren())
        order.push_back(child->name());
    EXPECT_EQ(order, (std::vector<std::string>{"target2", "target1", "target3"}));
    // Two rewards, then one of the same item twice, then an entry without a count.
    const auto rewards = [&](int k) {
        const Ref<Node> container = find(row(k) + "ItemRenderContainer");
        int shown = 0;
        for (int i = 0; i < container->childCount(); ++i) shown += container->child(i)->activeSelf();
        return shown;
    };
    EXPECT_EQ(rewards(1), 2);
    EXPECT_EQ(rewards(2), 1) << "the first entry of an item wins";
    EXPECT_EQ(rewards(3), 1) << "an entry without a count counts 1";
    tap(row(2) + "btnReceive");
    EXPECT_EQ(actions().back(), "3107(2, 1, 2)");
    // Large values keep every digit.
    tap("sevenTargetDialog/taskTypeToggleContainer/task3");
    states("4|100000001 0");
    // Both numbers have nine digits, more than a 32-bit float can hold: 100000001 would turn into
    // 100000000, and 123456789 into 123456792.
    EXPECT_EQ(textOf(row(1) + "txtRequireValue"), "[c][bdd6ea]进度：[c][6bff1b]100000001[-]/123456789[-]");
}

TEST_F(SevenTargetDialogs, BoxesFollowThePointsAndAFullBagOpensNoPopup) {
    open();
    // Mask 5 is 0b101, boxes 1 and 3. Box 2 is reached and still closed, box 4 stands at exactly
    // 40 points, and box 5 needs 50.
    net.receiveAction(ACTION, {3, 40, 5});
    EXPECT_EQ(textOf("sevenTargetDialog/txtProgressValue"), "[6bff1b]进度值：40");
    const auto box = [](int n) { return fmt::format("sevenTargetDialog/BoxAwardProgress/box{}/", n); };
    EXPECT_TRUE(shows(box(1) + "imgHasOpen"));
    EXPECT_FALSE(shows(box(2) + "imgHasOpen"));
    EXPECT_TRUE(shows(box(3) + "imgHasOpen"));
    EXPECT_EQ(textOf(box(4) + "valueBg/txtBoxLevel"), "[ff8916]40[-]");
    EXPECT_EQ(textOf(box(5) + "valueBg/txtBoxLevel"), "[6bff1b]50[-]");
    actions();
    tap(box(5) + "btnBox");
    EXPECT_TRUE(actions().empty()) << "not reachable";
    leaveFreeSlots(1);
    tap(box(2) + "btnBox");
    EXPECT_EQ(actions(), Lines{"3107(4, 2)"});
    ASSERT_TRUE(AwardItemsTip::opened());
    // The popup comes with the request, before any reply. It is closed here so that the last check
    // can speak for the second tap alone.
    AwardItemsTip::opened()->Close();
    settle();
    leaveFreeSlots(0);
    // No reply has marked box 2 as taken, so the same tap would send again. The full bag is what
    // stops it.
    tap(box(2) + "btnBox");
    EXPECT_TRUE(actions().empty());
    EXPECT_FALSE(AwardItemsTip::opened()) << "nothing was sent";
}

// The goods of a box stood on its chest and hid half of it: they keep clear of every chest and of the points.
TEST_F(SevenTargetDialogs, EachBoxsGoodsStandClearOfTheChests) {
    open();
    // Every rectangle is taken against the same null parent, which puts the parts of different
    // boxes into one space where they can be compared.
    const auto rectOf = [](const Ref<Node>& node) { return node->get<Widget>()->rectIn(nullptr); };
    std::vector<Rect> chests;
    // The chests and point labels of all seven boxes are gathered first, since the goods of one
    // box may also reach over a box that comes after it.
    for (int n = 1; n <= 7; ++n) {
        const Ref<Node> box = find(fmt::format("sevenTargetDialog/BoxAwardProgress/box{}", n));
        chests.push_back(rectOf(box->find("imgBox")));
        chests.push_back(rectOf(box->find("valueBg")));
    }
    for (int n = 1; n <= 7; ++n) {
        const Ref<Node> box = find(fmt::format("sevenTargetDialog/BoxAwardProgress/box{}", n));
        Ref<Node> goods;
        for (const Ref<Node>& child : box->children())
            if (child->name().starts_with("ItemRender") && child->activeSelf()) goods = child;
        ASSERT_TRUE(goods) << "box " << n << " shows no goods";
        const Rect item = rectOf(goods);
        for (const Rect& other : chests) {
            // On each axis the overlap is the smaller end minus the larger start: spans 0 to 10
            // and 8 to 20 overlap by 2, spans that touch give 0, and apart they give less. Two
            // rectangles overlap when both axes are above 0, so touching is allowed.
            const Vec2 overlap = glm::min(item.max, other.max) - glm::max(item.min, other.min);
            EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << "the goods of box " << n << " lie on a chest";
        }
    }
}

TEST_F(SevenTargetDialogs, ATimeLimitedTabCountsDownAndStopsWithTheDialog) {
    setClock("2506032359");
    midnight();
    // midnight() runs a frame, which moves the clock on. Setting it again gives the dialog a full
    // 60 seconds to start from.
    setClock("2506032359");
    const Ref<SevenTargetDialog> dialog = open();
    const std::string clock = "sevenTargetDialog/taskTypeToggleContainer/task1/txtRemainTime";
    EXPECT_EQ(textOf(clock), "00:01:00后结束");
    FrameLoop::advance(1000);
    EXPECT_EQ(textOf(clock), "00:00:59后结束");
    // Holding the label itself lets its text be read after the dialog is gone, when a search by
    // path could no longer be relied on.
    const Ref<Label> label = find(clock)->get<Label>();
    dialog->Dispose();
    // 61 seconds are more than the 59 that were left, so a clock still running would have changed
    // the text.
    FrameLoop::advance(61000);
    EXPECT_EQ(label->text(), "00:00:59后结束") << "the clock stopped with the dialog, short of its end";
}

}  // namespace
}  // namespace jade::test
