/*
 * Drives the boss hub from outside with made-up server texts and a set clock, then reads back its
 * state, its panels and the packets it sends. The fixture fills the boss table, sets the time and
 * only then adds the logic; where the hero's level matters, the test enters the world with it
 * before it feeds messages. Time has two sides: setClock jumps the server time, while pass runs
 * the frames in which count-downs move. Taking packets or messages empties their store, so a test
 * that judges traffic takes once before the step in question.
 */
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/lua/lua_mgr.h"
#include "core/time/date_time.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "modes/bosses/challenge_boss_info.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_tips.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "support/assets.h"
#include "support/fake_network.h"
#include "support/messages.h"
#include "support/ui.h"
#include "support/world.h"

namespace jade {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// Monster types of the rows in the fixture: the first two are wild bosses that share a map, the
// last is a world boss with a map of its own.
constexpr int32_t OX = 12001, EVIL = 15905, DRAGON = 12101;
constexpr int16_t CLIENT_CONTROL = 1065;

// Takes the hour as a wall clock shows it. The timer manager keeps its time without the zone, so
// the zone is taken off here; left in, it would shift the daily windows by that many hours. The
// day is the one in the death moments below, so a death at 20261229120000 lies half an hour before
// setClock(12, 30).
void setClock(int hour, int minute, int second = 0) {
    const int64_t wall = DateTime::of(2026, 12, 29, hour, minute, second).milliseconds();
    GameMain::timerMgr->setServerTime(static_cast<double>(wall) - GameMain::timerMgr->serverZone());
}

// Runs the time in frames of at most 100 ms: pass(250) makes frames of 100, 100 and 50. One long
// frame could jump over the steps that a count-down takes on its way.
void pass(int ms) {
    for (int left = ms; left > 0; left -= 100) FrameLoop::advance(std::min(left, 100));
}

class BossHub : public WorldTest {
protected:
    BossHub() {
        clearTable("client_challengeboss");
        // refreshtime counts seconds, the hub's waits milliseconds: 3600 here is a wait of 3600000
        // after a death.
        addRow("client_challengeboss",
               {{"id", 1}, {"monsterType", OX}, {"mapid", 1900}, {"sort", 2}, {"level", 50}, {"refreshtime", 3600}});
        addRow("client_challengeboss",
               {{"id", 2}, {"monsterType", EVIL}, {"mapid", 1900}, {"sort", 2}, {"level", 60}, {"refreshtime", 60}});
        // The waits of a world boss come from the daily windows, so its refreshtime of 0 plays no
        // part in them.
        addRow("client_challengeboss",
               {{"id", 3}, {"monsterType", DRAGON}, {"mapid", 30102}, {"sort", 1}, {"level", 60}, {"refreshtime", 0}});
        setClock(12, 30);
        hub = addLogic<ChallengeBossLogic>();
    }

    /// The slot-121 texts saved since the last take.
    Lines saved() {
        // takeSent empties the store, so packets of other kinds are dropped here too. Reading
        // moves the position in the body: the command is compared first, then the byte and the
        // slot are read in this order, and the rest is the text. A saved empty list shows up as an
        // empty string, not as a missing entry.
        Lines texts;
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != CLIENT_CONTROL || packet.body.readByte() != 2) continue;
            if (packet.body.readInt() != 121) continue;
            texts.push_back(packet.body.readString(packet.body.bytesAvailable()));
        }
        return texts;
    }

    // Null for a type without a record. operator[] would add an empty entry to the hub's own map
    // and so change the state under test.
    Ref<ChallengeBossInfo> boss(int32_t monsterType) {
        const auto found = hub->bossInfos.find(monsterType);
        return found == hub->bossInfos.end() ? nullptr : found->second;
    }

    Ref<ChallengeBossLogic> hub;
    Messages messages;
};

TEST_F(BossHub, FollowsTheWildBossesOfTheHerosLevelAtLogin) {
    // Row 1 has level 50 and row 2 level 60, so this hero follows only the first of the two wild
    // bosses without having asked for it.
    enterWorld(50);
    EXPECT_TRUE(hub->IsFollowed(OX)) << "its row level is the hero's";
    EXPECT_FALSE(hub->IsFollowed(EVIL));
}

