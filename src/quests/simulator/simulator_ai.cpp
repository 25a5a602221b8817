/*
 * Steps a simulated monster through its time on the map. A timer set in startLoop calls loop,
 * which settles on one course a step: return when too far from home, fight the hero, patrol or
 * idle. A fight runs through attack, getSkill and useMagic, and ends as a MAGIC_EFFECT event with
 * an optional status on the target. The columns of the group's row, read through setting, steer
 * these choices, while the skills come from the monster's own row. Derived AIs change single steps
 * by overriding methods such as start, loop, walkTo and useMagic.
 */
#include "quests/simulator/simulator_ai.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_cd.h"
#include "combat/skills/magic_events.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/use/magic_records.h"
#include "core/events/event_mgr.h"
#include "core/map/map_node.h"
#include "core/map/point2d_utils.h"
#include "core/numbers.h"
#include "quests/simulator/simulator_monster.h"
#include "quests/simulator/simulator_utils.h"
#include "quests/story/situation_logic.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

constexpr uint64_t PLAIN_ATTACK = 1;
/// How many nodes from home it paces.
constexpr int MONSTER_ATTACK_RANGE = 5;
// A double, so that attackRange keeps the fraction until it rounds: an attackdistance of 100 gives
// 1.67 and so 2 nodes, where whole numbers would give 1.
constexpr double PIXELS_PER_NODE = 60;
constexpr int FULL_TURN = 360;

glm::u16vec2 cellOf(const Entity& actor) {
    return {actor.nodeX, actor.nodeY};
}

int pixelsBetween(glm::u16vec2 a, glm::u16vec2 b) {
    return truncateTo(glm::distance(MapNode::pixelOf(a.x, a.y), MapNode::pixelOf(b.x, b.y)));
}

}  // namespace

// The group, the type and the node are read from the actor here, so they must be set before the AI
// is made. The node it stands on now stays its home.
SimulatorBaseAI::SimulatorBaseAI(const Ref<SimulatorMonster>& actor, const Ref<RolePlayer>& hero)
    : monster(actor),
      simulatorData(SimulatorUtils::GetSimulatorData(actor->simulatorID)),
      player_(hero),
      monsterData_(MonsterUtils::getMonsterData(actor->typeID)),
      home_(cellOf(*actor)) {}

SimulatorBaseAI::~SimulatorBaseAI() = default;

int SimulatorBaseAI::setting(std::string_view column) const {
    return MyJson::GetInt(simulatorData, column);
}

void SimulatorBaseAI::init() {
    // The status goes to the hero, not to the monster; a type of 0 gives none.
    if (const uint32_t status = MyJson::GetUInt(simulatorData, "appearstatustype")) {
        StatusSimulatorLogic::AddStatus(GameMain::heroId(), status,
                                        MyJson::GetULong(simulatorData, "appearstatustime"));
    }
}

void SimulatorBaseAI::start() {
    if (!alive() || monster->isPropsMonster) return;
    startLoop();
    if (const int situation = setting("appearsituation")) SituationLogic::instance->StartSituation(situation);
}

void SimulatorBaseAI::dispose() {
    magicCD_.reset();
    retire();
}

void SimulatorBaseAI::startLoop() {
    // The timer is set before the first step, since a derived loop may call endLoop within that
    // step and must find the timer to clear. With loopsecs 2 it steps at once and then every 2000
    // ms.
    if (!loopTimer_.pending()) loopTimer_.setInterval({this, &SimulatorBaseAI::loop}, setting("loopsecs") * 1000);
    loop();
}

// One step

void SimulatorBaseAI::loop() {
    if (monster->isPlayingAppear() || monster->life() < 1) return;
    const Cell at = cellOf(*monster);
    if (at.x == home_.x || at.y == home_.y) isBack_ = false;
    if (isBack_) return;
    // The same column serves twice: here as how far it may stray from home, and in fightHero as
    // how near the hero must be to be chased.
    if (pixelsBetween(at, home_) > setting("warndistance")) return walkHome();
    if (fightHero()) return;
    if (MyJson::GetString(simulatorData, "movelist") != "0") return walkTo();
    at == home_ ? idleAtHome() : walkHome();
}

// Holds back fighting, through canAttack. Walking home and idling do not ask it, so they go on
// while a situation plays.
bool SimulatorBaseAI::canMove() const {
    const int situation = setting("attackbysituation");
    if (situation != 0 && !SituationLogic::checkSituationIsComplete(situation)) return false;
    return !monster->isPropsMonster && !SituationLogic::IsInSituation;
}

bool SimulatorBaseAI::canAttack() const {
    return setting("isfriend") == 0 && canMove();
}

int SimulatorBaseAI::attackRange() const {
    return roundTo(setting("attackdistance") / PIXELS_PER_NODE);
}

