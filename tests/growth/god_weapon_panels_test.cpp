/*
 * Taps through the god weapon window, with its training and awakening tabs, and through the skill
 * learning window, and reads the texts and marks they show. A tap on an action button only sends a
 * request; the figures move when the test answers with a reply or a bag message, so each step is
 * tap, takeActs, reply, look. Figures are compared with those of the logic where both exist, which
 * catches a window that keeps an old value. Several tests change the bag or the weapons while a
 * window stands open and expect it to follow without being opened again.
 */
#include "god_weapons_fixture.h"

#include "widgets/sprite.h"

namespace jade::test {
namespace {

// The item that weapon 1001 is activated with; it takes twenty.
constexpr uint32_t SHARD = 95020033;

TEST_F(GodWeapons, TheTrainingPartTellsWhatActivationLacksAndActivatesOnceItIsMet) {
    own(1000, true, 2, 0, 0, {7000001});
    openDialog(GameFunID::GOD_WEAPON_BASE);
    settle();
    EXPECT_EQ(logic->selectWeaponId, 1000) << "the equipped weapon is chosen first";
    EXPECT_TRUE(shows("godWeaponTrainPanel/fightTag"));
    finishLoads();
    EXPECT_NE(find("godWeaponTrainPanel/btnGodWeaponAttType")->at<Sprite>("")->picture(), nullptr)
        << "the attack type's icon, before any pet panel has brought its own";

    // Weapon 1003 asks for weapon 1000 at three stars. It has two, so the condition reads 2/3 in
    // red and the activation button stays hidden.
    tap("godWeaponList/3godWeapon_1003");
    pass(100);
    EXPECT_EQ(textOf("txtCondition"), "[BDD6EA]紫金葫芦达到3星[-] [FF0000]2/3[-]");
    EXPECT_FALSE(shows("godWeaponTrainPanel/btnActive"));
    EXPECT_TRUE(shows("godWeaponTrainPanel/noActiveTag"));

    tap("godWeaponList/1godWeapon_1001");
    pass(100);
    EXPECT_EQ(textOf("txtItemCondition"),
              "[BDD6EA]神兵碎片[-] [FF0000]0/20[-][c][00FF01](神兵碎片可在每日礼包中获得)[-]");
    give(SHARD, 20);
    // Leaving 1001 and choosing it again draws its part afresh, now with the twenty shards in the
    // bag.
    tap("godWeaponList/0godWeapon_1000");
    tap("godWeaponList/1godWeapon_1001");
    // Whatever was sent up to here is dropped, so that the activation stands alone in the next
    // list.
    takeActs();
    tap("godWeaponTrainPanel/btnActive");
    EXPECT_EQ(takeActs(), std::vector<std::string>{"2 1001 0"});
}

// The number on the panel has to equal the logic's before and after the change; comparing only the
// two logic values would miss a panel that was not redrawn.
TEST_F(GodWeapons, ALearnedSkillShowsInTheWeaponsFightPower) {
    own(1000, true, 5, 0, 0, {7000001});
    openDialog(GameFunID::GOD_WEAPON_BASE);
    settle();
    const int64_t before = logic->weapon(1000)->fightPower();
    EXPECT_EQ(digitsOf("godWeaponTrainPanel/fightPower"), std::to_string(before));

    // The same weapon told again with the passive 7400001 added. Nothing is tapped, so the open
    // panel must redraw from the reply.
    own(1000, true, 5, 0, 0, {7000001, 7400001});
    settle();
    const int64_t after = logic->weapon(1000)->fightPower();
    EXPECT_GT(after, before);
    EXPECT_EQ(digitsOf("godWeaponTrainPanel/fightPower"), std::to_string(after));
}

// The weapon starts at star 4, so the next star costs 5 stones and needs 20 × 5 = 100 progress.
// The 60 stones are enough for every request made here, so a run that stops does not stop for want
// of them.
TEST_F(GodWeapons, StarsGoUpByHandOrInARunThatAStarEnds) {
    own(1001, true, 4, 0, 0, {7003001});
    give(STONE, 60);
    openDialog(GameFunID::GOD_WEAPON_BASE);
    settle();
    EXPECT_EQ(textOf("txtStarProgress"), "0 / 100");
    EXPECT_EQ(textOf("propertyList/1/txtAddValue"), "+ 45") << "ten progress of a hundred toward star 5";

    takeActs();
    tap("btnUpgrade");
    // The request carries the star aimed at, 4 + 1, not the one the weapon has.
    EXPECT_EQ(takeActs(), std::vector<std::string>{"3 1001 5"});
    // In the reply data1 is the star, data2 the new progress and data3 the multiple. From 0 to 50
    // at five times the usual ten gives the +50 of the message.
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1001, .data1 = 4, .data2 = 50, .data3 = 5});
    EXPECT_EQ(messages->take(), std::vector<std::string>{"真走运，获得[00FF00]5[-]倍进度神器进度[00FF00]+50"});
    EXPECT_EQ(textOf("txtStarProgress"), "50 / 100");

