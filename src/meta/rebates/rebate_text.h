#pragma once

#include <optional>
#include <string>
#include <vector>

namespace jade::RebateText {

/// The "|"-separated decimal fields of a state text; nothing when there are fewer than `least` (or, with `exactly`,
/// not that many) or one of them is no 32-bit number. Says why in the log.
std::optional<std::vector<int>> numbers(const std::string& text, size_t least, bool exactly = false);
/// The midnight of the opening date "yyMMdd" at the head of the server's opening time, in ms; 0 without one.
double openingMidnight(int64_t openTime);

}  // namespace jade::RebateText
