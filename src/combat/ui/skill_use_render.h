#pragma once

#include "combat/ui/skill_button.h"
#include "core/time/timer_mgr.h"

namespace jade {

/// One of the bar's four buttons for profession skills.
class SkillUseRender final : public SkillButton {
public:
    /// 1 to 4, from the bottom of the arc.
    int posIndex = 0;
    /// Gets the type of a skill that is tapped and not cooling.
    Callback<void(int32_t)> onBtnPlayerSkillHandler;

    /// Has the lock name the level at which this type is learned.
    void showOpenLevel(int32_t lockedType);
    /// A new skill's icon comes flying in.
    void UpdateMagicType(int32_t magicType, bool isNew);
    void Reset() override;

private:
    void onBound() override;
    void onSkillUseClick();
    void onSkillUsePress(bool isPressed);
    void onTimeoutToShowNewSkill();

    Field<Label> txtOpenLevel_{this, "lock/txtOpenLevel"};
    Timer pressTimer_;
    Timer showNewSkillTimer_;
};

}  // namespace jade
