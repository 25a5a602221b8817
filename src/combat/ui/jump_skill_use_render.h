#pragma once

#include "combat/ui/skill_button.h"
#include "core/time/timer_mgr.h"
#include "widgets/controls/button.h"

namespace jade {

/// The bar's blink button, with a pip for each point of stamina.
class JumpSkillUseRender final : public Fields {
public:
    /// The seconds in which one pip refills.
    static constexpr float RECOVER_TIME = 10;
    static constexpr Vec3 BTN_CLICK_SCALE{1.1f};

    /// 0 locks the button. A new skill's icon comes flying in first.
    void SetJumpMagicType(int32_t type, bool isNew);
    /// Redraws the lock and the pips, and asks the server about the first pip that is missing.
    void RefreshJumpTiLi();
    /// The server's answer.
    void RefreshVitCD(int32_t leftTime);
    void RefreshJumpSkillCold(int32_t seconds);
    void Reset();

private:
    void onBound() override;
    void onClick();
    void onPress(bool isPressed);
    void onTimeoutToShowNewSkill();

    Field<Widget> goJumpLock_{this, "goJumpLock"};
    Field<Node> goJump_{this, "goJump"};
    Field<Button> btnJump_{this, "btnJump"};
    Field<Sprite> imgJump_{this, "btnJump"};
    Field<Sprite> imgJumpMask_{this, "imgJumpMask"};
    FieldList<Sprite> imgTiLiLights_{this, "imgTiLiLight{}", 1, 3};

    int32_t jumpMagicType_ = 0;
    Timer showNewSkillTimer_;
    FillAnimation cooling_;
    /// The pip that is being refilled, if any.
    Ref<Sprite> cdSprite_;
    FillAnimation recovering_;
};

}  // namespace jade
