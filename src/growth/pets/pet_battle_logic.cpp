/*
 * Makes the hero's pet fight: it keeps one target and, on a timer, checks it, picks a skill that
 * is ready and attacks. SetNextTarget supplies the target, while OnPetIn starts the timer and
 * loads the skills that OnPetOut drops. An attack is cast at once within range, or else after the
 * pet has run there. UseBigMagic sends the pet's big skill down the same path on demand. Pet and
 * target are held by handles that may die at any moment, so each step locks them again and copes
 * with null.
 */
#include "growth/pets/pet_battle_logic.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/fighters/fighter_logic.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/use/battle_logic.h"
#include "combat/use/magic_logic.h"
#include "core/game_main.h"
#include "core/map/point2d_utils.h"
#include "growth/pets/pet_utils.h"
#include "quests/simulator/simulator_monster.h"
#include "social/messages/message_logic.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr auto NO_ANGER = "[FF0000]怒气不足！[-]";
constexpr auto NEEDS_TARGET = "[FF0000]需要选择一个目标[-]";
constexpr auto SKILL_COOLING = "[FF0000]技能冷却中...[-]";
constexpr auto SKILL_BLOCKED = "[FF0000]当前状态下无法释放该技能[-]";
constexpr uint32_t STATUS_DEAD = 201;
// attackNow puts this on the pet for as long as the skill's switch frames last, and refuses to
// cast while it is there.
constexpr uint32_t STATUS_USEMAGIC = 10012;
/// A frame of the skill's switch frames, in milliseconds.
constexpr uint64_t FRAME_MS = 33;
// A bit of a skill effect's magicflag that lets UseBigMagic skip the anger check.
constexpr int MAGIC_FLAG_ADDMANA = 2;

bool within(uint16_t a, uint16_t b, int range) {
    return std::abs(int{a} - int{b}) <= range;
}

}  // namespace

PetBattleLogic::PetBattleLogic() = default;
PetBattleLogic::~PetBattleLogic() = default;

void PetBattleLogic::init() {
    instance = this;
}

void PetBattleLogic::onRelogin() {
    rolePet_.reset();
    timer_.clear();
    isFighting_ = false;
    sponsorID_ = 0;
    lastTarget_.reset();
    // Emptied directly rather than through UpdateSkills, which would read the hero and could take
    // up a pet again.
    petSkills_.clear();
}

Ref<RolePet> PetBattleLogic::rolePet() const {
    return rolePet_.lock();
}

Ref<Role> PetBattleLogic::lastTarget() const {
    return lastTarget_.lock();
}

void PetBattleLogic::setIsFighting(bool isFighting) {
    isFighting_ = isFighting;
    // The pet carries its own copy of the flag, so a change made to isFighting_ alone would not
    // reach it.
    if (const Ref<RolePet> pet = rolePet()) pet->IsFighting = isFighting;
}

void PetBattleLogic::dropFight() {
    setIsFighting(false);
    // With no sponsor left, the next target is accepted from anyone.
    sponsorID_ = 0;
    lastTarget_.reset();
}

void PetBattleLogic::OnPetIn() {
    // A repeated call leaves a running timer in step, but the skills are reloaded each time.
    if (!timer_.pending()) timer_.setInterval({this, &PetBattleLogic::onTimerAttack}, ATTACK_INTERVAL_MS);
    UpdateSkills();
}

void PetBattleLogic::OnPetOut() {
    timer_.clear();
    isFighting_ = false;
    rolePet_.reset();
    sponsorID_ = 0;
    lastTarget_.reset();
    UpdateSkills();
}

void PetBattleLogic::UpdateSkills() {
    const Ref<RolePlayer> hero = GameMain::player.lock();
    const Ref<RolePet> pet = hero ? hero->rolePet.lock() : nullptr;
    rolePet_ = pet;
    petSkills_.clear();
    // Without a pet the list stays empty, and both getSkill and UseBigMagic then do nothing.
    if (!pet || !SkillLogic::instance) return;
    petSkills_ = SkillLogic::instance->GetPetSkill(static_cast<int32_t>(pet->typeID));
    // The sort is stable, so skills of equal release order keep the order they came in; getSkill
    // takes the first that is ready.
    std::ranges::stable_sort(petSkills_, {}, [](const Ref<MagicInfo>& skill) { return skill->ReleaseOrder(); });
}

