/*
 * Plays the server for the dreamland: replies on message 1134 set the dead bosses, the time left
 * and the first kills, and the tests read the result from the logic, the tab, the guide and the
 * packets sent. Moments are written relative to the running server time, so frames alone bring
 * count-downs to their end. The fixture enters the world at level 55, which opens the first layer
 * but not the second. The guided fixture adds the one guide that leads the hero in; its hotspot
 * progress outlives a test, so it is forgotten before and after use.
 */
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/logic/logic_mgr.h"
#include "core/lua/lua_mgr.h"
#include "core/time/date_time.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_select_render.h"
#include "modes/bosses/challenge_dreamland_logic.h"
#include "modes/bosses/dreamland_boss_panel.h"
#include "net/byte_array.h"
#include "net/commands.h"
#include "net/messages/msg_action.h"
#include "net/messages/util_records.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "startup/reconnect/error_logic.h"
#include "support/assets.h"
#include "support/fake_network.h"
#include "support/messages.h"
#include "support/paths.h"
#include "support/ui.h"
#include "support/world.h"

namespace jade {
namespace {

using namespace test;
using Lines = std::vector<std::string>;
using Info = ChallengeDreamlandBossInfo;

// Map ids of the first two layers, then the boss types of the first layer in the order of their
// cells. The same order gives the bits of the first-kill mask.
constexpr int FIRST = 25200, SECOND = 25201;
constexpr int STONE_MONKEY = 4130000, FOX = 4130001, OX = 4130002;

// Keeps each frame at 100 ms or less, so that a count-down goes through its single seconds instead
// of leaping to the end.
void pass(int ms) {
    for (int left = ms; left > 0; left -= 100) FrameLoop::advance(std::min(left, 100));
}

/// The moment `ms` from now, as the server writes it.
std::string inMs(double ms) {
    // The format has whole seconds and cuts off the rest, so the moment can lie up to 999 ms too
    // early: 2999 ms after 12:00:00.500 is 12:00:03.499, written as 12:00:03. Checks on such
    // moments therefore allow a second.
    return DateTime::fromMilliseconds(static_cast<int64_t>(GameMain::timerMgr->serverTime() + ms))
        .format("yyyyMMddHHmmss");
}

// Holds the logic under a hero already in the world. Logics and guide rows have to be in place
// before the world is entered, since the login is what starts them off.
class Dreamland : public WorldTest {
protected:
    /// `guided`: with the dreamland's guide, from the first layer's level, as the only one.
    explicit Dreamland(bool guided = false) {
        addLogic<ChallengeBossLogic>();
        dreamland = addLogic<ChallengeDreamlandLogic>();
        if (guided) {
            addLogic<GuideLogic>();
            // Other guides could start at level 55 as well and take the place of this one, so the
            // table is emptied first.
            clearTable("client_guide");
            addRow("client_guide", {{"id", GuideConst::GUIDE_TYPE_DREAMBOSS},
                                    {"type", GuideConst::GUIDE_TYPE_DREAMBOSS},
                                    {"needlev", 40},
                                    {"priority", 58}});
        }
        enterWorld(55);
        // Drops the packets of the login, so that a test sees only its own.
        net.takeSent();
    }

    // Builds the body in the order in which it is read: the action byte, two 64-bit values and a
    // text. Action 1 brings the dead bosses of the layer in value1; action 2 the seconds left,
    // with the moment they end in value2, or 0 while they do not run; action 6 the first-kill bits
    // of a layer.
    void reply(int action, int64_t value1, int64_t value2, const std::string& text = {}) {
        ByteArray body;
        body.writeByte(static_cast<uint8_t>(action)).writeInt64(value1).writeInt64(value2).writeString(text);
        net.receive(1134, body);
    }
    // Looks the boss up anew at each call; a test that needs it beyond a new login has to hold the
    // reference itself.
    Ref<Info> boss(int layer, int type) { return dreamland->GetSelfBossInfo(layer, type); }

    Ref<ChallengeDreamlandLogic> dreamland;
};

// The same world with the guide switched on; level 55 is above the 40 that the guide needs.
class DreamlandGuide : public Dreamland {
protected:
    DreamlandGuide() : Dreamland(true) {}

