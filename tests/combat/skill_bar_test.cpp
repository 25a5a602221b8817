/*
 * Plays the skill bar through taps, held presses, server actions and simulated time, then reads
 * back what the buttons draw, which messages appear and which requests go out. The tests begin
 * with enter(), which gives the hero a known set of skills and drops what was sent on the way in,
 * so later checks see only what the test caused. Cooldowns, refills and the flight of a new skill
 * are checked at moments picked with pass(). takeRequests() empties what it returns, so a check
 * covers the stretch since the last one.
 */
#include "assets/loading/load_mgr.h"
#include "combat/skills/skill_logic.h"
#include "combat/ui/skill_use_panel.h"
#include "combat/use/magic_logic.h"
#include "core/constants/game_fun_id.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/notify_logic.h"
#include "hud/notices/power_update_panel.h"
#include "hud/panels/main_bottom_right_panel.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_info_logic.h"
#include "items/model/item_info.h"
#include "support/combat.h"
#include "support/items.h"
#include "support/messages.h"
#include "support/pointer.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

class SkillBar : public CombatTest {
protected:
    SkillBar() {
        addLogic<WorldLogic>();
        addLogic<DistributeLogic>();
    }

    /// With the normal attack, the first skill and the blink.
    void enter() {
        enterWorld();
        setStamina(3);
        for (const int32_t type : {101, 102, 103, 104, 108}) learn(type);
        SkillLogic::instance->OnQueryMagicSet(HERO_ID);
        pass(500);
        net.takeSent();
    }

    static SkillUsePanel& bar() { return *WorldLogic::skillUsePanel; }
    static float fillOf(std::string_view path) { return find(path)->at<Sprite>("")->fillAmount(); }
    // The handler gets only the kind of attribute, not the points, so the new count has to be
    // stored before it is called.
    static void setStamina(int points) {
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_VIT, points);
        WorldLogic::OnSelfAttributeChange(PlayerInfo::ATTRIB_VIT);
    }

    Ref<Messages> messages = make<Messages>();
};

TEST_F(SkillBar, ATapCastsAndTheButtonCountsItsCooldownDown) {
    enter();
    EXPECT_EQ(textsIn("SkillUsePanel"), (Lines{"5级", "12级", "20级"}));
    addMonster(500, WOLF, 32, 30);
    tap("skill3");
    tap("skill2");
    EXPECT_EQ(takeRequests(), Lines{"use 104 on 500 at 32,30"});
    EXPECT_EQ(textOf("skill2/txtColdTime"), "4");

    // The cooldown lasts four seconds: after two of them the mask covers 2/4 = 0.5 and the count
    // reads 2. The tap in between is refused and must not start the cooldown over, or the mask
    // would still stand at the end.
    pass(2000);
    EXPECT_NEAR(fillOf("skill2/mask"), 0.5f, 0.05f);
    tap("skill2");
    EXPECT_EQ(messages->take(), Lines{"冷却中..."});
    EXPECT_EQ(textOf("skill2/txtColdTime"), "2");
    pass(2000);
    EXPECT_FALSE(shows("skill2/mask"));
}

TEST_F(SkillBar, ASkillRaisedWhileItCoolsKeepsCountingOnItsButton) {
    enter();
    addMonster(500, WOLF, 32, 30);
    tap("skill2");
    pass(1000);
    // The raise comes one second into a cooldown of four, so 3000 ms are left. After another 100
    // ms the label still reads 3 for the remaining 2.9 seconds: it rounds up.
    learn(104, 2, 3000);  // with the seconds that its cooldown has left
    pass(100);
    EXPECT_TRUE(shows("skill2/mask"));
    EXPECT_EQ(textOf("skill2/txtColdTime"), "3") << "counting on, not from the whole cooldown again";
    tap("skill2");
    EXPECT_EQ(messages->take(), Lines{"冷却中..."});
    EXPECT_EQ(takeRequests(), Lines{"use 104 on 500 at 32,30"}) << "the first tap alone";
    pass(3000);
    EXPECT_FALSE(shows("skill2/mask")) << "four seconds after the cast, when the skill is ready";
}

TEST_F(SkillBar, ThePetsButtonCoolsOnlyForItsOwnSkill) {
    enter();
    EXPECT_FALSE(shows("petSkill"));
    WorldLogic::SetPetSkillUse(3001);
    // The bar holds pet skill 3001: the cooldown of 3002001 leaves its button alone, while that of
    // 3001001 starts seven seconds on it.
    WorldLogic::OnCoolingDown(3002001, 7, 0);
    EXPECT_FALSE(shows("petSkill/mask"));
    WorldLogic::OnCoolingDown(3001001, 7, 0);
    pass(100);
    EXPECT_EQ(textOf("petSkill/txtColdTime"), "7");

    // Reset() hides the pet's button and brings the locks back, yet the stored slots stay filled.
    // Of the learnt skills, 102 and 103 take no slot of their own.
    bar().Reset();
    EXPECT_FALSE(shows("petSkill"));
    EXPECT_TRUE(shows("skill2/lock") && shows("goJumpLock"));
    EXPECT_EQ(SystemSetLogic::skillBarSlots(), (SystemSetLogic::SkillSlots{{1, 101}, {2, 104}, {6, 108}}));
}