void PetBattleLogic::SetNextTarget(uint64_t sponsorID, const Ref<Role>& target) {
    // The hero may change the target at any time, others only while there is no sponsor: after
    // sponsor 7 has set one, sponsor 8 is ignored and the hero is not.
    if (sponsorID != GameMain::heroId() && sponsorID_ != 0) return;
    // A null target or the hero itself is refused, and the present target stays.
    if (!target || target->id == GameMain::heroId()) return;
    sponsorID_ = sponsorID;
    lastTarget_ = target;
}

void PetBattleLogic::onTimerAttack() {
    const Ref<RolePet> pet = rolePet();
    // A target that has left the map, whose handle died with it, is given up as one that has died is: a pet that
    // went on fighting would follow its owner no more.
    if (pet && lastTarget_.expired()) return dropFight();
    // A handle never set counts as expired, so a pet without a target was already dealt with
    // above; this ends the tick when there is no pet.
    if (!lastTarget() || !pet) return;
    if (const Ref<RolePlayer> owner = pet->rolePlayer();
        owner && !Point2DUtils::IsInRangeNode(pet->nodeX, pet->nodeY, owner->nodeX, owner->nodeY, LEASH_NODES)) {
        return dropFight();
    }
    // A pet on its way to a target is left to arrive; attacking again would replace its trigger
    // and start the run anew.
    if (pet->isMoving()) return;
    const Ref<Role> target = getTarget();
    lastTarget_ = target;
    if (!target) return setIsFighting(false);
    const Ref<MagicInfo> skill = getSkill();
    // With every skill cooling, the target and the fighting flag are kept and the next tick tries
    // again.
    if (!skill) return;
    setIsFighting(true);
    attack(target, skill, false);
}

Ref<Role> PetBattleLogic::getTarget() {
    const Ref<MapLogic> map = MapLogic::instance.lock();
    const Ref<Role> held = lastTarget();
    if (held && map) {
        // Looked up by id, because a handle can outlive the actor's place on the map. A target
        // that is gone, dead or not to be fought also frees the sponsor, so that others may name
        // the next one.
        const Ref<Role> found = map->getActor<Role>(held->id);
        if (found && !StatusLogic::hasStatus(found->id, STATUS_DEAD) && FighterLogic::CheckFighter(found, false)) {
            return found;
        }
    }
    sponsorID_ = 0;
    return nullptr;
}

int32_t PetBattleLogic::bigSkillType() const {
    const Ref<RolePet> pet = rolePet();
    const Ref<Row> row = pet ? PetUtils::GetPetTypeData(pet->typeID) : nullptr;
    // Goes from the pet type's skill1 to that skill's record and its type. Skills are compared by
    // this type, which keeps the big skill out of getSkill and picks it in UseBigMagic.
    return MyJson::GetInt(SkillUtils::GetSkillRecord(MyJson::GetULong(row, "skill1")), "type");
}

Ref<MagicInfo> PetBattleLogic::getSkill() const {
    if (petSkills_.empty()) return nullptr;
    const int32_t big = bigSkillType();
    for (const Ref<MagicInfo>& skill : petSkills_) {
        const int32_t usetype = MyJson::GetInt(skill->oskilleffect(), "usetype");
        if (usetype == 1 || MyJson::GetInt(skill->oskill(), "type") == big) continue;
        // Only usetype 0 is used automatically. If the first such skill is cooling and the second
        // is ready, the second is returned.
        if (usetype == 0 && !MagicLogic::instance->IsInCD(skill->type, true)) return skill;
    }
    return nullptr;
}

