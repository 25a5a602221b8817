#include "combat/use/magic_logic.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_const.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/use/battle_logic.h"
#include "combat/use/magic_type_logic.h"
#include "combat/use/msg_magic.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "hud/main/world_logic.h"
#include "net/messages/msg_action.h"
#include "quests/story/situation_logic.h"
#include "quests/tasks/task_logic.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

/// The "sortflag" of the skills that start the public cooldown.
constexpr int PUBLIC_SORT_FIRST = 100;
constexpr int PUBLIC_SORT_LAST = 199;

/// Up to this level a hero who is not fighting is sped up on request.
constexpr int MOVE_BUFF_MAX_LEVEL = 40;
constexpr int MOVE_BUFF_PERIOD_MS = 2000;
constexpr int MOVE_BUFF_REST_MS = 1000;

/// The hero cannot walk for this long after asking for a blink, unless it arrives sooner.
constexpr int BLINK_LOCK_MS = 500;

void readyHeroFor(int32_t type) {
    if (GameMain::player->isMoving()) {
        GameMain::player->stopMoving(true, true);
        // Whatever walk it was ends here, the walk to an NPC's talk too, which is no auto run: its 自动寻路中 would
        // stay over a hero who stands.
        WorldLogic::SetAutoTransferInfoAndActive(false);
    }
    // The skill takes the hero over as a tap on the map would: a task left waiting for the end of this run would
    // wait for good, and the hero stand with it.
    if (MapLogic::instance->isAutoRuning() && TaskLogic::instance) TaskLogic::instance->yieldToPlayer();
    MapLogic::instance->StopAutoRun();
    if (StatusLogic::heroHas(StatusCellInfo::STATUS_RIDE)) {
        if (RideLogic::instance) RideLogic::instance->SendRideAction(RideAction::MRD_ACT_DISMOUNT, true);
        GameMain::player->ChangeMount(0, 0);
    }
    if (SkillLogic::isShunyiSkill(type)) {
        StatusSimulatorLogic::AddStatus(GameMain::heroId(), StatusCellInfo::STATUS_USEMAGIC_FLASH, BLINK_LOCK_MS);
    }
}

}  // namespace

void MagicLogic::init() {
    instance = this;
    magicCD_ = make<MagicCD>();
    GameMain::commander->regisiter<MsgMagic>();
    evtMgr->listen(MagicEvents::MAGIC_ACTION, this, &MagicLogic::onMagicAction);
    evtMgr->listen(MagicEvents::MAGIC_EFFECT, this, &MagicLogic::onSplitMagicEffect);
    evtMgr->listen(CommonEvent::ACTOR_DIE, this, &MagicLogic::onDieEffect);
    MsgAction::route(MsgAction::ACTION_MONSTERATTACK, &MagicLogic::onMonsterAttack);
    MsgAction::route(MsgAction::ACTION_POSITION_ADDLIFE, &MagicLogic::onGodEquipMagicEffect);
}

void MagicLogic::LoginOK() {
    if (GameMain::playerInfo->level() > MOVE_BUFF_MAX_LEVEL) return;
    moveBuffTimer_.setInterval({this, &MagicLogic::getMoveBuffStatus}, MOVE_BUFF_PERIOD_MS);
}

void MagicLogic::onRelogin() {
    magicCD_ = make<MagicCD>();
    lastUseMagicTime_ = 0;
    lastUseSkillType_ = 0;
    magicActorDie_.clear();
    magicAttackStatus_.clear();
    moveBuffTimer_.clear();
}

void MagicLogic::getMoveBuffStatus() {
    if (GameMain::playerInfo->level() > MOVE_BUFF_MAX_LEVEL) return moveBuffTimer_.clear();
    if (StatusLogic::heroHas(StatusCellInfo::STATUS_MOVE_BUFF)) return;
    if (timerMgr->serverTime() - lastUseMagicTime_ >= MOVE_BUFF_REST_MS) MsgAction::GetMoveBuffAction();
}

