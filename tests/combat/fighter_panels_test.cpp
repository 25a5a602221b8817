// Target frames, buff icons, PK modes and the revive panel.

#include "combat/fighters/pk_mode_tip.h"
#include "combat/fighters/pk_red_utils.h"
#include "combat/status/buff_total_tip.h"
#include "combat/status/status_logic.h"
#include "combat/target/target_boss_panel.h"
#include "combat/target/target_info_logic.h"
#include "combat/use/battle_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/panels/main_top_right_panel.h"
#include "hud/settings/system_set_logic.h"
#include "meta/profile/profile_logic.h"
#include "meta/recharge/recharge_dialog.h"
#include "meta/recharge/recharge_logic.h"
#include "modes/battlefield/battle_field_const.h"
#include "modes/battlefield/battle_field_logic.h"
#include "support/combat.h"
#include "support/messages.h"
#include "support/ui.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

class FighterPanels : public CombatTest {
protected:
    static constexpr int ARENA = 1901;

    FighterPanels() {
        addLogic<WorldLogic>();
        addLogic<DistributeLogic>();
        addLogic<TargetInfoLogic>();
        addLogic<ProfileLogic>();
    }

    static void select(const Ref<Role>& role) {
        BattleLogic::instance->SetTargetEnemy(role);
        settle();
    }
    static std::vector<int> bossBars() {
        std::vector<int> percent;
        for (const auto& bar : TargetBossPanel::opened()->fields->bars)
            percent.push_back(std::lround(bar->value() * 100));
        return percent;
    }
    static void attachFor(uint64_t roleID, uint32_t type, uint64_t milliseconds, uint32_t value = 0) {
        const auto cell = make<StatusCellInfo>();
        cell->type = type;
        cell->value = value;
        cell->keep = cell->duration = milliseconds;
        GameMain::evtMgr->dispatch(CommonEvent::ACTOR_STATUS,
                                   StatusActionInfo{StatusActionInfo::ACT_STATUS_ATTACH, roleID, {cell}});
        settle();
    }
    void die(int penalty) {
        attachStatus(HERO_ID, StatusTypes::STATUS_DIE);
        net.takeSent();
        net.receiveAction(43, {penalty, 10});
        settle();
    }
};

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
    EXPECT_EQ(textsIn("TargetMonsterPanel"), (Lines{"灰狼", "【8级】", "9999/1万"}));
    wolf->setLife(0);
    EXPECT_FALSE(shows("TargetMonsterPanel"));
}

// The server colours a name as its PK value crosses a line; a frame open on that player shows the new colour.
TEST_F(FighterPanels, APlayersFrameFollowsTheColourOfHisName) {
    enterArmed();
    const Ref<RolePlayer> player = addPlayer(600, 33, 30, "山鬼");
    select(player);
    for (const auto& [state, name] : {std::pair{100, "[FF3838]山鬼"}, {0, "[FFF8E9]山鬼"}}) {
        player->SetRoleNameColor(state);
        settle();
        EXPECT_EQ(textOf("TargetNormalPanel/txtName"), name) << state;
    }
}

// A frame hangs from the middle of the screen's top edge; a window made taller or wider moves that edge.
TEST_F(FighterPanels, AFrameKeepsToTheTopOfAWindowThatChangesShape) {
    enterArmed();
    const glm::ivec2 first = Screen::size();
    select(addPlayer(600, 33, 30, "山鬼"));
    for (const Vec2& shape : {Vec2(1, 1.4f), Vec2(1.4f, 1), Vec2(1, 1)}) {
        const Vec2 size = glm::floor(Vec2(first) * shape);
        Screen::setSize(size);
        pass(100);
        const Vec2 at(GameMain::uiCamera->worldToScreen(find("TargetNormalPanel")->position()));
        EXPECT_LE(glm::distance(at, {size.x / 2, size.y}), 1) << size.x << "x" << size.y;
    }
}

