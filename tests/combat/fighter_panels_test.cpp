// Target frames, buff icons and PK modes.

#include "combat/fighters/pk_mode_tip.h"
#include "combat/fighters/pk_red_utils.h"
#include "combat/status/buff_total_tip.h"
#include "combat/target/target_boss_panel.h"
#include "combat/target/target_info_logic.h"
#include "combat/use/battle_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "fighter_fixture.h"
#include "hud/main/world_logic.h"
#include "hud/panels/main_top_right_panel.h"
#include "net/commands.h"
#include "support/combat.h"
#include "support/messages.h"
#include "support/ui.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// A player's frame stays open at zero life, whereas a monster's closes.
TEST_F(FighterPanels, EachKindOfTargetHasItsFrame) {
    enterArmed();
    const Ref<Role> player = addPlayer(600, 33, 30, "山鬼");
    select(player);
    EXPECT_EQ(textsIn("TargetNormalPanel"), (Lines{"[FFF8E9]山鬼", "【50级】", "1000/1000"}));
    player->setLife(0);
    pass(600);
    EXPECT_EQ(textOf("TargetNormalPanel/txtLifeValue"), "0/1000");

    const Ref<Role> wolf = addMonster(500, WOLF, 32, 30, 12345);
    select(wolf);
    EXPECT_FALSE(shows("TargetNormalPanel"));
    wolf->setLife(9999);
    pass(600);
    // The maximum of 12345 is shortened to whole units of ten thousand (万), while 9999 is still
    // written out.
    EXPECT_EQ(textsIn("TargetMonsterPanel"), (Lines{"灰狼", "【8级】", "9999/1万"}));
    wolf->setLife(0);
    EXPECT_FALSE(shows("TargetMonsterPanel"));
}

// The server colours a name as its PK value crosses a line; a frame open on that player shows the new colour.
TEST_F(FighterPanels, APlayersFrameFollowsTheColourOfHisName) {
    enterArmed();
    const Ref<RolePlayer> player = addPlayer(600, 33, 30, "山鬼");
    select(player);
    // The second pass returns to state 0, so the colour has to change in both directions on the
    // open frame.
    for (const auto& [state, name] : {std::pair{100, "[FF3838]山鬼"}, {0, "[FFF8E9]山鬼"}}) {
        player->SetRoleNameColor(state);
        settle();
        EXPECT_EQ(textOf("TargetNormalPanel/txtName"), name) << state;
    }
}

// A player who rises while his frame stands is sent again: the frame reads his new level from that record.
TEST_F(FighterPanels, APlayersFrameFollowsHisLevel) {
    enterArmed();
    select(addPlayer(600, 33, 30, "山鬼"));
    // The same id arrives with level 51 in place of the 50 that addPlayer gave.
    net.receive(Commands::MSG_PLAYER, playerRecord(600, 33, 30, "山鬼", 51));
    settle();
    EXPECT_EQ(textOf("TargetNormalPanel/txtLevel"), "【51级】");
}

// A frame hangs from the middle of the screen's top edge; a window made taller or wider moves that edge.
TEST_F(FighterPanels, AFrameKeepsToTheTopOfAWindowThatChangesShape) {
    enterArmed();
    const glm::ivec2 first = Screen::size();
    select(addPlayer(600, 33, 30, "山鬼"));
    // The factors apply to the first size, not to the previous one, so the last pair restores the
    // window.
    for (const Vec2& shape : {Vec2(1, 1.4f), Vec2(1.4f, 1), Vec2(1, 1)}) {
        const Vec2 size = glm::floor(Vec2(first) * shape);
        Screen::setSize(size);
        pass(100);
        const Vec2 at(GameMain::uiCamera->worldToScreen(find("TargetNormalPanel")->position()));
        // Screen rows count from the bottom, which puts the top edge at size.y. One pixel is
        // allowed for rounding.
        EXPECT_LE(glm::distance(at, {size.x / 2, size.y}), 1) << size.x << "x" << size.y;
    }
}

TEST_F(FighterPanels, AFrameThatLosesItsTargetWhileLoadingNeverShowsAndServesTheNext) {
    enterArmed();
    const Ref<Role> wolf = addMonster(500, WOLF, 32, 30);
    // Set directly and not through select, which would settle and let the frame finish loading
    // before the target is taken away.
    BattleLogic::instance->SetTargetEnemy(wolf);
    select(nullptr);
    EXPECT_FALSE(shows("TargetMonsterPanel"));
    select(wolf);
    EXPECT_TRUE(shows("TargetMonsterPanel"));
}

TEST_F(FighterPanels, TheNextTargetChosenUnderADialogNeverShowsItsFrame) {
    enterArmed();
    const Ref<Role> wolf = addMonster(500, WOLF, 32, 30);
    select(wolf);
    openDialog(GameFunID::SYSTEMSET_BASE);
    settle();
    EXPECT_FALSE(shows("TargetMonsterPanel"));
    wolf->setLife(0);
    // Auto fight takes the next one at once: the frame drawn before the panel is placed would show it over the dialog.
    BattleLogic::instance->SetTargetEnemy(addMonster(501, WOLF, 33, 30));
    // Checked before and after settling, because the frame could show up at either moment.
    EXPECT_FALSE(shows("TargetMonsterPanel"));
    settle();
    EXPECT_FALSE(shows("TargetMonsterPanel"));
}

