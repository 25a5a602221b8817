/*
 * Plays skills from cast to last effect on a hero and a wolf ten columns apart, and checks when
 * actions, movement, numbers and effects appear. A cast comes in either by a press, which starts
 * the hero's own animation, or from the server, which also brings the hits. Lua collects the
 * numbers shown, and the pools' counters tell which effects are still in use. After each test the
 * fixture demands that no performer, cast or skill data is left, so a skill must be given time to
 * end or be cut off.
 */
#include "assets/data/game_db.h"
#include "combat/playback/flying_attacks.h"
#include "combat/playback/magic_factory.h"
#include "combat/playback/magic_hurt.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_logic.h"
#include "combat/use/battle_logic.h"
#include "core/lua/lua_mgr.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/settings/system_set_logic.h"
#include "scene/camera/camera_shake.h"
#include "scene/camera/image_effects.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_text.h"
#include "scene/effects/link_effect.h"
#include "scene/effects/path_move_effect.h"
#include "support/combat.h"
#include "support/scene.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/role_pet.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

constexpr uint64_t WOLF_ID = 500, OTHER_ID = 7;

/// How many of a pooled class are in use.
int inUse(const std::string& effectCount) {
    // The second count minus the first gives those in use, so "1/1/1" means none and "1/3/3" means
    // two.
    const std::vector<std::string> counts = split(effectCount, '/');
    return parseNumber(counts[1]) - parseNumber(counts[0]);
}

class Playback : public CombatTest {
protected:
    void start(uint32_t profession = 1) {
        enterArmed(profession);
        wolf = addMonster(WOLF_ID, WOLF, 40, 30);
        // Replaces the script hook for damage numbers by one that only notes the amounts, in the
        // order they appear.
        LuaMgr::DoString("shown = {} function luaonShowEffectText(_, amount) shown[#shown + 1] = amount end");
    }
    // Any skill that fails to end or keeps hold of its records fails here, even if the test itself
    // checks nothing about it.
    void TearDown() override {
        EXPECT_EQ(MagicBase::playingCount(), 0);
        EXPECT_EQ(inUse(MagicEffectInfo::EffectCount()), 0);
        EXPECT_EQ(inUse(MagicData::EffectCount()), 0);
    }

    /// The numbers that have shown on others than the hero since the last take.
    static std::string takeNumbers() {
        return LuaMgr::DoString("local text = table.concat(shown, ' ') shown = {} return text").at(0).asText();
    }
    // A server cast on the wolf's own cell with one hit of 100. The param's meaning depends on the
    // type: for dashes and blinks it is the landing cell.
    void strikeWolf(uint16_t type, uint32_t param = 1, uint64_t caster = HERO_ID) {
        receiveCast({.caster = caster,
                     .target = WOLF_ID,
                     .type = type,
                     .aim = {40, 30},
                     .param = param,
                     .hits = {{WOLF_ID, 100}}});
    }
    /// Replaces a type's rows by those of an area skill with these looks.
    static void addSkill(int32_t type, std::initializer_list<Row::Entry> looks) {
        // The old look rows go first, so that nothing of the type's former look mixes with the new
        // one. The skill gets level 1 and the id that press builds, such as 201001 for type 201.
        GameDB::db->ExecuteQuery("delete from client_zr_base_magictypeeffect where type = ?", {type});
        const Ref<Row> row = Row::of(looks);
        row->set("type", type);
        addRow("client_zr_base_magictypeeffect", row);
        addRow(
            "client_zr_base_magictype",
            {{"id", type * 1000 + 1}, {"type", type}, {"level", 1}, {"rangetype", 1}, {"crime", 1}, {"distance", 20}});
    }
    static void press(int32_t type) { BattleLogic::instance->PlaySkill(type * 1000 + 1); }

    Ref<RoleMonster> wolf;
};