    /// The guide leads the hero into the first layer: its challenge step is done, its exit step is left to do.
    void ledIntoTheFirstLayer() {
        // A failed ASSERT leaves only this helper, not the test that called it, so both callers
        // check once more that the guide runs. The time left comes first, then the tab, then the
        // guide, whose first step points at a button of the open tab.
        reply(2, 3590, std::stoll(inMs(3590000)));
        openPanel(GameFunID::CHALLENGE_BOSS_DREAMLAND, "1-3");
        settle();
        const Ref<DreamlandBossPanel> tab =
            UIMgr::GetPanel(GameFunID::CHALLENGE_BOSS_DREAMLAND).as<DreamlandBossPanel>();
        ASSERT_TRUE(tab && tab->isOpened);
        HotspotMgr& spots = HotspotMgr::Instance();
        spots.forgetProgress();
        GuideLogic::CheckAllGuide();
        pass(600);
        ASSERT_TRUE(GuideLogic::isRunning(GuideConst::GUIDE_TYPE_DREAMBOSS));
        // Stands for a press on the fight button. It completes the challenge step; the map change
        // that a server would answer with is then made by hand.
        tab->onShowSelfBossTokenTips();
        ASSERT_TRUE(spots.IsHotspotCompleted(GuideConst::CHALLENGE_BOSS_BTN_CHALLENGE));
        addMap(FIRST);
        changeMap(FIRST, 64, 56);
        finishMapChange();
    }
};

TEST_F(Dreamland, ReadsTheDeadBossesOfALayerAndSurvivesBadEntries) {
    // Entries are joined by "-", each with a type and a moment of revival split by "|". The text
    // mixes in a word without a moment, a moment of 0, which leaves the boss alive, and a second
    // entry for a type already read, whose 5 seconds must not replace the 60.
    reply(1, FIRST, 0, fmt::format("{}|{}-junk-{}|0-{}|{}", FOX, inMs(60000), OX, FOX, inMs(5000)));
    EXPECT_FALSE(boss(1, FOX)->isAlive());
    EXPECT_NEAR(boss(1, FOX)->timeLeft(), 60000, 1000) << "the first entry of a type wins";
    EXPECT_TRUE(boss(1, OX)->isAlive());
    EXPECT_TRUE(boss(1, STONE_MONKEY)->isAlive()) << "a boss that no entry names lives";

    // A moment that has passed gives no wait, but marks the boss killed once.
    reply(1, FIRST, 0, fmt::format("{}|{}", OX, inMs(-5000)));
    EXPECT_TRUE(boss(1, OX)->isAlive());
    EXPECT_TRUE(boss(1, OX)->isFirstKill());
    EXPECT_TRUE(boss(1, FOX)->isAlive()) << "each text is the whole state of its layer";

    reply(1, 99999, 0, "1|2");  // no such layer: nothing changes
    // Bit 0 is the first boss of the layer and bit 2 the third: 0b101 marks the stone monkey and
    // the ox, and leaves the fox out.
    reply(6, FIRST, 0b101);
    EXPECT_TRUE(boss(1, STONE_MONKEY)->isFirstKill());
    EXPECT_FALSE(boss(1, FOX)->isFirstKill());
    EXPECT_TRUE(boss(1, OX)->isFirstKill());
}

TEST_F(Dreamland, ACountDownTellsEachSecondThenTheRevivalOnceAndEndsAtRelogin) {
    Lines heard;
    // The listeners are set before the reply, so it has to update this same object; a new one put
    // in its place would leave them unheard.
    boss(1, FOX)->AddEventListener(DreamlandBossEventType::TIME_LEFT_CHANGED,
                                   {dreamland.get(), [&](const Ref<Info>&) { heard.push_back("tick"); }});
    boss(1, FOX)->AddEventListener(DreamlandBossEventType::TO_ALIVE,
                                   {dreamland.get(), [&](const Ref<Info>&) { heard.push_back("alive"); }});
    // At the start, each second, and at the end; the moment has whole seconds, so the count of ticks varies.
    reply(1, FIRST, 0, fmt::format("{}|{}", FOX, inMs(2999)));
    // The moment is at most 2999 ms away, so four seconds reach the revival with room to spare.
    pass(4000);
    // This has to stop the test, since the check of the last two entries steps back from the end
    // of the list.
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "alive"), 1);
    EXPECT_EQ((Lines{heard.end() - 2, heard.end()}), (Lines{"tick", "alive"}));
    EXPECT_TRUE(boss(1, FOX)->isAlive());

