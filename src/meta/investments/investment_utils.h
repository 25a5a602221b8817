#pragma once

#include "assets/data/db_helper.h"

/// The fund's and the financing's tiers, and the open-server day by which both are offered.
namespace jade::InvestmentUtils {

inline constexpr auto SQL_BY_INVEST = "select * from client_investgold where type = ?";

/// 1 on the date on which the server opened (after its midnight), 2 on the next; 0 while that date is not known.
int GetOpenServerDay();
/// The plan's tiers in table order, tier d at d - 1; null for a type without rows, or any type but 1 and 2.
const RowList* GetInvestInfos(int type);
/// The open-server day from which the plan is offered: "days" of its first row; 0 without rows.
int GetInvestOpenDay(int type);
bool CheckInvestIsOpen(int type);

}  // namespace jade::InvestmentUtils
