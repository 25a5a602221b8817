/*
 * Holds the button sprites and reward texts of the first-recharge dialog; position i of both text
 * arrays describes the reward in slot i.
 */
#pragma once

#include <array>

namespace jade::FirstChargeStrings {

/// Sprites of the dialog's main button.
inline constexpr auto PLEASE_FIRSTCHARGE = "an-kryb";
inline constexpr auto GAIN_AWARD = "an-lqjl";
inline constexpr auto HAVEED_GAIN_AWARD = "an-ylq";
inline constexpr std::array NameText{"绝世神兵", "炫酷时装", "首充感恩礼包", "占卜盒"};
inline constexpr std::array DescriptionsText{"打怪PK成吨伤害", "让你在人群中与众不同", "非卖品，仙途快人一步",
                                             "逆天改命，获得极品道具"};

}  // namespace jade::FirstChargeStrings
