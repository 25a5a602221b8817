// From the press of a skill to its use.

#include "combat/use/battle_logic.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/auto/hook_logic.h"
#include "combat/fighters/fighter_logic.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_logic.h"
#include "combat/use/combat_actors.h"
#include "combat/use/magic_logic.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/map/point2d_utils.h"
#include "core/numbers.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "quests/tasks/task_events.h"
#include "social/messages/message_logic.h"
#include "startup/telemetry/action_points.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

// Entries of SystemStrings::MAGIC_TIPS_STRINGS
constexpr size_t TIP_NEEDS_TARGET = 2;
constexpr size_t TIP_BLOCKED = 4;

/// A normal attack goes on with its next phase when it follows the last within this time.
constexpr int PHASE_CHAIN_MS = 2000;
/// Auto fight dashes at a target that is farther away than this.
constexpr int DASH_THRESHOLD = 10;
/// How far short of a simulated fighter a dash is aimed.
constexpr int DASH_LANDING_DISTANCE = 5;

int32_t typeOf(const Ref<Row>& skill) {
    return MyJson::GetInt(skill, "type");
}

/// The hero's attack that dashes; 0 for a profession without one.
int32_t dashType() {
    // The size is tested first, so a profession beyond the table gives 0 instead of reading past
    // its end.
    const uint32_t profession = GameMain::playerInfo->profession;
    return profession < SkillUtils::PROF_ASSAULT_MAIGC.size() ? SkillUtils::PROF_ASSAULT_MAIGC[profession] : 0;
}

// Swaps the pressed skill for the dash when auto fight is on and the target is more than 10 away.
// A dash is not chosen right after another dash, so the pressed skill gets its turn in between.
Ref<Row> dashOr(const Ref<Row>& pressed, PackedNode from, PackedNode to) {
    const int32_t dash = dashType();
    if (!AutoFightLogic::isAutoFighting() || dash == 0 || dash == typeOf(pressed) ||
        dash == MagicLogic::instance->lastUseSkillType() || isWithin(from, to, DASH_THRESHOLD)) {
        return pressed;
    }
    // A dash that has no record, as when it is not learned, leaves the pressed skill in place.
    const Ref<Row> learned = SkillUtils::GetSkillRecord(SkillUtils::GetSkillID(dash));
    return learned ? learned : pressed;
}

// Tests one node for each step along the longer axis, leaving out the start but including the end.
// From (10, 10) to (14, 12) there are 4 steps, through (11, 11), (12, 11), (13, 12) and (14, 12).
// For equal nodes the loop does not run, so there is no division by zero and the line counts as
// open.
bool isLineOpen(PackedNode from, PackedNode to) {
    const int columns = to.x - from.x;
    const int rows = to.y - from.y;
    const int steps = std::max(std::abs(columns), std::abs(rows));
    const auto along = [steps](int start, int length, int step) {
        // Rounding goes up, not away from the start: a row offset of -0.5 becomes 0 and one of 0.5
        // becomes 1. The way back may therefore cross other nodes.
        return static_cast<uint16_t>(start + truncateTo(std::ceil(static_cast<double>(step) * length / steps)));
    };
    for (int step = 1; step <= steps; ++step) {
        if (MapLogic::instance->IsBlocked(along(from.x, columns, step), along(from.y, rows, step))) return false;
    }
    return true;
}

/// Of the type that auto fight hunts, if possible.
Ref<Role> findFighter(int range) {
    if (const uint64_t type = AutoFightLogic::autoFightTargetID; type != 0) {
        const Ref<Role> hunted = FighterLogic::GetTargetFighterInRange(range, type);
        // With `autoFightNoTargetRunBack` set, an empty result is returned as it is, so that no
        // fighter of another type is attacked instead.
        if (hunted || AutoFightLogic::autoFightNoTargetRunBack) return hunted;
    }
    return FighterLogic::GetFighterInRange(range);
}

void reportFirstAttack() {
    // The flag is set before the report, so later attacks send none for as long as it stays set.
    if (MapLogic::instance->isAttackXianDaoMoster || !MapLogic::instance->IsOpenServerDayInXianDao()) return;
    MapLogic::instance->isAttackXianDaoMoster = true;
    using namespace ReportPlayerActionPointUtils;
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__XIANDAO_FIRST_ATTACK);
}

}  // namespace

void BattleLogic::init() {
    instance = this;
    evtMgr->listen(MagicEvents::KILLED, this, &BattleLogic::onKilled);
    evtMgr->listen(CommonEvent::AUTO_FIGHT_END, this, &BattleLogic::stopAwaitingMoveEnd);
    MsgString::route(MsgString::STRING_TYPE_USERKILL, &BattleLogic::onKilledNotice);
    MsgAction::route(MsgAction::ACTION_KILLED_INFO, &BattleLogic::onKilledInfo);
    evtMgr->listen(TaskEvents::TASK_COMPLETE, this, &BattleLogic::OnTaskComplete);
}

