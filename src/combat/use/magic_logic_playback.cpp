// What the server says about skills, turned into playback.

#include <algorithm>

#include "combat/auto/auto_fight_logic.h"
#include "combat/playback/magic_attack_basic.h"
#include "combat/playback/magic_factory.h"
#include "combat/playback/magic_hurt.h"
#include "combat/playback/skill_effects.h"
#include "combat/skills/skill_const.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/use/battle_logic.h"
#include "combat/use/combat_actors.h"
#include "combat/use/magic_logic.h"
#include "combat/use/magic_type_logic.h"
#include "core/d.h"
#include "growth/pets/pet_battle_logic.h"
#include "hud/main/world_logic.h"
#include "net/messages/action_info.h"
#include "startup/telemetry/action_points.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

using M = MagicTypes;
using S = StatusTypes;

constexpr int32_t PLAIN_ATTACK = 1;

// Looks through the damage list and not at targetID, so a hero caught in an area hit counts as
// well.
bool hitsHero(const MagicEffectInfo& effect) {
    return std::any_of(effect.effects.begin(), effect.effects.end(),
                       [](const Ref<MagicDamageInfo>& item) { return item->userID == GameMain::heroId(); });
}

void markHeroFighting() {
    StatusSimulatorLogic::AddStatus(GameMain::heroId(), S::STATUS_SIMULATOR_FIGHT,
                                    MagicLogic::SIMULATOR_FIGHT_STATUS_TIMES);
}

void SetAttackMeEnemy(const MagicEffectInfo& effect) {
    const Ref<Role> caster = findRole(effect.userID);
    // Only another player whose cast damages or otherwise lists the hero is noted as an enemy.
    // Monsters, the hero and the hero's pet drop out here.
    if (!caster || caster->roleType != RoleType::ROLE || MagicLogic::isMe(caster->id) > 0 || !hitsHero(effect)) return;
    WorldLogic::AddAttackEnemy(caster->id);
}

void showPassive(const MagicEffectInfo& effect) {
    // An id of 0 stands for the hero, as it does in getAttacker for pets and god weapons.
    if (!GameMain::player || (effect.userID != 0 && effect.userID != GameMain::heroId())) return;
    const std::string name = MyJson::GetString(SkillUtils::GetSkillEffectData(effect.type), "passiveshow");
    SkillEffects::onSpot(name, *GameMain::player, SpotName::SPOT_ROOT);
}

/// A caster that is not shown plays nothing, but must end up where the server has it.
void moveUnseen(Role& caster, const MagicEffectInfo& effect) {
    if (!SkillLogic::isFlashSkill(effect.type)) return;
    // For a flash skill `param` holds the packed landing node. Skills of other kinds leave the
    // caster where it is.
    const auto landing = PackedNode::unpack(effect.param);
    caster.FlashTo(landing.x, landing.y);
    // FlashTo is given the role alone; placeRole also brings the hero's record in playerInfo to
    // the landing node.
    if (caster.id == GameMain::heroId()) placeRole(caster, landing);
}

// Wraps one hit in an effect record and dispatches it as MAGIC_EFFECT, so that it takes the same
// path through onSplitMagicEffect as a reported cast. That path drops it if the type and level
// have no skill row.
void raiseSingleHit(int32_t type, uint16_t level, uint64_t casterID, uint64_t victimID, int64_t flags, int64_t amount) {
    const Ref<MagicEffectInfo> effect = MagicEffectInfo::Request();
    effect->userID = casterID;
    effect->targetID = victimID;
    effect->type = static_cast<uint16_t>(type);
    effect->level = level;
    effect->addDamage(static_cast<int32_t>(flags), victimID, static_cast<int32_t>(amount));
    GameMain::evtMgr->dispatch(MagicEvents::MAGIC_EFFECT, effect);
}

}  // namespace

bool MagicLogic::NeedPreShowAction(int32_t type) {
    // The plain attack and the flash skills are left out: their attack starts only when the
    // server's record arrives, and play then shows attack and hit from that one record.
    return SkillLogic::isPlayerSkill(type) && type != PLAIN_ATTACK && !SkillLogic::isFlashSkill(type);
}

bool MagicLogic::isPlayHurtEffect(int32_t type, uint32_t tag) {
    // For these types a `param` of 0 brings only the hit, while any other value starts the attack
    // too.
    return tag == 0 && (MagicTypeLogic::isContinueHurtSkill(type) || type == M::MAGICTYPE_MONSTER_1028);
}

// Callers that ask "is it ours" test for a result above 0, which covers both the hero and the pet.
int MagicLogic::isMe(uint64_t id) {
    if (id == GameMain::heroId()) return 1;
    return GameMain::player && GameMain::player->rolePet && GameMain::player->rolePet->id == id ? 2 : -1;
}

