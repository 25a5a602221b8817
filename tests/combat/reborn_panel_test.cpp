// The revive panel: its waits, its prices and the questions it asks.

#include <filesystem>

#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/game_config.h"
#include "core/text/text.h"
#include "fighter_fixture.h"
#include "hud/settings/system_set_logic.h"
#include "meta/recharge/recharge_dialog.h"
#include "meta/recharge/recharge_logic.h"
#include "modes/battlefield/battle_field_const.h"
#include "modes/battlefield/battle_field_logic.h"
#include "support/assets.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/sprite.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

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

TEST_F(FighterPanels, AHeroWhosePanelCannotBeLoadedStillRisesAfterTheWait) {
    // Neither in the data folder nor to be had from the resource server.
    addBundle("ui/RebornPanel", {{"gone.txt", ""}});
    std::filesystem::remove(GameConfig::LocalURL + "ui/RebornPanel");
    addMap(ARENA, {{"reborntype", 1}, {"autorevive", 30}});
    enterWorld(50, 1, ARENA);
    attachStatus(HERO_ID, StatusTypes::STATUS_DIE);
    net.takeSent();
    // A death brings the killer's notice and then the revival times.
    net.receiveString(3, "山鬼|1700000000");
    net.receiveAction(43, {5, 10});
    settle();
    EXPECT_TRUE(faulted("ui/RebornPanel加载文件失败error"));
    pass(34'000);
    EXPECT_EQ(net.takeActions(), Lines{}) << "not before the penalty and the wait";
    pass(2000);
    EXPECT_EQ(net.takeActions(), Lines{"21(2)"}) << "where the hero lay dead for good";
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

TEST_F(FighterPanels, OnlyTheDeathThatEndedTheBattlefieldTellsOfTheWayHome) {
    // A hero who had left the battlefield alive, by its exit or at the hour's end, read at his next death on the map
    // he went back to, hours later, that his used-up qi had just put him out of the battlefield.
    using BattleFieldStrings::BATTLE_FIELD_STRINGS;
    addLogic<BattleFieldLogic>();
    for (const int64_t map : {int64_t{BattleFieldConst::BATTLE_FIELD_MAPID}, int64_t{ARENA}}) {
        addMap(map, {{"reborntype", 2}, {"autorevive", 5}});
    }
    const auto fall = [this](const char* killer, int qi) {
        net.receiveAction(3077, {BattleFieldLogic::QUERY_XIANQI, qi});
        attachStatus(HERO_ID, StatusTypes::STATUS_DIE);
        net.receiveString(3, std::string(killer) + "|1700000000");
        settle();
        return textOf("txtContent");
    };
    const auto go = [this](int64_t map) {
        changeMap(map, 10, 10);
        finishMapChange();
    };
    enterWorld(50, 1, BattleFieldConst::BATTLE_FIELD_MAPID);
    go(ARENA);
    EXPECT_EQ(fall("雪狼", 0), formatText(SystemStrings::KILLED_STRING, "雪狼")) << "left alive";

    detachStatus(HERO_ID, StatusTypes::STATUS_DIE);
    go(BattleFieldConst::BATTLE_FIELD_MAPID);
    fall("山鬼", -1);
    go(ARENA);
    EXPECT_EQ(fall("山鬼", 0), formatText(BATTLE_FIELD_STRINGS[26], "山鬼")) << "sent home dead";

    detachStatus(HERO_ID, StatusTypes::STATUS_DIE);
    EXPECT_EQ(fall("雪狼", 0), formatText(SystemStrings::KILLED_STRING, "雪狼")) << "risen at home and fallen again";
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
