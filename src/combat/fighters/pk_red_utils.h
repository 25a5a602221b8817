#pragma once

#include <array>
#include <string>

namespace jade {

namespace PKRedStrings {
inline constexpr std::array PK_RED_STRINGS{"[6bff1b]{0}天[-]", "[6bff1b]{0}小时[-]", "[6bff1b]{0}分钟[-]",
                                           "[6bff1b](剩余{0})[-]", "当前PK值为{0}点，降低玩家攻击和防御{1}%"};
}  // namespace PKRedStrings

/// What the hero's PK value means for its red name.
namespace PKRedUtils {

/// Until the name turns white again, in the largest unit.
std::string GetLeftTime();
/// The percentage by which attack and defence are lowered.
int GetDebuffValue();
std::string describePenalty();

}  // namespace PKRedUtils
}  // namespace jade
