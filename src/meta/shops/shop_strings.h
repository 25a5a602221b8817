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
inline constexpr auto STRING_BUY_SUCCESS = "购买成功！";
inline constexpr auto ITEM_DISCOUNT = "{0}折";
inline constexpr auto STRING_BUY_ITEM_SUCCESS = "恭喜获得{0}*{1}!";
/// Where each exchange shop's currency comes from.
inline constexpr std::array STRING_OUT_PUT{"[FF8916]仙盟建设、仙盟BOSS[-]",
                                           "[FF8916]上古战场、群雄争霸[-]",
                                           "[FF8916]跨服竞技[-]",
                                           "[FF8916]四方阵、跨服boss[-]",
                                           "[FF8916]世界BOSS、野外BOSS、个人BOSS[-]",
                                           "[FF8916]上古天宫、争霸赛[-]",
                                           "[FF8916]占卜[-]"};
inline constexpr auto STRING_OUT_PUT_LABEL = "[bdd6ea]产出：[-]";
/// The exchange shops' currency icons, in the header and in the cells; the fragments' by kind.
inline constexpr std::array STRING_PANELIMG_NAME{"sc_bg_icon",   "sc_xz_icon",  "sc_ry_icon", "sc_zg_icon",
                                                 "sc_sssp_icon", "sc_zfd_icon", "zb-icon1"};
inline constexpr std::array STRING_RENDERIMG_NAME{"sc_bg_icon2",  "sc_xz_icon2", "sc_ry_icon2", "sc_zg_icon2", "",
                                                  "sc_zfd_icon2", "zb-icon2"};
inline constexpr std::array STRING_CHIP_NAME{"sc_zq_icon", "sc_zbsp_icon", "sc_sssp_icon"};
inline constexpr std::array STRING_RENDER_CHIP_NAME{"sc_zq_icon2", "sc_zbsp_icon2", "sc_sssp_icon2"};
inline constexpr auto HAS_NOT_GOODS_IN_MALL = "该物品没有在商城上架";
inline constexpr auto HAS_NO_ENOUGH_EMONEY = "[bdd6ea]亲，您的元宝不足，是否前往充值[-]";
inline constexpr std::array STRINGS_NOT_ENOUGH{"仙盟贡献不足", "勋章不足",   "荣誉不足",    "战功不足",
                                               "碎片不足",     "征服点不足", "占卜积分不足"};
/// Refusals of an exchange whose requirement is not met: the guild's level, the arena rank, the hero's level, the
/// halo's phase.
inline constexpr std::array STRING_LEVEL_NOTICE{"您的仙盟等级不足，无法兑换！", "您的跨服竞技段位不足，无法兑换！",
                                                "您的等级不足，无法兑换！", "您的光环阶数不足，无法兑换！"};
/// The captions of those requirements: guild level, hero level, arena rank, halo phase.
inline constexpr std::array STRING_TYPE_LEVEL{"仙盟等级：", "人物等级：", "跨服段位：", "光环阶数："};
inline constexpr auto HALO_PHASE = "{0}阶";
/// The cross-server arena ranks, from none.
inline constexpr std::array STRING_RANK_DAN{"不限", "青铜", "白银", "黄金", "铂金", "钻石"};
/// The caption of an exchange good's price.
inline constexpr auto STRING_COST = "消耗：";
/// The black market's discount badge, from 4 to 9 tenths.
inline constexpr auto DISCOUNT_BADGE = "sc_{0}ze";
inline constexpr auto STR_NOT_ENOUGH_INTEGRAL = "占卜积分不足";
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
