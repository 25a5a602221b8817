/*
 * Drives auto fight on a simulated hero and map: the tests start and stop it, let time pass, feed
 * in kills, casts and drops, and read back the target, the requests sent and the anchor it fights
 * around. The fixture registers the auto fight, auto running and earnings logic before a hero
 * enters, and each test then adds its own maps, table rows and settings. The logic is reached
 * through static instances, so a step works on the state that the steps before it left. Several
 * waits fall just short of a limit and then just past it, so their lengths and order matter.
 */
#include "combat/auto/auto_fight_logic.h"
#include "combat/auto/hook_earning_logic.h"
#include "combat/auto/hook_logic.h"
#include "combat/skills/magic_info.h"
#include "combat/status/status_types.h"
#include "combat/use/battle_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/map/map_id_const.h"
#include "hud/settings/system_set_logic.h"
#include "social/team/room_logic.h"
#include "support/combat.h"
#include "support/messages.h"
#include "world/actors/map_item.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/walk/auto_running_logic.h"

namespace jade {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// Also derives from Object so that a test can pass itself as the owner of event listeners and of
// the skill bar callback.
class AutoFight : public CombatTest, public Object {
protected:
    static constexpr int DUNGEON = 1901, WILDS = 1005;

    AutoFight() {
        addLogic<AutoFightLogic>();
        addLogic<AutoRunningLogic>();
        addLogic<HookEarningLogic>();
    }

    void goTo(int mapID) {
        changeMap(mapID, START_X, START_Y);
        finishMapChange();
    }
    // Gives the cell that auto fight holds as its anchor, which need not be the cell the hero
    // stands on.
    static std::pair<int, int> position() {
        return {AutoFightLogic::instance->position().nodeX, AutoFightLogic::instance->position().nodeY};
    }
    // Experience counts from the start of the given level: 52 with 30 means 30 points into level
    // 52.
    static void setExperience(int level, uint64_t exp) {
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, level);
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EXP, exp);
    }
    static SystemSetLogic& settings() { return *SystemSetLogic::instance; }
};

TEST_F(AutoFight, StartsAndStopsOnceAndSaysSoFromLevelForty) {
    enterArmed(1, 39);
    Lines events;
    GameMain::evtMgr->listen(CommonEvent::AUTO_FIGHT_STAR, this, [&] { events.push_back("start"); });
    GameMain::evtMgr->listen(CommonEvent::AUTO_FIGHT_END, this, [&] { events.push_back("end"); });
    Messages messages;

    AutoFightLogic::StartFight();
    // A start during a running fight only changes the target type. No second start event follows,
    // just as the second Stop brings no second end.
    AutoFightLogic::StartFight(WOLF, true);
    EXPECT_EQ(AutoFightLogic::autoFightTargetID, WOLF);
    AutoFightLogic::Stop();
    AutoFightLogic::Stop();
    EXPECT_EQ(events, (Lines{"start", "end"}));
    EXPECT_EQ(messages.take(), Lines{});

    // At level 40 the same start and stop are announced to the player; at 39 they passed in
    // silence.
    setExperience(40, 0);
    AutoFightLogic::StartFight();
    AutoFightLogic::Stop();
    EXPECT_EQ(messages.take(), (Lines{"已开启自动战斗", "已取消自动战斗"}));
}

TEST_F(AutoFight, HuntsItsTypeFirstAndWithRunBackNothingElse) {
    enterArmed(2);
    // The ginseng stands two columns away and the wolf will come eight away, so a choice by
    // distance alone would take the ginseng. With true as second argument it is left alone even
    // while no wolf is there.
    addMonster(500, GINSENG, 32, 30);
    AutoFightLogic::StartFight(WOLF, true);
    pass(1000);
    EXPECT_FALSE(BattleLogic::instance->GetTargetEnemy());

    addMonster(501, WOLF, 38, 30);
    pass(200);
    EXPECT_EQ(BattleLogic::instance->GetTargetEnemy()->id, 501u);
}

TEST_F(AutoFight, DashesAtAFarTargetAndTakesItsAnchorAlongOnABlink) {
    enterArmed(1);
    // Supplies pairs of bar slot and skill type. With only the first of the four flags on,
    // FindSkill comes to type 104.
    SystemSetLogic::skillBarSlots = {this, [] {
                                         return SystemSetLogic::SkillSlots{{2, 104}, {3, 105}, {4, 106}, {5, 107}};
                                     }};
    settings().isSkills = {true, false, false, false};
    EXPECT_EQ(HookLogic::FindSkill()->type, 104);

    addMonster(500, WOLF, 42, 30);
    AutoFightLogic::StartFight();
    pass(1000);
    // The wolf is 12 columns off, so the first request is the dash 101 and not the enabled skill
    // 104.
    EXPECT_EQ(takeRequests().at(0), "use 101 on 500 at 42,30");
    EXPECT_EQ(position(), std::pair(30, 30));

    addPlayer(600, 35, 35);
    // A blink's param packs its landing cell as column times 1000 plus row: 38038 is 38,38. This
    // blink is another player's and must leave the anchor alone; the hero's own, with 34036, moves
    // it to 34,36.
    receiveCast({.caster = 600, .type = 108, .aim = {38, 38}, .param = 38038});
    pass(500);
    EXPECT_EQ(position(), std::pair(30, 30));
    receiveCast({.type = 108, .aim = {34, 36}, .param = 34036});
    pass(500);
    EXPECT_EQ(position(), std::pair(34, 36));
}