TEST_F(BossHub, ReadsWildRecordsWithTheirKillersAndSurvivesBadOnes) {
    enterWorld(38);
    setClock(12, 30);
    // The fields are split by "=": 2 for a wild boss (1 for a world boss), the monster type, the
    // alive flag, the moment of death, and then the killers in groups of four: moment, name, user
    // id and fight power.
    net.receiveString(3015, "2=12001=0=20261229120000=");
    ASSERT_TRUE(boss(OX));
    EXPECT_EQ(boss(OX)->isAlive, 0);
    EXPECT_NEAR(boss(OX)->dealTime, 1800000, 1000) << "an hour's wait, half of it gone";
    EXPECT_TRUE(boss(OX)->killerInfoList.empty());

    // Each text holds one whole killer. The second also begins another group that ends after two
    // fields, which must be dropped; the third lacks the closing "=", which must not cost the last
    // killer.
    for (const char* text : {"2=12001=0=20261229120000=1=甲=7=900=", "2=12001=0=20261229120000=1=甲=7=900=2=乙",
                             "2=12001=0=20261229120000=20261229120000=甲=7=900"}) {
        net.receiveString(3015, text);
        ASSERT_EQ(boss(OX)->killerInfoList.size(), 1u) << text;
        EXPECT_EQ(boss(OX)->killerInfoList[0].userName, "甲");
        EXPECT_EQ(boss(OX)->killerInfoList[0].userID, 7u);
    }
    // 20261229120000 is far above the 32-bit range, so a narrower type on the way from text to
    // field would show here.
    EXPECT_EQ(boss(OX)->killerInfoList[0].killTime, 20261229120000) << "fourteen digits keep";

    // Too few fields, a kind that is no number, a type that is no number, and a moment that is no
    // number. The last one still names a known boss, so it replaces the wait left by the records
    // before it.
    for (const char* junk : {"2=12001", "x=12001=0=1", "2=oops=1=20261229120000", "2=12001=0=soon"}) {
        net.receiveString(3015, junk);
    }
    ASSERT_TRUE(boss(OX));
    EXPECT_EQ(boss(OX)->dealTime, 0) << "a death moment that is no moment leaves no wait";
    net.receiveString(3015, "2=15999=1=20261229120000");
    ASSERT_TRUE(boss(15999)) << "a boss without a row is due at once";
    EXPECT_EQ(boss(15999)->dealTime, 0);
}

TEST_F(BossHub, PlacesWorldBossesInTheirDailyWindows) {
    enterWorld(50);
    // dealTime is the wait of a dead boss for the next opening, overTime what a living one has
    // left. The rows place the windows at 16:00 to 16:20 and 22:00 to 22:20: dead at 16:10 waits 5
    // h 50 min for 22:00, dead at 23:00 waits 17 h for the next day's 16:00, and alive at 16:30
    // lasts until 22:20.
    const struct {
        int hour, minute;
        const char* alive;
        double dealTime, overTime;
    } cases[] = {
        {15, 0, "0", 3600000, 0}, {16, 10, "0", 5 * 3600000 + 50 * 60000, 0}, {23, 0, "0", 17 * 3600000, 0},
        {16, 10, "1", 0, 600000}, {16, 30, "1", 0, 5 * 3600000 + 50 * 60000},
    };
    for (const auto& c : cases) {
        setClock(c.hour, c.minute);
        net.receiveString(3015, std::string("1=12101=") + c.alive + "=");
        ASSERT_TRUE(boss(DRAGON));
        EXPECT_NEAR(boss(DRAGON)->dealTime, c.dealTime, 1000) << c.hour << ":" << c.minute;
        EXPECT_NEAR(boss(DRAGON)->overTime, c.overTime, 1000) << c.hour << ":" << c.minute;
    }
}