TEST_F(SkillBar, HoldingThePetsButtonToPickAnotherPetIsNoTap) {
    enter();
    WorldLogic::SetPetSkillUse(3001);
    // The running cooldown makes a cast visible, since a tap that reaches the skill answers with
    // the cooling message. The empty list after the hold thus means that no cast was tried, and
    // the last tap proves that the message does come.
    MagicLogic::instance->SetCooldown(3001, 7000);
    MagicLogic::instance->onCoolingDown(3001);
    pressAt(screenPointOf(find("petSkill")));
    pass(1200);
    release();
    EXPECT_EQ(messages->take(), Lines{}) << "letting go of the hold casts nothing";
    tap("petSkill");
    EXPECT_EQ(messages->take(), Lines{"冷却中..."});
}

TEST_F(SkillBar, AnotherLoginFindsNoSkillOfTheLastHero) {
    enter();
    learn(107);
    WorldLogic::SetPetSkillUse(3001);
    GameMain::logicMgr->ResetLoginState();
    EXPECT_EQ(SystemSetLogic::skillBarSlots(), SystemSetLogic::SkillSlots{});
}

TEST_F(SkillBar, TheNormalAttackRepeatsWhileItIsHeld) {
    enter();
    addMonster(500, WOLF, 31, 30);
    pressAt(screenPointOf(find("btnNormalAtk")));
    pass(1200);
    EXPECT_EQ(find("btnNormalAtk")->at<Sprite>("")->spriteName(), "youce_gj2");
    EXPECT_EQ(takeRequests(), Lines{});
    pass(1500);
    EXPECT_GE(takeRequests().size(), 2u);

    release();
    // Throws away the attacks sent before the release, so that the next check counts only later
    // ones.
    takeRequests();
    pass(2000);
    EXPECT_EQ(takeRequests(), Lines{});
}

TEST_F(SkillBar, TheFirstMissingPipRefillsAsTheServerSays) {
    enter();
    setStamina(3);
    EXPECT_EQ(net.takeActions(), Lines{});
    setStamina(1);
    EXPECT_EQ(net.takeActions().size(), 1u);
    // The 4 is the seconds until the next pip. A pip takes ten, so the second one starts at (10 -
    // 4) / 10 = 0.6 and stands at 0.8 two seconds later; the third stays dark meanwhile.
    net.receiveAction(149, {4});
    EXPECT_NEAR(fillOf("imgTiLiLight2"), 0.6f, 0.02f);
    EXPECT_FALSE(shows("imgTiLiLight3"));
    pass(2000);
    EXPECT_NEAR(fillOf("imgTiLiLight2"), 0.8f, 0.02f);

    setStamina(0);
    tap("btnJump");
    EXPECT_TRUE(find("btnJump")->at<Sprite>("")->isGray());
    EXPECT_EQ(messages->take(), Lines{"[FF0000]体力不足，无法瞬移[-]"});
    EXPECT_EQ(takeRequests(), Lines{});
}

TEST_F(SkillBar, NewSkillsClearTheViewAndFlyInOneByOne) {
    enter();
    const Vec3 home = bar().displayObject->localPosition();
    WorldLogic::bottomRightPanel->OpenBottomRightPanel(true);
    // The opened panel pushes the bar 480 down. A new skill has to bring it home and close the
    // dialog, as the icon flies to a button of the bar.
    EXPECT_EQ(bar().displayObject->localPosition().y, home.y - 480);
    openDialog(GameFunID::SKILL_BASE);

    learn(105);
    learn(106);
    pass(700);
    EXPECT_FALSE(shows("skillDialog"));
    EXPECT_EQ(bar().displayObject->localPosition(), home);
    EXPECT_EQ(textOf("goSkillDistribution/txtSkillName"), "地动山摇");
    EXPECT_FALSE(shows("skill3/bg"));
    pass(1700);
    EXPECT_LT(glm::distance(find("goSkillDistribution/icon")->position(), find("skill3")->position()),
              glm::distance(find("skill4")->position(), find("skill3")->position()));
    pass(400);
    EXPECT_TRUE(shows("skill3/bg"));
    EXPECT_EQ(textOf("goSkillDistribution/txtSkillName"), "金罡霸体");
    pass(2000);
    EXPECT_TRUE(shows("skill4/bg"));
    EXPECT_FALSE(shows("goSkillDistribution"));
}

