/*
 * Takes a use of a skill, gathers whom it hits, and routes it one of three ways: the bare action
 * to the server, a cast with computed damage to the server, or a cast raised locally as
 * MAGIC_EFFECT, the event that the server's casts also arrive as. Lasting skills add local hits on
 * simulated fighters through frame triggers. Those triggers share action_, which holds just the
 * latest use, so a new lasting skill takes over from the one before.
 */
#include "combat/use/magic_type_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/fighters/fighter_logic.h"
#include "combat/skills/skill_const.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/use/combat_actors.h"
#include "combat/use/magic_logic.h"
#include "combat/use/msg_magic.h"
#include "core/constants/actor_enum.h"
#include "core/map/map_id_const.h"
#include "core/map/point2d_utils.h"
#include "core/numbers.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/actor_records.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

using M = MagicTypes;

// The plain damage lies between these shares of the attack, in ten-thousandths.
constexpr float TEN_THOUSANDTH = 0.0001f;
// An attack of 10000 gives plain damage from 750 to 3500.
constexpr float LEAST_SHARE = 750;
constexpr float MOST_SHARE = 3500;

/// A dash stops this many nodes short of its aim.
constexpr int DASH_GAP = 3;

// When the later hits of lasting skills land, in frames.
constexpr std::array HERO_TICK_FRAMES{0, 20, 40, 60, 80};
constexpr std::array WISP_TICK_FRAMES{25, 50, 75, 100};
// The hit at the start is phase 1, so the four ticks are phases 2 to 5 and this is 5.
constexpr int WISP_LAST_PHASE = 1 + WISP_TICK_FRAMES.size();
constexpr uint32_t WISP_MONSTER_TYPE = 13;

PackedNode aimOf(const MagicActionInfo& action) {
    return {static_cast<uint16_t>(action.param1), static_cast<uint16_t>(action.param2)};
}

void aimAt(MagicActionInfo& action, const Entity& actor) {
    action.param1 = actor.nodeX;
    action.param2 = actor.nodeY;
}

bool isSimulated(const Ref<Role>& role) {
    return role && role->roleType == RoleType::SIMULATOR;
}

// Tells the search for a landing which nodes to pass over: blocked ones, and those nearer to the
// aim than DASH_GAP. A node at distance 2 is refused, one at 3 is not.
bool isIllegalMovePositionSkillNode(uint16_t x, uint16_t y, uint16_t endX, uint16_t endY) {
    return MapLogic::instance->IsBlocked(x, y) || Point2DUtils::getDistance(x, y, endX, endY) < DASH_GAP;
}

// Fills a pooled record with the cast alone. Hits and param are left to the caller, who must also
// hand the record on or release it.
Ref<MagicEffectInfo> recordOf(const MagicActionInfo& action, const Ref<Row>& skill) {
    const Ref<MagicEffectInfo> effect = MagicEffectInfo::Request();
    effect->userID = action.userID;
    effect->targetID = action.targetID;
    effect->type = action.type;
    effect->level = MyJson::GetUShort(skill, "level");
    effect->nodeX = aimOf(action).x;
    effect->nodeY = aimOf(action).y;
    return effect;
}

MagicTypeLogic::Targets fightersInArea(const MagicActionInfo& action, const Ref<Role>& target, const Ref<Row>& skill,
                                       bool needSimulator) {
    const int shape = MyJson::GetInt(skill, "rangetype");
    const int range = MyJson::GetInt(skill, "range");
    const PackedNode aim = aimOf(action);
    // Shapes below the circle have no area, so such a skill can hit its target and nobody else.
    if (shape < M::MAGIC_RANGE_CIRCLE) return {};
    if (shape != M::MAGIC_RANGE_SECTOR)
        return FighterLogic::GetFightersInRange(range, aim.x, aim.y, target, needSimulator);
    // A sector opens from the hero towards the aim, while the other shapes lie around the aim
    // itself.
    return FighterLogic::GetFightersInFan(GameMain::player->nodeX, GameMain::player->nodeY, aim.x, aim.y,
                                          MyJson::GetInt(skill, "rangeparam"), range, target, needSimulator);
}

