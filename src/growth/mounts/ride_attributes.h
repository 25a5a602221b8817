#pragma once

#include <string>

#include "items/attributes/base_attribute.h"

namespace jade {

class RideLogic;

/// The mount's root node: its levels, active skins, pills, skills and riding gear. The hero's base node adds it.
class RideAttribute final : public BaseAttribute {
public:
    explicit RideAttribute(RideLogic& logic);

    /// The level row's movement bonus, in hundredths of a percent.
    uint32_t speed() const;
    void onItemAttributeChanged() { DataChanged(); }

private:
    void calcAttribute() override;

    RideLogic& logic_;
};

/// The attributes of the level row of the mount's total stars.
class RideLevelAttribute final : public BaseAttribute {
public:
    RideLevelAttribute() : BaseAttribute(true) {}

    /// The fight power of the level row of a total star count; 0 without one.
    static int64_t GetLevelFightPower(int32_t allStar);

private:
    void calcAttribute() override;
};

/// God pills add flat values, demon pills a percent of the level layer, which this node stands over.
class RidePelletAttribute final : public BaseAttribute {
public:
    explicit RidePelletAttribute(const Ref<RideLevelAttribute>& levelAttribute);

private:
    void calcAttribute() override;

    Ref<RideLevelAttribute> rideLevelAttribute_;
};

/// The riding gear: the hero's worn items at positions 16..19, with their forge bonuses.
class RideEquipedAttribute final : public BaseAttribute {
public:
    RideEquipedAttribute() : BaseAttribute(true) {}
    void equipDataChanged() { DataChanged(); }

private:
    void calcAttribute() override;
};

/// One mount type the hero may wear: its star row and, at full star, a percent of the level layer.
class RideSkinInfo final : public BaseAttribute {
public:
    RideSkinInfo() : BaseAttribute(true) {}

    int32_t id = 0;
    int32_t star = 0;
    bool canUpStar = false;
    bool isActive = false;
    std::string name;

    int32_t GetSkinID() const { return id * 100 + star; }
    /// The row of the next star, never beyond the last.
    int32_t GetNextSkinID() const;
    bool IsSpecial() const { return id > 99; }
    bool IsActivity() const { return id > 199; }
    bool IsSpecialNotActivity() const { return id >= 100 && id <= 199; }

private:
    void calcAttribute() override;
};

}  // namespace jade