TEST_F(FighterPanels, ABossLosesOneBarAtATimeAndRegainsThem) {
    enterArmed();
    const Ref<Role> boss = addMonster(500, BOSS, 32, 30, 1000);
    boss->setLife(370);
    select(boss);
    // Five bars share 1000 life, 200 each: 370 fills one and leaves 170 of 200, or 85 %, in the
    // second, so two are left.
    EXPECT_EQ(bossBars(), (std::vector{100, 85, 0, 0, 0}));
    EXPECT_EQ(textOf("txtLeftLife"), "x2");

    boss->setLife(150);
    // After 400 ms the counter still stands at two although 150 fits in one bar. The drain takes
    // time, and the bars are read only after 800 ms more.
    pass(400);
    EXPECT_EQ(textOf("txtLeftLife"), "X2");
    pass(800);
    EXPECT_EQ(bossBars(), (std::vector{75, 0, 0, 0, 0}));
    EXPECT_EQ(textOf("TargetBossPanel/txtLifeValue"), "150/1000");

    boss->setLife(900);
    pass(600);
    // 900 is four full bars and 100 of 200 in the fifth.
    EXPECT_EQ(bossBars(), (std::vector{100, 100, 100, 100, 50}));
    EXPECT_EQ(textOf("txtLeftLife"), "X5");
}

TEST_F(FighterPanels, TheActivitiesUnfoldAgainAfterTwoBossesInARow) {
    enterArmed();
    // The second boss is chosen while the first one's frame is still up, so the activities are
    // asked to fold twice, and letting go of the target once must be enough to unfold them.
    for (const uint64_t id : {500, 501}) {
        select(addMonster(id, BOSS, 32, 30));
        pass(200);
        EXPECT_FALSE(WorldLogic::topRightPanel->IsUnfold());
    }
    select(nullptr);
    pass(200);
    EXPECT_TRUE(WorldLogic::topRightPanel->IsUnfold());
}

TEST_F(FighterPanels, CyclingTakesPlayersFirstAndKeepsTheLastWhenNoneIsLeft) {
    enterArmed();
    addMonster(500, WOLF, 31, 30);
    addMonster(501, WOLF, 32, 30);
    // The players stand in columns 35 to 38, farther off than both wolves, so their coming first
    // isn't a matter of distance.
    for (const uint16_t n : {0, 1, 2, 3}) addPlayer(600 + n, 35 + n, 30);
    GameMain::playerInfo->pkMode = PlayerInfo::PK_MODE_PEACE;
    std::vector<uint64_t> chosen;
    for (int press = 0; press < 7; ++press) {
        TargetInfoLogic::AutoSelectTarget();
        chosen.push_back(TargetInfoLogic::target()->id);
    }
    // Three players, then the wolves from near to far. The sixth press finds nobody new and keeps
    // 501, and the seventh starts over. Player 603, the farthest, isn't reached.
    EXPECT_EQ(chosen, (std::vector<uint64_t>{600, 601, 602, 500, 501, 501, 600}));
}

TEST_F(FighterPanels, AStatusWithoutASlotTakesTheNextFreedAndTheTipListsAll) {
    enterArmed();
    select(addMonster(500, BOSS, 32, 30));
    for (const uint32_t type : {206, 207, 10011, 208, 214, 209}) attachFor(500, type, 60'000, 2550);
    // Freeing one place must let a waiting status move in, which shows as goBuff2 still being in
    // use.
    detachStatus(500, 207);
    settle();
    EXPECT_TRUE(shows("TargetBossPanel/goBuff2"));
    tap("TargetBossPanel/goBuffPart");
    const Lines texts = textsIn("BuffTotalTip");
    // A row is a name followed by a description, so the odd indexes are descriptions. The same
    // value 2550 is read in two ways: as plain points, and in hundredths of a percent cut to 25 %.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[5], "[bdd6ea]每秒损失2550点生命。[-]");
    EXPECT_EQ(texts[7], "[bdd6ea]移动速度降低25%。[-]");
}

TEST_F(FighterPanels, TheTipCountsDownAndClosesWithItsLastRowOrForATalk) {
    enterArmed();
    attachFor(HERO_ID, 207, 3500);
    tap("RoleInfoPanel/goBuffContainer");
    pass(1000);
    EXPECT_TRUE(textOf("BuffTotalTip/txtName").starts_with("[ff8916]沉默[-][6bff1b](剩余:"));
    // Four seconds have now passed against the status's 3.5, so its row has run out and the tip
    // goes with it.
    pass(3000);
    EXPECT_FALSE(shows("BuffTotalTip"));

    // Another dialog leaves it open; a talk with an NPC closes it.
    attachFor(HERO_ID, 207, 60'000);
    tap("RoleInfoPanel/goBuffContainer");
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, GameFunID::NPC_DIALOG + 1);
    settle();
    EXPECT_TRUE(shows("BuffTotalTip"));
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, GameFunID::NPC_DIALOG);
    settle();
    EXPECT_FALSE(shows("BuffTotalTip"));
}

