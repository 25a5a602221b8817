/*
 * Fills two views of a skill: the cell in the panel's column and the large icon of the selected
 * skill, which opens a tip when tapped. Both keep just the skill type and look up the rest by it.
 */
#include "combat/ui/skill_icon_render.h"

#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_strings.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_display.h"
#include "combat/ui/skill_tips.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

void SkillIconRender::SetSkillIcon(int32_t skillType) {
    skillType_ = skillType;
    txtName_->setText(SkillDisplay::name(skillType));
    SkillDisplay::showIcon(*skillIcon_, skillType);
}

// Goes by the stored type, so `SetSkillIcon` has to come first. Name and icon do not change with
// the level and are left alone.
void SkillIconRender::refresh() {
    txtSkillLevel_->setText(SkillDisplay::levelText(skillType_, SkillStrings::CELL_LEVEL_OF));
    upNotice_->setActive(SkillUtils::CheckCanLevUp(skillType_));
}

void SkillIconRender::PlaySkillEffect() {
    effect_->node()->setActive(true);
    effect_->resetToBeginning();
}

void SkillClickIconRender::onBound() {
    PointerListener::of(node())->onClick.connect(this, [this] { openTip(); });
}

void SkillClickIconRender::SetSkillIcon(int32_t skillType) {
    skillType_ = skillType;
    SkillDisplay::showIcon(*skillIcon_, skillType);
}

void SkillClickIconRender::openTip() const {
    if (skillType_ == 0) return;
    const Ref<MagicInfo> learned = SkillLogic::instance->GetSkill(skillType_);
    // A skill the hero has not learned still gets its tip, from an info made out of the type
    // alone.
    const Value skill = learned ? learned : MagicInfo::fromSkillType(skillType_);
    if (SkillDisplay::isNormalAttack(skillType_)) {
        SkillNormalTips::Instance()->Open(skill);
    } else {
        SkillTips::Instance()->Open(skill);
    }
}

}  // namespace jade