    // The new login empties the list of bosses. Holding the reference keeps the old object alive,
    // so that a count-down still running on it would be heard.
    const Ref<Info> old = boss(1, OX);
    reply(1, FIRST, 0, fmt::format("{}|{}", OX, inMs(60000)));
    Lines afterwards;
    // Added after the reply, so the tick at the start of the count-down is not in the list and an
    // empty list means silence.
    old->AddEventListener(DreamlandBossEventType::TIME_LEFT_CHANGED,
                          {dreamland.get(), [&](const Ref<Info>&) { afterwards.push_back("tick"); }});
    GameMain::logicMgr->ResetLoginState();
    pass(3000);
    EXPECT_EQ(afterwards, Lines{}) << "the old login's count-downs stop";
    EXPECT_TRUE(dreamland->GetSelfBossList(1).empty());
}

TEST_F(Dreamland, NamesLayersAndMapsAndAsksForAttentionWithTimeAndALivingBoss) {
    EXPECT_EQ(dreamland->GetDefaultFightLayer(), 1) << "level 55";
    // The layer is the distance from the first map plus one: 25203 - 25200 + 1 = 4. A map that is
    // no layer gives 1, not an error, while the way back gives map 0 for a layer that does not
    // exist.
    const struct {
        int64_t map;
        int layer;
    } layers[] = {{25200, 1}, {25203, 4}, {1002, 1}, {0, 1}};
    for (const auto& c : layers) EXPECT_EQ(ChallengeDreamlandLogic::GetLayerByMapID(c.map), c.layer) << c.map;
    EXPECT_EQ(ChallengeDreamlandLogic::GetFightMapID(2), SECOND);
    EXPECT_EQ(ChallengeDreamlandLogic::GetFightMapID(5), 0);

    // The limit itself does not count as enough: 20 seconds give no notice, 21 do. No boss has
    // been reported dead yet, so the time alone decides.
    reply(2, 20, 0);
    EXPECT_FALSE(dreamland->CheckDreanlandBossNoticed()) << "20 seconds are not enough";
    reply(2, 21, 0);
    EXPECT_TRUE(dreamland->CheckDreanlandBossNoticed());
    const std::string everyone =
        fmt::format("{}|{}-{}|{}-{}|{}", STONE_MONKEY, inMs(9000), FOX, inMs(9000), OX, inMs(9000));
    // The 21 seconds still stand, so only the deaths can take the notice back.
    reply(1, FIRST, 0, everyone);
    EXPECT_FALSE(dreamland->CheckDreanlandBossNoticed()) << "nobody lives";
    EXPECT_EQ(dreamland->GetDefaultFightMonsterType(1), OX) << "the last that the hero reaches";
}

TEST_F(Dreamland, EntersALivingBossOfAReachableLayerOnly) {
    // Only the third boss is dead, so the two refusals below have different causes: the hero's
    // level, then the boss. Neither may send a packet.
    reply(1, FIRST, 0, fmt::format("{}|{}", OX, inMs(9000)));
    net.takeSent();
    EXPECT_FALSE(dreamland->ToEnter(SECOND, 58, 58, 4130101)) << "the second layer opens at 60";
    EXPECT_FALSE(dreamland->ToEnter(FIRST, 76, 60, OX)) << "dead";
    EXPECT_EQ(net.takeBodies(1134), Lines{});
    EXPECT_TRUE(dreamland->ToEnter(FIRST, 64, 56, STONE_MONKEY));
    // The spot is x * 10000 + y.
    EXPECT_EQ(net.takeBodies(1134), Lines{"03"
                                          "7062000000000000"
                                          "38c4090000000000"});
    dreamland->ToExit();
    EXPECT_EQ(net.takeBodies(1134), Lines{}) << "nobody is inside";
}

