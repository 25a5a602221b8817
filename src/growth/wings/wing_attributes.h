#pragma once

#include "items/attributes/base_attribute.h"

namespace jade {

class WingLogic;
class WingSkinInfo;

/// The wing's root node, which the hero's base node adds: levels, skins, pills and skills.
class WingAttribute final : public BaseAttribute {
public:
    explicit WingAttribute(WingLogic& logic);

private:
    void calcAttribute() override;

    WingLogic& _wingLogic;
};

/// The attributes of the row of the wing's level.
class WingLevelAttribute final : public BaseAttribute {
public:
    WingLevelAttribute() : BaseAttribute(true) {}

    /// The fight power of a level's row, each column truncated on its own; 0 without a row.
    static int64_t GetLevelFightPower(int32_t wingLevel);

private:
    void calcAttribute() override;
};

/// God pills add flat values, demon pills a percent of the level layer's life, attack and defence.
class WingPelletAttribute final : public BaseAttribute {
public:
    explicit WingPelletAttribute(const Ref<WingLevelAttribute>& levelAttribute);

private:
    void calcAttribute() override;

    Ref<WingLevelAttribute> wingLevelAttribute_;
};

/// One owned skin's totals.
class WingSkinAttribute final : public BaseAttribute {
public:
    explicit WingSkinAttribute(const WingSkinInfo& skin) : BaseAttribute(true), wingSkinInfo_(&skin) {}

private:
    void calcAttribute() override;

    const WingSkinInfo* wingSkinInfo_;
};

}  // namespace jade