// Drops the target and the phase chain of the last session, so that the next normal attack begins
// with its first phase.
void BattleLogic::onRelogin() {
    targetEnemy_.reset();
    targetID_ = 0;
    lastPhaseSkillTime_ = 0;
    pharseSkillCount_ = 0;
    skillMoving = false;
    stopAwaitingMoveEnd();
}

// Checks whether the hero may act, settles which skill is meant and passes it on by the way it is
// aimed. `approach` calls this again when the hero has come into range, so every check is repeated
// on arrival.
void BattleLogic::PlaySkill(uint64_t skillID, bool directyUse, bool isAutoFight) {
    if (MagicLogic::ignoreSkill()) {
        if (!isAutoFight) MessageLogic::ShowErrorMessage(SystemStrings::MAGIC_TIPS_STRINGS[TIP_BLOCKED]);
        return;
    }
    Ref<Row> skill = SkillUtils::GetSkillRecord(skillID);
    if (!skill || !GameMain::player || GameMain::player->isJumping()) return;
    // While the hero has this status, only a skill that `isShunyiSkill` accepts gets through.
    if (StatusLogic::heroHas(StatusTypes::STATUS_USEMAGIC) && !SkillLogic::isShunyiSkill(typeOf(skill))) return;

    skillMoving = false;
    // A direct use already names the phase, chosen before the hero walked up. Choosing again would
    // skip ahead in the chain.
    if (!directyUse && SkillUtils::isAmong(typeOf(skill), SkillUtils::PROF_NORMAL_MAIGCS)) {
        skill = usePharseSkill(SkillUtils::PROF_NORMAL_MAIGC.at(GameMain::playerInfo->profession - 1),
                               MyJson::GetInt(skill, "level"));
    }
    // The record is tested again because the chosen phase may have none at this level.
    if (!skill || !MagicLogic::instance->CheckUseSkillCondition(skill, !AutoFightLogic::isAutoFighting())) return;

    if (SkillUtils::IsCrimeSkill(skill)) {
        const PackedNode aim = getMouseDirectionNode(skill);
        MagicLogic::instance->UseMagic(GameMain::heroId(), skill, nullptr, aim.x, aim.y);
        return;
    }
    // Auto fight also seeks a target for skills that could do without one, except those aimed by
    // direction.
    if (SkillUtils::GetIsWithTarget(skill) ||
        (AutoFightLogic::isAutoFighting() && !SkillLogic::isMouseDirection(typeOf(skill)))) {
        needTargetPlaySkill(skill);
    } else {
        noTargetPlaySkill(skill);
    }
    reportFirstAttack();
}

// Steps through the phases 1, 2, 3 and back to 1. The time is stored at every call, so the 2000 ms
// count from the last attempt: calls at 0, 1500 and 3000 ms give the phases 1, 2 and 3, and one at
// 5000 ms starts again at 1, as the gap must be below 2000. An attempt counts even if the skill is
// refused afterwards.
Ref<Row> BattleLogic::usePharseSkill(int32_t firstType, int32_t level) {
    const double now = timerMgr->serverTime();
    const bool isChained = now - std::exchange(lastPhaseSkillTime_, now) < PHASE_CHAIN_MS;
    pharseSkillCount_ = isChained ? pharseSkillCount_ % SkillUtils::SKILL_PHASE_COUNT + 1 : 1;
    return SkillUtils::GetSkillRecord(firstType + pharseSkillCount_ - 1, level);
}

// The direction is the one the hero faces; no pointer position is read. The node lies at the
// skill's full distance.
PackedNode BattleLogic::getMouseDirectionNode(const Ref<Row>& skill) {
    return nodeFrom(nodeOf(*GameMain::player), MyJson::GetInt(skill, "distance"), GameMain::player->rotationY());
}

bool BattleLogic::IsFlashMoveInSpecialState(uint64_t skillID) {
    return SkillLogic::isShunyiSkill(SkillUtils::GetSkillType(skillID)) && MagicLogic::isCastingOnTheMove();
}

void BattleLogic::needTargetPlaySkill(const Ref<Row>& skill) {
    if (attackSelected(skill)) return;
    // The one chosen has already been refused in words; asking for a target as well would gainsay them.
    const bool toldWhy = FighterLogic::warned;
    // Auto fight searches within its own hunting range, and a player's press within the skill's.
    const int range = AutoFightLogic::isAutoFighting() ? HookLogic::hookRang : MyJson::GetInt(skill, "range");
    if (selectAndAttack(findFighter(range), skill)) return;
    if (!AutoFightLogic::isAutoFighting() && !toldWhy)
        MessageLogic::ShowErrorMessage(SystemStrings::MAGIC_TIPS_STRINGS[TIP_NEEDS_TARGET]);
}