TEST_F(Dreamland, FromADungeonTheEntrySaysThatTheDreamlandIsOutOfReach) {
    // The flight check refuses in every dungeon, dreamland layers too, in words of its own.
    LuaMgr::DoString(files::readText(sourceDir() + "/content/scripts/world/flights.lua"));
    // The hero stands in the layer itself. Level and boss would both allow the entry, as in the
    // test before, so only the place can cause the refusal.
    addMap(FIRST);
    changeMap(FIRST, 64, 56);
    finishMapChange();
    net.takeSent();
    Messages messages;
    EXPECT_FALSE(dreamland->ToEnter(FIRST, 64, 56, STONE_MONKEY));
    EXPECT_EQ(messages.take(), Lines{"当前地图无法前往幻境"});
    EXPECT_EQ(net.takeBodies(1134), Lines{});
}

TEST_F(Dreamland, AReconnectOutsideTheLayerEndsTheStay) {
    addMap(FIRST);
    changeMap(FIRST, 64, 56);
    finishMapChange();
    reply(2, 3590, std::stoll(inMs(3590000)));
    // Inside, the time left is measured against the end moment, which is cut to whole seconds;
    // hence the tolerance.
    EXPECT_NEAR(dreamland->GetLeftTime(), 3590000, 1000);

    // The line broke inside; the new connection puts the hero back in the field, naming no map it came from.
    ErrorLogic::instance->tcpBreakMapId = FIRST;
    // Map change as the server sends it after a reconnect: the hero lands in the field, and only
    // tcpBreakMapId still tells that the line broke in the layer.
    net.receiveAction(MsgAction::ACTION_ENTERMAP, {FIELD, FIELD, START_X, START_Y, 0, FIELD});
    finishMapChange();
    reply(2, 3590, 0);
    // With an end moment of 0 the time stands still, so it is exactly 3590 * 1000 and needs no
    // tolerance.
    EXPECT_EQ(dreamland->GetLeftTime(), 3590000) << "the barrier time is left to enter again";
    net.takeSent();
    dreamland->ToExit();
    EXPECT_EQ(net.takeBodies(1134), Lines{}) << "nobody is inside";
}

TEST_F(Dreamland, TheTabBuildsCellsForTheLayerItShows) {
    openPanel(GameFunID::CHALLENGE_BOSS_DREAMLAND);
    settle();
    const Ref<DreamlandBossPanel> tab = UIMgr::GetPanel(GameFunID::CHALLENGE_BOSS_DREAMLAND).as<DreamlandBossPanel>();
    ASSERT_TRUE(tab && tab->isOpened);
    EXPECT_EQ(tab->cells().size(), 3u);
    EXPECT_EQ(tab->selectMonsterType(), STONE_MONKEY) << "the first one alive";
    // Layers count from 1 here. The second opens at level 60, yet its bosses can be looked at with
    // level 55; the cells must follow the layer, three before and two now.
    tab->onBtnLayerClickHander(2);
    EXPECT_EQ(tab->cells().size(), 2u) << "a layer of two bosses";
    EXPECT_EQ(tab->cells().at(0)->monsterType, 4130101);
    EXPECT_EQ(textOf("DreamlandBossPanel/rightPanel/bottomBg/btnSelectLayer/txtSelectLayer"), "第二层");
}