    tap("btnAutoUpgrade");
    EXPECT_TRUE(shows("btnAutoUpgrade/labelCancelAutoUpgrade"));
    // The run sends its first request at once, with the tap; later ones wait for a reply and then
    // a short pause.
    EXPECT_EQ(takeActs(), std::vector<std::string>{"3 1001 5"});
    tap("btnUpgrade");
    EXPECT_TRUE(takeActs().empty()) << "the button rests while the run goes on";
    // Progress goes from 50 to 60 with a multiple of 1, so the message leaves the multiple out.
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1001, .data1 = 4, .data2 = 60, .data3 = 1});
    EXPECT_EQ(messages->take(), std::vector<std::string>{"神器进度[00FF00]+10"});
    // The pause between a reply and the run's next request fits within these 300 ms.
    pass(300);
    EXPECT_EQ(takeActs(), std::vector<std::string>{"3 1001 5"});
    // A new star starts from no progress, and star 6 needs 20 × 6 = 120.
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1001, .data1 = 5, .data2 = 0, .data3 = 10});
    pass(300);
    EXPECT_TRUE(takeActs().empty()) << "a star ends the run";
    EXPECT_TRUE(shows("btnAutoUpgrade/labelAutoUpgrade"));
    EXPECT_EQ(textOf("txtStarProgress"), "0 / 120");
}

// The same button starts and stops the run: the first tap starts it, the second stops it and the
// third starts it again.
TEST_F(GodWeapons, AnAwakeningRunEndsWhenCancelledOrAtTheTop) {
    ownTheFour();
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 0});
    give(STONE, 50);
    openAwakening();
    EXPECT_EQ(textOf("txtPersent"), "成功率100%");

    takeActs();
    tap("btnAutoWake");
    // Unlike an up-star, an awakening request carries the level and star the hero stands at, here
    // 1 and 0.
    EXPECT_EQ(takeActs(), std::vector<std::string>{"10 1 0"});
    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 1, .data1 = 1});
    EXPECT_EQ(messages->take(), std::vector<std::string>{"神器觉醒成功"});
    // Tapped before the pause after the reply is over, while the next step is already scheduled.
    tap("btnAutoWake");
    pass(300);
    EXPECT_TRUE(takeActs().empty()) << "the step already due looks whether the run is still on";

    // The reply has no field set for failure: level and star equal to those already known, 1 and
    // 1, are told as one.
    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 1, .data1 = 1});
    EXPECT_EQ(messages->take(), std::vector<std::string>{"神器觉醒失败"});
    tap("btnAutoWake");
    takeActs();
    // Level 100 is the top, whatever star comes with it, and switches the page to its full panel.
    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 100, .data1 = 3});
    EXPECT_TRUE(messages->take().empty()) << "the top tells nothing";
    EXPECT_TRUE(shows("wakeFullPanel"));
    // A second reply at the top gives a run that was still on another chance to send; nothing may
    // follow it.
    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 100, .data1 = 3});
    pass(300);
    EXPECT_TRUE(takeActs().empty()) << "and ends the run";
}

