#pragma once

#include <array>

#include "core/constants/property_utils.h"

namespace jade {

/// A value column of the growth tables and the attribute type that it feeds.
struct GrowthColumn {
    int type;
    const char* name;
};

/// The seven attributes of the mount's and the wings' rows, in the order in which they are added.
inline constexpr std::array<GrowthColumn, 7> GROWTH_COLUMNS{{{PropertyUtils::PROPERTY_LIFE, "life"},
                                                             {PropertyUtils::PROPERTY_PHYATK, "atk"},
                                                             {PropertyUtils::PROPERTY_PHYDEF, "def"},
                                                             {PropertyUtils::PROPERTY_HIT, "hit"},
                                                             {PropertyUtils::PROPERTY_DODGE, "dodge"},
                                                             {PropertyUtils::PROPERTY_CRITICAL, "crit"},
                                                             {PropertyUtils::PROPERTY_CRITENACITY, "critenacity"}}};

}  // namespace jade
