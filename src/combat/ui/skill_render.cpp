/*
 * Draws one skill cell of the mounts, wings or hallows, and tells from the type alone which system
 * it belongs to. The owner fills the public members and calls `Update`; changing a member redraws
 * nothing by itself. Each system's types follow one another from its first, and for mounts and
 * wings a skill's place in that row also gives the stage it needs.
 */
#include "combat/ui/skill_render.h"

#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_logic.h"
#include "combat/ui/skill_display.h"
#include "core/text/text.h"
#include "growth/common/ride_skill_learn_dialog.h"
#include "growth/hallows/hallows_tips.h"
#include "growth/mounts/ride_logic.h"
#include "growth/wings/wing_logic.h"
#include "scene/effects/effect.h"
#include "ui/framework/core_ui.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

/// By a skill's place among its system's six.
constexpr std::array SKILL_NEED_LEVEL{3, 4, 5, 6, 7, 8};
constexpr int RIDE_AND_WING_MAX_LEVEL = 20;
constexpr int HALLOWS_MAX_LEVEL = 10;

// The range is as long as the table: from a first type of 5001, types up to 5006 belong and 5007
// does not. `GetNeedLevel` relies on this to keep its index inside the table.
bool isOfSystem(int32_t type, int32_t firstType) {
    return type >= firstType && type < firstType + std::ssize(SKILL_NEED_LEVEL);
}

}  // namespace

// The cell and its button share one handler, so a tap on the button opens the same window and
// raises nothing by itself.
void SkillRender::onBound() {
    PointerListener::of(node())->onClick.connect(this, &SkillRender::onBtnUpSkillClick);
    PointerListener::of(btnUpSkill)->onClick.connect(this, &SkillRender::onBtnUpSkillClick);
}

void SkillRender::Update() {
    node()->setActive(magicType != 0);
    if (magicType == 0) return;
    if (resID != 0) {
        showTexture(*icon_, toText(resID), TEXTURE_TYPE::PERSON_SKILL_PANEL_ICON);
    } else {
        SkillDisplay::showIcon(*icon_, magicType);
    }
    // `isActive` brings the colour but carries no level, so the level's text is written only where
    // there is a `magicInfo`.
    const bool isUnlocked = magicInfo || isActive;
    icon_->setGray(!isUnlocked);
    if (txtLevel_) txtLevel_->node()->setActive(isUnlocked);
    if (magicInfo) SetLevel(true, magicInfo->level, GetSkillMaxLevel());
    btnUpSkill->setActive(isCanUpLevel);
}

// Does nothing in a layout without the label. Level 3 of 20 reads "3/20".
void SkillRender::SetLevel(bool isShow, int curLevel, int maxlevel) {
    if (!txtLevel_) return;
    txtLevel_->node()->setActive(isShow);
    if (isShow) txtLevel_->setText(formatText("{0}/{1}", curLevel, maxlevel));
}

// Releases the effect before it, so quick upgrades do not pile up. The place is worked out once,
// from where the cell stands now, so the call belongs after the layout has settled.
void SkillRender::PlayUpLevelEffect() {
    Effect::Release(effect_);
    const Ref<Effect> effect = Effect::Request("fx_ui_zqjinengxuexi");
    effect_ = effect;
    effect->isUI = effect->isCoverUI = true;
    effect->setPosition(CoreUI::GetCamera3DPosition(effect->position(), worldPosition()));
    effect->doLoad();
}

void SkillRender::Reset() {
    clearTexture(*icon_);
}

bool SkillRender::IsRideSkill() const {
    return isOfSystem(magicType, MagicInfo::MAGICTYPE_MOUNT_BEGIN);
}

bool SkillRender::IsWingSkill() const {
    return isOfSystem(magicType, MagicInfo::MAGICTYPE_WING_BEGIN);
}

bool SkillRender::IsHallowsSkill() const {
    return isOfSystem(magicType, MagicInfo::MAGICTYPE_HALLOWS_BEGIN);
}

int SkillRender::GetSkillMaxLevel() const {
    if (SkillLogic::isRideSkill(magicType) || IsWingSkill()) return RIDE_AND_WING_MAX_LEVEL;
    return IsHallowsSkill() ? HALLOWS_MAX_LEVEL : 0;
}

// The place in the row is the index: the third mount skill is the first type + 2, and needs stage
// 5.
int SkillRender::GetNeedLevel() const {
    if (IsRideSkill()) return SKILL_NEED_LEVEL[magicType - MagicInfo::MAGICTYPE_MOUNT_BEGIN];
    return IsWingSkill() ? SKILL_NEED_LEVEL[magicType - MagicInfo::MAGICTYPE_WING_BEGIN] : 0;
}

// While a system's logic does not exist yet the stage counts as 0, which is below each need in the
// table.
int SkillRender::GetCurLevel() const {
    if (IsRideSkill()) return RideLogic::instance ? RideLogic::instance->mountLevel() : 0;
    return IsWingSkill() && WingLogic::Instance ? WingLogic::Instance->currentLevel : 0;
}

// The owner's handler comes first and replaces the windows entirely. Without one, a type outside
// the three systems opens nothing.
void SkillRender::onBtnUpSkillClick() {
    if (onClickHandler) return onClickHandler(magicType);
    if (IsRideSkill() || IsWingSkill()) return RideSkillLearnDialog::Instance()->Open(this, isOnlyTip);
    if (IsHallowsSkill()) HallowsSkillTip::Instance()->Open(Ref<SkillRender>(this));
}

}  // namespace jade
