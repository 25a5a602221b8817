#pragma once

namespace jade::InvestmentUtils {

/// 1 on the date on which the server opened, 2 on the next; 0 while that date is not known.
int GetOpenServerDay();

}  // namespace jade::InvestmentUtils