void PetBattleLogic::attack(const Ref<Role>& target, const Ref<MagicInfo>& skill, bool showTips) {
    const Ref<RolePet> pet = rolePet();
    if (!target || !target->IsUseable() || !pet || !skill) return;
    // A simulator monster may be attacked without a fighting pet in the player's data; any other
    // target ends the fight then.
    if (!dynamic_cast<SimulatorMonster*>(target.get()) &&
        !(GameMain::playerInfo && GameMain::playerInfo->FightingPetInfo())) {
        return dropFight();
    }
    if (MagicLogic::ignoreSkill()) {
        if (showTips) MessageLogic::ShowErrorMessage(SKILL_BLOCKED);
        return;
    }
    const Ref<Row> row = skill->oskill();
    const int distance = MyJson::GetInt(row, "distance");
    // One node is kept in hand: a distance of 5 gives 4, so a pet at column 10 casts at column 14
    // but runs for column 15. A distance of 0 stays 0 and needs the same node.
    const int range = distance > 0 ? distance - 1 : distance;
    const uint16_t column = target->nodeX, nodeRow = target->nodeY;
    if (within(pet->nodeX, column, range) && within(pet->nodeY, nodeRow, range)) {
        return attackNow(pet->id, target, row, column, nodeRow);
    }
    // The pet holds one trigger: a newer one replaces this, and its attack is dropped with it.
    const Handle<Role> aimed = target;
    const uint64_t petID = pet->id;
    pet->rangeTrigger({this, [this, petID, aimed, row, column,
                              nodeRow](const ValueList&) { attackNow(petID, aimed.lock(), row, column, nodeRow); }},
                      range, column, nodeRow);
    // The run and the trigger use the node where the target stood at the order, even if it moves
    // meanwhile.
    pet->RunTo(column, nodeRow);
}

void PetBattleLogic::attackNow(uint64_t petID, const Ref<Role>& target, const Ref<Row>& skill, uint16_t column,
                               uint16_t row) {
    const Ref<RolePet> pet = rolePet();
    const Ref<MapLogic> map = MapLogic::instance.lock();
    // Everything is checked again because this may run at the end of a walk, during which the
    // target may have died, left or become unusable.
    if (!target || !pet || !map || !target->IsUseable() || !map->getActor(target->id)) return;
    if (StatusLogic::hasStatus(target->id, STATUS_DEAD) || StatusLogic::hasStatus(petID, STATUS_USEMAGIC)) return;
    pet->stopMoving(false, true);
    if (!skill) return;
    if (MagicLogic::instance->UseMagic(0, skill, target, column, row)) {
        const Ref<Row> effect = SkillUtils::GetSkillEffectData(MyJson::GetInt(skill, "type"));
        // The pet is held for the length of the switch frames: 10 frames give 10 * 33 = 330 ms. A
        // refused cast adds no status, so the next attempt is not delayed.
        const uint64_t keep = MyJson::GetULong(effect, "switchframe") * FRAME_MS;
        StatusSimulatorLogic::AddStatus(petID, STATUS_USEMAGIC, keep, 1, 0, 0, 0);
    }
}

void PetBattleLogic::UseBigMagic(bool showTips) {
    if (!rolePet() || petSkills_.empty()) return;
    if (const Ref<Role> enemy = BattleLogic::instance ? BattleLogic::instance->GetTargetEnemy() : nullptr) {
        // Passing the hero's id lets the enemy the player has targeted replace any sponsor's
        // target. Without such an enemy the present target is used.
        SetNextTarget(GameMain::heroId(), enemy);
    }
    const Ref<Role> target = getTarget();
    lastTarget_ = target;
    if (!target) {
        setIsFighting(false);
        if (showTips && !AutoFightLogic::isAutoFighting()) MessageLogic::ShowErrorMessage(NEEDS_TARGET);
        return;
    }
    const int32_t big = bigSkillType();
    // A copy, so the loop stays valid if a call inside it leads to UpdateSkills, which clears
    // petSkills_.
    const std::vector<Ref<MagicInfo>> skills = petSkills_;
    for (const Ref<MagicInfo>& skill : skills) {
        if (MyJson::GetInt(skill->oskill(), "type") != big) continue;
        if (MagicLogic::instance->IsInCD(skill->type, true)) {
            if (showTips) MessageLogic::ShowErrorMessage(SKILL_COOLING);
            continue;
        }
        const bool free = (MyJson::GetInt(skill->oskilleffect(), "magicflag") & MAGIC_FLAG_ADDMANA) != 0;
        const int64_t cost = MyJson::GetLong(skill->oskill(), "manacost");
        const int64_t anger = GameMain::playerInfo ? int64_t{GameMain::playerInfo->anger()} : 0;
        // Anger is tested only when tips are wanted: a cost of 50 with 30 anger shows the message
        // then, while a call without tips goes on to attack. A free skill or a negative cost
        // passes as well.
        if (free || !showTips || cost < 0 || anger >= cost) {
            setIsFighting(true);
            attack(target, skill, showTips);
        } else {
            MessageLogic::ShowErrorMessage(NO_ANGER);
        }
    }
}

void PetBattleLogic::BattleEnd() {
    // Timer and skills stay, so the pet fights again as soon as a new target is set.
    dropFight();
}

}  // namespace jade