TEST_F(AutoFight, GoesFromPointToPointAndAfreshInTheNextRun) {
    addMap(DUNGEON, {{"hooktype", 3}});
    // Three points in columns 31, 32 and 33, each asking for two wolves. Their ids are the map id
    // times 100 plus the index, 190101 to 190103.
    for (const int n : {1, 2, 3}) {
        addRow("client_zr_base_hook", Row::of({{"id", DUNGEON * 100 + n},
                                               {"index1", n},
                                               {"posx", 30 + n},
                                               {"posy", 30},
                                               {"monstertype", WOLF},
                                               {"num", 2}}));
    }
    enterArmed();
    goTo(DUNGEON);
    AutoFightLogic::StartFight();
    // The ginseng doesn't count: after these two kills the point still wants a second wolf.
    for (const uint32_t killed : {WOLF, GINSENG}) AutoFightLogic::OnKillMonster(killed);
    pass(500);
    EXPECT_EQ(position().first, 31);
    AutoFightLogic::OnKillMonster(WOLF);
    pass(500);
    EXPECT_EQ(position().first, 32);

    // With no kill reported, each wait of 3.3 seconds moves him on by one point, and after the
    // third comes the first again.
    pass(3300);
    EXPECT_EQ(position().first, 33);
    pass(3300);
    EXPECT_EQ(position().first, 31);
    EXPECT_EQ(AutoFightLogic::instance->mode(), AutoFightLogic::AUTO_FIGHT_MODE_ATTACK);

    goTo(FIELD);
    goTo(DUNGEON);
    AutoFightLogic::StartFight();
    EXPECT_EQ(position().first, 31);
}