// Even when this holds, the targets may still leave the use to the server; see
// checkRoleBattleType.
bool mayClientResolve(const Ref<Row>& skill) {
    return (GameMain::BattleTypeClient || MapLogic::instance->pMapID() == MapIDConst::FIRST_MAP) &&
           !SkillUtils::IsCrimeSkill(skill) && (MyJson::GetInt(skill, "target") & M::MAGIC_TARGET_MONSTER) &&
           !MagicTypeLogic::isContinueHurtSkill(MyJson::GetInt(skill, "type"));
}

}  // namespace

bool MagicTypeLogic::isContinueHurtSkill(int32_t type) {
    return SkillLogic::isMovingSkill(type) || type == M::MAGICTYPE_ARCHER_JY || type == M::MAGICTYPE_SHAMAN_WLHF;
}

void MagicTypeLogic::UseMagicDirect(const MagicActionInfo& action, const Ref<Row>& skill) {
    if (action.userID == GameMain::heroId() && MagicLogic::NeedPreShowAction(action.type)) {
        // This record has no hits, because the targets are worked out later, in UseMagicAction,
        // which makes a record of its own if it needs one.
        MagicLogic::instance->OnMagicAttackEffect(recordOf(action, skill), skill, nullptr);
        AutoFightLogic::SetLastUseMagicAttackTime();
    }
    UseMagicAction(action, skill);
}

// The action is taken by value because playOnSimulators may clear its target, and the changed copy
// is what gets sent.
void MagicTypeLogic::UseMagicAction(MagicActionInfo action, const Ref<Row>& skill) {
    const Ref<Role> target = findRole(action.targetID);
    Targets targets;
    // A missing target counts as not simulated, so a use aimed at bare ground takes this branch.
    if (!isSimulated(target)) {
        targets = getMagicTargetBySkill(action, target, skill, false);
        useMagicToSimulator(action, skill, true);
    } else if (!playOnSimulators(action, target, skill)) {
        return;
    }

    // After a simulated target the list is still empty. checkRoleBattleType answers an empty list
    // with BATTLE_TYPE_SERVER, so the bare action is sent.
    const int battleType = mayClientResolve(skill) ? checkRoleBattleType(targets) : BATTLE_TYPE_SERVER;
    if (battleType == BATTLE_TYPE_SERVER) {
        MsgMagic::SendAction(action);
    } else if (battleType == BATTLE_TYPE_NONE_CD || battleType == BATTLE_TYPE_CD) {
        MsgMagic::SendMagicEffectAction(getMagicEffect(action, skill, targets, false));
    }
}

/// True when the server must hear of the use all the same: it hit nobody, or it moves the hero.
bool MagicTypeLogic::playOnSimulators(MagicActionInfo& action, const Ref<Role>& target, const Ref<Row>& skill) {
    const Targets targets = getMagicTargetBySkill(action, target, skill, true);
    const bool isFlash = SkillLogic::isFlashSkill(action.type);
    if (!targets.empty()) {
        // This must come before getMagicEffect, which copies the target into the record. The same
        // cleared action later goes to the server, which does not know the simulated fighter.
        if (isFlash) action.targetID = 0;
        // A lasting skill shows its cast without hits here, since simulatorHurt deals them, the
        // first one included.
        const Ref<MagicEffectInfo> effect =
            getMagicEffect(action, skill, isContinueHurtSkill(action.type) ? Targets() : targets, true);
        // Replaces the packed aim that getMagicEffect has put there.
        effect->param = 1;
        effect->isClientEffect = isFlash;
        evtMgr->dispatch(MagicEvents::MAGIC_EFFECT, effect);
    }
    const bool toServer = targets.empty() || isFlash;
    useMagicToSimulator(action, skill, toServer);
    return toServer;
}

