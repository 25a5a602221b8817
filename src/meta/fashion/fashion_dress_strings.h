/*
 * Holds the player texts of the fashion screens, with colour tags in brackets and numbered places
 * for formatText, and the name of a fashion event.
 */
#pragma once

#include <array>

namespace jade::FashionDressStrings {

// This text and the next two leave their colour open, so anything appended takes the same colour.
inline constexpr auto POSITION_NOT_ACTIVE = "[FF0000]未激活";
inline constexpr auto POSITION_ACTIVE = "[6bff1b]已激活";
inline constexpr auto POSITION_ACTIVE_LIMIT = "[FF0000]{0}后到期";
inline constexpr auto ACTIVE_NORMAL = "集齐四个部件后即可拥有该时装形象";
inline constexpr auto DRESS_NOT_ACTIVE = "您选中的时装尚未激活，赶紧去收集吧！";
inline constexpr auto COMBINE_ITEM_NOT_ENOUGH = "请选择2件时装作为合成材料";
// {0} is a colour code, not text: with "6bff1b", 2 and 4 the middle reads "([6bff1b]2[-]/4)".
inline constexpr auto DRESS_SUIT = "[edc790]时装套装收集([{0}]{1}[-]/{2})[-]";
inline constexpr auto COMBINE_HIGH_QUALITY_ITEM_CONFIRM_STRING =
    "[01FF00]您选中的合成材料有[FF6600]橙色或以上[-]的部位，是否继续？[-]";
inline constexpr auto FASHION_GET = "[bdd6ea]获得途径：[-] [6bff1b]{0}[-]";
inline constexpr auto COMBINE_EFFECT_NAME = "fx_ui_chenggong";
inline constexpr auto COMBINE_SELECT_EFFECT_NAME = "fx_shizhuangronglian";

inline constexpr auto ACTIVITY_NOT_OPEN = "活动未开启!";
inline constexpr auto ACTIVITY_IS_END = "活动已结束!";
inline constexpr std::array FASHION_DRESS_ATTRIBUTE_NAMES{"生命", "攻击", "防御", "命中",
                                                          "闪避", "暴击", "抗暴", "破甲"};
// Picked by index, so a new text belongs at the end. The bonus lines for 2, 3 and 4 parts sit at
// 3, 4 and 5, the number of parts plus one.
inline constexpr std::array FASHION_DRESS_STRINGS{
    /* 0 */ "{0}/4",
    /* 1 */ "{0}:  {1}",
    /* 2 */ "战力:   ",
    /* 3 */ "[c][E8A55F]{0}：[-][E5F500]+{1}(2件套)[-]\n",
    /* 4 */ "[c][E8A55F]{0}：[-][E5F500]+{1}(3件套)[-]\n",
    /* 5 */ "[c][E8A55F]{0}：[-][E5F500]+{1}(4件套)[-]\n",
    /* 6 */ "[bdd6ea]时装技能",
    /* 7 */ "总战力:  ",
    /* 8 */ "[Bdd6ea]选择2件 [{0}]({1}/2)[-] 时装熔炼为随机一件新时装[-]",
};

}  // namespace jade::FashionDressStrings

namespace jade::FashionDressEvents {
inline constexpr auto FASHIONDRESS_MYDRESS_INFO = "FashionDressMyDressInfo";
}
