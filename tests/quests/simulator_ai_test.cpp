/*
 * Stages small fights on the test field and checks where the monsters stand and whom they strike.
 * A test writes its groups into the emptied client_simulator table, enters the world, waits until
 * the monsters have appeared and then advances FrameLoop by milliseconds. The fixture turns every
 * MAGIC_EFFECT event into a line of text, and takeCasts empties that list, so a check covers the
 * time since the last take. Groups are added before enterWorld, and their monsters are looked up
 * afterwards by id.
 */
#include "combat/skills/magic_events.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_types.h"
#include "combat/use/battle_logic.h"
#include "combat/use/magic_records.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "quests/simulator/simulator_monster.h"
#include "quests/simulator/simulator_monster_logic.h"
#include "quests/story/situation_logic.h"
#include "quests/story/special_expression_logic.h"
#include "support/quests.h"
#include "ui/framework/ui_mgr.h"

namespace jade::test {
namespace {

/// The monsters that the client fights by itself, on the test field. Each group keeps one monster, whose id is its
/// row's id * 1000 + 1.
class SimulatorAITest : public QuestTest {
public:
    /// Casts skill 1901001: reach 16 nodes, no cooldown.
    static constexpr uint32_t EMBER = 10001;
    /// Its first skill, 1903001, cools for 4 s; it has no second.
    static constexpr uint32_t SLOW_EMBER = 19001;

    // The emptied table leaves on the field just the groups that a test adds itself, so that no
    // other monster can put a line into casts.
    SimulatorAITest() {
        clearTable("client_simulator");
        addRow("client_zr_base_monstertype", {{"id", SLOW_EMBER},
                                              {"name", "迟火"},
                                              {"rid", "ember"},
                                              {"icon", "ember"},
                                              {"level", 1},
                                              {"maxlife", 1},
                                              {"mapid", FIELD},
                                              {"magic1", 1903001}});
        // The plain attack, which a monster strikes while its skills cool.
        addRow("client_zr_base_magictype",
               {{"id", 1}, {"type", 1}, {"level", 1}, {"power", 5}, {"cooldownsecs", 0}, {"distance", 3}});
        addLogic<SituationLogic>();
        addLogic<SimulatorMonsterLogic>();
        // The listener is registered under diary and runs for whoever casts, friend or foe. The
        // type it notes is the skill's, not its id: 1901001 is written as 1901, and the plain
        // attack as 1.
        GameMain::evtMgr->listen(MagicEvents::MAGIC_EFFECT, diary.get(), [this](const Ref<MagicEffectInfo>& cast) {
            casts.push_back(formatText("{0}>{1} {2}", cast->userID, cast->targetID, cast->type));
        });
    }

    /// A group of one monster at its home node; a long loop unless `cells` say otherwise, so that only the first step
    /// and the range trigger act.
    static void addGroup(int id, uint16_t x, uint16_t y, std::initializer_list<Row::Entry> cells = {}) {
        const Ref<Row> row = Row::of({{"id", id},
                                      {"rid", EMBER},
                                      {"maxamount", 1},
                                      {"posx", x},
                                      {"posy", y},
                                      {"life", 100},
                                      {"mapid", FIELD},
                                      {"dir", 90},
                                      {"flashsecs", 60},
                                      {"loopsecs", 100},
                                      {"movelist", "0"},
                                      {"action", "0"},
                                      {"warndistance", 420},
                                      {"attackdistance", 130}});
        // A cell given by the test replaces the default of the same name, so a test spells out
        // just what matters to it.
        for (const Row::Entry& cell : cells) row->set(cell.first, cell.second);
        addRow("client_simulator", row);
    }

    // Group 200101 gives actor 200101001. The result is null before the monster has appeared and
    // again once it has been removed.
    static Ref<SimulatorMonster> monsterOf(int group) {
        return map().getActor<SimulatorMonster>(static_cast<uint64_t>(group) * 1000 + 1);
    }

    /// Until the monster of the group stands on the map and has played its appearance.
    static Ref<SimulatorMonster> waitFor(int group) {
        // A monster can be on the map and still be busy with its appearance, so all three
        // conditions must hold.
        const auto isThere = [group] {
            const Ref<SimulatorMonster> monster = monsterOf(group);
            return monster && monster->isReady() && !monster->isPlayingAppear();
        };
        // Waits in steps of 100 ms for at most 10 s. After a timeout the lookup below can return
        // null, which is why callers assert on the result before using it.
        for (int tenth = 0; tenth < 100 && !isThere(); ++tenth) FrameLoop::advance(100);
        return monsterOf(group);
    }