TEST_F(FighterPanels, AFrameThatLosesItsTargetWhileLoadingNeverShowsAndServesTheNext) {
    enterArmed();
    const Ref<Role> wolf = addMonster(500, WOLF, 32, 30);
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
    EXPECT_FALSE(shows("TargetMonsterPanel"));
    settle();
    EXPECT_FALSE(shows("TargetMonsterPanel"));
}

TEST_F(FighterPanels, ABossLosesOneBarAtATimeAndRegainsThem) {
    enterArmed();
    const Ref<Role> boss = addMonster(500, BOSS, 32, 30, 1000);
    boss->setLife(370);
    select(boss);
    EXPECT_EQ(bossBars(), (std::vector{100, 85, 0, 0, 0}));
    EXPECT_EQ(textOf("txtLeftLife"), "x2");

    boss->setLife(150);
    pass(400);
    EXPECT_EQ(textOf("txtLeftLife"), "X2");
    pass(800);
    EXPECT_EQ(bossBars(), (std::vector{75, 0, 0, 0, 0}));
    EXPECT_EQ(textOf("TargetBossPanel/txtLifeValue"), "150/1000");

    boss->setLife(900);
    pass(600);
    EXPECT_EQ(bossBars(), (std::vector{100, 100, 100, 100, 50}));
    EXPECT_EQ(textOf("txtLeftLife"), "X5");
}

TEST_F(FighterPanels, TheActivitiesUnfoldAgainAfterTwoBossesInARow) {
    enterArmed();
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
    for (const uint16_t n : {0, 1, 2, 3}) addPlayer(600 + n, 35 + n, 30);
    GameMain::playerInfo->pkMode = PlayerInfo::PK_MODE_PEACE;
    std::vector<uint64_t> chosen;
    for (int press = 0; press < 7; ++press) {
        TargetInfoLogic::AutoSelectTarget();
        chosen.push_back(TargetInfoLogic::target()->id);
    }
    EXPECT_EQ(chosen, (std::vector<uint64_t>{600, 601, 602, 500, 501, 501, 600}));
}

TEST_F(FighterPanels, AStatusWithoutASlotTakesTheNextFreedAndTheTipListsAll) {
    enterArmed();
    select(addMonster(500, BOSS, 32, 30));
    for (const uint32_t type : {206, 207, 10011, 208, 214, 209}) attachFor(500, type, 60'000, 2550);
    detachStatus(500, 207);
    settle();
    EXPECT_TRUE(shows("TargetBossPanel/goBuff2"));
    tap("TargetBossPanel/goBuffPart");
    const Lines texts = textsIn("BuffTotalTip");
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
    attachFor(600, StatusTypes::STATUS_PK_RED, 0);
    tap("TargetNormalPanel/goBuffPart");
    EXPECT_EQ(textsIn("BuffTotalTip"), (Lines{"[ff8916]恶名[-]", "[bdd6ea]滥杀无辜，攻击和防御降低。[-]"}));
    BuffTotalTip::opened()->Close();

    attachFor(HERO_ID, StatusTypes::STATUS_PK_RED, 0);
    tap("RoleInfoPanel/goBuffContainer");
    EXPECT_EQ(textsIn("BuffTotalTip"),
              (Lines{"[ff8916]恶名[-][6bff1b](剩余[6bff1b]15小时[-])[-]", "当前PK值为250点，降低玩家攻击和防御30%"}));
}

TEST_F(FighterPanels, TheRedNamesTimeAndPenalty) {
    createHero(50);
    const std::tuple<int, const char*, int> cases[]{
        {100, "]6分钟", 20}, {110, "]1小时", 20}, {200, "]10小时", 20}, {201, "]10小时", 30}, {340, "]1天", 30}};
    for (const auto& [value, time, penalty] : cases) {
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_PK_VALUE, value);
        EXPECT_NE(PKRedUtils::GetLeftTime().find(time), std::string::npos) << value;
        EXPECT_EQ(PKRedUtils::GetDebuffValue(), penalty) << value;
    }
}

