#pragma once

#include <map>

#include "combat/ui/skill_button.h"
#include "core/time/timer_mgr.h"

namespace jade {

class ExtraSkillPanel;

/// The skill bar's button of the fighting pet's big skill. A tap casts it; held for a second it offers the skills of
/// the hero's other pets, and picking one sends that pet into the fight.
class PetSkillUseRender final : public SkillButton {
public:
    void Reset() override;
    void Dispose();
    /// Whether the strip of the other weapons' skills is open.
    bool isOffering() const;

private:
    void onBound() override;
    void onSkillUseClick();
    void onSkillUsePress(bool isPressed);
    void onPressHandler();
    void onExtraSkillClick(int32_t magicType);
    void onGoClickHandler();
    void hideStrip();

    Field<Node> goExtraSkillPanel_{this, "ExtraSkillPanel"};
    Field<Node> goClickHandler_{this, "clickHandler"};
    Ref<ExtraSkillPanel> mExtraSkillPanel_;
    Timer pressTimer_;
    /// The pet type that first offered each skill type; kept for the life of the button.
    std::map<int32_t, int32_t> _DictShowSkillCache;
};

}  // namespace jade