TEST_F(AutoFight, ComesBackAfterTheMapsIdleTimeButNotToABeginner) {
    addMap(DUNGEON, {{"autofighttime", 15}});
    enterArmed(1, 38);
    goTo(DUNGEON);
    // Twenty seconds exceed the map's 15, so it is level 38 that holds the fight back; level 39 is
    // enough.
    pass(20'000);
    EXPECT_FALSE(AutoFightLogic::isAutoFighting());

    setExperience(39, 0);
    goTo(DUNGEON);
    AutoFightLogic::Stop();
    // 14.5 seconds stay under the map's limit, and 1.1 more pass it.
    pass(14'500);
    EXPECT_FALSE(AutoFightLogic::isAutoFighting());
    pass(1100);
    EXPECT_TRUE(AutoFightLogic::isAutoFighting());
}

TEST_F(AutoFight, AHeroWaitingInADungeonsRoomIsNeitherStartedNorSentToGrind) {
    // The first login's six idle minutes in the city, and the next check.
    constexpr int LEVEL = 50, WAIT_MS = 362'000;
    constexpr int64_t CITY = MapIDConst::MAINCITY_MAPID;
    addMap(CITY);
    addMap(WILDS, {{"autofighttime", 15}});
    // The grinding spot of the hero's level lies in the city itself, so that the run off to it shows there.
    clearTable("client_hangmonster");
    // With both tables emptied first, the level leads to a single spot: 50 to the wolf, and the
    // wolf to 40,30 in the city.
    clearTable("client_zr_base_monstergenerator");
    addRow("client_hangmonster", {{"id", LEVEL}, {"monster", WOLF}});
    addRow("client_zr_base_monstergenerator", {{"monster", WOLF}, {"mapid", CITY}, {"x", 40}, {"y", 30}});
    addLogic<RoomLogic>();
    enterArmed(1, LEVEL);
    // Either sign counts, since he may still be running to the spot or already be fighting there.
    const auto sentOff = [] { return map().isAutoRuning() || AutoFightLogic::isAutoFighting(); };

    // The room's start would find him fighting, and refuse to fly him in.
    RoomLogic::instance->myRoom = make<RoomInfoAction>();
    goTo(WILDS);
    pass(20'000);
    EXPECT_FALSE(AutoFightLogic::isAutoFighting()) << "the wilds' idle time starts no fight";
    goTo(CITY);
    pass(WAIT_MS);
    EXPECT_FALSE(sentOff()) << "nor does the city send him off";
    // The same wait without the room does send him off, which shows that the room was what held
    // him.
    RoomLogic::instance->myRoom.reset();
    pass(WAIT_MS);
    EXPECT_TRUE(sentOff());
}

TEST_F(AutoFight, AHeroInADungeonFightsAfterItsIdleTimeThoughHisRoomStands) {
    // The room's own run, and a lone one entered while the room waits: neither can fly him anywhere.
    constexpr int ROOM_DUNGEON = 25005;
    addMap(ROOM_DUNGEON, {{"autofighttime", 5}});
    addLogic<RoomLogic>();
    enterArmed(1, 50);
    RoomLogic::instance->myRoom = make<RoomInfoAction>();
    goTo(ROOM_DUNGEON);
    AutoFightLogic::Stop();
    // The limit is 5 seconds here: no fight at 4.5, a fight at 5.6, with the room standing
    // throughout.
    pass(4500);
    EXPECT_FALSE(AutoFightLogic::isAutoFighting());
    pass(1100);
    EXPECT_TRUE(AutoFightLogic::isAutoFighting());
}

TEST_F(AutoFight, PicksUpByTheSettings) {
    constexpr int MONEY = 0, HERB = 40001001, ORANGE_SABRE = 10124014;
    enterArmed();
    const Ref<MapItem> money = addDrop(700, MONEY, 5, 31, 30);
    const Ref<MapItem> herb = addDrop(701, HERB, 1, 31, 30);
    const Ref<MapItem> sabre = addDrop(702, ORANGE_SABRE, 1, 31, 30);
    // Asks about the three drops in the order money, herb, sabre.
    const auto wanted = [&](bool autoPick) {
        return std::array{HookLogic::CheckMapItem(money, autoPick), HookLogic::CheckMapItem(herb, autoPick),
                          HookLogic::CheckMapItem(sabre, autoPick)};
    };
    EXPECT_EQ(wanted(true), (std::array{true, true, true}));
    settings().isAutoPickupEquipOrange = settings().isAutoPickupMoney = false;
    EXPECT_EQ(wanted(true), (std::array{false, true, true}));
    settings().isAutoPickupEquipGreen = settings().isAutoPickup = false;
    EXPECT_EQ(wanted(true), (std::array{false, false, false}));
    // Without autoPick the main switch isAutoPickup is passed over, so the herb is wanted again,
    // while money and sabre stay refused.
    EXPECT_EQ(wanted(false), (std::array{false, true, false}));
}

TEST_F(AutoFight, EarnedExperienceCrossesLevelsAndNeverFallsBelowZero) {
    clearTable("client_zr_base_levupexp");
    for (const int level : {50, 51}) addRow("client_zr_base_levupexp", Row::of({{"id", level}, {"exp", 1000}}));
    addMap(WILDS);
    enterArmed();
    goTo(WILDS);
    // Money from before the start must not count; only the 5 added during the fight shows up in
    // hookMoney.
    HookEarningLogic::AddMoney(7);
    setExperience(50, 900);
    AutoFightLogic::StartFight();
    const HookEarnings& earned = *HookEarningLogic::instance;

    // Falling from 900 to 800 counts as no gain, and 800 becomes the base for the next reading.
    setExperience(50, 800);
    pass(10'100);
    EXPECT_EQ(earned.hookExp, 0u);
    // From 800 of 1000 at level 50 to 30 at level 52: 200 finish level 50, 1000 make up level 51
    // and 30 come on top, 1230 in all.
    setExperience(52, 30);
    HookEarningLogic::AddMoney(5);
    pass(10'100);
    EXPECT_EQ(earned.hookExp, 1230u);
    EXPECT_EQ(earned.hookMoney, 5);

    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_DIE);
    EXPECT_FALSE(AutoFightLogic::isAutoFighting());
    EXPECT_EQ(earned.hookExp, 0u);
}

TEST_F(AutoFight, ThePageSavesOnlyAChangeAndLocksTheKindsWithTheMainSwitch) {
    enterArmed();
    // The first save gives the page a state to compare with. Its message is taken away, so that
    // whatever is found after closing the page comes from the page itself.
    settings().SaveAutoFightSetPanelData();
    net.takeSent();
    openDialog(GameFunID::SYSTEMSET_BASE)->back();
    EXPECT_EQ(net.takeBodies(1065), Lines{});

    const Ref<DialogBase> dialog = openDialog(GameFunID::SYSTEMSET_BASE);
    tap("toggleOrange");
    tap("toggleSkill3");
    tap("toggleSkill4");
    tap("toggleSkill5");
    tap("toggleAutoPickup");
    // Once toggleAutoPickup has been tapped, toggleDrug no longer accepts a tap and the helper
    // throws.
    EXPECT_ANY_THROW(tap("toggleDrug"));
    EXPECT_ANY_THROW(tap("toggleSkill6"));
    dialog->back();
    EXPECT_EQ(settings().autoFightText(), "102_0-1-1-1-0-1-1-1-1-1-0-0-1-1-1-0-0-0-1-1-");
    // Five changed toggles go out as one message when the page closes.
    EXPECT_EQ(net.takeBodies(1065).size(), 1u);
}

}  // namespace
}  // namespace jade
