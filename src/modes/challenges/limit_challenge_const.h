#pragma once

#include <array>
#include <string_view>

namespace jade {

/// The limit challenge's three modes of boss levels. A mode is 0..2 here and 1..3 on the wire; a level id is
/// 20000000 + (mode + 1) * 1000 + level.
namespace LimitChallengeConst {
inline constexpr int MODE_COUNT = 3;
inline constexpr std::array<int, MODE_COUNT> MODE_MAX_LEVEL = {40, 50, 60};
/// The best level of the mode before that opens a mode.
inline constexpr std::array<int, MODE_COUNT> MODE_NEED_LEVEL = {0, 25, 30};
/// Sweeps a mode may make a day.
inline constexpr int MODE_MAX_COUNT = 10;
/// The passed levels that the day's sweeps go over again.
inline constexpr int ROLLBACK = 10;
inline constexpr int LEVEL_MAX_COUNT = 1;
/// Seconds of a fight; the time used is this less the seconds left.
inline constexpr int DUPLICATE_MAX_TIME = 60;
inline constexpr int PASS_AWARD_ITEM_COUNT = 4;
inline constexpr int LEVEL_ID_BASE = 20001000;
inline constexpr int FREE_SLOTS = 4;
}  // namespace LimitChallengeConst

namespace LimitChallengeStrings {
inline constexpr std::array<std::string_view, 3> LEVEL_TYPE_NAME_FORMAT = {
    "试炼之路[ff8916]第{0}层[-]", "战神之路[ff8916]第{0}层[-]", "弑神之路[ff8916]第{0}层[-]"};
inline constexpr std::array<std::string_view, 3> MODE_UNLOCK_NOTICE = {
    "到达[c][f53b15]{0}[-]层", "等级达到[{0}]80级[-]且试炼之路通关第[c][{1}]25[-]层解锁",
    "等级达到[{0}]100级[-]且战神之路通关第[c][{1}]30[-]层解锁"};
inline constexpr std::array<std::string_view, 3> TARGET_BOX_MODE_UNLOCK_NOTICE = {"通关后解锁战神之路",
                                                                                  "通关后解锁弑神之路", ""};
inline constexpr std::array<std::string_view, 3> RESULT_STRINGS = {
    "[BDD6EA]通关关卡：[-]{0}", "[BDD6EA]通关时间：[-][6bff1b]{0}秒[-]", "[BDD6EA]扫荡关卡至：[-][6DE755]{0}[-]"};
/// By cell state 1 passed, 2 next, 3 locked.
inline constexpr std::array<std::string_view, 3> LEVEL_RENDER_BUTTON = {"一键扫荡", "挑  战", "挑  战"};
inline constexpr std::array<std::string_view, 2> LEVEL_AWARD_BOX_AWARD_TITLE = {"扫荡奖励", "首通奖励"};
inline constexpr std::array<std::string_view, 2> SWEEP_ERROR = {"无法扫荡，当前关卡无剩余扫荡次数",
                                                                "无法扫荡，达到本日最大扫荡次数"};
inline constexpr std::string_view LEVEL_TITLE_NAME_FORMATE = "第{0}层";
inline constexpr std::string_view SWEEP_COUNT_SHORT = "扫荡次数不足，无法扫荡";
inline constexpr std::string_view CANNOT_FLY = "不可飞行状态下无法进入挑战";
inline constexpr std::string_view LEFT_SECONDS = "{0}s";
}  // namespace LimitChallengeStrings

}  // namespace jade