TEST_F(Playback, EachTypeGetsItsPerformer) {
    const std::pair<int32_t, const char*> cases[] = {{101, "MagicAssault"},
                                                     {1258, "MagicAssault"},
                                                     {102, "LuaMagicAttack"},
                                                     {408, "MagicFlashMove"},
                                                     {403, "MagicRemoteAttack"},
                                                     {305, "MagicMultiStagePathYH"},
                                                     {405, "MagicMultiStagePath"},
                                                     {3036, "MagicPath"},
                                                     {3001, "MagicPetAttackBasic"},
                                                     {7003, "MagicGodWeaponNormalAttack"},
                                                     {7012, "MagicGodWeapon1004Attack"},
                                                     {7036, "MagicGodweapon1010Attack"}};
    for (const auto& [type, name] : cases) {
        const Ref<MagicAttackBasic> attack = MagicFactory::CreateAttack(type);
        // typeid gives the class behind a reference to a polymorphic base, so this names the
        // performer the factory really made.
        const MagicAttackBasic& performer = *attack;
        EXPECT_EQ(typeName(typeid(performer)), name);
    }
}

TEST_F(Playback, TheHerosAttackPlaysAtThePressAndItsHitWhenTheServerAnswers) {
    start();
    BattleLogic::instance->SetTargetEnemy(addMonster(501, WOLF, 33, 30));
    press(105);
    // The action runs before any answer has come from the server.
    EXPECT_EQ(hero().playingAction(), "magic2");
    receiveCast({.target = 501, .type = 105, .hits = {{501, 100}, {999, 5}, {WOLF_ID, 6}}});
    pass(280);
    EXPECT_EQ(takeNumbers(), "");
    EXPECT_FALSE(GameMain::cameraShake->isShaking());
    pass(40);
    // 100 splits into 16, 33 and 51, and 6 into 1, 2 and 3, all shown at once on monsters. Nobody
    // has the id 999, so its hit shows nothing. The numbers and the shaking start together.
    EXPECT_EQ(takeNumbers(), "16 33 51 1 2 3");
    EXPECT_TRUE(GameMain::cameraShake->isShaking());
    EXPECT_TRUE(StatusLogic::heroHas(StatusTypes::STATUS_SIMULATOR_FIGHT));
}

TEST_F(Playback, PhasesOnAPlayerFollowEachOtherAndEndWithoutIt) {
    start();
    addPlayer(OTHER_ID, 33, 30);
    // 60 splits into 10, 20 and 30. On a player the phases come one by one, and the 30 is never
    // shown because he is gone by then.
    receiveCast({.target = OTHER_ID, .type = 105, .hits = {{OTHER_ID, 60}}});
    pass(400);
    EXPECT_EQ(takeNumbers(), "10");
    pass(140);
    EXPECT_EQ(takeNumbers(), "20");
    map().OnActorDisappear(OTHER_ID);
    pass(200);
    EXPECT_EQ(takeNumbers(), "");
}

TEST_F(Playback, ADeathWaitsForItsBlowAndADeathsCastForTheDeath) {
    start();
    strikeWolf(102);
    receiveCast({.caster = WOLF_ID, .type = 1015, .hits = {{HERO_ID, 5}}});
    // The wolf's death is reported right behind the blow, yet he may fall only once the blow has
    // landed. The cast he makes in dying holds back the hero's own death until then.
    net.receiveAction(103, {WOLF_ID});
    pass(200);
    EXPECT_NE(wolf->playingAction(), "die");
    EXPECT_TRUE(hero().isDelayDie);
    pass(300);
    EXPECT_EQ(wolf->playingAction(), "die");
    EXPECT_FALSE(hero().isDelayDie);
}

TEST_F(Playback, AMonstersAttackAndAHealComeAsActions) {
    start();
    // These come as plain actions and not as casts: a blow of 12 on the hero, then a heal of 30.
    // Each leaves one text, hence the two in use.
    net.receiveAction(102, WOLF_ID, {HERO_ID, 0, 12});
    EXPECT_EQ(wolf->playingAction(), "magic0");
    net.receiveAction(136, {0, 30});
    pass(320);
    EXPECT_EQ(inUse(EffectText::EffectCount()), 2);
    EXPECT_TRUE(wolf->lifeBar());
}