TEST_F(FighterPanels, TheChooserOffersWhatTheMapAllowsAndKeepsToItsForcedMode) {
    addMap(ARENA, {{"allowpkmode", "1,3,3,9,x,6"}, {"pkmode", 6}});
    enterWorld(50, 1, ARENA);
    Messages messages;
    tap("btnPKModel");
    EXPECT_EQ(textsIn("sortUse"),
              (Lines{"[6bff1b]和平[-]", "[fff22a]不可攻击其他玩家[-]", "[ff8916]仙盟[-]",
                     "[bdd6ea]只可攻击非自己仙盟玩家[-]", "[ff3838]全体[-]", "[bdd6ea]可攻击所有玩家[-]"}));
    net.takeSent();
    tap("btnPKMode2");
    tap("btnPKMode0");
    tap("btnPKModel");
    tap("btnPKMode5");
    EXPECT_EQ(net.takeActions(), Lines{"29(6)"});

    for (int answer = 0; answer < 2; ++answer) GameMain::evtMgr->dispatch(PlayerEvents::PKMODE_CHANGE, Value(6));
    EXPECT_EQ(messages.take(),
              (Lines{"您尚未加入任何仙盟", "该地图无法切换攻击模式", "攻击模式切换为[00FF00][ff3838]全体[-][-]模式"}));
    EXPECT_EQ(textOf("txtPKModel"), "[ff3838]全体[-]");
}

