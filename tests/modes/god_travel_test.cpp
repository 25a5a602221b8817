/*
 * Drives the god travel logic with made-up server messages and checks what it sends, remembers and
 * tells the player. Messages on steps passed, box masks and step records go in through the network
 * object; the requests, notices and query results that follow are compared with literal values.
 * The drains travelActions(), sent() and messages.take() hand over what gathered since their last
 * call, so each expectation covers only the steps just before it.
 */
#include "god_travel_fixture.h"

#include "hud/notices/award_items_tip.h"
#include "support/ui.h"

namespace jade {
namespace {

using namespace test;

TEST_F(GodTravel, AsksAtLoginAndWritesItsRequests) {
    runLoginHooks();
    EXPECT_EQ(travelActions(), (Lines{"3082(1)", "135()"})) << "the challenges left are asked once the login is done";
    travel->GodTravelBuyTimes();
    // The arguments are level, box and virtual ID. Level and box go out in the request, while the
    // virtual ID stays behind and is read back below.
    travel->GodTravelOpenBox(2, 3, 1654);
    EXPECT_EQ(travelActions(), (Lines{"3082(2)", "3082(3, 2, 3)"}));
    EXPECT_EQ(travel->virtualID(), 1654);

    // The mask counts boxes from bit 0 and the open request counts them from 1: 4 is binary 100,
    // so bit 2 stands for box 3.
    net.receiveString(BOXES, "4");
    travel->GodTravelOpenBox(1, 3, 1646);
    EXPECT_EQ(travelActions(), Lines{}) << "box 3 of level 1 is opened already";
}

TEST_F(GodTravel, CountsLevelsAndStepsFromThePassedSteps) {
    struct Case {
        int passed, level, step;
    };
    // Two levels in the table: the last step of the last level reads as step 9 of level 2.
    for (const Case c : {Case{0, 1, 0}, Case{3, 1, 3}, Case{9, 2, 0}, Case{12, 2, 3}, Case{18, 2, 9}}) {
        // A level has nine steps: 12 passed is one full level and 3 more, so level 2, step 3. By
        // the same sum 18 would be level 3, step 0, which the table lacks.
        progress(c.passed, 2);
        EXPECT_EQ(travel->level(), c.level) << c.passed;
        EXPECT_EQ(travel->step(), c.step) << c.passed;
        EXPECT_EQ(travel->allLevel(), c.passed);
    }
    EXPECT_EQ(travel->BuyTiLiCount(), 2);

    progress(5);
    EXPECT_FALSE(travel->isFirstPass) << "the first reply after a login";
    // The flag marks only the reply that raised the count: 5 to 6 sets it, and the same 6 again
    // clears it.
    progress(6);
    EXPECT_TRUE(travel->isFirstPass);
    progress(6);
    EXPECT_FALSE(travel->isFirstPass);
    net.receiveAction(GODTRAVEL, {2, 12, 0});
    EXPECT_EQ(travel->godTravelLevel(), 6) << "another sub-action changes nothing";
    // With one argument the step is counted over all levels, with two it is a level and a step
    // within it.
    EXPECT_TRUE(travel->IsFinished(6));
    EXPECT_TRUE(travel->IsFinished(1, 6));
    EXPECT_FALSE(travel->IsFinished(1, 7));
}

TEST_F(GodTravel, ReadsRecordsAndKeepsThemAgainstBadOnes) {
    // A record is ID, passes today and stars. The two whole ones give 2 + 1 = 3 passes and 3 + 2 =
    // 5 stars.
    net.receiveString(RECORDS, formatText("{0} 2 3|{1} 1 2|{2} 3", level1(1), level1(2), level1(3)));
    ASSERT_EQ(travel->chapterInfoDict().size(), 2U) << "an item of two fields is skipped";
    EXPECT_EQ(travel->GetLevelTotalStar(1), 5);
    EXPECT_EQ(travel->GetTodayTotalPassCount(), 3);

    net.receiveString(RECORDS, "");
    EXPECT_EQ(travel->chapterInfoDict().size(), 2U) << "an empty message keeps the records";

    // A message with content replaces the earlier records, and reading stops at the first bad ID,
    // so the good record after it is not taken either.
    net.receiveString(RECORDS, formatText("{0} 1 1|x 1 1|{1} 1 1", level1(4), level1(5)));
    EXPECT_EQ(travel->chapterInfoDict().size(), 1U) << "what came before the bad item stays";
    EXPECT_TRUE(logged("a record is no number: x 1 1"));

    travel->UpdateGodTravelInfo(make<GodTravelInfo>(level1(4), 5, 3));
    travel->UpdateGodTravelInfo(make<GodTravelInfo>(level1(4), 5, 2));
    travel->UpdateChallengeTime(level1(4), 4);
    // The reference is to the stored record itself, so the later query's change of time shows
    // through it.
    const Ref<GodTravelInfo> kept = travel->chapterInfoDict().at(level1(4));
    EXPECT_EQ(kept->star, 3) << "stars only rise";
    EXPECT_EQ(kept->time, 4);
    steps->OnQueryDuplicate(level1(4), 2);
    EXPECT_EQ(kept->time, 2) << "the dungeon query reaches god travel's records";
}

TEST_F(GodTravel, OffersBoxesOfEveryLevel) {
    // Masks are split by level at the equals sign. 5 is binary 101: boxes 0 and 2 of level 1 are
    // open, box 1 is not, and level 2 has none open.
    net.receiveString(BOXES, "5=0");
    EXPECT_TRUE(travel->CheckBoxIsOpen(1, 0));
    EXPECT_FALSE(travel->CheckBoxIsOpen(1, 1));
    EXPECT_TRUE(travel->CheckBoxIsOpen(1, 2));
    EXPECT_FALSE(travel->CheckBoxIsOpen(3, 0)) << "a level missing from the message";

    // Level 1 at 18 stars: box 1 (18) waits to be opened.
    net.receiveString(RECORDS, fullLevel(level1, 2));
    EXPECT_TRUE(travel->CheckCurLevelBoxReward(1));
    // 3 is binary 11, so boxes 0 and 1 are taken and the next one asks more than the 18 stars
    // held.
    net.receiveString(BOXES, "3=0");
    EXPECT_FALSE(travel->CheckCurLevelBoxReward(1)) << "box 2 needs 24 stars";

    // Level 1 short of stars for its next box does not hide level 2's.
    net.receiveString(RECORDS, fullLevel(level1, 2) + "|" + fullLevel(level2, 2));
    EXPECT_FALSE(travel->checkBoxHasAllGet(1));
    // True means that a box is waiting: level 2 has 18 stars and an empty mask. Level 0 does not
    // exist and answers false.
    EXPECT_TRUE(travel->checkBoxHasAllGet(2));
    EXPECT_FALSE(travel->checkBoxHasAllGet(0));

    net.receiveString(BOXES, "many=0");
    EXPECT_FALSE(travel->CheckBoxIsOpen(1, 0));
    EXPECT_TRUE(logged("box mask of level 1 is no number"));
}

TEST_F(GodTravel, EntersOnlyOpenSteps) {
    // Three steps passed leave step 4 as the next one. 99 is no step at all and gets the notice to
    // choose one; 6, 11 and 10 exist but are still locked.
    progress(3);
    travel->Enter(99);
    travel->Enter(6);
    travel->Enter(11) /* the second step of level 2, whose first is not passed */;
    travel->Enter(10);
    EXPECT_EQ(messages.take(), (Lines{"选择关卡进行挑战", "[ff0000]当前关卡未开启[-]", "[ff0000]当前关卡未开启[-]",
                                      "[ff0000]当前关卡未开启[-]"}));
    EXPECT_EQ(sent(), Lines{});

    // Five passes today use up the step's challenges, so the refusal comes although the step was
    // passed before.
    net.receiveString(RECORDS, formatText("{0} 5 3", level1(2)));
    travel->Enter(2);
    EXPECT_EQ(messages.take(), Lines{"今日挑战次数已用完，请明日再来"});

    travel->Enter(4);
    EXPECT_EQ(messages.take(), Lines{});
    EXPECT_EQ(sent(), (Lines{formatText("1 {0} 1", level1(4))})) << "the next step goes in at difficulty 1";
}

TEST_F(GodTravel, ASweepTappedAgainBeforeTheFirstOnesAwardsStandIsNotSent) {
    runLoginHooks();
    sent();
    receive(7, {1, 0});
    receive(8, {1, 1, 100});
    hall->ToQuickFight(1, 1);
    receive(11, {1, 1, 1}, "1001 5");
    hall->ToQuickFight(1, 1);
    EXPECT_EQ(sent(), Lines{"10 1 1 1"}) << "the first sweep's awards are still on their way to the screen";

    // Settling puts the award tip on the screen. Only after it is closed does the same sweep go
    // out again.
    settle();
    EXPECT_TRUE(shows("AwardItemsTip"));
    AwardItemsTip::Instance()->Close();
    hall->ToQuickFight(1, 1);
    EXPECT_EQ(sent(), Lines{"10 1 1 1"}) << "the second entry, once the awards were seen";
}

TEST_F(GodTravel, AnswersWhereTheHeroIs) {
    EXPECT_FALSE(GodTravelLogic::IsInGodTravel(21349));
    EXPECT_TRUE(GodTravelLogic::IsInGodTravel(21350));
    EXPECT_TRUE(GodTravelLogic::IsInGodTravel(21399));
    EXPECT_FALSE(GodTravelLogic::IsInGodTravel(21400));
    // Level 2 is in the table, level 5 is not, and 0 is the answer for a missing one.
    EXPECT_EQ(GodTravelLogic::GetDuplicateID(2, 1), level2(1));
    EXPECT_EQ(GodTravelLogic::GetDuplicateID(5, 1), 0);
}

}  // namespace
}  // namespace jade