Ref<Role> MagicLogic::getAttacker(const MagicEffectInfo& effect) {
    // The fallback from 0 to the hero serves pet and god weapon skills only. A pet skill then
    // resolves to the owner's pet and a god weapon skill to the owner; any other skill is looked
    // up by the id as it came.
    const uint64_t ownerID = effect.userID != 0 ? effect.userID : GameMain::heroId();
    if (SkillLogic::isPetSkill(effect.type)) return MapLogic::instance->GetPetByPlayerID(ownerID);
    return findRole(SkillLogic::isGodWeaponSkill(effect.type) ? ownerID : effect.userID);
}

void MagicLogic::onMagicAction(const MagicActionInfo& action) {
    // The answer to the login's query comes before the hero stands on a map.
    if (action.action == MagicActionInfo::MAGIC_ACT_QUERYMAGICSET) {
        return SkillLogic::instance->OnQueryMagicSet(action.userID);
    }
    const Ref<Role> caster = findRole(action.userID);
    if (!caster) return D::L("MaigicLogic:onMagicAction player is not exists.", action.userID);
    switch (action.action) {
        case MagicActionInfo::MAGIC_ACT_INTONE: return caster->Prepare();
        case MagicActionInfo::MAGIC_ACT_ABORT: return onMagicAbort(action);
        case MagicActionInfo::MAGIC_ACT_COOLING: return onCoolingDown(action.type);
        default: D::L("onMagicAction default");
    }
}

void MagicLogic::onMagicAbort(const MagicActionInfo& action) {
    // Done before the target is looked up, so the public cooldown ends whatever the reason for the
    // abort.
    magicAbort();
    const Ref<Role> target = findRole(action.targetID);
    if (!target) return;
    if (action.param1 == MagicActionInfo::ABORT_CODE_COOLDOWN) {
        const Ref<MagicInfo> learned = SkillLogic::instance->GetSkill(action.type);
        // UseMagic had started the skill's full cooldown at the press; here the skill is given the
        // length of the public cooldown instead.
        if (learned && learned->oskill()) magicCD_->Put(action.type, MagicCD::PUBLIC_CD);
    } else if (action.param1 == MagicActionInfo::ABORT_CODE_NOROLE ||
               action.param1 == MagicActionInfo::ABORT_CODE_ROLEDIE) {
        // The server says that this target is gone or dead while it still stands here, so it is
        // taken off the map.
        MapLogic::instance->ActorOut(target);
    }
}

void MagicLogic::onMonsterAttack(const ActionInfo& action) {
    // For this action param1 is the victim, param2 the damage flags and param3 the amount.
    raiseSingleHit(PLAIN_ATTACK, 0, action.userID, static_cast<uint64_t>(action.param1), action.param2, action.param3);
}

void MagicLogic::onGodEquipMagicEffect(const ActionInfo& action) {
    // The wearer is both caster and victim, and the flag marks the amount in param2 as life
    // gained.
    raiseSingleHit(M::MAGICTYPE_GODEQUIP_SKILLID, 1, action.userID, action.userID, BattleDamageType::BATTLE_ADDBLOOD,
                   action.param2);
}

void MagicLogic::onSplitMagicEffect(const Ref<MagicEffectInfo>& effect) {
    // Holds the record until this call returns. Whatever keeps it longer needs a lease of its own,
    // as magicActorDie_ has.
    const MagicEffectLease lease(effect);
    const Ref<Row> skill = SkillUtils::GetSkillRecord(effect->type, effect->level);
    if (!skill) return;
    SetAttackMeEnemy(*effect);
    evtMgr->dispatch(SystemEvent::MAGIC_EFFECT_DATA_TO_OTHER, effect);
    // This and the steps above need the userID as it was sent, so they come before it is replaced
    // below.
    if (effect->userID == GameMain::heroId()) noteHeroCast(*effect);

    const Ref<Role> attacker = getAttacker(*effect);
    if (!attacker) return;
    showPassive(*effect);
    // From here on userID names the performer. If hero 7 has pet 70, a pet skill sent with 7 goes
    // on as 70, and the later findRole(effect->userID) finds the pet.
    effect->userID = attacker->id;
    // Restarts the rest that getMoveBuffStatus waits for: no speed-up is requested within 1000 ms
    // of this. A pet's cast does not count, but a god weapon's does, since its attacker is the
    // hero.
    if (attacker->id == GameMain::heroId()) lastUseMagicTime_ = timerMgr->serverTime();
    if (attacker->Active()) {
        play(effect, skill, attacker);
    } else {
        moveUnseen(*attacker, *effect);
    }
}

