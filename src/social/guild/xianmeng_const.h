#pragma once

#include <array>
#include <cstdint>

#include "core/constants/const_map.h"

namespace jade::XianmengConst {

/// How long an item lies in the exchange depot: 20 days, in milliseconds.
inline constexpr int64_t autoDeleteDepotTime = 1'728'000'000;

/// What a piece is worth in the exchange depot, by its required level: purple, then orange.
inline constexpr auto exchangeCostInfo = constMap<uint32_t, std::array<int, 2>>({
    {20, {600, 800}},
    {40, {800, 1600}},
    {60, {1000, 2000}},
    {80, {1200, 2400}},
    {100, {1500, 3000}},
    {120, {2000, 4000}},
});

/// The factor of its price, by the day that it spends in the depot.
inline constexpr auto exchangePriceInfo = constMap<uint32_t, float>({{1, 2}, {2, 1.5f}, {3, 1}, {4, 0.6f}, {5, 0.3f}});

/// 0 for a piece that the depot does not take.
constexpr int exchangeCost(uint32_t reqLevel, uint32_t color) {
    constexpr uint32_t PURPLE = 3;
    const std::array<int, 2>* costs = exchangeCostInfo.find(reqLevel);
    return costs && color >= PURPLE && color - PURPLE < costs->size() ? (*costs)[color - PURPLE] : 0;
}

}  // namespace jade::XianmengConst
