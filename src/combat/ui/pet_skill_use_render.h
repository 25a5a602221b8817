#pragma once

#include "combat/ui/offering_skill_button.h"

namespace jade {

/// The skill bar's button of the fighting pet's big skill. A tap casts it; held for a second it offers the skills of
/// the hero's other pets, and picking one sends that pet into the fight.
class PetSkillUseRender final : public OfferingSkillButton {
private:
    void cast() override;
    void collectOffers(const Offer& offer) const override;
    void bringIn(int64_t petType) override;
};

}  // namespace jade
