#pragma once

#include <array>

namespace jade {

namespace TreasureCaveConst {
inline constexpr auto TEXTURE_PATH = "uitexture/treasurecave/";
inline constexpr int EACH_PAGE_STEP_COUNT = 5;
/// The small floor cells of a page; its fifth floor is the boss floor, which carries the page's box.
inline constexpr int SMALL_STEP_COUNT = 4;
inline constexpr int BOX_STATUE_UNACTIVE = 1;
inline constexpr int BOX_STATUE_CAN_AWARD = 2;
inline constexpr int BOX_STATUE_AWARD_FINISH = 3;
/// Pages scanned for boxes.
inline constexpr int TREASURE_TYPE_BOXMAX = 200;
/// Boxes a claim word holds, one bit each.
inline constexpr int RECORD_BOX_AWARD_NUM = 30;
/// A page shows the first passer of the floor this many pages further on.
inline constexpr int ADDITION_NEED_PAGE_COUNT = 10;
}  // namespace TreasureCaveConst

namespace TreasureCaveStrings {
inline constexpr std::array TREASURE_CAVE_PANEL_STRINGS{
    "[6bff1b]推荐战力:{0}[-]",
    "[ff8916]推荐战力:{0}[-]",
    "推荐战力：{0}",
    "第{0}关",
    "[ff8916]{0}[-][bdd6ea]首通[-][6bff1b]{1}关[-][bdd6ea],在本层给你带来加成：[-][6bff1b]攻击、防御+15%[-]",
    "[bdd6ea]通关[6bff1b]第{0}关[-]可领取宝箱[-]",
    "[f53914]推荐战力：{0}[-]",
};
inline constexpr std::array TREASURE_CAVE_MSG_STRINGS{"宝箱已领取", "今日无法再次挑战", "上一关卡尚未通关",
                                                      "{0}级开放铜币宝地"};
inline constexpr std::array TREASURE_CAVE_TIP_STRINGS{
    "[bdd6ea]本次宝地之行共通过[-]    [6bff1b]{0}[-]    [bdd6ea]层[-]"};
inline constexpr auto TREASURE_CAVE_NEXT_LEVEL = "第{0}层";
inline constexpr auto BAG_FULL = "背包空间不足2个";
inline constexpr auto PAGE_ERROR = "Error:刷新洞天宝地的关卡部分异常,mCurPage = ";
}  // namespace TreasureCaveStrings

}  // namespace jade