void MagicLogic::noteHeroCast(const MagicEffectInfo& effect) {
    // Flash skills stop at this branch and so never become lastUseSkillType_, even those that are
    // player skills.
    if (SkillLogic::isFlashSkill(effect.type)) {
        WalkLogic::instance->clearCacheData();
        StatusSimulatorLogic::RemoveStatus(S::STATUS_DINGSHEN_BY_GUIDE, GameMain::heroId());
    } else if (SkillLogic::isPlayerSkill(effect.type)) {
        lastUseSkillType_ = effect.type;
    }
}

void MagicLogic::play(const Ref<MagicEffectInfo>& effect, const Ref<Row>& skill, const Ref<Role>& attacker) {
    for (const Ref<MagicDamageInfo>& item : effect->effects) {
        // Set on every victim before any playback starts, and also when the cast is put aside to
        // wait for a death.
        if (const Ref<Role> victim = findRole(item->userID)) victim->isDelayDie = true;
    }
    if (effect->type == M::MAGICTYPE_ACTORDIE) {
        // Kept until onDieEffect takes it out or the map changes. A second such cast by the same
        // actor replaces the first.
        magicActorDie_[attacker->id] = MagicEffectLease(effect);
        return;
    }
    if (effect->type == M::MAGICTYPE_TRIGERTRAP) attacker->setActive(false);

    // Tested first, so that the server's answer to a press adds the hits and does not start the
    // hero's attack a second time.
    if (attacker->id == GameMain::heroId() && NeedPreShowAction(effect->type)) {
        completePreShown(effect, skill, attacker);
    } else if (isPlayHurtEffect(effect->type, effect->param)) {
        onMagicHurtEffect(effect, skill, attacker);
    } else {
        OnMagicAttackEffect(effect, skill, effect);
    }
}

void MagicLogic::completePreShown(const Ref<MagicEffectInfo>& effect, const Ref<Row>& skill, const Ref<Role>& hero) {
    // At the press OnMagicAttackEffect stored the attack under its type without hits. If it still
    // waits, it receives the record and shows the hits in its own time; if it has ended or was
    // never shown, the hits play at once.
    const Handle<MagicAttackBasic> attack = magicAttackStatus_[effect->type];
    if (attack && attack->awaitsHit()) {
        attack->setNextEffect(effect);
    } else {
        onMagicHurtEffect(effect, skill, hero);
    }
    markHeroFighting();
}

void MagicLogic::OnMagicAttackEffect(const Ref<MagicEffectInfo>& effect, const Ref<Row>& skill,
                                     const Ref<MagicEffectInfo>& hurt) {
    // Two leases, because the attack and its hits can be separate records. From play they are one
    // and the same, and at a press `hurt` is null.
    const MagicEffectLease attackLease(effect);
    const MagicEffectLease hurtLease(hurt);
    const Ref<Role> caster = findRole(effect->userID);
    if (!caster) return;

    const Ref<MagicData> data = MagicData::Request(skill);
    // A strike asked for before the last kill fell can land after the hero set out for the loop's next prey: he
    // stands for its pose and walks on, where he would stand under the run's hint for good.
    const bool holdsHeroBack = caster->id == GameMain::heroId() && caster->isMoving();
    if (SkillLogic::isPlayerSkill(data->type()) && !effect->isClientEffect) {
        // Must come before stopMoving, while there is still a run to hold. For the same reason
        // holdsHeroBack is read before this block.
        if (holdsHeroBack) WalkLogic::instance->holdForPose();
        caster->stopMoving(false, true);
        if (!SkillLogic::isFlashSkill(data->type())) {
            // The pose lasts for the row's count of frames times the length of one: a
            // "switchframe" of 10 gives ten times FRAME_MS.
            const auto pose = static_cast<uint64_t>(data->number("switchframe")) * SkillUtils::FRAME_MS;
            // The row's id travels with the status because isCastingOnTheMove reads it back to
            // find the skill. Without it CanMove could not tell a skill that allows walking from
            // one that does not.
            StatusSimulatorLogic::AddStatus(caster->id, S::STATUS_USEMAGIC, pose, 1, 0, 0,
                                            static_cast<uint32_t>(data->id()));
        }
    }
    const Ref<MagicAttackBasic> attack = MagicFactory::CreateAttack(data->type());
    // Given before Begin, so an attack whose hits are known has them from its start. With null it
    // waits for completePreShown.
    attack->setNextEffect(hurt);
    // A later press of the same type overwrites the entry, so the server's record goes to the
    // latest attack.
    if (!hurt) magicAttackStatus_[effect->type] = attack;
    attack->Begin(caster, effect, data);
    // A flash skill adds no pose status that could be waited out, so the hero's run is taken up
    // again as soon as the attack has begun.
    if (holdsHeroBack && SkillLogic::isFlashSkill(data->type())) WalkLogic::instance->doCacheRun(caster->id);
}