TEST_F(BossHub, AWorldBossLivesFromItsCountDownToTheWindowsEnd) {
    enterWorld(50);
    // Two seconds before the opening: the first second must leave the boss dead, and the next two
    // carry it past 16:00 with no further message.
    setClock(15, 59, 58);
    net.receiveString(3015, "1=12101=0=");
    pass(1000);
    EXPECT_EQ(boss(DRAGON)->isAlive, 0);
    pass(2000);
    EXPECT_EQ(boss(DRAGON)->isAlive, 1) << "the window has opened";
    // The clock jumps ahead by some twenty minutes, so the count-down is set by hand to the two
    // seconds that are left until 16:20.
    setClock(16, 19, 58);
    boss(DRAGON)->overTime = 2000;
    pass(3000);
    EXPECT_EQ(boss(DRAGON)->isAlive, 0) << "and closed";

    // The first number selects the meaning of the reply. The boss has just died in the lines
    // above, so the flag can only come from this message.
    net.receiveAction(2031, {7, 1});
    EXPECT_EQ(boss(DRAGON)->isAlive, 1) << "an unknown reply is the alive state";
    net.receiveAction(2031, {8, 3});
    EXPECT_EQ(hub->worldBossEnterTime, 3);
    net.receiveAction(2031, {11, 30102, 4});
    EXPECT_EQ(hub->inspireCountDict[30102], 4);
    net.receiveAction(2031, {10, 2});
    EXPECT_EQ(hub->hasBuyAtkNum, 2);
}

TEST_F(BossHub, AnOpenKillRecordTakesInTheNewKillsOfItsBossAlone) {
    const auto firstRow = [this] {
        const std::string at = "ChallengeBossKillRecordTip/Panel/content/playerInfo/singleInfo1/";
        return Lines{textOf(at + "txtTime"), textOf(at + "txtPlayerName"), textOf(at + "txtFightPower")};
    };
    net.receiveString(3015, "2=12001=0=20261229120000=20261229120000=甲=1=100=");
    ChallengeBossKillRecordTip::Instance()->Open(OX);
    settle();
    ASSERT_EQ(firstRow(), (Lines{"12:00:00", "甲", "100"}));
    // The boss falls again while its record stands over the tab, which counts the kill at once.
    net.receiveString(3015, "2=12001=0=20261229121000=20261229120000=甲=1=100=20261229121000=乙=2=200=");
    // The server lists the older kill first, but the panel's first row must show the newest one.
    EXPECT_EQ(firstRow(), (Lines{"12:10:00", "乙", "200"}));
    // This kill is later than both others, so it would take the first row if the panel did not
    // compare the boss type.
    net.receiveString(3015, "2=15905=0=20261229122000=20261229122000=丙=3=300=");
    EXPECT_EQ(firstRow(), (Lines{"12:10:00", "乙", "200"})) << "another boss's kill";
}

// The light on the inspire button invites a buy, and a fallen boss takes no inspire.
TEST_F(BossHub, TheInspireLightGoesOutWhenTheArenasBossFalls) {
    enterWorld(50);
    net.receiveString(3015, "1=12101=1=");
    enterWorldBossArena();
    const char* light = "WorldBossTracePanel/btnInspire/goBtnEffect";
    ASSERT_TRUE(shows(light)) << "the boss stands in its window";
    net.receiveString(3015, "1=12101=0=");
    pass(1000);
    EXPECT_FALSE(shows(light));
}

TEST_F(BossHub, SavesEveryChangeOfTheFollowListEachTypeOnce) {
    // No row has level 38, so the login follows no boss by itself; the take after it drops
    // whatever the login saved.
    enterWorld(38);
    saved();
    // Entries that are no number or are 0 are left out, and the order of the rest is kept.
    hub->initIsNeedNotices("12001-x-0-15905");
    EXPECT_EQ(hub->serverBossNotices, (std::vector<int32_t>{OX, EVIL}));
    EXPECT_TRUE(hub->IsFollowed(OX));

    // The type is taken out and put at the end, so 12001-15905 becomes 15905-12001 and no type
    // stands in the list twice.
    hub->SetFollow(OX, true);
    EXPECT_EQ(saved(), Lines{"15905-12001"}) << "following again moves it, and is saved";
    // Each call sends its own save. Without the save of the empty list, the server would still
    // hold 15905 and bring it back at the next login.
    hub->SetFollow(OX, false);
    hub->SetFollow(EVIL, false);
    EXPECT_EQ(saved(), (Lines{"15905", ""})) << "the empty list is saved too";
    EXPECT_FALSE(hub->IsFollowed(OX));
}

