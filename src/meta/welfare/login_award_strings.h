#pragma once

#include <array>

namespace jade::LoginAwardStrings {

inline constexpr auto STRING_NUMBER_DAYS = "第{0}天";
/// The names of the days' awards; days 1 to 7 use the first seven.
inline constexpr std::array<const char*, 14> STRINGS_AWARDS_NAME{
    "神器升星", "技能书",   "极品紫装", "极品橙装", "三皇问道", "强化神丹", "七级宝石",
    "三皇问道", "三皇问道", "三皇问道", "三皇问道", "三皇问道", "三皇问道", "三皇问道"};

}  // namespace jade::LoginAwardStrings