// A level won at an NPC's talk rolled the fight power over the new skill's name.
TEST_F(SkillBar, TheFightPowerChangeWaitsForTheNewSkill) {
    enter();
    LoadMgr::instance->LoadResource("ui/PowerUpdatePanel", LoadType::PREFAB, unowned([](LoadTask& task) {
                                        PowerUpdatePanel::create(task.getResource<Node>());
                                    }));
    learn(105);
    pass(600);
    ASSERT_TRUE(shows("goSkillDistribution/txtSkillName"));
    PowerUpdatePanel::instance->UpdateFightPower(1250, 1000);
    // The change is held back, not dropped: 1.5 seconds after the learning the panel is still
    // hidden, and at three seconds the name has gone and the panel shows.
    pass(900);
    EXPECT_FALSE(shows("PowerUpdatePanel")) << "stood over 地动山摇";
    pass(1500);
    EXPECT_FALSE(shows("goSkillDistribution"));
    EXPECT_TRUE(shows("PowerUpdatePanel"));
}

// A wear offer that stood as the level brought a new skill lay over half of its icon.
TEST_F(SkillBar, TheCornerTipsStepAsideForTheNewSkill) {
    enter();
    // In the bag, or the tip takes it for spent.
    addLogic<ItemInfoLogic>();
    receiveBagStack(net, 1, 40001001, 1);
    const Ref<RemindData> offer = make<RemindData>();
    offer->mainID = 1;
    offer->text = "立即装备";
    offer->item = ItemInfo::FromTypeID(40001001);
    addLogic<NotifyLogic>()->showRemind(offer);
    settle();
    pass(400);
    ASSERT_TRUE(shows("remindItemTips"));
    learn(105);
    learn(106);
    pass(600);
    ASSERT_TRUE(shows("goSkillDistribution/txtSkillName"));
    EXPECT_FALSE(shows("remindItemTips")) << "over the new skill's icon";
    // The tip stays away while the second skill has its turn and comes back after both are done.
    pass(2000);
    EXPECT_TRUE(shows("goSkillDistribution")) << "the second skill";
    EXPECT_FALSE(shows("remindItemTips"));
    pass(2000);
    EXPECT_FALSE(shows("goSkillDistribution"));
    EXPECT_TRUE(shows("remindItemTips"));
}

TEST_F(SkillBar, ATapSkipsTheWaitButNotTheFlightAndASkillWithoutARowStallsNothing) {
    enter();
    std::vector<int> landed;
    for (const int type : {105, 999, 106}) {
        // The type is captured by value because the callback runs after the loop variable is gone;
        // the list outlives the waits and is shared by reference.
        bar().fields->goSkillDistribution->Open(type, unowned([&landed, type] { landed.push_back(type); }), {});
    }
    tap("goCloseHandler");
    pass(400);
    tap("goCloseHandler");
    pass(500);
    // By 900 ms 105 alone has landed. 999 has no row and reports no landing, yet 106 behind it
    // still gets its turn.
    EXPECT_EQ(landed, std::vector{105});
    pass(4000);
    EXPECT_EQ(landed, (std::vector{105, 106}));
}

TEST_F(SkillBar, LeavingTheFirstMapEmptiesOnlyTheLentButtons) {
    enter();
    changeMap(1001, 90, 90);
    finishMapChange();
    // Map 1001 lifts the lock of a skill the hero has not learnt. On the way back 105 keeps its
    // button because it was learnt there, and the other two locks return.
    EXPECT_FALSE(shows("skill4/lock"));
    learn(105);
    changeMap(FIELD, START_X, START_Y);
    finishMapChange();
    EXPECT_EQ(textsIn("SkillUsePanel"), (Lines{"12级", "20级"}));
}

TEST_F(SkillBar, TheAutoFightPageShowsTheButtonsOfTheBarAndNoSkillLentForTheFirstMap) {
    enter();
    changeMap(1001, 90, 90);
    finishMapChange();
    learn(105);
    changeMap(FIELD, START_X, START_Y);
    finishMapChange();

    openDialog(GameFunID::SYSTEMSET_BASE);
    std::vector<bool> pictured;
    for (int i = 0; i < 4; ++i) {
        pictured.push_back(find(fmt::format("toggleSkill{}/icon", i))->get<TextureWidget>()->mainTexture() != nullptr);
    }
    // Two icons have a picture, for the learnt 104 and 105; the buttons lent on map 1001 leave
    // none behind.
    EXPECT_EQ(pictured, (std::vector<bool>{true, true, false, false}));
}

}  // namespace
}  // namespace jade::test
