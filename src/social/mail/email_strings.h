/*
 * Supplies the fixed texts of the mailbox, where {0} marks a value to fill in and a bracketed hex
 * code sets the colour.
 */
#pragma once

namespace jade::EmailStrings {

inline constexpr auto SYSTEM_ACCOUNT = "SYSTEM";
inline constexpr auto SYSTEM_NAME = "系统";
inline constexpr auto DAYS_LEFT = "[6BFF1B]{0}天后删除[-]";
inline constexpr auto KEPT = "[FF8916]不可删除[-]";
inline constexpr auto LAST_DAY = "[E81900]小于1天";
inline constexpr auto TAKE = "提取附件";
inline constexpr auto DELETE = "删除";
inline constexpr auto TOO_FEW_INGOTS = "提取邮件附件[元宝不足{0}]";

}  // namespace jade::EmailStrings
