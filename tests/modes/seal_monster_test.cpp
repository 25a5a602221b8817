/*
 * Checks the seal monster mode: the list of kings and beasts left on each map, and the question
 * that comes when the hero walks up to one. The server's list sets a map's monsters, and its
 * change messages add or remove one on the map where the hero stands. A tap sends the hero
 * walking, and the question box must come only on arrival, so those tests move time in small steps
 * until he stops or the box shows.
 */
#include "core/constants/game_fun_id.h"
#include "modes/challenges/seal_monster_logic.h"
#include "modes/challenges/seal_monster_panel.h"
#include "modes/dungeon_fixture.h"
#include "modes/dungeons/duplicate_strings.h"
#include "support/core.h"
#include "support/ui.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

using namespace test;

// The first is a text with a map's whole list, the second an action that reports one monster added
// or removed.
constexpr int SEAL_LIST = 42, SEAL_CHANGED = 148;
constexpr int FIELD_MAP = 1006, SEAL_DUNGEON_MAP = 21003;
// Monsters are told apart by ranges of their ID. NEITHER falls between the two ranges: it is
// listed but counted as neither king nor beast.
constexpr int KING = 4010101, KING_2 = 4010201, BEAST = 4010601, NEITHER = 4010510;

class SealMonsters : public DungeonService {
protected:
    SealMonsters() {
        seal = addLogic<SealMonsterLogic>();
        changeMap(FIELD_MAP, 78, 122);
        finishMapChange();
        // Drops the actions sent on entering the field map.
        net.takeActions();
    }
    std::vector<std::pair<int, int>> list(int mapID) const {
        std::vector<std::pair<int, int>> entries;
        // The x node is enough to tell two monsters of one ID apart in these tests.
        for (const SealMonsterInfo& info : seal->GetSealMonInfos(mapID)) entries.emplace_back(info.monsterID, info.x);
        return entries;
    }
    /// A wolf of the seals on the field, 15 nodes before the hero.
    Ref<RoleMonster> wolfAhead() {
        changeMap(FIELD, 30, 30);
        finishMapChange();
        return addMonster(700, WOLF, 30, 45);
    }
    // Stops as soon as the hero stands, or after the given number of quarter seconds, so that a
    // hero who never arrives cannot hang the test: 40 quarters are 10 seconds.
    void walkOn(int quarters) {
        for (int i = 0; i < quarters && hero().isMoving(); ++i) pass(250);
    }

    Ref<SealMonsterLogic> seal;
};

TEST_F(SealMonsters, ReadsAMapListCountingKingsAndBeasts) {
    // After the map ID come groups of monster, x and y. The last group has no y and is left out
    // whole.
    net.receiveString(SEAL_LIST, "1006|4010101|80|120|4010601|82|130|4010510|10|10|4010201|5");
    EXPECT_EQ(list(1006), (std::vector<std::pair<int, int>>{{KING, 80}, {BEAST, 82}, {NEITHER, 10}}))
        << "a lone id at the end is left out";
    EXPECT_EQ(seal->GetBossCountByMapID(1006), 1);
    EXPECT_EQ(seal->GetMonsterCountByMapID(1006), 1) << "an id in neither range counts for neither";

    // A map ID alone empties the map's list but keeps the map known, which is why 1006 is still
    // named at the end.
    net.receiveString(SEAL_LIST, "1006");
    EXPECT_EQ(list(1006), (std::vector<std::pair<int, int>>{}));
    EXPECT_EQ(seal->GetBossCountByMapID(1006), 0);
    net.receiveString(SEAL_LIST, "");
    // A map ID that is no number is ignored along with all that follows it.
    net.receiveString(SEAL_LIST, "x|1|2|3");
    EXPECT_EQ(seal->GetCanClgMapIDs(), std::vector<int>{1006});
}

TEST_F(SealMonsters, ARemovalTakesTheOneAtTheReportedNode) {
    net.receiveString(SEAL_LIST, "1006|4010101|80|120|4010101|90|124|4010601|82|130");
    // The fields are 0 for removed or 1 for added, then monster, x and y. The node decides between
    // two kings of one ID: the one at 90 goes and the one at 80 stays.
    net.receiveAction(SEAL_CHANGED, {0, KING, 90, 124});
    EXPECT_EQ(list(1006), (std::vector<std::pair<int, int>>{{KING, 80}, {BEAST, 82}}));
    net.receiveAction(SEAL_CHANGED, {0, BEAST, 1, 1});  // nowhere listed: the first of its kind
    EXPECT_EQ(list(1006), (std::vector<std::pair<int, int>>{{KING, 80}}));
    EXPECT_EQ(seal->GetMonsterCountByMapID(1006), 0);
    net.receiveAction(SEAL_CHANGED, {1, KING_2, 70, 110});
    EXPECT_EQ(seal->GetBossCountByMapID(1006), 2);

    // A change carries no map ID and is meant for the hero's map. 1012 has no list, so the change
    // is dropped and 1006 keeps its count.
    changeMap(1012, 100, 100);
    finishMapChange();
    net.receiveAction(SEAL_CHANGED, {1, KING, 1, 1});
    EXPECT_EQ(seal->GetBossCountByMapID(1012), 0) << "a change for a map without seal monsters";
    EXPECT_EQ(seal->GetBossCountByMapID(1006), 2);
}