TEST_F(BossHub, AsksOnceForTheRefillWhenItIsDueOrPast) {
    enterWorld(38);
    net.takeActions();
    setClock(12, 30);
    // The refill is due at 12:30:30. After 29 seconds nothing may be asked; three more pass the
    // point, and the request must not repeat while its answer is still out.
    net.receiveAction(146, {4, 20261229123030});
    pass(29000);
    EXPECT_EQ(net.takeActions(), Lines{});
    pass(3000);
    EXPECT_EQ(net.takeActions(), Lines{"146()"});
    pass(3000);
    EXPECT_EQ(net.takeActions(), Lines{}) << "once";

    net.receiveAction(146, {2, 20261229120000});
    pass(1500);
    EXPECT_EQ(net.takeActions(), Lines{"146()"}) << "a point already past";
    // With a count of 5 the moment that came along is not kept, although the same reply with 4 or
    // 2 sets one.
    net.receiveAction(146, {5, 20261229130000});
    EXPECT_EQ(hub->addNumTimePoint, 0);
    pass(3000);
    EXPECT_EQ(net.takeActions(), Lines{});
}

TEST_F(BossHub, LightsTheWildRedPointForAFollowedLivingBoss) {
    enterWorld(50);
    // The light needs attacks left, a living boss and its type in the follow list. The first two
    // stay as they are below, so only the unfollowing can put it out. The flag is worked out a
    // little later than the change, hence the short waits.
    net.receiveAction(146, {3, 20261229130000});
    net.receiveString(3015, "2=12001=1=0=");
    pass(400);
    EXPECT_TRUE(hub->isNoticeWildBoss);
    hub->SetFollow(OX, false);
    pass(400);
    EXPECT_FALSE(hub->isNoticeWildBoss);
}

TEST_F(BossHub, CountsLuckyBurstsPurchasesAndTheWindow) {
    enterWorld(50);
    // The stage steps up at 10 and 16 kills for type 1, and at 36 and 46 for type 2; each pair of
    // rows stands on both sides of a step. The text ends with an empty name, which is shown as a
    // placeholder.
    for (const auto& [type, kills, stage] : std::vector<std::tuple<int, const char*, const char*>>{{1, "9", "0"},
                                                                                                   {1, "10", "1"},
                                                                                                   {1, "15", "1"},
                                                                                                   {1, "16", "2"},
                                                                                                   {2, "35", "0"},
                                                                                                   {2, "36", "1"},
                                                                                                   {2, "45", "1"},
                                                                                                   {2, "46", "2"}}) {
        net.receiveString(type == 1 ? 3087 : 3088, std::string(kills) + "|");
        EXPECT_EQ(hub->outBurst[type]["stage"], stage) << type << " " << kills;
        EXPECT_EQ(hub->outBurst[type]["killName"], "暂无");
    }
    // The record of 16 kills from the loop must stay whole, not be half overwritten.
    net.receiveString(3087, "12");
    EXPECT_EQ(hub->outBurst[1]["killNum"], "16") << "one field is not enough";

    EXPECT_EQ(ChallengeBossLogic::GetWildBuyAtkNumCost(1), 50);
    EXPECT_EQ(ChallengeBossLogic::GetWildBuyAtkNumCost(2), 50);
    EXPECT_EQ(ChallengeBossLogic::GetWildBuyAtkNumCost(3), 100);
    EXPECT_EQ(hub->GetWildCanBuyAtkNum(), 1);

    // Both ends belong to the window: 16:20:00 is inside, 16:20:01 is not. Two of the five moments
    // are outside, which gives the two messages taken below.
    for (const auto& [h, m, s, on] : std::vector<std::tuple<int, int, int, bool>>{
             {16, 0, 0, true}, {16, 20, 0, true}, {16, 20, 1, false}, {15, 59, 59, false}, {22, 10, 0, true}}) {
        setClock(h, m, s);
        EXPECT_EQ(ChallengeBossLogic::CheckWorldBossActivityTime(true), on) << h << ":" << m << ":" << s;
    }
    EXPECT_EQ(messages.take(), (Lines{"不在活动时间内,无法鼓舞", "不在活动时间内,无法鼓舞"}));

    // The second call must stay silent: one message is expected for both.
    hub->CheckWildRemind();
    hub->CheckWildRemind();
    EXPECT_EQ(messages.take(), Lines{"[ff3838]剩余击杀次数为0，造成1点成伤害[-]"});
    EXPECT_TRUE(ChallengeBossUtils::IsWildBoss(OX));
    EXPECT_FALSE(ChallengeBossUtils::IsWildBoss(DRAGON));
}

