/*
 * Holds the texts of the equipment collection. The three arrays of eight share one index: entry 0
 * is level 40 purple in both the tab names and the tips, and the last two entries are empty in
 * each.
 */
#pragma once

#include <array>

namespace jade {

namespace EquipGatherStrings {
// {0} takes the number of package slots that are lacking.
inline constexpr auto NOT_ENOUGH_SPACE_FORMAT = "背包空间不足{0}格，请先清理背包";
inline constexpr std::array<const char*, 2> EQUIPGATHER_AWARDED_BUTTON_TEXT{"已激活", "已领取"};
inline constexpr std::array<const char*, 2> EQUIPGATHER_ACTIVE_AWARD_BUTTON_TEXT{"激活时装", "领取称号"};
inline constexpr std::array<const char*, 8> EQUIPGATHER_TAB_NAME{"40级紫装", "40级橙装", "60级橙装", "60级金装",
                                                                 "60级精装", "80级魔装", "",         ""};
inline constexpr std::array<const char*, 8> EQUIPGATHER_POWER_UP_TITLE{
    "zz=40000", "cz=80000", "cz=120000", "jz=200000", "jz2=400000", "mz=800000", "", ""};
// [6bff1b] starts a coloured stretch and [-] ends it, so the two must stay paired when a text is
// edited.
inline constexpr std::array<const char*, 8> EQUIPGATHER_TOP_TIPS_STRING{
    "小提示：穿戴40级及以上的紫色装备可达成条件，每达成1个可领取[6bff1b]30绑元![-]",
    "小提示：穿戴40级及以上的橙色装备可达成条件（[6bff1b]首充武器亦可[-]），每达成1个可领取[6bff1b]30绑元![-]",
    "小提示：穿戴60级及以上的橙色及以上品质装备可达成条件，每达成1个可领取[6bff1b]30绑元![-]",
    "小提示：穿戴60级及以上的金色及以上品质装备可达成条件，每达成1个可领取[6bff1b]30绑元![-]",
    "小提示：穿戴60级及以上的精装及以上品质装备可达成条件，每达成1个可领取[6bff1b]30绑元![-]",
    "小提示：穿戴80级及以上的魔装及以上品质装备可达成条件，每达成1个可领取[6bff1b]30绑元![-]",
    "",
    ""};
}  // namespace EquipGatherStrings

}  // namespace jade