// Tries the selected enemy, then a fighter within the skill's distance, and at last the node ahead
// of the hero. Skills aimed by direction skip both fighters.
void BattleLogic::noTargetPlaySkill(const Ref<Row>& skill) {
    if (!SkillLogic::isMouseDirection(typeOf(skill))) {
        if (attackSelected(skill)) return;
        if (selectAndAttack(FighterLogic::GetFighterInRange(MyJson::GetInt(skill, "distance")), skill)) return;
    } else if (SkillLogic::isFlashSkill(typeOf(skill))) {
        // A guide that holds the hero also says where the blink is to go.
        if (const auto guide = StatusLogic::getStatus(GameMain::heroId(), StatusTypes::STATUS_DINGSHEN_BY_GUIDE)) {
            // The status carries the node in two general fields: `value` is the x and `level` the
            // y. No fighter is passed, so the steps after this must accept null.
            return attackTarget(nullptr, skill,
                                {static_cast<uint16_t>(guide->value), static_cast<uint16_t>(guide->level)});
        }
    }
    // The aim moves with the hero, so walking towards it would never bring it nearer.
    const PackedNode aim = getMouseDirectionNode(skill);
    MagicLogic::instance->UseMagic(GameMain::heroId(), skill, nullptr, aim.x, aim.y);
}

// True means that the enemy was accepted and the search can stop, even if the hero only starts
// walking towards it.
bool BattleLogic::attackSelected(const Ref<Row>& skill) {
    const Ref<Role> enemy = GetTargetEnemy();
    if (!FighterLogic::CheckFighter(enemy, true)) return false;
    attackTarget(enemy, skill, nodeUnder(*enemy));
    return true;
}

bool BattleLogic::selectAndAttack(const Ref<Role>& fighter, const Ref<Row>& skill) {
    if (!fighter) return false;
    // The fighter is selected before the attack because a walk may come first: on arrival
    // `PlaySkill` finds it again through the selected target.
    SetTargetEnemy(fighter);
    attackTarget(fighter, skill, nodeUnder(*fighter));
    return true;
}

// `pressed` is kept next to the skill in use, so that a dash without a clear way can be given up
// for it.
void BattleLogic::attackTarget(const Ref<Role>& fighter, const Ref<Row>& pressed, PackedNode aim) {
    const PackedNode hero = nodeUnder(*GameMain::player);
    Ref<Row> skill = dashOr(pressed, hero, aim);

    // The server does not know a simulated fighter, so the dash is aimed at where it should land.
    if (typeOf(skill) == dashType() && fighter && fighter->roleType == RoleType::SIMULATOR) {
        // The direction runs from the target to the hero, so the landing node lies 5 short of the
        // target on the hero's side.
        const PackedNode landing =
            nodeFrom(aim, DASH_LANDING_DISTANCE, Point2DUtils::getDirection(worldOf(aim), worldOf(hero)));
        if (isLineOpen(hero, landing)) {
            aim = landing;
        } else {
            skill = pressed;
        }
    }

    const int distance = MyJson::GetInt(skill, "distance");
    // One less than the skill's distance leaves a node to spare: a distance of 8 is used from 7.
    // Zero stays zero instead of turning negative.
    const int range = distance > 0 ? distance - 1 : distance;
    if (isWithin(hero, aim, range)) {
        MagicLogic::instance->UseMagic(GameMain::heroId(), skill, fighter, aim.x, aim.y);
    } else {
        approach(fighter, MyJson::GetULong(skill, "id"), aim, range);
    }
}

// Walks the hero up and uses the skill once `aim` is within `range`. The trigger keeps the skill's
// id, which may be that of the dash, and plays it directly so that the phase stays the same.
void BattleLogic::approach(const Ref<Role>& fighter, uint64_t skillID, PackedNode aim, int range) {
    const Ref<RangeTrigger> trigger =
        GameMain::player->rangeTrigger({this, [this, skillID] { PlaySkill(skillID, true); }}, range, aim.x, aim.y);
    // `fighter` is null for a blink that a guide directs, so it is tested before its type is read.
    if (fighter && MonsterUtils::isBoss(fighter->typeID)) {
        trigger->type = RangeTrigger::TYPE_KILL_BOSS;
        trigger->targetRole = fighter;
    }
    const PackedNode goal{WalkLogic::instance->targetNodeX, WalkLogic::instance->targetNodeY};
    // A hero already on the way to this node is not sent again, so repeated presses renew the
    // trigger without restarting the walk.
    if (!GameMain::player->isMoving() || goal != aim) WalkLogic::instance->runPlayerTo(aim.x, aim.y);
}

}  // namespace jade