TEST_F(GodWeapons, TheLastBreakthroughShowsTheTopsConstellationAsAnOpeningThereDoes) {
    ownTheFour();
    // At star 14 of level 99 the points are done and only the breakthrough to level 100 is left.
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 99, .data1 = 14});
    give(STONE, 50);
    openAwakening();
    EXPECT_FALSE(shows("wakePointListContainer/wakePoint")) << "the breakthrough shows no points";
    tap("btnBreach");
    // The page was drawn for the breakthrough, without points, so this reply has to bring the
    // points and lines back as well as the full panel. Points are counted from 0, which makes [13]
    // the fourteenth.
    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 100, .data1 = 0});
    EXPECT_TRUE(shows("wakeFullPanel"));
    EXPECT_TRUE(shows("wakePointListContainer/wakePoint[13]")) << "the fourteen points, as at an opening";
    EXPECT_TRUE(shows("lineContainer"));
}

TEST_F(GodWeapons, ARaisedTalentShowsInTheAwakeningsFightPower) {
    ownTheFour();
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 0});
    reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = 1, .data1 = 1});
    openAwakening();
    const int64_t before = logic->godWeaponWakeProperty->fightPower();
    EXPECT_EQ(digitsOf("godWeaponWakePanel/fightPower"), std::to_string(before));

    // Raises talent 1 from level 1 to 2 while the page stands. The digits must follow from the
    // reply alone.
    reply({.act = Act::GODWEAPON_ACT_UPSHARELEVEl, .data0 = 1, .data1 = 2});
    settle();
    const int64_t after = logic->godWeaponWakeProperty->fightPower();
    EXPECT_GT(after, before);
    EXPECT_EQ(digitsOf("godWeaponWakePanel/fightPower"), std::to_string(after));
}

TEST_F(GodWeapons, AwakeningPillsFedWhileTheAwakeningStandsShowInItsFigures) {
    ownTheFour();
    // Three stars into level 1 there are steps for the pills to build on; a pill adds a percentage
    // of what the steps give and is worth nothing without them.
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 3});
    openAwakening();
    const int64_t before = logic->godWeaponWakeProperty->fightPower();
    EXPECT_EQ(digitsOf("godWeaponWakePanel/fightPower"), std::to_string(before));

    // Five pills eaten in all: data0 is the total, not the number just fed.
    reply({.act = Act::GODWEAPON_ACT_PELLET, .data0 = 5});
    settle();
    const int64_t after = logic->godWeaponWakeProperty->fightPower();
    EXPECT_GT(after, before);
    EXPECT_EQ(digitsOf("godWeaponWakePanel/fightPower"), std::to_string(after));
}

TEST_F(GodWeapons, TheAwakeningsPillMarksGoWithTheLastPillEaten) {
    ownTheFour();
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 0});
    give(GodWeaponConst::ITEM_GOD_MEDICINE, 1);
    openAwakening();
    EXPECT_TRUE(shows("godWeaponWakePanel/btnDan/imgDanWarningTag"));
    EXPECT_TRUE(shows("tabGodWeaponWake/redPoint"));

    // The pill eaten: the awakening's reply comes before the bag gives it up.
    reply({.act = Act::GODWEAPON_ACT_PELLET, .data0 = 1});
    // When the pill's reply came the bag still held the pill, so marks worked out at that moment
    // would still be lit. This message puts them out: an update without an amount empties the
    // stack, and lastItem_ is the one that give made last.
    receiveItem(net, {.id = ItemInfoActionInfo::ITEMINFO_UPDATE,
                      .itemId = lastItem_,
                      .ownerId = HERO_ID,
                      .type = GodWeaponConst::ITEM_GOD_MEDICINE,
                      .position = ItemLogic::ITEMPOSITION_NORMALPACK});
    pass(1500);
    EXPECT_EQ(textOf("godWeaponWakePanel/btnDan/txtDanNum"), "1");
    EXPECT_FALSE(shows("godWeaponWakePanel/btnDan/imgDanWarningTag")) << "no pill is left to eat";
    EXPECT_FALSE(shows("tabGodWeaponWake/redPoint"));
}

