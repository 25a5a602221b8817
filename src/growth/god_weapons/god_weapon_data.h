#pragma once

#include <array>
#include <vector>

#include "items/attributes/base_attribute.h"

namespace jade {

class GodWeaponAction;
class MagicInfo;

/// One god weapon: an owned one as the server reports it, or a preview of one the hero lacks.
class GodWeaponData final : public BaseAttribute {
public:
    GodWeaponData() : BaseAttribute(true) {}

    uint32_t id = 0;
    bool isActive = false;
    bool isEquiped = false;
    uint32_t star = 0;
    uint32_t starFragment = 0;
    uint32_t pillNum = 0;
    std::array<uint32_t, 5> skillIdList{};
    std::array<Ref<MagicInfo>, 5> magicList{};
    int rank = 0;

    uint32_t skill1() const { return skillIdList[0]; }
    Ref<MagicInfo> magic1() const { return magicList[0]; }

    /// From a query reply: the weapon is owned.
    void setData(const GodWeaponAction& action);
    void genMagicInfo();
    /// A skill id of 0 leaves the slot's skill as it is.
    static Ref<MagicInfo> GetMagicInfoItem(uint32_t skillId, const Ref<MagicInfo>& current);
    /// A preview's first slot: the skill of its star.
    void setInitSkills();
    std::vector<uint32_t> getSkills() const;
    /// Slots count from 1.
    Ref<MagicInfo> GetMagicBy(int i) const;
    bool isMaxStar() const { return star > 6; }
    bool isMaxPillCount() const;
    bool CanActivity() const;

private:
    void calcAttribute() override;
};

}  // namespace jade
