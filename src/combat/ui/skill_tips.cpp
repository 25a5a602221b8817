/*
 * Fills the skill panel's description and the two skill tips with text from `SkillDisplay` and the
 * skill's record. The tips share one base: `onOpened` takes the `MagicInfo` that the window was
 * opened with, shows its icon and calls `refreshDescData`, which each tip implements in its own
 * way. `onUIReady` must have set `frame_` before the window opens or closes, since both steps use
 * its icon.
 */
#include "combat/ui/skill_tips.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_strings.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_display.h"
#include "core/text/text.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

constexpr Vec2 TIP_POSITION{-360, 438};

}  // namespace

void SkillDetail::refreshDescData(int32_t skillType) {
    const int32_t level = SkillDisplay::shownLevel(skillType);
    txtSkillName_->setText(SkillDisplay::name(skillType));
    txtLevel_->setText(SkillDisplay::levelText(skillType, SkillStrings::LEVEL_OF));
    txtCurDes_->setText(SkillDisplay::description(skillType, level));
    txtNextDes_->setText(SkillDisplay::description(skillType, level + 1));
    txtDistance_->setText(SkillDisplay::distance(skillType, level));

    const Ref<Row> skill = SkillUtils::GetSkillRecord(skillType, level);
    // Every range type above the single one counts as an area skill.
    const bool isArea = MyJson::GetInt(skill, "rangetype") > MagicInfo::MAGIC_RANGE_SINGLE;
    txtSkillType_->setText(isArea ? SkillStrings::KIND_AREA : SkillStrings::KIND_SINGLE);
    // The record holds milliseconds, despite the field's name. Dividing by 1000.0 keeps the
    // fraction: 1500 gives 1.5, where an integer division would give 1.
    txtCd_->setText(formatText(SkillStrings::SECONDS, MyJson::GetInt(skill, "cooldownsecs") / 1000.0));
}

void SkillTipsBase::onUIReady() {
    frame_ = displayObject->get<SkillTipFrame>();
    PointerListener::of(frame_->btnClose)->onClick.connect(this, &SkillTipsBase::Close);
    PointerListener::of(frame_->closeHandler)->onClick.connect(this, &SkillTipsBase::Close);
}

void SkillTipsBase::onOpened() {
    // Data of another kind is logged, and leaves the tip's icon and text untouched.
    const Ref<MagicInfo> skill = data.objectIf<MagicInfo>();
    if (!skill) return logError("Error:打开技能弹窗异常");
    SkillDisplay::showIcon(*frame_->skillIcon, skill->type);
    refreshDescData(skill->type);
}

void SkillTipsBase::delaySetPosition() {
    setPosition(TIP_POSITION.x, TIP_POSITION.y);
}

void SkillTipsBase::onClosed() {
    clearTexture(*frame_->skillIcon);
}

// `skillType` must be that of the first phase, because the rows show it and the types that follow
// it. The level line comes from the first phase alone, while each row reads its own phase's level.
void SkillNormalTips::refreshDescData(int32_t skillType) {
    fields->txtLevel->setText(SkillDisplay::levelText(skillType, SkillStrings::LEVEL_OF));
    for (int32_t phase = 0; phase < SkillUtils::SKILL_PHASE_COUNT; ++phase) {
        const int32_t type = skillType + phase;
        const int32_t level = SkillDisplay::shownLevel(type);
        fields->names[phase]->setText(SkillDisplay::name(type));
        fields->descriptions[phase]->setText(SkillDisplay::description(type, level));
        fields->nextDescriptions[phase]->setText(SkillDisplay::description(type, level + 1));
        fields->distances[phase]->setText(SkillDisplay::distance(type, level));
    }
}

}  // namespace jade
