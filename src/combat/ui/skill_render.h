#pragma once

#include "combat/skills/magic_info.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class Effect;

/// One skill of a growth system (mounts, wings, hallows): the theme's component "skill-cell". Its owner sets the
/// public members, and then calls `Update`.
class SkillRender final : public Fields {
public:
    /// 0 hides the cell.
    int32_t magicType = 0;
    /// Null while the skill is not learned.
    Ref<MagicInfo> magicInfo;
    /// Shows it in colour although it is not learned.
    bool isActive = false;
    bool isCanUpLevel = false;
    /// Another icon than the skill's own, unless it is 0.
    int32_t resID = 0;
    /// Gets the type at a tap, in place of the system's own window.
    Callback<void(int32_t)> onClickHandler;
    /// The mounts' and wings' window is to open without its upgrade.
    bool isOnlyTip = false;

    Field<Node> btnUpSkill{this, "btnUpSkill"};
    OptionalField<Label> txtUnlockCondition{this, "txtUnlockCondition"};

    void Update();
    void SetLevel(bool isShow, int curLevel, int maxlevel);
    void PlayUpLevelEffect();
    /// Gives the icon's picture back.
    void Reset();

    // Whether it is one of that system's six skills
    bool IsRideSkill() const;
    bool IsWingSkill() const;
    bool IsHallowsSkill() const;

    int GetSkillMaxLevel() const;
    /// The stage of the mount or the wings at which the skill unlocks; 0 for any other skill.
    int GetNeedLevel() const;
    /// The stage that GetNeedLevel() is measured against: the mount's or the wings' level, else 0.
    int GetCurLevel() const;

    Vec3 worldPosition() const { return widget_->worldCenter(); }

private:
    void onBound() override;
    void onBtnUpSkillClick();

    Field<Widget> widget_{this, ""};
    Field<TextureWidget> icon_{this, "icon"};
    OptionalField<Label> txtLevel_{this, "txtLevel"};
    Handle<Effect> effect_;
};
JADE_FIELDS(SkillRender, "SharedControls", "skillCell");

/// The widgets that the mounts' skill dialog and the hallows' skill tip share.
struct SkillLearnFields : Fields {
    Field<Label> txtSkillName{this, "txtSkillName"};
    Field<Label> txtSkillLevel{this, "txtSkillLevel"};
    Field<Label> txtSkillDesc{this, "txtSkillDesc"};
    Field<Label> txtNextSkillLevel{this, "txtNextSkillLevel"};
    Field<Label> txtNextSkillDesc{this, "txtNextSkillDesc"};
    Field<Label> txtNeedLevel{this, "txtNeedLevel"};
    Field<Label> txtNeedRideSkillBook{this, "txtNeedRideSkillBook"};
    Field<Label> txtLearnCondition{this, "txtLearnCondition"};
    Field<Node> btnLearnSkill{this, "btnLearnSkill"};
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> goCloseHandler{this, "goCloseHandler"};
};
JADE_FIELDS(SkillLearnFields, "RideSkillLearnDialog");

}  // namespace jade