TEST_F(FighterPanels, AStatusDetachedBeforeItsTimeRanOutLeavesTheTip) {
    enterArmed();
    attachFor(HERO_ID, 207, 60'000);
    attachFor(HERO_ID, 208, 60'000);
    tap("RoleInfoPanel/goBuffContainer");
    pass(1000);
    // 59 seconds are still to run, so only the detaching can take the row away. One name and one
    // description remain.
    detachStatus(HERO_ID, 207);
    settle();
    EXPECT_EQ(textsIn("BuffTotalTip").size(), 2u);
    EXPECT_TRUE(textOf("BuffTotalTip/txtName").starts_with("[ff8916]定身[-]"));
    detachStatus(HERO_ID, 208);
    settle();
    EXPECT_FALSE(shows("BuffTotalTip"));
}

TEST_F(FighterPanels, OnlyTheHerosRedNameShowsTheHerosFigures) {
    enterArmed();
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_PK_VALUE, 250);
    select(addPlayer(600, 33, 30));
    // Another player's status shows the general text without time or numbers, although the hero's
    // own PK value is 250 at that moment.
    attachFor(600, StatusTypes::STATUS_PK_RED, 0);
    tap("TargetNormalPanel/goBuffPart");
    EXPECT_EQ(textsIn("BuffTotalTip"), (Lines{"[ff8916]恶名[-]", "[bdd6ea]滥杀无辜，攻击和防御降低。[-]"}));
    // The first tip is closed so that the next texts can only come from the one opened on the
    // hero.
    BuffTotalTip::opened()->Close();

    attachFor(HERO_ID, StatusTypes::STATUS_PK_RED, 0);
    tap("RoleInfoPanel/goBuffContainer");
    EXPECT_EQ(textsIn("BuffTotalTip"),
              (Lines{"[ff8916]恶名[-][6bff1b](剩余[6bff1b]15小时[-])[-]", "当前PK值为250点，降低玩家攻击和防御30%"}));
}

TEST_F(FighterPanels, TheRedNamesTimeAndPenalty) {
    createHero(50);
    // The times fit six minutes for each point above 99, shown in the largest whole unit: 110
    // gives 66 minutes, or 1 hour, and 340 gives 1446, or 1 day. The penalty steps up between 200
    // and 201. The leading bracket keeps 6 minutes from matching the end of 16.
    const std::tuple<int, const char*, int> cases[]{
        {100, "]6分钟", 20}, {110, "]1小时", 20}, {200, "]10小时", 20}, {201, "]10小时", 30}, {340, "]1天", 30}};
    for (const auto& [value, time, penalty] : cases) {
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_PK_VALUE, value);
        EXPECT_NE(PKRedUtils::GetLeftTime().find(time), std::string::npos) << value;
        EXPECT_EQ(PKRedUtils::GetDebuffValue(), penalty) << value;
    }
}

TEST_F(FighterPanels, TheChooserOffersWhatTheMapAllowsAndKeepsToItsForcedMode) {
    // The repeated 3 is offered once, and 9 and x not at all, which leaves three modes with a name
    // and a description each.
    addMap(ARENA, {{"allowpkmode", "1,3,3,9,x,6"}, {"pkmode", 6}});
    enterWorld(50, 1, ARENA);
    Messages messages;
    tap("btnPKModel");
    EXPECT_EQ(textsIn("sortUse"),
              (Lines{"[6bff1b]和平[-]", "[fff22a]不可攻击其他玩家[-]", "[ff8916]仙盟[-]",
                     "[bdd6ea]只可攻击非自己仙盟玩家[-]", "[ff3838]全体[-]", "[bdd6ea]可攻击所有玩家[-]"}));
    net.takeSent();
    // Button numbers are one below the mode numbers: 2 asks for mode 3 and is refused for want of
    // a guild, 0 asks for mode 1 and is refused by the map. Only button 5, mode 6, sends a
    // request.
    tap("btnPKMode2");
    tap("btnPKMode0");
    tap("btnPKModel");
    tap("btnPKMode5");
    EXPECT_EQ(net.takeActions(), Lines{"29(6)"});

    // The server's answer comes twice, but the change is announced once.
    for (int answer = 0; answer < 2; ++answer) GameMain::evtMgr->dispatch(PlayerEvents::PKMODE_CHANGE, Value(6));
    EXPECT_EQ(messages.take(),
              (Lines{"您尚未加入任何仙盟", "该地图无法切换攻击模式", "攻击模式切换为[00FF00][ff3838]全体[-][-]模式"}));
    EXPECT_EQ(textOf("txtPKModel"), "[ff3838]全体[-]");
}

}  // namespace
}  // namespace jade
