#pragma once

#include <array>

namespace jade::ShopStrings {

/// By a template's "profession" and "sort".
inline constexpr std::array STRING_PROFESSION{"不限", "霸刀", "双环", "妖法", "灵弓"};
inline constexpr std::array STRING_ITEM_TYPE{"全部", "装备", "药品", "", "道具", "可使用"};
inline constexpr auto ITEM_TIPS_NO_REQ = "不限";

}  // namespace jade::ShopStrings
