#pragma once

#include <array>

/// The fixed prices of the store-review build, by goods id 0 to 8 (0 and 7 are no goods).
namespace jade::RechargeString {

inline constexpr std::array RECHARGE_MONEY{0, 6, 30, 60, 98, 198, 298, 0, 648};
inline constexpr std::array RECHARGE_YUANBAO{0, 60, 300, 600, 980, 1980, 2980, 0, 6480};
inline constexpr std::array RCHARGE_ZSYUANBAO{0, 6, 30, 66, 128, 288, 488, 0, 1288};

/// The two goods that only the store-review build sells.
struct FixedGoods {
    int id;
    const char* name;
    int price;
    int ingots;
    int bonus;
};
inline constexpr FixedGoods GOODS_18{30, "18元档元宝", 18, 180, 18};
inline constexpr FixedGoods GOODS_68{31, "68元档元宝", 68, 680, 88};

}  // namespace jade::RechargeString
