/*
 * Drives one skill button of the bar: a tap goes to `onBtnPlayerSkillHandler`, which has to be set
 * before, and a new skill is announced before its icon is shown. For that, `UpdateMagicType` holds
 * the new type and starts a timer, which opens the distribution panel and hands it `setSkillIcon`
 * as the final step. `Reset` stops both timers, so that none fires for a closed bar.
 */
#include "combat/ui/skill_use_render.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_strings.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_use_panel.h"
#include "core/text/text.h"
#include "quests/guides/guide_logic.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

constexpr auto LONG_PRESS_TEXT = "长按显示技能tip";

}  // namespace

void SkillUseRender::onBound() {
    const Ref<PointerListener> listener = PointerListener::of(node());
    listener->onClick.connect(this, &SkillUseRender::onSkillUseClick);
    listener->onPress.connect(this, &SkillUseRender::onSkillUsePress);
}

void SkillUseRender::showOpenLevel(int32_t lockedType) {
    // Without a record for level 1 the label keeps its text.
    if (const Ref<Row> skill = SkillUtils::GetSkillRecord(lockedType, 1)) {
        txtOpenLevel_->setText(formatText(SkillStrings::LEVEL_NUMBER, MyJson::GetInt(skill, "needlevel")));
    }
}

void SkillUseRender::UpdateMagicType(int32_t magicType, bool isNew) {
    // Type 0 empties the button, so it is not announced even when `isNew` is set.
    if (magicType == 0 || !isNew) return SkillButton::UpdateMagicType(magicType);
    hold(magicType);
    SkillUsePanel::announceNewSkill(showNewSkillTimer_, {this, &SkillUseRender::onTimeoutToShowNewSkill});
    if (posIndex == 1) GuideLogic::CheckAllGuide();
}

void SkillUseRender::onTimeoutToShowNewSkill() {
    // The type is read only now, so if another new skill arrived during the wait, the later one is
    // presented.
    SkillUsePanel::OpenSkillDistributionPanel(magicType(), {this, &SkillUseRender::setSkillIcon}, *widget_);
}

void SkillUseRender::Reset() {
    SkillButton::Reset();
    pressTimer_.clear();
    showNewSkillTimer_.clear();
}

void SkillUseRender::onSkillUseClick() {
    if (magicType() == 0) return;
    // The tap itself finishes the guide, even if the cooldown then refuses the skill.
    if (posIndex == 1 && GuideLogic::isRunning(GuideConst::GUIDE_TYPE_SKILL_USE_FIREST)) {
        GuideLogic::Finished(GuideLogic::curGuide(), true, true);
    }
    if (!refusesForCooldown()) onBtnPlayerSkillHandler(magicType());
}

void SkillUseRender::onSkillUsePress(bool isPressed) {
    if (!isPressed) return pressTimer_.clear();
    pressTimer_.setTimeout({this, [] { MessageLogic::ShowErrorMessage(LONG_PRESS_TEXT); }},
                           SkillUsePanel::LONG_PRESS_MS);
}

}  // namespace jade