/// Attacks or chases. False when the hero is out of its reach, or not to be fought.
bool SimulatorBaseAI::fightHero() {
    if (!player_ || !canAttack()) return false;
    const Cell hero = cellOf(*player_);
    const int distance = pixelsBetween(hero, cellOf(*monster));
    // Both limits are in pixels. With attackdistance 200 and warndistance 600, a hero at 150 is
    // attacked, at 400 chased and at 700 left alone.
    if (distance < setting("attackdistance")) {
        attack(player_->id);
        return true;
    }
    if (distance > setting("warndistance")) return false;
    monster->stopMoving(false, true);
    monster->WalkTo(hero.x, hero.y);
    // Keeps the hero's id and not the hero: attack looks it up again when the trigger comes, and
    // does nothing if that actor is gone.
    monster->rangeTrigger({this, [this, heroID = player_->id] { attack(heroID); }}, attackRange(), hero.x, hero.y);
    return true;
}

void SimulatorBaseAI::walkHome() {
    isBack_ = true;
    monster->WalkTo(home_.x, home_.y);
}

void SimulatorBaseAI::idleAtHome() {
    // A dir below 1 means a random heading, so 0 cannot be asked for as a fixed one.
    monster->TurnTo(setting("dir") < 1 ? MathUtils::RandInt(FULL_TURN) : setting("dir"), false);
    if (const std::string action = MyJson::GetString(simulatorData, "action"); !action.empty() && action != "0") {
        monster->PlayAction(action);
    } else if (const uint64_t group = MyJson::GetULong(simulatorData, "targetid")) {
        // Aims at the actor numbered 1 of the other group. While no such actor is on the map,
        // attack returns without effect.
        attack(group * SimulatorIdConst::ID + 1);
    } else {
        const Ref<MapNode> turn = Point2DUtils::GetNodeInCircle(home_.x, home_.y, MONSTER_ATTACK_RANGE, 0);
        // The next step finds it away from its node and sends it home, which makes the pacing.
        monster->WalkTo(turn->column(), turn->row());
    }
}

// Fighting

void SimulatorBaseAI::attack(uint64_t targetID) {
    const Ref<Entity> target = MapLogic::instance->getActor(targetID);
    if (!target || monster->life() < 1) return;
    monster->stopMoving(false, true);
    const uint64_t skillID = getSkill();
    const double nodes = Point2DUtils::getDistance(monster->nodeX, monster->nodeY, target->nodeX, target->nodeY);
    // A skill's distance is counted in nodes, unlike attackdistance.
    if (nodes <= MyJson::GetInt(SkillUtils::GetSkillRecord(skillID), "distance")) {
        // Kept last, since an override may start a situation that ends this AI.
        useMagic(skillID, targetID, cellOf(*target));
    }
}

// Tries magic1 before magic2 and starts the cooldown of the one it returns, so call it once for
// each attack. The plain attack is the fallback and has no cooldown.
uint64_t SimulatorBaseAI::getSkill() {
    for (const char* column : {"magic1", "magic2"}) {
        const uint64_t skillID = MyJson::GetULong(monsterData_, column);
        if (skillID != 0 && takeCooldown(skillID)) return skillID;
    }
    return PLAIN_ATTACK;
}

/// Starts the skill's cooldown, unless that is running.
bool SimulatorBaseAI::takeCooldown(uint64_t skillID) {
    if (!magicCD_) magicCD_ = make<MagicCD>();
    const auto key = static_cast<int32_t>(skillID);
    if (magicCD_->InCD(key, true)) return false;
    const int cooldown = MyJson::GetInt(SkillUtils::GetSkillRecord(skillID), "cooldownsecs");
    if (cooldown > 0) magicCD_->Put(key, cooldown);
    return true;
}

void SimulatorBaseAI::useMagic(uint64_t skillID, uint64_t targetID, Cell aim) {
    const Ref<Row> skill = SkillUtils::GetSkillRecord(skillID);
    const Ref<MagicEffectInfo> cast = MagicEffectInfo::Request();
    cast->userID = monster->id;
    cast->targetID = targetID;
    cast->nodeX = aim.x;
    cast->nodeY = aim.y;
    cast->type = static_cast<uint16_t>(SkillUtils::GetSkillType(skillID));
    cast->level = static_cast<uint16_t>(SkillUtils::GetSkillLevel(skillID));
    cast->addDamage(0, targetID, MyJson::GetInt(skill, "power"));
    GameMain::evtMgr->dispatch(MagicEvents::MAGIC_EFFECT, cast);

    if (const uint32_t status = MyJson::GetUInt(skill, "status1")) {
        StatusSimulatorLogic::AddStatus(targetID, status, MyJson::GetULong(skill, "status1ms"),
                                        MyJson::GetUInt(skill, "statustimes1"));
    }
}

int SimulatorBaseAI::lifeLost() const {
    // With life 3000 in the group's row and 900 left, this gives 2100.
    return setting("life") - monster->life();
}

bool SimulatorBaseAI::isMagic1(uint64_t skillID) const {
    return skillID == MyJson::GetULong(monsterData_, "magic1");
}

}  // namespace jade
