#pragma once

#include <map>

#include "items/attributes/base_attribute.h"

namespace jade {

class TalentData;

/// The pets' root node: every pet of the hero and the shared talents. The hero's base node adds it.
class PetProperty final : public BaseAttribute {
public:
    using Talents = std::map<int, Ref<TalentData>>;

    explicit PetProperty(const Talents& talents);

    /// Called after every change of the node.
    Callback<void()> update;

    void DataChanged(uint64_t funID = 0) override;
    /// The awakening step's attributes of the hero's pet of that type, with what they are worth under the fight
    /// power (type 1); empty when the hero lacks that pet or the step has no row.
    static std::map<int, int32_t> GetAwakeAttr(int32_t petType);

private:
    void calcAttribute() override;

    const Talents& talents_;
};

}  // namespace jade