// The first player or server-run monster settles the matter. Otherwise the last role decides:
// battletypes 1 and 2 in that order give 2, while 2 and then 0 give 0.
int MagicTypeLogic::checkRoleBattleType(const Targets& targets) {
    int battleType = BATTLE_TYPE_SERVER;
    for (const Ref<Role>& role : targets) {
        if (role->roleType == RoleType::ROLE) return BATTLE_TYPE_SERVER;
        battleType = role->roleType == RoleType::MONSTER
                         ? MyJson::GetInt(MonsterUtils::getMonsterData(role->typeID), "battletype")
                         : BATTLE_TYPE_NONE_CD;
        if (battleType == BATTLE_TYPE_SERVER) break;
    }
    return battleType;
}

MagicTypeLogic::Targets MagicTypeLogic::getMagicTargetBySkill(const MagicActionInfo& action, const Ref<Role>& target,
                                                              const Ref<Row>& skill, bool needSimulator) {
    Targets targets = fightersInArea(action, target, skill, needSimulator);
    // The limit counts the target, whether or not there is one; 0 allows one beside it.
    const int limit = MyJson::GetInt(skill, "targetlimit");
    // A limit of 5 keeps four fighters from the area, and the target makes five. Taking the
    // smaller size means that resize never adds null entries.
    targets.resize(std::min<size_t>(targets.size(), limit == 0 ? 1 : std::max(limit - 1, 0)));
    // The target goes in after the cut, so the limit cannot drop it, and it comes first. The hero
    // is left out as a target.
    if (target && target->id != GameMain::heroId() && FighterLogic::CheckFighter(target, false)) {
        targets.insert(targets.begin(), target);
    }
    // This also removes the target itself if it is of the kind not asked for.
    std::erase_if(targets, [=](const Ref<Role>& role) { return isSimulated(role) != needSimulator; });
    return targets;
}

Ref<MagicEffectInfo> MagicTypeLogic::getMagicEffect(const MagicActionInfo& action, const Ref<Row>& skill,
                                                    const Targets& targets, bool isSimulator) {
    const Ref<MagicEffectInfo> effect = recordOf(action, skill);
    for (const Ref<Role>& role : targets) effect->AddDamageInfo(getMagicDamage(*role, skill));
    PackedNode node = aimOf(action);
    if (!isSimulator && SkillLogic::isFlashSkill(action.type)) {
        // The search starts from the hero's node and yields a pooled node, which take() reads and
        // gives back.
        node = PackedNode::take(Point2DUtils::GetDirectionUseableNode(GameMain::player->nodeX, GameMain::player->nodeY,
                                                                      node.x, node.y, isIllegalMovePositionSkillNode,
                                                                      DASH_GAP));
    }
    effect->param = static_cast<uint32_t>(node.packed());
    return effect;
}

int32_t MagicTypeLogic::damageOf(int64_t attack, int32_t defence, int32_t power, int32_t constDamage) {
    // With attack 10000, defence 2000, power 12000 and constDamage 50, base is 5000 - 500 = 4500,
    // the cap makes it 3500, and the power turns that into 4200, so the result is 4250. With
    // defence 20000 base is 0 and the floor lifts it to 750. Fractions are dropped at each step,
    // so merging steps can change the result.
    const int32_t base = static_cast<int32_t>(attack / 2) - defence / 4;
    const float unit = static_cast<float>(attack) * TEN_THOUSANDTH;
    const int32_t plain = std::min(std::max(base, truncateTo(unit * LEAST_SHARE)), truncateTo(unit * MOST_SHARE));
    return truncateTo(static_cast<float>(plain) * TEN_THOUSANDTH * static_cast<float>(power)) + constDamage;
}

