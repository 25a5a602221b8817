#pragma once

#include "items/attributes/base_attribute.h"
#include "items/equip/worn_set.h"

namespace jade {

/// Gives what the hero wears now; an empty set when that is nothing.
using WornSetSource = Callback<WornSet()>;

/// The bonus of the step that the hero's slots have reached in one kind of level.
class LevelSuitAttribute final : public BaseAttribute {
public:
    LevelSuitAttribute(LevelSuit::Kind kind, WornSetSource worn)
        : BaseAttribute(true), suit_(kind), worn_(std::move(worn)) {}

private:
    void calcAttribute() override;

    LevelSuit suit_;
    WornSetSource worn_;
};

/// The bonuses for wearing many pieces of one deification type.
class EquipToGoldSuitAttribute final : public BaseAttribute {
public:
    /// How many pieces each of the four bonuses needs.
    static constexpr std::array EQUIP_DEIFICATIONSUIT_STEPS{4, 8, 12, 16};

    explicit EquipToGoldSuitAttribute(WornSetSource worn) : BaseAttribute(true), worn_(std::move(worn)) {}

private:
    void calcAttribute() override;

    WornSetSource worn_;
};

/// All that the hero's equipment grants, the riding gear's own values aside. Its owner marks it changed when a piece
/// is put on or taken off, and a suit node when the levels of that kind change.
class EquipAttribute final : public BaseAttribute {
public:
    explicit EquipAttribute(const WornSetSource& worn);

    const Ref<LevelSuitAttribute> equipStrengthSuitAttribute;
    const Ref<LevelSuitAttribute> equipAdditionSuitAttribute;
    const Ref<LevelSuitAttribute> equipBlessSuitAttribute;
    const Ref<EquipToGoldSuitAttribute> equipToGoldSuitAttribute;

    /// Makes another node, such as that of the god stones, a part of this total.
    void addPart(const Ref<BaseAttribute>& part);
    /// Marks all parts changed, and so this total.
    void onWornChanged();

private:
    void calcAttribute() override;
    void calcEquipSuitProperty(const WornSet& worn);
    void addRedSetSkill(const WornSet& worn);
    void addPieces(const WornSet& worn);
    void addRandomSuit(const WornSet& worn);

    WornSetSource worn_;
    std::vector<Ref<BaseAttribute>> parts_;
};

}  // namespace jade