TEST_F(Playback, ADashLandsBeforeItStrikes) {
    start();
    // 37030 is column 37, row 30. The hero's actor and the player's record must arrive there
    // together, and the number follows only after the landing.
    strikeWolf(101, 37030);
    pass(180);
    EXPECT_EQ(hero().nodeX, 30);
    pass(60);
    EXPECT_EQ(std::pair(hero().nodeX, GameMain::playerInfo->nodeX), (std::pair<uint16_t, uint16_t>(37, 37)));
    pass(220);
    EXPECT_EQ(takeNumbers(), "100");
}

TEST_F(Playback, ABlinkHidesItsCasterOnlyWhileItLasts) {
    start();
    const Ref<RolePlayer> other = addPlayer(OTHER_ID, 33, 30);
    receiveCast({.caster = OTHER_ID, .type = 108, .param = 36035});
    pass(280);
    EXPECT_FALSE(other->Active());
    pass(60);
    EXPECT_TRUE(other->Active() && other->nodeY == 35);

    // A caster who was hidden beforehand is moved at once and stays hidden; the blink must not
    // bring him back into view.
    other->setActive(false);
    receiveCast({.caster = OTHER_ID, .type = 108, .param = 25026});
    EXPECT_TRUE(!other->Active() && other->nodeY == 26);

    // The map changes in the middle of the hero's blink. He must be visible again and stand in row
    // 50 of the new place, not in row 35 where the blink would have set him down.
    receiveCast({.type = 108, .param = 36035});
    changeMap(FIELD, 50, 50, FIELD * 10000 + 2);
    finishMapChange();
    EXPECT_TRUE(hero().Active() && hero().nodeY == 50);
}

TEST_F(Playback, AProjectilesHitWaitsForItsFlight) {
    addSkill(201, {{"pathspeed", 10}, {"effectframe", 3}, {"patheffectspot", "root"}});
    start(2);
    press(201);
    // The server's hit is there at once, but the projectile has ten columns to cross, so the
    // number appears only between 500 and 660 ms.
    strikeWolf(201);
    pass(500);
    EXPECT_EQ(takeNumbers(), "");
    pass(160);
    EXPECT_EQ(takeNumbers(), "100");
}

TEST_F(Playback, TheFirstOfThreePathsBringsTheHitAndTheLastTheEnd) {
    start(4);
    press(405);
    strikeWolf(405);
    pass(600);
    EXPECT_EQ(inUse(PathMoveEffect::EffectCount()), 3);
    EXPECT_EQ(takeNumbers(), "");
    pass(340);
    EXPECT_EQ(takeNumbers(), "16 33 51");
    // The hit is done, but the performer lives on until its last path has run out.
    EXPECT_EQ(MagicBase::playingCount(), 1);
    pass(900);
    EXPECT_EQ(inUse(PathMoveEffect::EffectCount()), 0);
}

TEST_F(Playback, ASkillWithAPieceMissingStillHitsAndEnds) {
    // Each skill lacks something: one has only a premode, one names a shake without more, and one
    // has no looks at all.
    addSkill(102, {{"premode", 1}});
    addSkill(103, {{"shakeid", 99}});
    addSkill(305, {});
    start();
    for (const int32_t type : {102, 103, 305}) {
        const Ref<MagicEffectInfo> cast = MagicEffectInfo::Request();
        cast->userID = HERO_ID, cast->type = static_cast<uint16_t>(type), cast->level = 1;
        cast->addDamage(0, WOLF_ID, 6);
        const Ref<MagicAttackBasic> attack = MagicFactory::CreateAttack(type);
        // The performer is driven by hand, with its cast handed over before Begin. The hits come
        // whole for 102 and 103 and in phases for 305.
        attack->setNextEffect(cast);
        attack->Begin(&hero(), cast, MagicData::Request(SkillUtils::GetSkillRecord(type, 1)));
        pass(40);
    }
    EXPECT_EQ(takeNumbers(), "6 6 1 2 3");
}