TEST_F(GodWeapons, TheAwakeningsCostFollowsTheStonesThatATalentSpends) {
    ownTheFour();
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 0});
    give(STONE, 2);
    openAwakening();
    // The bag's count stands before the slash and the cost after it. The count is green when it
    // covers the cost, as in 2/2, and red when it falls short, as in 0/2.
    const auto cost = [] { return textOf("godWeaponWakePanel/wakePanel/txtAmount"); };
    EXPECT_EQ(cost(), "[72f256]2[-][d8d8d8]/2[-]");

    // A talent raised from its learning window takes them, and the bag tells of it before the talent's reply.
    receiveItem(net, {.id = ItemInfoActionInfo::ITEMINFO_UPDATE,
                      .itemId = lastItem_,
                      .ownerId = HERO_ID,
                      .type = STONE,
                      .position = ItemLogic::ITEMPOSITION_NORMALPACK});
    settle();
    EXPECT_EQ(cost(), "[f53914]0[-][d8d8d8]/2[-]");
}

TEST_F(GodWeapons, TheLearningWindowCountsStonesThatComeWhileItStands) {
    ownTheFour();
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 0});
    reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = 1, .data1 = 1});
    // A talent's id is its type times 1000 plus its level: 1001 is type 1 at level 1.
    GodWeaponSkillLearnPanel::Instance()->Open(1001, GodWeaponSkillLearnPanel_SkillType::WakeSkill, true);
    settle();
    EXPECT_EQ(textOf("txtCostName"), "灵石:[ff0000]0/2");
    give(STONE, 60);  // picked up by the fight behind the window
    // Read right after the bag message, with no settle between, so the window has to count again
    // as the stones arrive.
    EXPECT_EQ(textOf("txtCostName"), "灵石:[ffffff]60/2");
}

// Type 2 at level 1 asks for two active weapons and awakening level 1. One weapon is owned and no
// awakening was told, so the lines read 1/2 and 0/1, both in red.
TEST_F(GodWeapons, TheLearningWindowTellsATalentsRequirementsAndItsLastLevel) {
    own(1000, true, 1);
    GodWeaponSkillLearnPanel::Instance()->Open(2001, GodWeaponSkillLearnPanel_SkillType::WakeSkill, false);
    settle();
    EXPECT_EQ(textOf("txtActiveCount"), "[bdd6ea]激活神器：2个[ff0000]（1/2）[-]");
    EXPECT_EQ(textOf("txtAwakeLevel"), "[bdd6ea]觉醒等级：1级[ff0000]（0/1）[-]");
    EXPECT_EQ(textOf("godWeaponSkillLearnPanel/txtSkillLevel"), "技能效果[6bff1b][c](Lv1)");
    EXPECT_FALSE(shows("godWeaponSkillLearnPanel/learnPanel"));

    // Level 5 is the last of a talent, so 1005 has no next level to pay for and the learning part
    // stays hidden.
    reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = 1, .data1 = 5});
    GodWeaponSkillLearnPanel::Instance()->Open(1005, GodWeaponSkillLearnPanel_SkillType::WakeSkill, true);
    settle();
    EXPECT_FALSE(shows("txtActiveCount")) << "a learned type needs nothing";
    EXPECT_TRUE(shows("nextSkillLevelPanel")) << "the last level has no cost";
    EXPECT_FALSE(shows("godWeaponSkillLearnPanel/learnPanel"));

    // A weapon skill: its book, and what learning it does without one.
    GodWeaponSkillLearnPanel::Instance()->Open(7400, GodWeaponSkillLearnPanel_SkillType::TrainSkill, true);
    settle();
    EXPECT_EQ(textOf("txtCostName"), "神兵技能书·神力:[ff0000]0/1");
    // The book that teaches skill type 7400; one is enough.
    give(95020101, 1);
    GodWeaponSkillLearnPanel::Instance()->UpdatePanelData(-1);
    EXPECT_EQ(textOf("txtCostName"), "神兵技能书·神力:[ffffff]1/1");
}