bool MagicLogic::IsInCD(int32_t type, bool needPublicCD) const {
    if (SkillUtils::GetSkillEffectData(type))
        needPublicCD = !SkillUtils::hasFlag(type, MagicFlag::MAGIC_FLAG_IGNORE_PUBCD);
    return magicCD_->InCD(type, needPublicCD);
}

void MagicLogic::coolingDownPublic(int32_t type) {
    const int sort = MyJson::GetInt(SkillUtils::GetSkillEffectData(type), "sortflag");
    if (sort >= PUBLIC_SORT_FIRST && sort <= PUBLIC_SORT_LAST)
        magicCD_->Put(MagicCD::TYPE_PUBLIC_CD, MagicCD::PUBLIC_CD);
}

void MagicLogic::coolingDown(int32_t type) {
    const Ref<MagicInfo> learned = SkillLogic::instance->GetSkill(type);
    const Ref<Row> skill = learned ? learned->oskill() : nullptr;
    if (!skill) return;
    magicCD_->Put(type, MyJson::GetInt(skill, "cooldownsecs"));
    SkillLogic::instance->CoolingDown(type, -1);
}

void MagicLogic::SetCooldown(int32_t type, int32_t milliseconds) {
    // A skill raised a level while it cools comes back with the time it has left: its button counts on.
    const bool wasCooling = magicCD_->InCD(type, false);
    magicCD_->Put(type, milliseconds);
    // The bar shows whole cooldowns only, so it is left alone for a skill that is ready.
    if (milliseconds > 0 && !wasCooling) SkillLogic::instance->CoolingDown(type, 0);
}

bool MagicLogic::isCastingOnTheMove() {
    const Ref<StatusCellInfo> pose = StatusLogic::getStatus(GameMain::heroId(), StatusCellInfo::STATUS_USEMAGIC);
    return pose && SkillLogic::isMovingSkill(MyJson::GetInt(SkillUtils::GetSkillRecord(pose->param), "type"));
}

bool MagicLogic::CanMove() {
    const bool isBusy = StatusLogic::heroHas(StatusCellInfo::STATUS_USEMAGIC) ||
                        StatusLogic::heroHas(StatusCellInfo::STATUS_USEMAGIC_FLASH);
    return !isBusy || isCastingOnTheMove();
}

bool MagicLogic::ignoreSkill() {
    return SituationLogic::IgnoreSkill() || StatusLogic::HasCantPlayMagicStatus(GameMain::heroId());
}

bool MagicLogic::CheckUseSkillCondition(const Ref<Row>& skill, bool showTips) const {
    const int32_t type = MyJson::GetInt(skill, "type");
    if (IsInCD(type, true)) {
        if (showTips) D::L("技能CD中", type);
        return false;
    }
    const Ref<Role> enemy = BattleLogic::instance->GetTargetEnemy();
    const bool isFree =
        (enemy && enemy->roleType == RoleType::SIMULATOR) || SkillUtils::hasFlag(type, MagicFlag::MAGIC_FLAG_ADDMANA);
    const int64_t cost = MyJson::GetInt(skill, "manacost");
    if (!isFree && GameMain::playerInfo->anger() < cost) {
        if (showTips) D::L("怒气不足", type, "need", cost);
        return false;
    }
    if (SkillLogic::isMouseDirection(type) && GameMain::playerInfo->vit() == 0) {
        D::L("体力不足", type);
        return false;
    }
    return true;
}

bool MagicLogic::UseMagic(uint64_t userID, const Ref<Row>& skill, const Ref<Role>& target, int32_t param1,
                          int32_t param2) {
    if (!GameMain::player || GameMain::player->isJumping()) return false;
    const uint16_t type = MyJson::GetUShort(skill, "type");
    if (userID == GameMain::heroId()) readyHeroFor(type);
    const MagicActionInfo action{.action = MagicActionInfo::MAGIC_ACT_USE_MAGIC,
                                 .userID = userID,
                                 .type = type,
                                 .targetID = target ? target->id : 0,
                                 .param1 = param1,
                                 .param2 = param2};
    MagicTypeLogic::instance->UseMagicDirect(action, skill);
    coolingDownPublic(type);
    coolingDown(type);
    return true;
}

}  // namespace jade