TEST_F(SealMonsters, TenUsedTimesAnswersRaiseTheCountEvent) {
    int raised = 0;
    GameMain::evtMgr->listen(DuplicateStrings::DUPLICATE_COUNT_CHANGED, this, [&raised] { ++raised; });
    seal->QueryDuplicateFinishTimes();
    Lines asked = sent();
    ASSERT_EQ(asked.size(), 10u);
    EXPECT_EQ(asked.front(), "7 4");
    EXPECT_EQ(asked.back(), "7 13");
    // Nine of the ten answers, 4 to 12, are not enough to raise the event. The tenth does, even
    // with 0 times used.
    for (int id = 4; id <= 12; ++id) receive(7, {id, 1});
    EXPECT_EQ(raised, 0);
    receive(7, {13, 0});
    EXPECT_EQ(raised, 1);
    // Once all ten have answered, a further answer raises the event by itself.
    receive(7, {4, 2});
    EXPECT_EQ(raised, 2);
}

TEST_F(SealMonsters, EntryNeedsATeamOfTwoLedByTheHero) {
    // Without the notice the call goes straight to the team check; with it, as in the next test,
    // the question box comes first.
    seal->isShowNotice = false;
    seal->OnEntranceTalk();
    EXPECT_EQ(messages.take(), std::vector<std::string>{"需要组队方可申请挑战！"});
}

TEST_F(SealMonsters, TheEntranceQuestionGoesWithTheMapItWasAskedOn) {
    seal->OnEntranceTalk();
    settle();
    ASSERT_TRUE(shows("MessageBox3")) << "是否进入封妖副本？ is asked";
    changeMap(SEAL_DUNGEON_MAP, 20, 20);
    finishMapChange();
    pass(200);
    EXPECT_FALSE(shows("MessageBox3")) << "the leader took the team in: there is nothing left to enter";
}

TEST_F(SealMonsters, ATapWhileTheHeroWalksElsewhereTakesHimToTheMonster) {
    const Ref<RoleMonster> beast = wolfAhead();
    ASSERT_TRUE(beast);
    // The hero must already be on another walk when the tap comes, for the tap has to replace that
    // walk.
    WalkLogic::instance->runPlayerTo(60, 30);
    pass(300);
    ASSERT_TRUE(hero().isMoving());
    seal->OnClickSealMonster(beast);
    // Looks every quarter second for at most 10 seconds, and ends as soon as the question is up.
    for (int i = 0; i < 40 && !shows("MessageBox3"); ++i) pass(250);
    EXPECT_TRUE(shows("MessageBox3")) << "the hero went to the monster he was sent to, and was asked";
    EXPECT_LE(std::abs(hero().nodeY - 45), 3);
}

TEST_F(SealMonsters, AMonsterTappedOnAMapLeftBeforeReachingItAsksNothingOnTheNext) {
    addMap(FIELD + 1);
    const Ref<RoleMonster> beast = wolfAhead();
    ASSERT_TRUE(beast);
    seal->OnClickSealMonster(beast);
    pass(300);
    ASSERT_TRUE(hero().isMoving());
    changeMap(FIELD + 1, 30, 30);  // the leader took the team in, or the hero flew away
    finishMapChange();
    // The same nodes as the monster's, but on the next map: a leftover target compared by position
    // alone would ask here.
    WalkLogic::instance->runPlayerTo(30, 45);
    walkOn(40);
    ASSERT_LE(std::abs(hero().nodeY - 45), 3) << "the hero walked over the nodes where the monster stood";
    EXPECT_FALSE(shows("MessageBox3")) << "是否进入封妖副本？ comes only beside a monster of the map it stands on";
}

TEST_F(SealMonsters, AMonsterTappedAndWalkedAwayFromAsksNothingWhenTheHeroPassesItLater) {
    const Ref<RoleMonster> beast = wolfAhead();
    ASSERT_TRUE(beast);
    seal->OnClickSealMonster(beast);
    pass(300);
    // A tap on the ground away from the monster gives up the walk to it, and the target must go
    // with that walk.
    tapNode(30, 20);  // the player thinks better of it
    walkOn(40);
    ASSERT_LE(hero().nodeY, 22);
    // The way from node 20 to 60 leads past the monster at 45, so a target still remembered would
    // raise the question.
    WalkLogic::instance->runPlayerTo(32, 60);
    walkOn(80);
    ASSERT_GE(hero().nodeY, 58) << "the hero walked past the monster";
    EXPECT_FALSE(shows("MessageBox3")) << "是否进入封妖副本？ was not asked again";
}

TEST_F(SealMonsters, TheMapListShowsWhatIsLeft) {
    net.receiveString(SEAL_LIST, "1006|4010101|80|120");
    // Map 1006 has one king and no beast, 1007 two beasts and no king. That gives each text
    // searched for below; the order of the rows is not checked.
    net.receiveString(SEAL_LIST, "1007|4010601|80|120|4010601|82|120");
    openPanel(GameFunID::DUPLICATE_SEAL_MONSTER);
    settle();
    tap("SealMonsterPanel/page/btnTeam");
    const std::string rows = "SealMonsterPanel/sealMonInfosPanel/frame/scrollView/grid/";
    const std::vector<std::string> texts = textsIn(rows);
    EXPECT_NE(std::ranges::find(texts, "[bdd6ea]妖兽剩余：[-][6bff1b]2个[-]"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "[bdd6ea]妖兽剩余：[-][f53914]0个[-]"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "[bdd6ea]妖王剩余：[-][f53914]0个[-]"), texts.end());
}

}  // namespace
}  // namespace jade
