#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace jade {

/// An item of a daily box: an item or virtual-item id and its count.
struct QuvardenBoxItem {
    int64_t item = 0;
    int64_t amount = 0;
};

namespace QuvardenbangConst {

/// For the scripts.
inline constexpr int START_NPC_ID = 2014;
inline constexpr int QUVAR_DEN_SLIDER_COUNT = 5;
/// The activity score that fills the box bar.
inline constexpr int MAX_SLIDER_VALUE = 200;
/// Week rows shown before the list scrolls.
inline constexpr int QUVAR_DEN_WEEK_SLIDER_COUNT = 6;
/// The source whose progress is spending, not a count.
inline constexpr int CONSUME_EMONEY2_ID = 11;
inline constexpr int XIANMENG_BOSS_ID = 17;
inline constexpr int PK_ACTIVITY_ID = 18;

inline const std::vector<QuvardenBoxItem> BOX1_AWARD_DATA{{95020011, 2}, {95000004, 5}};
inline const std::vector<QuvardenBoxItem> BOX2_AWARD_DATA{{1, 1000000}, {95000004, 5}};
inline const std::vector<QuvardenBoxItem> BOX3_AWARD_DATA{{4, 50}, {95001112, 1}};
inline const std::vector<QuvardenBoxItem> BOX4_AWARD_DATA{{4, 50}, {95000303, 2}};
/// By box number, 1 to 4.
inline const std::map<int, std::vector<QuvardenBoxItem>> BOX_AWARD_DICT{
    {1, BOX1_AWARD_DATA}, {2, BOX2_AWARD_DATA}, {3, BOX3_AWARD_DATA}, {4, BOX4_AWARD_DATA}};
/// The activity score that opens each box.
inline constexpr std::array BOX_AWARD_POINTS{40, 80, 120, 180};

}  // namespace QuvardenbangConst
}  // namespace jade
