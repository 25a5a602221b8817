#pragma once

#include <array>
#include <cstdint>

namespace jade::SevenTargetConst {

/// The points at which the bar is full.
inline constexpr int MAX_SLIDER_VALUE = 80;
inline constexpr int BOX_COUNT = 7;
/// The points that boxes 1 to 7 need.
inline constexpr std::array<int, BOX_COUNT> PROGRESS_GRADE{8, 18, 28, 40, 50, 70, 80};

struct BoxAward {
    int64_t item;
    int64_t amount;
};

/// What each box shows, for box numbers 1 to 7 (0 holds nothing). Only shown: the server decides what a box gives.
inline constexpr std::array<BoxAward, BOX_COUNT + 1> BOX_AWARD_DICT{{{0, 0},
                                                                     {95000155, 30},
                                                                     {95000157, 30},
                                                                     {95000039, 30},
                                                                     {95000005, 30},
                                                                     {95020044, 30},
                                                                     {95001691, 1},
                                                                     {95001368, 1}}};

}  // namespace jade::SevenTargetConst