TEST_F(Playback, UnknownAndVanishedPartiesEndItCleanly) {
    start();
    strikeWolf(998);
    // Nobody on the map has the id 12345, so this cast has no caster to play it.
    strikeWolf(102, 1, 12345);
    // The caster disappears 100 ms into each kind of attack, and its performer must be gone at
    // once, without waiting for its usual end. He is added anew for every round.
    for (const uint16_t type : {101, 108, 201, 405, 105}) {
        addPlayer(OTHER_ID, 33, 30);
        strikeWolf(type, 36030, OTHER_ID);
        pass(100);
        map().OnActorDisappear(OTHER_ID);
        EXPECT_EQ(MagicBase::playingCount(), 0) << type;
    }
    press(405);
    strikeWolf(405);
    // Here the target vanishes while the hero's paths are in flight. The wait lets them run out
    // before the closing checks.
    map().OnActorDisappear(WOLF_ID);
    pass(2000);
}

TEST_F(Playback, OthersEffectsHideAndALastingSkillShowsItsOwnOnce) {
    addSkill(207, {{"effect", "fx_bow_rain"}, {"pointeffect", "fx_bow_rain"}});
    start();
    addPlayer(OTHER_ID, 33, 30);
    const int before = inUse(Effect::EffectCount());
    strikeWolf(207, 40030, OTHER_ID);
    strikeWolf(207, 0, OTHER_ID);
    SystemSetLogic::instance->isHide1SkillEffect = true;
    strikeWolf(207, 40030, OTHER_ID);
    // Three casts by the other player leave two effects, the last one having been made with
    // isHide1SkillEffect on. The hero's own cast still adds one.
    EXPECT_EQ(inUse(Effect::EffectCount()) - before, 2);
    strikeWolf(207, 40030);
    EXPECT_EQ(inUse(Effect::EffectCount()) - before, 3);
}

TEST_F(Playback, TheBlurPulseOutlivesItsPerformer) {
    start();
    press(106);
    pass(400);
    EXPECT_EQ(MagicBase::playingCount(), 0);
    // The performer has finished, but the blur is still fading and must switch itself off
    // afterwards.
    EXPECT_GT(GameMain::radiaBlurEffect->blurFactor, 0);
    pass(200);
    EXPECT_FALSE(GameMain::radiaBlurEffect->enabled());
}

TEST_F(Playback, ChainsSlowOnlyTheirTargetAndGoHoweverTheSkillEnds) {
    start();
    const Ref<RolePlayer> other = addPlayer(OTHER_ID, 33, 30);
    // A speed bonus of his own lets the test see whether a chain meant for someone else touches
    // the hero.
    hero().addSpeed = 20;
    const int effects = inUse(Effect::EffectCount());
    const auto chain = [&](uint64_t target) {
        receiveCast({.caster = WOLF_ID, .target = target, .type = 1004, .aim = {33, 30}, .hits = {{target, 5}}});
        pass(1000);
    };
    chain(OTHER_ID);
    EXPECT_EQ(std::pair(other->addSpeed, inUse(LinkEffect::EffectCount())), std::pair(-100, 4));
    pass(3500);
    EXPECT_EQ(other->addSpeed, 0);

    // The first chain's target doesn't exist. The second is cut short by the wolf's disappearance,
    // which must give the player his speed back and remove the links without waiting for the
    // skill's end.
    chain(999);
    chain(OTHER_ID);
    map().OnActorDisappear(WOLF_ID);
    EXPECT_EQ(std::pair(other->addSpeed, hero().addSpeed), std::pair(0, 20));
    EXPECT_EQ(inUse(LinkEffect::EffectCount()), 0);
    EXPECT_EQ(inUse(Effect::EffectCount()), effects);
}

