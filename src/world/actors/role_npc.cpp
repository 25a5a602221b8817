/*
 * Ties an NPC's name plate and the task mark over its head to the life of its model. A state or a
 * name may be set before the model is ready: both are stored, and ready() then anchors the plate
 * and draws the mark. SetState and ready() meet in showMark(), which keeps at most one mark. Reset
 * and Dispose give plate and mark back before the base class cleans up.
 */
#include "world/actors/role_npc.h"

#include "core/map/point2d_utils.h"
#include "core/pool/object_pool.h"
#include "core/web_param.h"
#include "quests/tasks/task_logic.h"
#include "scene/effects/effect.h"
#include "world/actors/monster_utils.h"
#include "world/actors/plates/name_panel.h"

namespace jade {
namespace {

constexpr const char* ACCEPTABLE_MARK = "fx_ui_gantanhao";
constexpr const char* FINISHABLE_MARK = "fx_ui_wenhao";
/// The one who may not be seen in the edition for the app store's review.
constexpr uint64_t NPC_HIDDEN_IN_REVIEW = 2002;

ObjectPool<RoleNPC> pools(20);

}  // namespace

Ref<RoleNPC> RoleNPC::Request() {
    return pools.request();
}

void RoleNPC::Release(const Ref<RoleNPC>& npc) {
    pools.release(npc);
}

std::string RoleNPC::EffectCount() {
    return pools.EffectCount();
}

Ref<Row> RoleNPC::getEffectData() const {
    return MonsterUtils::getNPCData(typeID);
}

void RoleNPC::ready() {
    RoleBase::ready();
    if (!isReady()) return;
    // On the map the task logic's answer replaces a state set earlier; a panel model keeps what it
    // was given.
    if (TaskLogic::instance && !isUI) state_ = TaskLogic::instance->markOf(typeID);
    showMark();

    const bool isHidden = WebParam::isAppleReviewVersion && id == NPC_HIDDEN_IN_REVIEW;
    if (isHidden) setActive(false);
    if (!namePanel_) return;
    namePanel_->setTargetTransform(GetSpot(SpotName::SPOT_HEADNAME));
    namePanel_->setActive(!isHidden && !isUI);
}

const Ref<NamePanel>& RoleNPC::namePanel() {
    if (!namePanel_) {
        namePanel_ = NamePanel::Request();
        namePanel_->node()->setName("NPC-" + resourceID);
        namePanel_->setTargetTransform(GetSpot(SpotName::SPOT_HEADNAME));
        // A plate made after ready() has run must work out its own visibility; one made before
        // stays hidden until then.
        namePanel_->setActive(isReady() && Active() && !isUI);
    }
    return namePanel_;
}

void RoleNPC::SetRoleName(const std::string& name) {
    namePanel()->node()->setName(fmt::format("NPC-{}", id));
    namePanel()->setRoleName(fmt::format("[6BFF1B]{}[-]", name));
}

void RoleNPC::SetState(int state) {
    if (state == state_) return;
    state_ = state;
    showMark();
}

void RoleNPC::showMark() {
    // The old mark goes even when none follows: from 4 to 0 the head is left bare, from 4 to 2 the
    // marks are swapped.
    Effect::Release(curEffect_);
    if (!isReady() || (state_ != STATE_ACCEPTABLE && state_ != STATE_FINISHABLE)) return;
    const char* mark = state_ == STATE_ACCEPTABLE ? ACCEPTABLE_MARK : FINISHABLE_MARK;
    curEffect_ = attachEffect(mark, GetSpot(SpotName::SPOT_HEADNAME));
}

double RoleNPC::DirectionBy(const Ref<Entity>& other) const {
    if (!other || !other->isReady() || !other->IsUseable() || !isReady() || !IsUseable()) return 0;
    // A rider's own root hangs on the saddle, so the other's place is read through GetMesh(),
    // which goes by the mount.
    return Point2DUtils::getDirection(root->position(), other->GetMesh()->position());
}

void RoleNPC::releaseAll() {
    NamePanel::Release(std::exchange(namePanel_, nullptr));
    Effect::Release(curEffect_);
    // A state left over here would make SetState ignore the same value for the next user.
    state_ = 0;
}

void RoleNPC::Reset() {
    releaseAll();
    RoleBase::Reset();
}

void RoleNPC::Dispose() {
    releaseAll();
    RoleBase::Dispose();
}

}  // namespace jade