void MagicLogic::onMagicHurtEffect(const Ref<MagicEffectInfo>& effect, const Ref<Row>& skill, const Ref<Role>& caster) {
    const MagicEffectLease lease(effect);
    // The factory picks the hit by skill type; without a caster nothing plays.
    if (caster) MagicFactory::CreateHurt(effect->type)->Begin(caster, effect, MagicData::Request(skill));
}

void MagicLogic::onMagicHideCommonEffect(const Ref<MagicEffectInfo>& effect, const Ref<Row>& skill,
                                         const Ref<Role>& caster) {
    const MagicEffectLease lease(effect);
    if (caster) make<MagicHurtBasic>()->Begin(caster, effect, MagicData::Request(skill));
}

void MagicLogic::onDieEffect(uint64_t actorID) {
    // Taking the entry out before playing means that a repeated death event finds nothing. The
    // extracted node lives to the end of this function and keeps the effect leased until then.
    const auto waiting = magicActorDie_.extract(actorID);
    const Ref<MagicEffectInfo> effect = waiting ? waiting.mapped().get() : nullptr;
    if (effect) OnMagicAttackEffect(effect, SkillUtils::GetSkillRecord(effect->type, effect->level), effect);
}

// Only casts that involve the hero's side have an effect. Ours bring up the bars of the victims
// other than the hero; those of others matter only where the hero is among the victims.
void MagicLogic::CheckTarget(const MagicEffectInfo& effect) {
    const Ref<Role> caster = findRole(effect.userID);
    if (!caster) return;
    const bool isOurs = isMe(caster->id) > 0;
    if (isOurs) aimPet(effect, caster->id);
    for (const Ref<MagicDamageInfo>& item : effect.effects) {
        if (item->userID != GameMain::heroId()) {
            if (const Ref<Role> victim = isOurs ? findRole(item->userID) : nullptr) victim->AttackedShow();
        } else if (!isOurs) {
            // Being healed by somebody else does not put the hero in the fighting state, though
            // the healer's bar still comes up.
            if (!(item->type & BattleDamageType::BATTLE_ADDBLOOD)) markHeroFighting();
            caster->AttackedShow();
        }
    }
}

void MagicLogic::aimPet(const MagicEffectInfo& effect, uint64_t casterID) {
    if (!PetBattleLogic::instance) return;
    const auto alive = [](uint64_t id) {
        const Ref<Role> role = findRole(id);
        return role && !StatusLogic::hasStatus(id, StatusCellInfo::STATUS_DIE) ? role : nullptr;
    };
    // The named target is preferred while it lives. Otherwise, for the hero's own cast only, the
    // first living victim other than the hero is taken: with targetID 0 and victims hero, dead 5
    // and living 8, the pet gets 8. If none is found, its target is left alone.
    Ref<Role> struck = effect.targetID != 0 ? alive(effect.targetID) : nullptr;
    if (!struck && casterID == GameMain::heroId()) {
        for (const Ref<MagicDamageInfo>& item : effect.effects) {
            if (item->userID == GameMain::heroId()) continue;
            if ((struck = alive(item->userID))) break;
        }
    }
    if (struck) PetBattleLogic::instance->SetNextTarget(casterID, struck);
}

void MagicLogic::OnKilled(uint64_t killerID, uint64_t killedID) {
    const Ref<Role> killed = findRole(killedID);
    if (!killed) return;
    // Comes before the killer is looked up, so a dead player leaves the list of attackers even if
    // the killer is not on this map.
    if (killed->roleType == RoleType::ROLE) WorldLogic::RemoveAttackEnemy(killedID, false);
    if (const Ref<Entity> killer = MapLogic::instance->getActor(killerID)) {
        // Read before Die, so what is passed to AutoFightLogic does not depend on the state that
        // Die leaves behind.
        const uint32_t typeID = killed->typeID;
        if (MonsterUtils::isBoss(typeID) && MapLogic::instance->IsOpenServerDayInXianDao()) {
            using namespace ReportPlayerActionPointUtils;
            ReportPlayerActionPoint(PLAYER_ACTION_POINT__XIANDAO_KILL_BOSS, toText(typeID));
        }
        killed->Die(killer, false);
        AutoFightLogic::OnKillMonster(static_cast<int32_t>(typeID));
    }
}

}  // namespace jade
