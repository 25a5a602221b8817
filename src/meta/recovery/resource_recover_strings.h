#pragma once

#include <array>

namespace jade::ResourceRecoverStrings {

inline constexpr const char* STRING_FREE_RECOVER = "确定免费追回70%资源？";
inline constexpr const char* STRING_SHORT_OF_MONEY = "绑元和元宝不足{0}，无法追回！";
inline constexpr const char* STRING_NO_RECOVER = "没有可追回的资源";
/// Bound ingots alone; bound ingots and ingots; ingots alone.
inline constexpr std::array<const char*, 3> STRING_MONEY_RECOVER{
    "确定消耗{0}绑元追回100%资源？", "确定消耗{0}绑元和{1}元宝追回100%资源？", "确定消耗{0}元宝追回100%资源？"};

}  // namespace jade::ResourceRecoverStrings