// Star 5 costs five stones. With none the count is red, with sixty green, and it changes without a
// settle or another choice of weapon.
TEST_F(GodWeapons, TheStarCostFollowsTheBagWhileTheTrainingStands) {
    own(1001, true, 4, 0, 0, {7003001});
    openDialog(GameFunID::GOD_WEAPON_BASE);
    settle();
    const auto cost = [] { return textOf("starUpgradePanel/txtAmount"); };
    EXPECT_EQ(cost(), "[f53914]0[-][d8d8d8]/5[-]");
    give(STONE, 60);  // picked up by the fight behind the window
    EXPECT_EQ(cost(), "[72f256]60[-][d8d8d8]/5[-]");
}

TEST_F(GodWeapons, TheWeaponListKeepsItsStepWhateverCellsBearARedPoint) {
    // None of the three has stones for its next star. Only 1001 is at star 7, the full one, where
    // pills can be fed, so the mark falls on the middle cell alone.
    own(1000, true, 4);
    own(1001, false, 7);
    own(1002, false, 4);
    give(GodWeaponConst::ITEM_GOD_PELLET, 1);  // a pill for the weapon at full star, and nothing for the others
    openDialog(GameFunID::GOD_WEAPON_BASE);
    settle();
    // These three must hold first: equal steps prove nothing unless the middle cell bears a point
    // and its neighbours do not.
    ASSERT_FALSE(shows("godWeaponList/0godWeapon_1000/imgRedPoint"));
    ASSERT_TRUE(shows("godWeaponList/1godWeapon_1001/imgRedPoint"));
    ASSERT_FALSE(shows("godWeaponList/2godWeapon_1002/imgRedPoint"));
    const auto height = [](std::string_view cell) { return find(cell)->localPosition().y; };
    const float first = height("godWeaponList/0godWeapon_1000");
    const float second = height("godWeaponList/1godWeapon_1001");
    const float third = height("godWeaponList/2godWeapon_1002");
    // If the list measured the point as part of its cell, the marked cell would be taller and push
    // the third further away than the second is from the first.
    EXPECT_NEAR(first - second, second - third, 0.01f) << "the red point hangs over its cell's corner";
}

TEST_F(GodWeapons, ThePillButtonIsMarkedOnceAnUpStarReachesTheFullStar) {
    // Star 7 needs 20 × 7 = 140 progress and seven stones, so at 133 one more step is enough.
    own(1002, true, 6, 133);
    give(STONE, 7);
    give(GodWeaponConst::ITEM_GOD_PELLET, 1);
    openDialog(GameFunID::GOD_WEAPON_BASE);
    settle();
    EXPECT_FALSE(shows("godWeaponTrainPanel/btnDan/imgDanWarningTag")) << "no pill below the full star";

    tap("btnUpgrade");
    // Nothing was taken before the tap, so the single entry also shows that opening the window
    // sends no such request.
    EXPECT_EQ(takeActs(), std::vector<std::string>{"3 1002 7"});
    // The reply alone has to change both things, the full star panel and the mark on the pill
    // button, which stayed dark while the pill could not be fed.
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1002, .data1 = 7, .data2 = 0, .data3 = 1});
    EXPECT_TRUE(shows("starFullPanel"));
    EXPECT_TRUE(shows("godWeaponTrainPanel/btnDan/imgDanWarningTag")) << "the pill the list's red point leads to";
}

TEST_F(GodWeapons, AWindowOpenedOverTheAwakeningComesBackToIt) {
    ownTheFour();
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 0});
    openAwakening();
    // A source of the awakening's stones leads to another window; its back button closes it.
    UIMgr::CloseDialog(openDialog(GameFunID::PACAKGE_BASE), false);
    settle();
    EXPECT_TRUE(shows("godWeaponWakePanel")) << "the page it was left on";
    EXPECT_FALSE(shows("godWeaponTrainPanel"));

    // The same again from the other tab, so that the page shown on return is the one last left and
    // not a fixed one.
    tap("tabGodWeaponTrain");
    settle();
    UIMgr::CloseDialog(openDialog(GameFunID::PACAKGE_BASE), false);
    settle();
    EXPECT_TRUE(shows("godWeaponTrainPanel"));
}

}  // namespace
}  // namespace jade::test
