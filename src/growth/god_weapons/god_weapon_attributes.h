#pragma once

#include "items/attributes/base_attribute.h"

namespace jade {

class GodWeaponLogic;

/// The god weapons' root node: every owned weapon and the awakening. The hero's base node adds it.
class GodWeaponProperty final : public BaseAttribute {
public:
    explicit GodWeaponProperty(GodWeaponLogic& logic);

private:
    void calcAttribute() override;
    GodWeaponLogic& logic_;
};

/// The awakening: its steps, the shared talents and the awakening pills.
class GodWeaponWakeProperty final : public BaseAttribute {
public:
    explicit GodWeaponWakeProperty(GodWeaponLogic& logic) : BaseAttribute(true), logic_(logic) {}

private:
    void calcAttribute() override;
    GodWeaponLogic& logic_;
};

/// Every awakening step reached so far, once four weapons are owned.
class GodWeaponWakeStarProperty final : public BaseAttribute {
public:
    explicit GodWeaponWakeStarProperty(GodWeaponLogic& logic) : BaseAttribute(true), logic_(logic) {}

private:
    void calcAttribute() override;
    GodWeaponLogic& logic_;
};

/// Each awakening pill adds 1 % of the steps' seven base attributes.
class GodWeaponPelletAttribute final : public BaseAttribute {
public:
    GodWeaponPelletAttribute(GodWeaponLogic& logic, const Ref<GodWeaponWakeStarProperty>& starAttribute)
        : BaseAttribute(true), starAttribute(starAttribute), logic_(logic) {}

    Ref<GodWeaponWakeStarProperty> starAttribute;

private:
    void calcAttribute() override;
    GodWeaponLogic& logic_;
};

}  // namespace jade