// The window's end moves the hero out of the arena by itself; the question of giving the fight up stood on over the
// hub that comes back.
TEST_F(BossHub, TheWindowsEndTakesBackTheQuestionOfLeavingTheArena) {
    const Ref<CommonStepDuplicateLogic> steps = addLogic<CommonStepDuplicateLogic>();
    enterWorld(50);
    constexpr int64_t KUNLUN = 30102, ARENA = 7030102;
    // Ten seconds before the evening window closes. The move back to the field further down is
    // made by the test itself, in place of the server.
    setClock(22, 19, 50);
    addMap(KUNLUN, {{"exportsx", 52}, {"exportsy", 78}});
    changeMap(KUNLUN, 40, 40, ARENA);
    finishMapChange();
    settle();
    steps->onExitDuplicate();
    settle();
    ASSERT_TRUE(shows("MessageBox3")) << "你要放弃本次挑战吗? is asked";
    // Drops what the entry sent, so that the loop at the end judges only packets from after the
    // question.
    net.takeSent();

    changeMap(FIELD, START_X, START_Y);
    finishMapChange();
    settle();
    EXPECT_FALSE(shows("MessageBox3")) << "there is no fight left to give up";
    // Leaves time for a late answer: closing the box must not count as a yes, which would send
    // 1093.
    pass(2000);
    for (const SentPacket& packet : net.takeSent()) {
        EXPECT_NE(packet.cmd, 1093) << "taken back, not answered: nothing asks to leave";
    }
}

TEST_F(BossHub, ScriptsGetOneHeadPictureForEveryBossTypeAndKeepIt) {
    // keepHead writes down the use count at the moment of the call, as "id/count", because the
    // count can grow later. takeHeads empties the list, so each check sees only the answers since
    // the last one.
    LuaMgr::DoString(R"(
        heads = {}
        function keepHead(texture) heads[#heads + 1] = texture and (texture.id .. "/" .. texture.count) or "none" end
        function askHead(monsterType) jade.ChallengeBossUtils.LoadHeadIconTexture(monsterType, keepHead) end
        function takeHeads() local text = table.concat(heads, " ") heads = {} return text end)");
    const auto asked = [](int32_t monsterType) { LuaMgr::DoString(fmt::format("askHead({})", monsterType)); };
    const auto heads = [] { return LuaMgr::DoString("return takeHeads()").at(0).asText(); };

    // The bundle loads but lacks the picture. The same name is filled properly afterwards, and the
    // next ask must load it again instead of repeating the failure.
    addBundle("uitexture/bossheadicon-13083", {{"readme.txt", "no picture"}});
    asked(OX);
    finishLoads();
    EXPECT_EQ(heads(), "none") << "a failed load keeps nothing";

    addBundle("uitexture/bossheadicon-13083",
              {{"bossheadicon-13083.png", files::readText(GameConfig::localStreamURL + "logo.png")}});
    asked(OX);
    asked(OX);
    finishLoads();
    EXPECT_EQ(heads(), "bossheadicon-13083/1 bossheadicon-13083/1") << "two asks under way count one use";
    // No finishLoads here: the answer has to come within the call itself, and the count stays at
    // 1.
    asked(OX);
    EXPECT_EQ(heads(), "bossheadicon-13083/1") << "kept: answered at once";
    // Both types lead to picture 13083, so the second type raises the count to 2 instead of
    // loading a copy.
    asked(EVIL);
    finishLoads();
    EXPECT_EQ(heads(), "bossheadicon-13083/2") << "another type shares the picture and keeps its own use";

    EXPECT_EQ(LuaMgr::DoString("return jade.ChallengeBossConst.TRIALS_MODEL_POS[3].y").at(0).asReal(), -340);
    EXPECT_EQ(LuaMgr::DoString("return jade.ChallengeBossConst.SELF_BOSS_TOKEN_ID").at(0).asInteger(), 95020720);
}

}  // namespace
}  // namespace jade
