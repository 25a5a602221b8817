#pragma once

#include "combat/ui/offering_skill_button.h"

namespace jade {

/// The skill bar's button of the equipped god weapon. A tap casts its skill; held for a second it offers the skills
/// of the other weapons the hero owns, and picking one equips that weapon.
class GodWeaponSkillUseRender final : public OfferingSkillButton {
private:
    void cast() override;
    void collectOffers(const Offer& offer) const override;
    void bringIn(int64_t weaponId) override;
};

}  // namespace jade