TEST_F(FighterPanels, ThePenaltyRunsFirstAndThenTheMapsWaitRevivesTheHero) {
    addMap(ARENA, {{"reborntype", 1}, {"autorevive", 30}});
    enterWorld(50, 1, ARENA);
    die(5);
    pass(1200);
    EXPECT_EQ(textOf("txtBackRebornCountDown"), "[6BFF1B]5s[-][BDD6EA]后方可复活[-]");
    EXPECT_ANY_THROW(tap("btnBackReborn"));
    EXPECT_FALSE(shows("btnRebornInWild"));
    pass(4200);
    EXPECT_EQ(textOf("txtBackRebornCountDown"), "[6BFF1B]30s[-][BDD6EA]后自动复活[-]");
    EXPECT_EQ(net.takeActions(), Lines{});
    pass(31'000);
    EXPECT_EQ(net.takeActions(), Lines{"21(2)"});
    EXPECT_FALSE(shows("RebornPanel"));
}

TEST_F(FighterPanels, TheChoiceStaysAboveANoticeOfTheDeathAndUnderItsOwnQuestion) {
    // The dreamland tells of a death in a box of its own, with a mask, after the revive panel opened: the box hid
    // both ways back and the count-down, and the wait revived the hero before he saw them.
    constexpr int DREAMLAND_KILLED = 6840000;
    registerScriptedUI();
    addMap(ARENA, {{"reborntype", 2}, {"autorevive", 10}});
    enterWorld(50, 1, ARENA);
    for (const int kind : {PlayerInfo::ATTRIB_EMONEY, PlayerInfo::ATTRIB_EMONEY2}) {
        GameMain::playerInfo->SetIdealItemCount(kind, 0);
    }
    die(0);
    DialogUtils::OpenPanel(DREAMLAND_KILLED, GameMain::GameDialogUI, nullptr,
                           std::string("你在幻境中被幻境蛟王击败了"));
    settle();
    EXPECT_EQ(textOf("txtInfo"), "你在幻境中被幻境蛟王击败了");
    EXPECT_EQ(textOf("txtBackRebornCountDown"), "[6BFF1B]10s[-][BDD6EA]后自动复活[-]");
    // Without the ingots, the question of the recharge comes over the panel that asked it.
    tap("btnRebornInWild");
    tap("emoneyshortagedialog/btnCancel");
    EXPECT_EQ(net.takeActions(), Lines{});
    tap("btnBackReborn");
    EXPECT_EQ(net.takeActions(), Lines{"21(2)"});
    EXPECT_FALSE(shows("RebornPanel"));
    tap("btnConfirm");
    EXPECT_FALSE(shows("txtInfo"));
}

TEST_F(FighterPanels, TheRechargeOfferedForRisingOnTheSpotComesOverThePanel) {
    // The recharge came under the panel that had asked for it, and took no tap until the wait revived the hero.
    addLogic<RechargeLogic>();
    DialogUtils::Register<RechargeDialog>(GameFunID::SHOP_RECHARGE);
    addMap(ARENA, {{"reborntype", 2}, {"autorevive", 30}});
    enterWorld(50, 1, ARENA);
    for (const int kind : {PlayerInfo::ATTRIB_EMONEY, PlayerInfo::ATTRIB_EMONEY2}) {
        GameMain::playerInfo->SetIdealItemCount(kind, 0);
    }
    die(0);
    tap("btnRebornInWild");
    tap("emoneyshortagedialog/btnConfirm");
    tap("headPanel/btnNoble");
    tap("bgPanel/btnClose");
    tap("btnBackReborn");
    EXPECT_EQ(net.takeActions(), Lines{"21(2)"});
}

TEST_F(FighterPanels, TheBattlefieldsReviveTextCountsAUsedUpQiAsNoneLeft) {
    addLogic<BattleFieldLogic>();
    addMap(BattleFieldConst::BATTLE_FIELD_MAPID, {{"reborntype", 2}, {"autorevive", 5}});
    enterWorld(50, 1, BattleFieldConst::BATTLE_FIELD_MAPID);
    // The server tells of the last death's qi as -1: the panel said "剩余仙气：-1".
    for (const auto& [qi, colour, left] : {std::tuple{50, "6bff1b", 50}, {0, "ff3838", 0}, {-1, "ff3838", 0}}) {
        net.receiveAction(3077, {BattleFieldLogic::QUERY_XIANQI, qi});
        attachStatus(HERO_ID, StatusTypes::STATUS_DIE);
        net.receiveString(3, "山鬼|1700000000");
        settle();
        EXPECT_EQ(textOf("txtContent"), formatText(BattleFieldStrings::BATTLE_FIELD_STRINGS[18], "山鬼", colour, left))
            << qi;
    }
}

TEST_F(FighterPanels, ThePriceOfRisingOnTheSpotNamesTheIngotsThatPayIt) {
    // The bound ingots go first: the price wore the ingots' icon while it took bound ones.
    addMap(ARENA, {{"reborntype", 2}, {"autorevive", 30}});
    enterWorld(50, 1, ARENA);
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 100);
    for (const auto& [bound, sprite] : {std::pair{20, "gem"}, {19, "ingot"}}) {
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY2, bound);
        die(0);
        EXPECT_EQ(textOf("txtRebornInWildCost"), "20");
        EXPECT_EQ(find("rebornInWildObject/price/icon")->at<Sprite>("")->spriteName(), sprite) << bound;
        tap("btnBackReborn");
        detachStatus(HERO_ID, StatusTypes::STATUS_DIE);
        settle();
    }
}

TEST_F(FighterPanels, AHeroWhoCannotPayIsNotRevivedOnTheSpot) {
    addMap(ARENA, {{"reborntype", 2}, {"autorevive", 30}});
    enterWorld(50, 1, ARENA);
    SystemSetLogic::instance->isAutoRebirth = true;
    for (const int kind : {PlayerInfo::ATTRIB_EMONEY, PlayerInfo::ATTRIB_EMONEY2}) {
        GameMain::playerInfo->SetIdealItemCount(kind, 19);
    }
    Messages messages;
    attachStatus(HERO_ID, StatusTypes::STATUS_DIE);
    net.takeSent();
    // A death brings the killer's notice and then the revival times: the shortage is told once.
    net.receiveString(3, "山鬼|1700000000");
    net.receiveAction(43, {0, 10});
    settle();
    pass(1200);
    EXPECT_EQ(messages.take(), Lines{"元宝数量不足"});
    EXPECT_EQ(textOf("txtContent"), "[BDD6EA]您被[FF3838]山鬼[-]击杀!");
    tap("btnRebornInWild");
    EXPECT_TRUE(shows("emoneyshortagedialog"));
    EXPECT_EQ(net.takeActions(), Lines{});
}

}  // namespace
}  // namespace jade
