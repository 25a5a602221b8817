/*
 * Runs a skill button that spends stamina, shown as three pips. SetJumpMagicType stores the skill
 * and leads to RefreshJumpTiLi, for a new skill by way of its flying icon. The refresh draws the
 * pips, remembers the first missing one in cdSprite_ and asks the server for its remaining time.
 * RefreshVitCD then animates that pip. The skill's own cooldown runs apart from this, on a mask.
 */
#include "combat/ui/jump_skill_use_render.h"

#include "combat/ui/skill_use_panel.h"
#include "combat/use/magic_logic.h"
#include "core/constants/system_strings.h"
#include "hud/main/world_logic.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// Entries of SystemStrings::MAGIC_TIPS_STRINGS
constexpr size_t TIP_NO_STAMINA = 1;
constexpr size_t TIP_COOLING = 3;

constexpr float RELEASE_SECONDS = 0.07f;

void refuse(size_t tip) {
    MessageLogic::ShowErrorMessage(SystemStrings::MAGIC_TIPS_STRINGS[tip]);
}

}  // namespace

void JumpSkillUseRender::onBound() {
    const Ref<PointerListener> listener = PointerListener::of(btnJump_->node());
    listener->onClick.connect(this, &JumpSkillUseRender::onClick);
    listener->onPress.connect(this, &JumpSkillUseRender::onPress);
}

void JumpSkillUseRender::onClick() {
    // Tested before the skill itself, so without stamina the tip about stamina comes first,
    // whatever the cooldown.
    if (GameMain::playerInfo->vit() == 0) return refuse(TIP_NO_STAMINA);
    if (jumpMagicType_ == 0) return;
    if (MagicLogic::instance->IsInCD(jumpMagicType_, true)) return refuse(TIP_COOLING);
    SkillUsePanel::onBtnPlayerSkillClick(jumpMagicType_);
}

void JumpSkillUseRender::onPress(bool isPressed) {
    // Ends the scaling of an earlier release, which would otherwise pull a button pressed again
    // back to normal size.
    Tween::stopAll(goJump_);
    if (isPressed) {
        goJump_->setLocalScale(BTN_CLICK_SCALE);
    } else {
        Tween::scale(goJump_, Vec3(1), RELEASE_SECONDS);
    }
}

void JumpSkillUseRender::SetJumpMagicType(int32_t type, bool isNew) {
    // Stored before the branch, since both the redraw and the delayed presentation read it.
    jumpMagicType_ = type;
    if (!isNew) return RefreshJumpTiLi();
    SkillUsePanel::announceNewSkill(showNewSkillTimer_, {this, &JumpSkillUseRender::onTimeoutToShowNewSkill});
}

void JumpSkillUseRender::onTimeoutToShowNewSkill() {
    // The pips and the lock are redrawn through the callback, so the button is not unlocked by
    // this path before then.
    SkillUsePanel::OpenSkillDistributionPanel(jumpMagicType_, {this, &JumpSkillUseRender::RefreshJumpTiLi},
                                              *goJumpLock_);
}

void JumpSkillUseRender::RefreshJumpTiLi() {
    // The old refill has to stop before the pips are redrawn, or it would go on changing the fill
    // of one of them. With cdSprite_ empty, a late answer finds nothing to animate.
    recovering_.stop();
    cdSprite_.reset();
    const bool isLearned = jumpMagicType_ != 0;
    goJumpLock_->node()->setActive(!isLearned);
    goJump_->setActive(isLearned);

    // A locked button counts as having no stamina, which hides the pips.
    const size_t stamina = isLearned ? GameMain::playerInfo->vit() : 0;
    for (size_t i = 0; i < imgTiLiLights_.size(); ++i) {
        imgTiLiLights_[i]->setFillAmount(1);
        imgTiLiLights_[i]->node()->setActive(i < stamina);
    }
    if (!isLearned) return;

    btnJump_->setEnabled(stamina > 0);
    imgJump_->setGray(stamina == 0);
    // With all pips lit there is none to refill, and the index below would be out of range. With a
    // stamina of 2, pips 0 and 1 are lit and pip 2 is the one to refill.
    if (stamina >= imgTiLiLights_.size()) return;
    cdSprite_ = imgTiLiLights_[stamina];
    WorldLogic::QueryVitCD();
}

void JumpSkillUseRender::RefreshVitCD(int32_t leftTime) {
    if (!cdSprite_) return;
    const auto seconds = static_cast<float>(leftTime);
    cdSprite_->node()->setActive(true);
    // The fill starts at the share already recovered: with 4 seconds left it runs from 0.6 to 1 in
    // 4 seconds. More than 10 seconds left would give a negative share, so it starts at 0.
    recovering_.start(cdSprite_, std::max(1 - seconds / RECOVER_TIME, 0.0f), 1, seconds,
                      {this, [this] { cdSprite_.reset(); }});
}

void JumpSkillUseRender::RefreshJumpSkillCold(int32_t seconds) {
    imgJumpMask_->node()->setActive(true);
    cooling_.start(imgJumpMask_, 1, 0, static_cast<float>(seconds),
                   {this, [this] { imgJumpMask_->node()->setActive(false); }});
}

void JumpSkillUseRender::Reset() {
    // Drops a presentation still waiting, which would otherwise run after the reset.
    showNewSkillTimer_.clear();
    Tween::stopAll(goJump_);
    goJump_->setLocalScale(Vec3(1));
    // Zero seconds end the animation at once, and its end callback hides the mask that was just
    // shown.
    RefreshJumpSkillCold(0);
    SetJumpMagicType(0, false);
}

}  // namespace jade
