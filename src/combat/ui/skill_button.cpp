/*
 * Draws a skill slot: lock, icon, and a cooldown as a shrinking mask with a countdown.
 * UpdateMagicType puts a skill in the slot, and UpdateColdTime starts the cooldown on it.
 * FillAnimation drives the mask and holds one tween at a time, so a new start replaces the one
 * under way.
 */
#include "combat/ui/skill_button.h"

#include <cmath>

#include "assets/textures/texture_slot.h"
#include "combat/ui/skill_display.h"
#include "combat/use/magic_logic.h"
#include "hud/main/world_strings.h"
#include "social/messages/message_logic.h"
#include "widgets/tween/tween.h"

namespace jade {

void FillAnimation::start(const Ref<Sprite>& sprite, float from, float to, float seconds, Action onEnd, Action onStep) {
    stop();
    sprite->setFillAmount(seconds > 0 ? from : to);
    // With no time to run, the sprite already has its final fill, and onEnd is called before start
    // returns. onStep is not called at all.
    if (seconds <= 0) return onEnd();

    Sprite* const filled = sprite.get();
    const auto get = [filled] { return static_cast<double>(filled->fillAmount()); };
    const auto set = [filled](double amount) { filled->setFillAmount(static_cast<float>(amount)); };
    tween_ = Tween::value({filled, get}, {filled, set}, to, seconds)
                 ->ease(Ease::Linear)
                 ->onUpdate(std::move(onStep))
                 ->onComplete(std::move(onEnd));
}

void FillAnimation::stop() {
    Tween::stop(tween_);
}

void SkillButton::UpdateMagicType(int32_t magicType) {
    hold(magicType);
    setSkillIcon();
}

void SkillButton::hold(int32_t magicType) {
    // A skill raised a level comes back under its own type: its cooldown runs on, on the server too.
    const bool isRaised = magicType != 0 && magicType == magicType_;
    // Overwritten only after the comparison above, which needs the old type.
    magicType_ = magicType;
    imgLock_->setActive(magicType == 0);
    // The old picture and its background go at once; the background returns when the new icon has
    // a texture.
    clearTexture(*icon_);
    skillBg_->setActive(false);
    if (isRaised) return;
    // Another skill, or none, must not inherit the mask and the countdown of the last one.
    cooling_.stop();
    showCooling(false);
}

void SkillButton::setSkillIcon() {
    if (magicType_ == 0) return;
    SkillDisplay::showIcon(*icon_, magicType_, TEXTURE_TYPE::MAIN_UI_SKILL_ICON,
                           {this, [this] { skillBg_->setActive(icon_->mainTexture() != nullptr); }});
}

void SkillButton::UpdateColdTime(int32_t seconds) {
    if (magicType_ == 0) return;
    const auto coldTime = static_cast<float>(seconds);
    const auto count = [this, coldTime] {
        // Rounded up, so the count does not reach 0 before the end: at 8 seconds and a fill of
        // 0.3, 2.4 shows as 3.
        txtColdTime_->setText(std::to_string(static_cast<int>(std::ceil(imgMask_->fillAmount() * coldTime))));
    };
    // Removes the last number of the previous cooldown, which would otherwise show until the first
    // step.
    txtColdTime_->setText("");
    showCooling(true);
    // For 0 seconds the end callback runs at once and hides the mask again.
    cooling_.start(imgMask_, 1, 0, coldTime, {this, [this] { showCooling(false); }}, {this, count});
}

void SkillButton::showCooling(bool isCooling) {
    imgMask_->node()->setActive(isCooling);
    txtColdTime_->node()->setActive(isCooling);
}

// Not a mere query: when it returns true, it has already told the player why.
bool SkillButton::refusesForCooldown() const {
    if (!MagicLogic::instance->IsInCD(magicType_, true)) return false;
    MessageLogic::ShowErrorMessage(WorldStrings::SKILL_COLDING);
    return true;
}

}  // namespace jade
