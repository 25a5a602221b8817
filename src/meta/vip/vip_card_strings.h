#pragma once

#include <array>

namespace jade::VipCardStrings {

/// By card type.
inline constexpr std::array VIP_CARD_NAME{"实惠月卡", "至尊永久卡", "尊享大月卡"};
/// A monthly card's days label: not in force, then the days left.
inline constexpr std::array SIVLER_CARD_INDATE{"[c]有效期:[c][ffdf00]30[-][f2f3f8]天[-]",
                                               "[c]剩余:[c][ffdf00]{0}[-][f2f3f8]天[-]"};
/// The card offer's captions in the recharge dialog.
inline constexpr std::array RECHARGE_YUEKA_DES{"购卡超值返利", "每日优惠礼包"};
/// The price, then the card's name.
inline constexpr auto BUY_VIP_CARD_CONFIRM_MODEL = "是否花费[c][01FF00]{0}元宝[-]购买{1}？";
inline constexpr auto NOT_ENOUGH_EMONEY = "元宝不足";

}  // namespace jade::VipCardStrings