    // Hands over the lines and leaves the list empty in one step. Calling it for its side effect
    // alone discards what happened so far.
    Lines takeCasts() { return std::exchange(casts, {}); }

    Ref<Object> diary = make<Object>();
    /// "caster>target type"
    Lines casts;
};

constexpr int GROUP = 200101;
const std::string MONSTER = "200101001";
const std::string HERO = toText(HERO_ID);

TEST_F(SimulatorAITest, AMonsterChasesTheHeroUntilItsAttackRangeInNodesAndStrikesThere) {
    // Ten nodes off, 291 pixels: within the warning distance, out of reach. The range in nodes is the attack distance
    // in pixels / 60, rounded half to even.
    addGroup(GROUP, START_X + 10, START_Y, {{"attackdistance", 120}});
    // 150 / 60 is 2.5, which goes to the even 2; rounding half up would stop this monster at 3
    // nodes.
    addGroup(GROUP + 1, START_X - 10, START_Y, {{"attackdistance", 150}});
    // 210 / 60 is 3.5, which goes to the even 4. Together with the 2.5 above it tells rounding to
    // even from rounding down and from rounding up.
    addGroup(GROUP + 2, START_X, START_Y + 10, {{"attackdistance", 210}});
    enterWorld();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(waitFor(GROUP + i));
    // Ends as soon as three strikes are in, so that the comparison below sees the first one of
    // each monster. The limit is 10 s.
    for (int tenth = 0; tenth < 100 && casts.size() < 3; ++tenth) FrameLoop::advance(100);
    Lines strikes = takeCasts();
    // The three walk different ways and may strike in any order.
    std::ranges::sort(strikes);
    EXPECT_EQ(strikes,
              (Lines{"200101001>" + HERO + " 1901", "200102001>" + HERO + " 1901", "200103001>" + HERO + " 1901"}));
    const auto offset = [](int group) {
        const Ref<SimulatorMonster> monster = monsterOf(group);
        // EXPECT is used here because ASSERT returns without a value, which a lambda that returns
        // a pair cannot do.
        EXPECT_FALSE(monster->isMoving());
        return std::pair{monster->nodeX - START_X, monster->nodeY - START_Y};
    };
    EXPECT_EQ(offset(GROUP), std::pair(2, 0));
    EXPECT_EQ(offset(GROUP + 1), std::pair(-2, 0));
    EXPECT_EQ(offset(GROUP + 2), std::pair(0, 4));
}

TEST_F(SimulatorAITest, AMonsterPulledTooFarGoesHomeAndHeedsNobodyOnTheWay) {
    // Home is 90 pixels from the hero.
    addGroup(GROUP, START_X + 3, START_Y + 3, {{"loopsecs", 1}, {"warndistance", 150}});
    enterWorld();
    const Ref<SimulatorMonster> monster = waitFor(GROUP);
    ASSERT_TRUE(monster);
    FrameLoop::advance(1000);
    // Proves that the monster fights from its home, and also empties the list, so that the check
    // after the walk counts from here.
    EXPECT_NE(takeCasts(), Lines{});

    // As near the hero, on the far side: 180 pixels from home.
    monster->FlashTo(START_X - 3, START_Y - 3);
    // Two waits are needed: the monster decides to go home at one of its loops, up to a second
    // later, and a lone wait for it to stop would end before it had set out.
    for (int tenth = 0; tenth < 20 && !monster->isMoving(); ++tenth) FrameLoop::advance(100);
    for (int tenth = 0; tenth < 100 && monster->isMoving(); ++tenth) FrameLoop::advance(100);
    // The hero stood within 150 pixels when the walk began, so an empty list shows that the
    // monster passed over a target it would otherwise have struck.
    EXPECT_EQ(takeCasts(), Lines{});
    EXPECT_EQ(monster->nodeX, START_X + 3);
    EXPECT_EQ(monster->nodeY, START_Y + 3);
    // Back home, one loop of one second brings exactly one strike.
    FrameLoop::advance(1000);
    EXPECT_EQ(takeCasts(), Lines{MONSTER + ">" + HERO + " 1901"});
}

TEST_F(SimulatorAITest, APatrolGoesRoundItsRouteWhileTheHeroIsAway) {
    // 600 pixels from the hero, out of its warning distance.
    addGroup(GROUP, 50, 50, {{"type", 1}, {"loopsecs", 1}, {"movelist", "50-54;54-54"}});
    enterWorld();
    const Ref<SimulatorMonster> monster = waitFor(GROUP);
    ASSERT_TRUE(monster);
    Lines stops;
    // Allows 30 s for four stops, enough to see the route begin again after its second point.
    for (int tenth = 0; tenth < 300 && stops.size() < 4; ++tenth) {
        FrameLoop::advance(100);
        const std::string at = formatText("{0},{1}", monster->nodeX, monster->nodeY);
        // Counts a node when the monster stands on it, leaves out the home node where it begins,
        // and takes a rest of several tenths at one node as a single stop.
        if (!monster->isMoving() && at != "50,50" && (stops.empty() || stops.back() != at)) stops.push_back(at);
    }
    // After 54,54 comes 50,54 again: the round is made of the nodes in movelist.
    EXPECT_EQ(stops, (Lines{"50,54", "54,54", "50,54", "54,54"}));
    EXPECT_EQ(takeCasts(), Lines{});
}

TEST_F(SimulatorAITest, AFriendFightsOnlyItsRivalAndWhileTheStoryPlaysNobodyFightsTheHero) {
    constexpr int RIVAL = 200102, HUNTER = 200103;
    // Each friend names the other's group as its target. The hunter has neither cell and so turns
    // on the hero, though the friends stand as close to it.
    addGroup(GROUP, START_X + 1, START_Y, {{"loopsecs", 1}, {"isfriend", 1}, {"targetid", RIVAL}});
    addGroup(RIVAL, START_X + 3, START_Y, {{"loopsecs", 1}, {"isfriend", 1}, {"targetid", GROUP}});
    addGroup(HUNTER, START_X, START_Y + 2, {{"loopsecs", 1}});
    enterWorld();
    for (const int group : {GROUP, RIVAL, HUNTER}) ASSERT_TRUE(waitFor(group));
    // Drops the strikes made while the last monsters were still appearing; each fighter then has
    // one loop in the second that is measured.
    takeCasts();
    const auto fights = [this] {
        Lines all = takeCasts();
        std::ranges::sort(all);
        return all;
    };
    FrameLoop::advance(1000);
    EXPECT_EQ(fights(), (Lines{"200101001>200102001 1901", "200102001>200101001 1901", "200103001>" + HERO + " 1901"}));

    // The flag is static and set by hand, without a real situation. It is put back right after the
    // measured second, or it would stay on for whatever runs next.
    SituationLogic::IsInSituation = true;
    FrameLoop::advance(1000);
    SituationLogic::IsInSituation = false;
    // Just the hunter's line is gone, since the two friends do not aim at the hero.
    EXPECT_EQ(fights(), (Lines{"200101001>200102001 1901", "200102001>200101001 1901"}));
}

TEST_F(SimulatorAITest, AMonsterWhoseSkillCoolsStrikesPlainlyMeanwhile) {
    addGroup(GROUP, START_X + 2, START_Y, {{"rid", SLOW_EMBER}, {"loopsecs", 1}});
    enterWorld();
    ASSERT_TRUE(waitFor(GROUP));
    // Nothing is taken after waitFor, because the opening skill may already have been cast during
    // the wait and is the first line expected.
    for (int second = 0; second < 4; ++second) FrameLoop::advance(1000);
    const Lines all = takeCasts();
    // Guards the begin() + 4 below, which would run past the end of a shorter list.
    ASSERT_GE(all.size(), 4u);
    const std::string cast = MONSTER + ">" + HERO + " ";
    // With a loop of 1 s and a cooldown of 4 s, the skill opens and the next three loops find it
    // cooling. Later lines are left out, as the wait may have added some.
    EXPECT_EQ(Lines(all.begin(), all.begin() + 4), (Lines{cast + "1903", cast + "1", cast + "1", cast + "1"}));
}

TEST_F(SimulatorAITest, TheBossThrowsTheHeroOutOnlyWithItsGreatBlowAtAHeroWhoFacesIt) {
    // Its great blow, 1903001, cools for 4 s; meanwhile it strikes with 1901001.
    constexpr int BOSS_GROUP = 100104;
    constexpr uint32_t CHIMERA = 10043;
    addLogic<SpecialExpressionLogic>();
    addGroup(BOSS_GROUP, START_X + 2, START_Y, {{"rid", CHIMERA}, {"life", 9000}, {"loopsecs", 1}});
    enterWorld();
    const Ref<SimulatorMonster> boss = waitFor(BOSS_GROUP);
    ASSERT_TRUE(boss);
    // The hero carries the status as soon as the boss is there, before any blow has fallen.
    EXPECT_TRUE(StatusLogic::heroHas(StatusTypes::STATUS_SPECIAL_EXPRESSION));
    boss->setLife(8299);
    // Nobody strikes a hero who has not taken it on.
    FrameLoop::advance(5000);
    EXPECT_EQ(takeCasts(), Lines{});

    // Taking the boss as target is what makes the hero one who faces it; the five quiet seconds
    // above were spent without one.
    BattleLogic::instance->SetTargetEnemy(boss);
    const std::string cast = "100104001>" + HERO + " ";
    // Six seconds outlast the 4 s cooldown, so the great blow comes round at least once. The loop
    // stops when the hero is thrown out.
    for (int second = 0; second < 6 && !SituationLogic::IsSpecialExpression; ++second) {
        FrameLoop::advance(1000);
        ASSERT_FALSE(casts.empty());
        // Compares both ways: the flag must not rise after a 1901, and it must rise after a 1903.
        EXPECT_EQ(SituationLogic::IsSpecialExpression, casts.back() == cast + "1903") << casts.back();
    }
    EXPECT_TRUE(SituationLogic::IsSpecialExpression);
    EXPECT_TRUE(UIMgr::GetOpenedDialog(GameFunID::FIRST_CHANGE_MAP_DIALOG));
    takeCasts();
    FrameLoop::advance(6000);
    // Six more seconds would have been enough for several strikes, so the boss has let go of the
    // hero.
    EXPECT_EQ(takeCasts(), Lines{});
}

TEST_F(SimulatorAITest, ADragonHurtEnoughStartsTheSituationInWhichNezhaFalls) {
    constexpr int NEZHA = 100402, DRAGON = 100403;
    // Leaves the one situation that the dragon is to start. Its cells of "0" give it neither
    // narration nor talk.
    clearTable("client_situations");
    addRow("client_situations", {{"id", 1000025},
                                 {"taskid", 1000},
                                 {"step", 0},
                                 {"status", 0},
                                 {"story1", "0"},
                                 {"storynpc", "0"},
                                 {"talk1", "0"},
                                 {"talknpc", "0"},
                                 {"sound", "0"},
                                 {"npcid", 0},
                                 {"npcaction", "0"}});
    addGroup(NEZHA, START_X + 6, START_Y + 6, {{"isfriend", 1}});
    addGroup(DRAGON, START_X + 2, START_Y, {{"life", 3000}, {"loopsecs", 1}});
    Lines beats;
    GameMain::evtMgr->listen(SituationsEvent::SITUATIONS_STAR, diary.get(),
                             [&beats](int id) { beats.push_back(toText(id)); });
    std::vector<uint64_t> killed;
    // The event carries two ids, and the second is the one who died.
    GameMain::evtMgr->listen(MagicEvents::KILLED, diary.get(),
                             [&killed](uint64_t, uint64_t actorID) { killed.push_back(actorID); });
    enterWorld();
    const Ref<SimulatorMonster> nezha = waitFor(NEZHA), dragon = waitFor(DRAGON);
    ASSERT_TRUE(nezha && dragon);

    // Exactly 1000 is still too much life and 999 is enough, so the two steps pin the limit from
    // both sides.
    dragon->setLife(1000);
    FrameLoop::advance(1000);
    EXPECT_EQ(beats, Lines{});
    dragon->setLife(999);
    FrameLoop::advance(3000);
    settle();
    // Three seconds hold several loops of the dragon at 999, yet the situation is announced a
    // single time.
    EXPECT_EQ(beats, Lines{"1000025"});
    EXPECT_EQ(nezha->life(), 0);
    EXPECT_EQ(killed, std::vector<uint64_t>{100402001});
    // The fallen monster stays on the map for a while with no life left, and is gone after two
    // more seconds.
    FrameLoop::advance(2000);
    EXPECT_FALSE(monsterOf(NEZHA));
    EXPECT_TRUE(monsterOf(DRAGON));
}

}  // namespace
}  // namespace jade::test
