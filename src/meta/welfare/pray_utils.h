#pragma once

#include <cstdint>

#include "core/value.h"

/// The tables behind a pray: what one yields at a level, how many a day a VIP level allows, and the caps.
namespace jade::PrayUtils {

inline constexpr int PRAY_TYPE_MONEY = 1;
inline constexpr int PRAY_TYPE_EXP = 2;
/// The privilege row of the copper cap's VIP bonus, and the level row whose experience is the experience cap.
inline constexpr int MAX_MONEY = 7;
inline constexpr int MAX_LEVEL = 120;

/// Null without a row; a missing row is asked for again on the next call.
Ref<Row> GetResByLevel(int level);
Ref<Row> GetMoneyPrayNumber();
Ref<Row> GetExpPrayNumber();
Ref<Row> GetMaxMoney();
/// 0 without its row.
uint64_t GetMaxExp();

/// The column of a privilege row for a VIP level: "V0", "V1", ...
std::string vipColumn(uint32_t vipLevel);

}  // namespace jade::PrayUtils
