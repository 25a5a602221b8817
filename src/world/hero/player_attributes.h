#pragma once

#include "items/attributes/base_attribute.h"

namespace jade {

class PlayerInfo;

/// What the hero's level alone grants.
class PlayerLevelAttribute final : public BaseAttribute {
public:
    PlayerLevelAttribute() : BaseAttribute(true) {}

private:
    void calcAttribute() override;
};

/// The percent bonuses of the hero's base set, as flat values.
class PlayerPercentAttribute final : public BaseAttribute {
public:
    explicit PlayerPercentAttribute(Handle<PlayerInfo> hero) : BaseAttribute(true), hero_(std::move(hero)) {}

private:
    friend class PlayerBaseAttribute;

    void calcAttribute() override;

    Handle<PlayerInfo> hero_;
};

/// The sum of what every feature grants the hero. Its fight power is the sum of theirs.
class PlayerBaseAttribute final : public BaseAttribute {
public:
    /// Gives a feature's attribute node, or null while it has none.
    using Source = Callback<Ref<BaseAttribute>()>;

    /// Makes a feature's node count towards the hero's attributes. Once, in the logic's `init`:
    ///
    ///     PlayerBaseAttribute::addSource({this, [this] { return gemAttribute; }});
    static void addSource(Source source);

    explicit PlayerBaseAttribute(Ref<PlayerPercentAttribute> percent)
        : BaseAttribute(false), percent_(std::move(percent)) {}

    void DataChanged(uint64_t funID = 0) override;

private:
    friend class PlayerInfo;

    void calcAttribute() override;
    /// The hero's totals. This node goes on showing them, bonuses included, until it is next recomputed.
    const Table& sumUpWithBonuses();

    Ref<PlayerPercentAttribute> percent_;
};

}  // namespace jade