TEST_F(Playback, AScriptTakesOverStepsAndMayCallTheBuiltInOnes) {
    start();
    // The table is found by its name, magicAttack followed by the type. playEffect passes on to
    // the built-in step, while playAttack only keeps the performer, so the skill waits until the
    // script calls playEnd, which also runs Dispose.
    LuaMgr::DoString(R"(magicAttack1003 = {
        begin = function(_, sponsor, cast, data) steps = sponsor.id .. " " .. cast.param .. " " .. data.actionType end,
        playEffect = function(attack) steps = steps .. " effect" attack:playEffect() end,
        playAttack = function(attack) steps = steps .. " attack" kept = attack end,
        Dispose = function() steps = steps .. " end" end})");
    receiveCast({.caster = WOLF_ID, .type = 1003, .param = 4, .hits = {{HERO_ID, 5}}});
    pass(1000);
    EXPECT_EQ(MagicBase::playingCount(), 1);  // without its flags it neither animates nor ends
    EXPECT_EQ(LuaMgr::DoString("kept:playEnd() return steps").at(0).asText(), "500 4 magic2 effect attack end");
}

TEST_F(Playback, APetLeapsToAFarAimAndItsHitsAreItsOwners) {
    addSkill(3001, {});
    start();
    const Ref<RolePet> pet = RolePet::Request();
    // The pet is entered among the map's roles by hand. It stands nine columns from the aim and
    // must be there as soon as the cast arrives.
    pet->id = 900, pet->resourceID = "fox", pet->nodeX = 31, pet->nodeY = 30;
    pet->setRolePlayer(&hero());
    map().allRoles[pet->id] = pet;
    pet->doLoad();
    finishModels();
    strikeWolf(3001, 1, 0);
    EXPECT_EQ(pet->nodeX, 40);
    EXPECT_EQ(inUse(EffectText::EffectCount()), 1);
}

TEST_F(Playback, EachGodWeaponSkillMovesTheWeaponAndShowsItsEffectItsOwnWay) {
    struct Case {
        uint16_t type;
        uint32_t param;
        uint16_t column;
        int effects;
    };
    // Each row gives type, param, the weapon's column afterwards and the effects added. Column 20
    // means it stayed where it was put, 30 that it went to the hero and 40 to the wolf.
    const Case cases[] = {{7003, 0, 20, 1}, {7012, 5, 30, 1}, {7012, 0, 30, 0}, {7012, 11, 30, 0},
                          {7016, 1, 20, 1}, {7020, 0, 40, 1}, {7024, 1, 40, 1}, {7024, 2, 20, 1},
                          {7028, 0, 20, 1}, {7032, 0, 30, 0}, {7036, 0, 20, 1}, {7041, 1, 40, 1}};
    for (const Case& each : cases)
        addSkill(each.type, {{"effect", "fx_bow_rain"}, {"effectspot", "root"}, {"switchframe", 30}});
    start();
    // Without a weapon the skill has nothing to move and must still end properly.
    strikeWolf(7012);  // without a weapon
    addRow("client_zr_base_godweapon", {{"id", 1}});
    hero().ChangeGodWeapon("bell", 1);
    pass(200);
    for (const Case& each : cases) {
        // Puts the weapon back in column 20, so that each case is measured from the same place and
        // not from where the last one ended.
        hero().godWeapon()->FlashTo(20, 20);
        const int before = inUse(Effect::EffectCount());
        strikeWolf(each.type, each.param, 0);
        EXPECT_EQ(hero().godWeapon()->nodeX, each.column) << each.type;
        EXPECT_EQ(inUse(Effect::EffectCount()) - before, each.effects) << each.type;
    }
    EXPECT_EQ(inUse(LinkEffect::EffectCount()), 1);
}

}  // namespace
}  // namespace jade::test