Ref<MagicDamageInfo> MagicTypeLogic::getMagicDamage(const Role& role, const Ref<Row>& skill) {
    const Ref<MagicDamageInfo> item = MagicDamageInfo::Request();
    const int32_t defence = MyJson::GetInt(MonsterUtils::getMonsterData(role.typeID), "phpdefence");
    item->userID = role.id;
    item->data1 = damageOf(GameMain::playerInfo->atk(), defence, MyJson::GetInt(skill, "power"),
                           MyJson::GetInt(skill, "constdamage"));
    // The second bit marks a hit that uses up the remaining life: damage 500 sets it at life 500,
    // but not at 501.
    item->type =
        BattleDamageType::BATTLE_CLIENT | (role.life() <= item->data1 ? BattleDamageType::BATTLE_CLIENT_LIFE : 0);
    return item;
}

void MagicTypeLogic::useMagicToSimulator(const MagicActionInfo& action, const Ref<Row>& skill, bool toServer) {
    const bool isWisp = action.type == M::MAGICTYPE_SHAMAN_WLHF;
    // When the server is told of a wisp skill, no local wisp is made. Moving skills go on and hit
    // simulated fighters in either case.
    if (!isContinueHurtSkill(action.type) || (isWisp && toServer)) return;
    // Must be stored before summonWisp, which reads the aim from it and writes the wisp's id into
    // it.
    action_ = action;
    // The later hits hang on an actor, and so end with it.
    const Ref<Role> bearer = isWisp ? summonWisp() : Ref<Role>(GameMain::player);
    if (!bearer) return;
    int phase = 1;
    simulatorHurt(skill, phase, toServer);
    for (const int frame : isWisp ? std::span<const int>(WISP_TICK_FRAMES) : std::span<const int>(HERO_TICK_FRAMES)) {
        // The phase is raised while the trigger is being made, so each one keeps its own number,
        // from 2 up.
        bearer->AddFrameTrigger(
            {this, [this, skill, next = ++phase, toServer] { simulatorHurt(skill, next, toServer); }}, frame);
    }
}

/// The monster that carries the wandering fire to the aim. Only the client knows of it.
Ref<Role> MagicTypeLogic::summonWisp() {
    const auto info = make<MsgPlayerMonsterInfo>();
    info->init(truncateTo<uint64_t>(timerMgr->serverTime()), ActorEnum::OBJ_MONSTER, WISP_MONSTER_TYPE);
    info->life = info->maxLife = 1;
    info->nodeX = GameMain::player->nodeX;
    info->nodeY = GameMain::player->nodeY;
    MapLogic::instance->onActorAppear(info);
    const Ref<Role> wisp = findRole(info->id);
    if (wisp) {
        wisp->WalkTo(aimOf(action_).x, aimOf(action_).y);
        // Later ticks find the wisp through this id, in place of the target first chosen.
        action_.targetID = wisp->id;
    }
    return wisp;
}

void MagicTypeLogic::simulatorHurt(const Ref<Row>& skill, int phase, bool toServer) {
    // Ticks still pending from an earlier skill stop here once action_ holds another type, or has
    // been cleared by a relogin.
    if (MyJson::GetInt(skill, "type") != action_.type || !GameMain::player) return;
    if (SkillLogic::isMovingSkill(action_.type)) aimAt(action_, *GameMain::player);
    if (action_.type == M::MAGICTYPE_SHAMAN_WLHF) {
        const Ref<Role> wisp = findRole(action_.targetID);
        if (!wisp) return;
        aimAt(action_, *wisp);
        // The wisp's node has been copied into the aim by now, so the last hit still lands where
        // it stood.
        if (phase == WISP_LAST_PHASE) MapLogic::instance->OnActorDisappear(wisp->id);
    }
    const Targets targets = getMagicTargetBySkill(action_, nullptr, skill, true);
    // An empty hit is dropped, except for MAGICTYPE_ARCHER_JY when the server was not told of the
    // use.
    if (targets.empty() && (toServer || action_.type != M::MAGICTYPE_ARCHER_JY)) return;
    evtMgr->dispatch(MagicEvents::MAGIC_EFFECT, getMagicEffect(action_, skill, targets, true));
}

}  // namespace jade
