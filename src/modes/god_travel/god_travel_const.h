#pragma once

#include <array>
#include <string_view>

namespace jade {

/// The shape of god travel: levels of nine steps, four star boxes a level.
namespace GodTravelConst {

inline constexpr int GODMAN_MAXCOUNT = 8;
inline constexpr int GODTRAVEL_MAXCOUNT = 9;
inline constexpr int BOX_MAXCOUNT = 4;
inline constexpr int GODTRACEL_MAX_LEVEL = 10;
inline constexpr int BOSS_INDEX = 8;
inline constexpr int STAR_MAXCOUNT = 3;
inline constexpr int NEEDPACKAGE_COUNT = 4;
inline constexpr std::string_view BOX_TEXT = "{0}星";
/// The stars of a level that open its boxes 0 to 3.
inline constexpr std::array BOX_STAR_NUM{12, 18, 24, 27};
inline constexpr int BOX_MAX_STAR = 27;
/// The virtual item of box k (0..3) of a level (1..10).
constexpr int BoxItem(int level, int box) {
    return 1640 + 4 * level + box;
}
/// What an unopened box previews: the fourth box the breach stones, the others the awakening stones.
struct BoxDetail {
    int64_t item;
    int64_t amount;
};
inline constexpr BoxDetail BOX_ITEM_DETAIL_AWAKE{95001152, 10};
inline constexpr BoxDetail BOX_ITEM_DETAIL_BREACH{95001153, 5};

}  // namespace GodTravelConst

namespace GodTravelStrings {

inline constexpr std::array<std::string_view, 22> GODTRAVEAL_STRINGS{
    "通关第{0}层所有关卡",
    "等级达到{0}级后解锁该层",
    "[ff8916]第{0}关[-][5aff00]({1}层)[-]",
    "推荐战斗力：{0}",
    "等级达到[5aff00] {0}级 [-]后解锁本层",
    "[BDD6EAFF]本关次数：[-] [5aff00]{0}/{1}[-]",
    "[BDD6EAFF]今日剩余次数：[-] [5aff00]{0}",
    "选择关卡进行挑战",
    "副本不存在",
    "背包空位不足{0}格，无法进行扫荡！",
    "扫荡需要3星通关",
    "今日挑战次数已用完，请明日再来",
    "背包空位不足{0}格，无法进入副本！",
    "[ff0000]当前关卡未开启[-]",
    "已挑战至当前最大等级",
    "已挑战至最大关卡",
    "第{0}层",
    "今日挑战次数不足",
    "首次通关奖励",
    "通关奖励",
    "恭喜获得{0}",
    "Quvarden试炼{0}/9关",
};
inline constexpr std::array<std::string_view, 10> STEP_STRINGS{"零", "一", "二", "三", "四",
                                                               "五", "六", "七", "八", "九"};
inline constexpr std::array<std::string_view, 2> GOD_TRA_DUPOVER_SUCCESS_STRING{
    "[BDD6EA]通关关卡：[-][edc790]{0}[-]", "[BDD6EA]通关时间：[-][6bff1b]{0}秒[-]"};
/// By the stars still in reach.
inline constexpr std::array<std::string_view, 4> GOD_TRAVEL_TARCE_STRINGS{"", "[bdd6ea]一星剩余时间[-]  [5df03b]{0}[-]",
                                                                          "[bdd6ea]二星剩余时间[-]  [5df03b]{0}[-]",
                                                                          "[bdd6ea]三星剩余时间[-]  [5df03b]{0}[-]"};
inline constexpr std::string_view STRING_ADD_CHALLENGE_NUMS =
    "是否消耗30{0}购买1次Quvarden试炼次数\n今日还可购买[6bff1b]{1}[-]次\n提升[6bff1b]VIP等级[-]可增加购买次数";
inline constexpr std::array<std::string_view, 2> STRING_MONEY_TYPE{"绑元", "元宝"};
inline constexpr std::string_view STRING_GOD_TRAVEL_VIP_NOTICE = "vip等级不足，无法购买挑战次数！";
inline constexpr std::string_view STRING_GOR_TRAVEL_TIMES_NOTIVE = "您的购买次数已达到上限！";

}  // namespace GodTravelStrings
}  // namespace jade
