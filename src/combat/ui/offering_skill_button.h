#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "combat/ui/skill_button.h"
#include "core/time/timer_mgr.h"

namespace jade {

class ExtraSkillPanel;
class MagicInfo;

/// A skill bar button that casts on a tap and, held for a second, offers the skills of the hero's other weapons or
/// pets in a strip; picking one brings its owner in. The owner is a weapon id or a pet type.
class OfferingSkillButton : public SkillButton {
public:
    void Reset() override;
    void Dispose();
    /// Whether the strip of the other owners' skills is open.
    bool isOffering() const;

protected:
    /// Calls `offer` for each skill of every owner but the current one.
    using Offer = std::function<void(const Ref<MagicInfo>& skill, int64_t owner)>;
    virtual void cast() = 0;
    virtual void collectOffers(const Offer& offer) const = 0;
    virtual void bringIn(int64_t owner) = 0;

private:
    void onBound() override;
    void onSkillUseClick();
    void onSkillUsePress(bool isPressed);
    void onPressHandler();
    void onExtraSkillClick(int32_t magicType);
    void hideStrip();

    Field<Node> goExtraSkillPanel_{this, "ExtraSkillPanel"};
    Field<Node> goClickHandler_{this, "clickHandler"};
    Ref<ExtraSkillPanel> mExtraSkillPanel_;
    Timer pressTimer_;
    /// The press now ending lasted long enough to offer the strip.
    bool wasHeld_ = false;
    /// The owner that first offered each skill type; kept for the life of the button.
    std::map<int32_t, int64_t> _DictShowSkillCache;
};

}  // namespace jade
