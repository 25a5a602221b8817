/*
 * Holds the dungeon screens' display texts as shared constants, together with one event and two
 * tables for the self-challenge icons. Texts carry numbered slots such as {0}, filled by position
 * through `formatText`, and colour spans that run from a hex code in brackets to [-]. The arrays
 * are read by bare index, so a new entry belongs at the end: inserting or removing one shifts the
 * later texts under their callers.
 */
#pragma once

#include <array>
#include <utility>

#include "core/constants/game_fun_id.h"
#include "core/events/event.h"

namespace jade::DuplicateStrings {

inline constexpr auto DULICATE_QUICKFIGHT_STRING = "扫荡";
inline constexpr auto TRACE_LEFT_TIME = "[bdd6ea]剩余时间：[-][6bff1b]{0}[-]";
inline constexpr auto TRACE_EXIT_TIME = "[bdd6ea]即将退出：[-][ff3838]{0}[-]";
inline constexpr auto TEAM_DUPLICATE_STR = "邀请您进入[c][fff22a]【{0}】[-]队伍，是否同意？";
inline constexpr auto TEAM_DUPLICATE_STR2 = "邀请您进入队伍，是否同意？";
inline constexpr auto TEAM_DUPLICATE_NAME_MODEL = "[c][ffffff]{0}[{1}]({2})[-][-]";
inline constexpr auto STR_WAITING_LEADER_IN = "等待队长进入副本";
// `DuplicateTrace` fills the slot with whole seconds and shows it once the step has ended.
inline constexpr auto STR_LEAVEL_ING = "即将退出：[6bff1b]{0}[-]";
inline constexpr auto STR_EXIT_LEFT_TIME = "退出({0}s)";

/// A dungeon's remaining entries changed.
inline constexpr Event<> DUPLICATE_COUNT_CHANGED{"duplicate_count_changed"};

// Index 14 is the one entry here with two slots. Limits such as five levels, VIP3 or 15 free bag
// slots are written into the text itself, so they do not follow a rule that changes elsewhere.
inline constexpr std::array ERRORS{
    "该副本需要人物等级达到[FF0000]{0}级[-]开启",
    "该副本难度需要人物等级[FF0000]{0}级[-]开启",
    "该副本需要 [FF0000]三星[-] 通关后才可进行扫荡",
    "该副本需要人物等级超过难度所需等级[FF0000]5级[-]才可进行扫荡[CF4FBF]VIP3以上可无视本条件）[-]",
    "该副本在扫荡中，不能重复扫荡！",
    "同一时间只能扫荡一个副本！",
    "{0}物品不足！",
    "该副本今日可参与次数耗尽！",
    "该副本在扫荡中，不能进入!",
    "该类副本尚未达到开放等级！",
    "前一难度尚未通关，无法挑战此难度",
    "背包空位不足{0}格，无法进行扫荡！",
    "背包空位不足15格，无法进入副本！",
    "背包空间不足，无法翻牌获得奖励！",
    "{0}{1}级开放",
    "星级不足!",
    "该箱子已经打开过了!",
    "挑战次数为0，即将退出副本",
};

// The blank at index 0 lets the six names sit at 1 to 6 without an offset.
inline constexpr std::array DAILY_DUPLICATE_NAMES{"", "简单", "普通", "困难", "地狱", "深渊", "终极"};

// Indices 1 to 6 are the coloured forms of the names above. Index 15 is the money dungeon's kill
// line: 30 left of 40 shows as 30/40.
inline constexpr std::array DAILY_DUPLICATE_STRINGS{
    "",
    "[6bff1b]简单[-]",
    "[0ab7ff]普通[-]",
    "[a524ff]困难[-]",
    "[ff8916]地狱[-]",
    "[fff22a]深渊[-]",
    "[ff3838]终极[-]",
    "[6bff1b]今日可挑战：{0}[-]",
    "[ff3838]今日可挑战次数已耗尽[-]",
    "[6bff1b]解锁条件：击败{0}[-]",
    "副本产出",
    "解锁产出",
    "{0}级开启",
    "解锁难度",
    "推荐战力：{0}",
    "[bdd6ea]剩余需击杀怪物:[-]  [6bff1b]{0}/{1}[-]",
};

inline constexpr std::array DAILY_DUPLICATE_MSG_STRINGS{
    "该副本今日可参与次数耗尽！",
    "{0}物品不足！",
    "副本地图中无法进入挑战",
    "等级不足{0}级",
    "该副本需要[FF0000]三星[-]通关后才可进行扫荡",
};

// The last entry takes plain seconds, so a clear of 75 seconds reads 75秒, not minutes and seconds.
inline constexpr std::array DUPOVER_SUCCESS_STRINGS{
    "[BDD6EA]通关关卡：[-][FFFFFF]{0}[-]",
    "[BDD6EA]解锁副本：[-][FFFFFF]{0}[-]",
    "[BDD6EA]通关时间：[-][6BFF1B]{0}秒[-]",
};

// In entry 6 the first slot stands inside the brackets, so it takes a colour code and the second
// slot the visible text.
inline constexpr std::array DUPLICATE_ENTER_ERRORS{
    "此为组队副本，需要组队进入！",
    "组队人数不足[FF0000]{0}[-]，无法开始挑战！",
    "此为单人副本，无法组队进入！",
    "需要组队才可以挑战",
    "缺少【{0}】，无法进入",
    "今日封妖次数已用完，请明天再来!",
    "剩余多倍奖励次数:  [{0}]{1}[-]",
    "跨服竞技匹配中，无法挑战副本 ",
    "跨服竞技匹配中，无法飞行 ",
    "Quvarden战场中，无法进行此操作",
    "护送状态下无法飞行",
};

/// The backgrounds of the self-challenge icons, by function id.
inline constexpr std::array<std::pair<int, const char*>, 5> SELF_DUPLICATE_TEXURE_BG{{
    {GameFunID::DUPLICATE_SELF_DAILY, "rcfb_tp"},
    {GameFunID::DUPLICATE_SELF_GOD_TRAVEL, "qvsl_tp"},
    {GameFunID::DUPLICATE_SELF_TREASURE, "dtbd_tp"},
    {GameFunID::DUPLICATE_EXPEDITION, "ylyz_tp"},
    {GameFunID::DUPLICATE_SELF_LIMITCHALLENGE, "jxtz_tp"},
}};

/// The self-challenge icons' nodes, in strip order.
inline constexpr std::array SELF_ICON_NAMES{"dailyIconRender", "godTravelIconRender", "treasureIconRender",
                                            "expeditionIconRender", "limitChallengeIconRender"};

/// The star clock of a trace: three, two and one star left.
inline constexpr auto TRACE_THREE_STAR_TIME = "[bdd6ea]三星剩余时间[-]  [5df03b]{0}[-]";
inline constexpr auto TRACE_TWO_STAR_TIME = "[bdd6ea]二星剩余时间[-]  [5df03b]{0}[-]";
// Also the text for a star count that is neither 3 nor 2.
inline constexpr auto TRACE_ONE_STAR_TIME = "[bdd6ea]一星剩余时间[-]  [5df03b]{0}[-]";

inline constexpr auto OPEN_CONDITION = "[6bff1b]{0}级[-][bdd6ea]可开启[-]";
inline constexpr auto STEP_REWARD_PARSE_ERROR = "通关奖励解析异常 str = ";
inline constexpr auto CARD_REWARD_PARSE_ERROR = "翻牌奖励解析异常 str = ";
inline constexpr auto SWEEP_REWARD_PARSE_ERROR = "扫荡结果奖励解析异常 str = ";

}  // namespace jade::DuplicateStrings
