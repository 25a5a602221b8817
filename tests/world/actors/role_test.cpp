/*
 * Follows what actors do over time: clips, turns, moves, jumps, hits, floating numbers, selection
 * and death. A test gives an actor its orders, lets FrameLoop::advance() run for some
 * milliseconds, and compares the state reached. Hooks and triggers add lines to a shared log,
 * mostly compared as a whole, so that a missing, repeated or misplaced report fails. Actors are
 * pooled, which is why one test releases a monster with work still unfinished and examines its
 * next life.
 */
#include <gtest/gtest.h>

#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_simulator_logic.h"
#include "core/constants/system_const.h"
#include "core/events/common_event.h"
#include "core/lua/lua_mgr.h"
#include "engine/anim/animation.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "scene/camera/camera_resize.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_text.h"
#include "stand_ins.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/scene.h"
#include "support/ui.h"
#include "world/actors/monster_utils.h"
#include "world/actors/plates/life_bar.h"

namespace jade::test {
namespace {

using namespace SystemConst;
using Texts = std::vector<std::string>;

constexpr uint64_t OTHER = 7;

class RoleTest : public testing::Test {
protected:
    RoleTest() { startActors(); }

    static std::pair<int, int> cellOf(const Ref<Entity>& actor) { return {actor->nodeX, actor->nodeY}; }
    static std::vector<Ref<MapNode>> path(std::vector<std::pair<int, int>> cells) {
        std::vector<Ref<MapNode>> nodes;
        for (const auto& [column, row] : cells) nodes.push_back(MapNode::request(column, row));
        return nodes;
    }
    // The stops on the way to (70, 70) are joined by dashes and read in pairs: "55-60" with
    // "50-60" gives (55, 50) and (60, 60), and so three arcs.
    static Ref<Row> jumpRow(const char* midx, const char* midy) {
        return Row::of({{"midx", midx}, {"midy", midy}, {"tox", 70}, {"toy", 70}, {"iscamerazoom", 1}});
    }
    static std::vector<std::string> effectsOn(const Ref<Entity>& actor) {
        std::vector<std::string> effects;
        for (const Ref<Entity>& child : actor->childrenEntity()) effects.push_back(child->resourceID);
        return effects;
    }
    /// The sprites of each floating text, which then ends.
    static std::string takeFloats() {
        std::string shown;
        for (const Ref<EffectText>& text : GameMain::GameActorUI->getAllInChildren<EffectText>()) {
            for (const Ref<Sprite>& sprite : text->node()->getAllInChildren<Sprite>()) {
                if (sprite->running()) shown += (shown.empty() ? "" : " ") + sprite->spriteName();
            }
            // Ends the text so that it is not counted for the next hit as well. One that is
            // already over is left alone.
            if (text->alive()) EffectText::Release(text);
        }
        return shown;
    }

    /// Everything that the actor's hooks report.
    void watch(Role& actor) {
        actor.onOverNodeHandler =
            unowned([this](uint16_t x, uint16_t y) { log.push_back(fmt::format("{},{}", x, y)); });
        actor.onMoveEndHandler = unowned([this] { log.push_back("end"); });
        actor.onJumpHandler = unowned([this](bool starts) { log.push_back(starts ? "up" : "down"); });
    }