TEST_F(DreamlandGuide, TheFingerStaysOnTheFightButtonUntilTheHeroIsLetIn) {
    reply(2, 3590, std::stoll(inMs(3590000)));
    // The third boss is dead, and the "1-3" below asks for layer 1 and its third boss, so the tab
    // opens on one that cannot be fought.
    reply(1, FIRST, 0, fmt::format("{}|{}", OX, inMs(90000)));
    openPanel(GameFunID::CHALLENGE_BOSS_DREAMLAND, "1-3");
    settle();
    const Ref<DreamlandBossPanel> tab = UIMgr::GetPanel(GameFunID::CHALLENGE_BOSS_DREAMLAND).as<DreamlandBossPanel>();
    ASSERT_TRUE(tab && tab->isOpened);
    HotspotMgr& spots = HotspotMgr::Instance();
    spots.forgetProgress();  // the registry lives on from the tests before
    GuideLogic::CheckAllGuide();
    pass(600);
    ASSERT_TRUE(GuideLogic::isRunning(GuideConst::GUIDE_TYPE_DREAMBOSS));
    ASSERT_EQ(tab->selectMonsterType(), OX);
    net.takeSent();

    // A refused way in: the step is still to do, and the guide does not go on to the exit of a dreamland not reached.
    Messages messages;
    tab->onShowSelfBossTokenTips();
    EXPECT_EQ(messages.take(), Lines{"该BOSS已死亡，请耐心等待刷新"});
    EXPECT_EQ(net.takeBodies(1134), Lines{});
    EXPECT_FALSE(spots.IsHotspotCompleted(GuideConst::CHALLENGE_BOSS_BTN_CHALLENGE));
    EXPECT_TRUE(GuideLogic::isRunning(GuideConst::GUIDE_TYPE_DREAMBOSS));

    // Cells count from 0, unlike the "1-3" above, so this picks the first boss, which lives. The
    // same button must now send one request and complete the step.
    tab->onBossSelectRenderClick(0);
    ASSERT_EQ(tab->selectMonsterType(), STONE_MONKEY);
    tab->onShowSelfBossTokenTips();
    EXPECT_EQ(net.takeBodies(1134).size(), 1u) << "the stone monkey lives";
    EXPECT_TRUE(spots.IsHotspotCompleted(GuideConst::CHALLENGE_BOSS_BTN_CHALLENGE));
    spots.forgetProgress();
}

TEST_F(DreamlandGuide, ALayerLeftByAReconnectEndsTheGuideThatLedTheHeroIn) {
    ledIntoTheFirstLayer();
    HotspotMgr& spots = HotspotMgr::Instance();
    EXPECT_TRUE(GuideLogic::isRunning(GuideConst::GUIDE_TYPE_DREAMBOSS)) << "its last step: the exit";

    // Back in the field by a reconnect, the step was left to do: "点击离开" stood on the exit of the next dungeon.
    ErrorLogic::instance->tcpBreakMapId = FIRST;
    // The hero leaves without touching the exit button, so the guide's last step can no longer be
    // done by hand and has to be closed by the map change.
    net.receiveAction(MsgAction::ACTION_ENTERMAP, {FIELD, FIELD, START_X, START_Y, 0, FIELD});
    finishMapChange();
    EXPECT_FALSE(GuideLogic::isRunning(GuideConst::GUIDE_TYPE_DREAMBOSS));
    spots.forgetProgress();
}

TEST_F(DreamlandGuide, ALayerLeftForTheLoginKeepsTheGuideThatLedTheHeroInDone) {
    GuideLogic::Instance->OnQueryFinishedGuides("");
    ledIntoTheFirstLayer();
    HotspotMgr& spots = HotspotMgr::Instance();
    ASSERT_TRUE(GuideLogic::isRunning(GuideConst::GUIDE_TYPE_DREAMBOSS)) << "its last step: the exit";
    net.takeSent();

    // 切换账号 from inside the layer: the next login finds the hero in the field, and the guide would lead him in
    // again, to bosses that he has just felled.
    GameMain::logicMgr->ResetLoginState();
    // The save has to go out during the reset itself, so the packets are taken right after it.
    Lines saved;
    // The order of the reads matters: the byte is read only for the right command, then the type,
    // and the rest is the list. Saves of other types are passed over, and exactly one of this type
    // is expected.
    for (SentPacket& packet : net.takeSent()) {
        if (packet.cmd != Commands::MSG_CLIENTCTRLBUF ||
            packet.body.readByte() != ClientControlAction::CLIENT_BUF_ACT_SAVE)
            continue;
        if (packet.body.readInt() == ClientControlAction::TYPE_FINISHED_GUIDES)
            saved.push_back(packet.body.readRestString());
    }
    EXPECT_EQ(saved, Lines{"4"});
    spots.forgetProgress();
}

}  // namespace
}  // namespace jade
