#pragma once

#include <array>

namespace jade::ShopStrings {

/// By a template's "profession" and "sort".
inline constexpr std::array STRING_PROFESSION{"不限", "霸刀", "双环", "妖法", "灵弓"};
inline constexpr std::array STRING_ITEM_TYPE{"全部", "装备", "药品", "", "道具", "可使用"};
inline constexpr auto ITEM_TIPS_NO_REQ = "不限";

/// The unit price, and the price with the permanent card.
inline constexpr std::array STRING_PRIZE{"单价：", "特权价："};
/// The caption of a limited good's remaining count.
inline constexpr auto STRING_REMAINING = "剩余：";
inline constexpr auto STRING_HOT_SALE = "热销";
/// Too few bound ingots, too few ingots.
inline constexpr std::array BUT_ITEM_NOTICE{"绑元不足！", "元宝不足！"};
/// {0} the total in ingots, {1} the good's name.
inline constexpr auto STRING_BUY_EMONEY_NOTICE = "花费[d5c557]{0}[-]元宝购买[d5c557]{1}[-]?";
inline constexpr auto STRING_LIMIT_NUM = "[bdd6ea]您的限购次数已用完，购买大月卡可无限购买，\n\n是否前往购买？[-]";
inline constexpr auto LIMIT_BOX_CONFIRM = "确  认", LIMIT_BOX_CANCEL = "取  消";
/// The hint beside a tab: the plain one, and one that names the VIP level of an exchange shop's offer.
inline constexpr std::array SHOP_STRS{
    "[ff3838]VIP等级: {0}[-]",
    "[bdd6ea]VIP等级: [-][FF8916]{0}[-]",
    "无法购买，VIP1可解锁此栏",
    "无法购买，VIP3可解锁此栏",
    "[c][bdd6ea]在左侧点击你要购买的商品哦~[-]",
    "[c][bdd6ea]在左侧点击你要购买的商品哦~[-]\n [fff22a]VIP{0}[-][bdd6ea]可享[-][6bff1b]8折[-][bdd6ea]优惠",
};

}  // namespace jade::ShopStrings