    std::vector<std::string> log;
};

TEST_F(RoleTest, AnActionPlayedOnceReturnsToTheCurrentOne) {
    const Ref<RolePlayer> player = makePlayer(OTHER);
    player->SwitchAction("run", 90);
    // The clip is already the current one, so the whole call is ignored, the new angle with it.
    player->SwitchAction("run", 45);
    EXPECT_EQ(player->rotationY(), 90);
    player->PlayAction("hurt");
    EXPECT_EQ(player->playingAction(), "run") << "only a standing actor flinches";

    player->Attack("0");
    EXPECT_EQ(player->playingAction(), "run");
    // An attack plays once over the run, which comes back when the clip ends; 3 seconds are enough
    // for that.
    player->Attack("magic1");
    EXPECT_TRUE(player->mesh()->getInChildren<Animation>()->isPlaying("magic1"));
    FrameLoop::advance(3000);
    EXPECT_TRUE(player->mesh()->getInChildren<Animation>()->isPlaying("run"));

    // An unknown clip falls back to standing. Dying, further down, is the exception among actions
    // played once: nothing follows it.
    player->SwitchAction("no_such_clip");
    EXPECT_EQ(player->playingAction(), "stand");
    player->PlayAction("die");
    FrameLoop::advance(5000);
    EXPECT_EQ(player->playingAction(), "die");
}

TEST_F(RoleTest, DuringASkillASwitchWaitsForTheSkillsAction) {
    FakeNetwork network;
    addLogic<StatusLogic>();
    const Ref<RolePlayer> hero = makePlayer(HERO_ID);
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusCellInfo::STATUS_USEMAGIC, 10000);
    hero->Attack("magic1");
    // The switch is neither obeyed at once nor lost: it is kept until the skill's clip has ended.
    hero->SwitchAction("run");
    EXPECT_EQ(hero->playingAction(), "magic1");
    FrameLoop::advance(3000);
    EXPECT_EQ(hero->playingAction(), "run");
}

TEST_F(RoleTest, TurnsTheShorterWay) {
    const Ref<RoleMonster> wolf = makeMonster(OTHER);
    // The shorter way is 90 degrees in each row and takes 300 ms, so a third is done after 100 ms:
    // from 10 to 280 the wolf turns down through 0 and passes 340.
    const struct {
        float from, to, third;
    } turns[] = {{10, 280, 340}, {280, 10, 310}, {-170, 100, 160}, {-10, -280, 20}, {10, 100, 40}};
    for (const auto& turn : turns) {
        wolf->setRotationY(turn.from);
        wolf->TurnTo(turn.to, false);
        FrameLoop::advance(100);
        EXPECT_NEAR(std::fmod(wolf->rotationY() + 360, 360), turn.third, 0.1) << turn.from << " to " << turn.to;
        FrameLoop::advance(220);
        // The remainder is the nearest signed difference, so 100 and -260 count as the same
        // direction.
        EXPECT_NEAR(std::remainder(wolf->rotationY() - turn.to, 360), 0, 0.1);
    }
    // NaN has to be refused, as sums with it stay NaN. The angle is still that of the last turn.
    wolf->TurnTo(NAN, true);
    EXPECT_EQ(wolf->rotationY(), 100);
}

TEST_F(RoleTest, WearsTheEffectsOfItsRowOneAtATime) {
    for (const char* effect : {"halo", "smoke"}) addEffect(effect, "");
    // Effects and spots are paired by their place in the dash-joined lists. The repeated smoke on
    // the same spot adds no third child. The row below has two effects for one spot, and with such
    // a mismatch none is worn.
    addRow("client_zr_base_monstertype",
           {{"id", 1}, {"rid", "wolf"}, {"effectid", "halo-smoke-smoke"}, {"effectspot", "headname-hurt-hurt"}});
    addRow("client_zr_base_monstertype",
           {{"id", 2}, {"rid", "wolf"}, {"effectid", "halo-smoke"}, {"effectspot", "hurt"}});
    const Ref<RoleMonster> mismatched = makeMonster(2, 2), wolf = makeMonster(1, 1);
    FrameLoop::advance(60);
    EXPECT_EQ(effectsOn(wolf), (Texts{"halo"}));
    FrameLoop::advance(300);
    EXPECT_EQ(effectsOn(wolf), (Texts{"halo", "smoke"}));
    EXPECT_EQ(effectsOn(mismatched), Texts());

    // The effects have to survive the change of body, and smoke must end up on the new body's
    // spot, looked up again below.
    wolf->ChangeModel("fox");
    finishModels();
    FrameLoop::advance(300);
    ASSERT_EQ(effectsOn(wolf), (Texts{"halo", "smoke"}));
    EXPECT_EQ(wolf->childrenEntity()[1]->GetRoot()->parent(), wolf->GetSpot("hurt").get());
}

TEST_F(RoleTest, AMoveLastsItsDistanceOverItsSpeed) {
    // One step along both axes, in opposite senses, is 50 map pixels.
    const Ref<RolePlayer> player = makePlayer(OTHER);
    watch(*player);
    player->RunTo(50, 50);
    EXPECT_FALSE(player->isMoving());

    // 255 + 45 makes 300 map pixels a second. Six steps of 50 are 300 pixels, so the run ends
    // between the checks at 980 and 1020 ms.
    player->addSpeed = 45;
    player->RunTo(56, 44);
    FrameLoop::advance(980);
    EXPECT_EQ(player->playingAction(), "run");
    FrameLoop::advance(40);
    EXPECT_EQ(log, (Texts{"56,44", "end"}));
    EXPECT_EQ(player->playingAction(), "stand");

    player->addSpeed = 0;
    player->WalkTo(50, 50);
    FrameLoop::advance(1000);
    EXPECT_EQ(cellOf(player), std::pair(53, 47));
    player->stopMoving(false, true);
    FrameLoop::advance(2000);
    // 50,50 is logged though never reached, so the hook tells where a stretch leads and not where
    // it ended. No second "end" follows, because stopping a move is not finishing it.
    EXPECT_EQ(log, (Texts{"56,44", "end", "50,50"}));
    EXPECT_EQ(cellOf(player), std::pair(53, 47));
}

TEST_F(RoleTest, APathReportsEachStretchOnce) {
    const Ref<RolePlayer> player = makePlayer(OTHER);
    watch(*player);
    player->WalkWithPath(path({{50, 50}, {55, 50}, {55, 58}}));
    FrameLoop::advance(3000);
    // The cell the path starts from is not reported, and "end" comes once for the whole path, not
    // at the corner.
    EXPECT_EQ(log, (Texts{"55,50", "55,58", "end"}));
    EXPECT_EQ(cellOf(player), std::pair(55, 58));

    // A path of just the cell underfoot moves nothing, but still adds one entry to the log.
    player->WalkWithPath(path({{55, 58}}));
    FrameLoop::advance(40);
    EXPECT_EQ(log.size(), 4);
    EXPECT_FALSE(player->isMoving());
}

TEST_F(RoleTest, HooksMayReplaceTheMoveOrReleaseTheActor) {
    const Ref<RolePlayer> player = makePlayer(OTHER);
    // Starts a new run from inside the end of the old one, and whatever follows the hook must not
    // undo it.
    player->onMoveEndHandler = unowned([](const Ref<Role>& role) { role->RunTo(60, 50); });
    player->RunTo(52, 50);
    FrameLoop::advance(400);
    EXPECT_EQ(player->playingAction(), "run");

    // Range 0 means the cell itself. The player is released there with (70, 50) still ahead, so
    // the rest of the path has to be dropped too.
    player->rangeTrigger(unowned([&] { RolePlayer::Release(player); }), 0, 62, 50);
    player->WalkWithPath(path({{player->nodeX, 50}, {62, 50}, {70, 50}}));
    FrameLoop::advance(4000);
    EXPECT_TRUE(player->isReset());
    EXPECT_FALSE(player->isMoving());
}

TEST_F(RoleTest, ARangeTriggerFiresOncePerArming) {
    const Ref<RolePlayer> player = makePlayer(OTHER, 40, 53);
    const auto note = unowned([&](const ValueList& param) {
        log.push_back(fmt::format("{} {},{}", param.at(0).toString(), player->nodeX, player->nodeY));
    });
    // The larger axis distance counts: (47, 53) is 3 away from (50, 50) on both, so the trigger
    // fires there and stays quiet on the cells up to 52.
    player->rangeTrigger(note, 3, 50, 50, {"near"});
    player->RunTo(52, 53);
    FrameLoop::advance(3000);

    const Ref<RoleMonster> boss = makeMonster(8, OX_KING, 62, 53);
    const Ref<RangeTrigger> trigger = player->rangeTrigger(note, 2, 90, 90, {"boss"});
    // With this type the range is measured from the boss, not from (90, 90): he stands at column
    // 62, so range 2 begins at 60.
    trigger->type = RangeTrigger::TYPE_KILL_BOSS;
    trigger->targetRole = boss;
    player->RunTo(70, 53);
    FrameLoop::advance(3000);
    EXPECT_EQ(log, (Texts{"near 47,53", "boss 60,53"}));
}

TEST_F(RoleTest, AJumpMakesEveryArcAndThenTheLastMoveAskedFor) {
    const Ref<RolePlayer> player = makePlayer(OTHER);
    watch(*player);
    player->Jump(jumpRow("55-60", "50-60"));
    FrameLoop::advance(320);
    EXPECT_NEAR(player->mesh()->position().y, 4, 0.01);
    EXPECT_EQ(GameMain::mainCamera->orthographicSize, CameraResize::orthographicSize) << "only the hero zooms";
    // Moves asked for in the air wait for the landing, and a later one replaces an earlier, so (1,
    // 1) is dropped. The walk begins before the hook reports the landing, hence "72,70" ahead of
    // "down".
    player->RunTo(1, 1);
    player->WalkTo(72, 70);
    FrameLoop::advance(600);
    EXPECT_EQ(cellOf(player), std::pair(55, 50));
    FrameLoop::advance(2400);
    EXPECT_EQ(log, (Texts{"up"}));
    FrameLoop::advance(300);
    EXPECT_EQ(log, (Texts{"up", "72,70", "down"}));
    EXPECT_EQ(player->playingAction(), "walk");

    player->Jump(jumpRow("", ""));
    // The flash must cancel the jump, or its landing would still carry the player to (70, 70).
    player->FlashTo(20, 30);
    FrameLoop::advance(1300);
    EXPECT_EQ(cellOf(player), std::pair(20, 30));
}

TEST_F(RoleTest, StoppingAJumpBringsHeroAndCameraBack) {
    const Ref<RolePlayer> hero = makePlayer(HERO_ID);
    hero->Jump(jumpRow("", ""));
    FrameLoop::advance(320);
    EXPECT_NEAR(GameMain::mainCamera->orthographicSize, CameraResize::orthographicSize + 6, 0.01);
    EXPECT_EQ(effectsOn(hero), (Texts{"fx_jump_trail", "fx_jump_trail"}));

    // No time passes after this call, so camera, height and trails have to be put back within it.
    hero->StopJump();
    EXPECT_EQ(GameMain::mainCamera->orthographicSize, CameraResize::orthographicSize);
    EXPECT_EQ(hero->mesh()->position().y, 0);
    EXPECT_FALSE(hero->isJumping() || hero->isMoving());
    EXPECT_EQ(effectsOn(hero), Texts());
}

TEST_F(RoleTest, FloatsTheNumbersThatConcernTheHero) {
    const Ref<Role> hero = makePlayer(HERO_ID), wolf = makeMonster(OTHER);
    // Digits become one sprite each, named after the kind of hit: 42 gives other4 other2. Special
    // kinds put a word in front, which a suppressed crit loses. Another attacker's blow on the
    // wolf stays silent, while healing shows. A plain 0 shows nothing, nor does a dodge by the
    // hero.
    const struct {
        Ref<Role> target;
        uint64_t attacker;
        int type, data;
        const char* shown;
    } hits[] = {
        {wolf, HERO_ID, 0, 42, "other4 other2"},
        {wolf, 99, 0, 42, ""},
        {wolf, 99, BATTLE_ADDBLOOD, 5, "add add5"},
        {wolf, HERO_ID, BATTLE_CRIT | BATTLE_CLIENT, 7, "crit crit7"},
        {wolf, HERO_ID, BATTLE_CRIT | BATTLE_SUPRESS, 7, "other7"},
        {wolf, HERO_ID, BATTLE_DOUBLEDMG, 8, "doubledmg doubledmg8"},
        {wolf, HERO_ID, BATTLE_IMMUNE, 8, "immune"},
        {wolf, HERO_ID, BATTLE_DODGE, 0, "dodge"},
        {wolf, HERO_ID, 0, 0, ""},
        {hero, OTHER, BATTLE_CRIT, 3, "remove remove3"},
        {hero, OTHER, BATTLE_DODGE, 0, ""},
    };
    for (const auto& hit : hits) {
        hit.target->Hurt({.type = hit.type, .targetID = hit.target->id, .data = hit.data}, 30, hit.attacker, 101);
        EXPECT_EQ(takeFloats(), hit.shown) << "type " << hit.type;
    }

    LuaMgr::DoString(
        "function luaonShowEffectText(text, amount, type, dir) seen = amount .. '/' .. dir return true end");
    makePlayer(9)->Hurt({.data = 6}, -100, HERO_ID, 101);
    EXPECT_EQ(LuaMgr::DoString("return seen").at(0).toString(), "6/-2");
}

TEST_F(RoleTest, ASimulatedMonsterDiesOnceOfClientHits) {
    const Ref<Role> monster = make<Role>(RoleType::SIMULATOR);
    monster->id = OTHER;
    monster->setLife(10);
    monster->dieToCall = unowned([&](uint64_t id) { log.push_back(std::to_string(id)); });
    // Without BATTLE_CLIENT the hit takes no life. Below, the first client hit of 50 brings 10
    // down to 0 and not to -40, and the second must not report the death again.
    monster->Hurt({.type = 0, .data = 50}, 0, 99, 0);
    EXPECT_EQ(monster->life(), 10);
    for (int hit = 0; hit < 2; ++hit) monster->Hurt({.type = BATTLE_CLIENT, .data = 50}, 0, 99, 0);
    EXPECT_EQ(monster->life(), 0);
    EXPECT_EQ(log, (Texts{"7"}));
    monster->Dispose();
}

TEST_F(RoleTest, AHeldDeathPlaysWithTheNextHit) {
    const Ref<RoleMonster> wolf = makeMonster(OTHER);
    GameMain::evtMgr->listen(CommonEvent::ACTOR_DIE, unowned([&](uint64_t id) { log.push_back(std::to_string(id)); }));
    wolf->AttackedShow();
    // The wolf counts as dead from Die() on, but its body stands until the next hit. That hit
    // starts the clip and hides the bar at once, while its number appears later.
    wolf->isDelayDie = true;
    wolf->Die(nullptr, false);
    EXPECT_FALSE(wolf->isAliving());
    EXPECT_EQ(wolf->playingAction(), "stand");

    wolf->HurtByFrame(10, {.data = 9}, 0, HERO_ID, 101);
    EXPECT_EQ(wolf->playingAction(), "die");
    EXPECT_FALSE(wolf->lifeBar()->Active());
    EXPECT_EQ(takeFloats(), "");
    FrameLoop::advance(360);
    EXPECT_EQ(takeFloats(), "other9");
    EXPECT_EQ(log, (Texts{"7"}));
}

TEST_F(RoleTest, SelectionShowsTheRingOfItsKind) {
    const std::pair<Ref<Role>, const char*> rings[] = {{makePlayer(1), "fx_guaiwu_jdgh"},
                                                       {makeMonster(2), "fx_guaiwu_jdgh"},
                                                       {makeMonster(3, OX_KING), "fx_zhujue_jdgh"}};
    for (const auto& [actor, ring] : rings) {
        actor->setSelected(Role::CANNOT_ATTACK);
        // Going from one selected state to another must leave one ring, not two.
        actor->setSelected(Role::CAN_ATTACK);
        EXPECT_EQ(effectsOn(actor), (Texts{ring}));
        actor->setSelected(Role::UNSELECTED);
        EXPECT_EQ(effectsOn(actor), Texts());
    }
}

TEST_F(RoleTest, AReusedMonsterKeepsNoJumpFlightOrEffectOfItsLastLife) {
    addEffect("puff", R"(<particles duration="0.1" loop="no"/>)");
    addRow("client_zr_base_monstertype", {{"id", 1}, {"rid", "wolf"}, {"deadfly", 1}, {"appeareffect", "puff"}});
    const Ref<RolePlayer> hero = makePlayer(HERO_ID, 48, 50);
    const Ref<RoleMonster> flown = makeMonster(1, 1);
    flown->Die(hero, true);
    FrameLoop::advance(520);
    EXPECT_NEAR(glm::distance(flown->position(), hero->position()), 10, 0.01);

    // Its appear effect has ended, and now plays for someone else.
    const Handle<Effect> reused = Effect::Request("fx_diandi");
    // A jump, a flight and a flag are left open on purpose, so that Release() has all three to
    // clear.
    flown->Jump(jumpRow("", ""));
    flown->Die(hero, true);
    flown->isCanHurtFly = true;
    FrameLoop::advance(100);
    RoleMonster::Release(flown);
    // The monster must have let go of its finished effect; releasing it once more would take it
    // from its new user.
    EXPECT_TRUE(reused);

    const Ref<RoleMonster> next = makeMonster(2, WOLF, 30, 30);
    ASSERT_EQ(next, flown);
    const Vec3 place = next->position();
    // Time enough for a leftover jump or flight to show itself by moving the body.
    FrameLoop::advance(2000);
    EXPECT_EQ(next->position(), place);
    EXPECT_EQ(next->mesh()->position().y, 0);
    EXPECT_EQ(next->playingAction(), "stand");
    EXPECT_TRUE(next->isAliving());
    EXPECT_FALSE(next->isJumping() || next->isMoving() || next->isCanHurtFly);
}

TEST_F(RoleTest, MonsterRowsAnswerTheirQuestions) {
    using namespace MonsterUtils;
    for (const auto& [sort, stays] : {std::pair{36, true}, {38, true}, {39, false}, {41, false}, {42, true}}) {
        EXPECT_EQ(IsNotMove(Row::of({{"sort", sort}})), stays) << sort;
    }
    // Both borders are tried: 110101 to 110199 are main bosses, while 110100 and 110200 are not.
    EXPECT_TRUE(isMainBoss(110101) && isMainBoss(110199));
    EXPECT_FALSE(isMainBoss(110100) || isMainBoss(110200) || isBoss(WOLF) || isBoss(5));

    addRow("client_zr_base_monstertype",
           {{"id", 5}, {"flag", 2048}, {"posx", 1}, {"posy", 2}, {"posx2", 3}, {"posy2", 4}});
    EXPECT_TRUE(isBoss(5)) << "a miss is asked again";
    // The row holds two places and the player's id decides between them: the second here, the
    // first once the id is 2. The wolf's place is read in between.
    EXPECT_EQ(GetMonsterPos(getMonsterData(5))->toString(), "3, 4");
    EXPECT_EQ(GetMonsterPos(getMonsterData(WOLF))->toString(), "136, 86");
    GameMain::playerInfo->id = 2;
    EXPECT_EQ(GetMonsterPos(getMonsterData(5))->toString(), "1, 2");

    addRow("client_challengeboss", {{"id", 900}, {"monsterType", 5}, {"mapid", 1002}, {"sort", 6}});
    const RowList found = GetMonsterIDInMap(1002);
    // Stops the test before back() could be called on an empty list. The boss row comes after the
    // others, with its monsterType given as "monster".
    ASSERT_GT(found.size(), 1);
    EXPECT_EQ(MyJson::GetInt(found.back(), "monster"), 5);
}

}  // namespace
}  // namespace jade::test
