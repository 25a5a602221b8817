#include "combat/use/magic_logic.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_const.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_logic.h"
#include "combat/use/msg_magic.h"
#include "net/messages/msg_action.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// The "sortflag" of the skills that start the public cooldown.
constexpr int PUBLIC_SORT_FIRST = 100;
constexpr int PUBLIC_SORT_LAST = 199;

/// Up to this level a hero who is not fighting is sped up on request.
constexpr int MOVE_BUFF_MAX_LEVEL = 40;
constexpr int MOVE_BUFF_PERIOD_MS = 2000;
constexpr int MOVE_BUFF_REST_MS = 1000;

}  // namespace

void MagicLogic::init() {
    instance = this;
    magicCD_ = make<MagicCD>();
    GameMain::commander->regisiter<MsgMagic>();
    evtMgr->listen(MagicEvents::MAGIC_ACTION, this, &MagicLogic::onMagicAction);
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

void MagicLogic::onMagicAction(const MagicActionInfo& action) {
    if (action.action == MagicActionInfo::MAGIC_ACT_COOLING) onCoolingDown(action.type);
    if (action.action == MagicActionInfo::MAGIC_ACT_QUERYMAGICSET) SkillLogic::instance->OnQueryMagicSet(action.userID);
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
    magicCD_->Put(type, milliseconds);
    // The bar shows whole cooldowns only, so it is left alone for a skill that is ready.
    if (milliseconds > 0) SkillLogic::instance->CoolingDown(type, 0);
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
    // TODO(story): also true while SituationLogic::IgnoreSkill is.
    return StatusLogic::HasCantPlayMagicStatus(GameMain::heroId());
}

}  // namespace jade
