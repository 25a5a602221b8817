/*
 * Holds the texts and sprite names of the task dialogs, the tracker and the loop tasks as
 * compile-time constants. Patterns number their places as {0}, {1} and so on, which formatText
 * fills in, but some dialog texts use %1 and %2 instead. Colours also come in two notations,
 * [rrggbb] closed by [-] and font tags, so a changed text must keep the notation it has. Arrays
 * such as the icons are read by position, so their order must not change.
 */
#pragma once

#include <array>

#include "core/constants/const_map.h"
#include "core/constants/game_fun_id.h"

namespace jade::TaskStrings {

inline constexpr auto DIALOG_NPC_BUTTON_FINISH_TASK = "完成任务";
inline constexpr auto DIALOG_NPC_BUTTON_ACCEPT_TASK = "接受任务";
inline constexpr auto DIALOG_NPC_BUTTON_TALK_TASK = "进入对话";
inline constexpr auto DIALOG_NPC_BUTTON_CLICK_TASK = "点击继续";
inline constexpr auto DIALOG_NPC_BUTTON_RECEIVE_AWARD = "领取奖励";
inline constexpr auto NPC_TEXT_NOT_SHOW = "任务已提交！不能接受该任务！";
// {0} is the number of seconds left: 5 gives "5秒后自动接受任务".
inline constexpr auto STRING_COUNT_DOWN_ACCEPT = "{0}秒后自动接受任务";
inline constexpr auto STRING_COUNT_DOWN_RECEIVE = "{0}秒后自动领取奖励";

inline constexpr auto STRING_NOT_GATHRE = "当前状态无法进行采集。";
inline constexpr auto STRING_TASK_FAILED = "任务失败！";
inline constexpr auto STRING_TASK_DROP = "任务已放弃！";
// Gathering comes first, using an item second.
inline constexpr std::array STRING_GATHER_OR_USEING_NOTICE{"采集中...", "使用中..."};

// The tracker

inline constexpr auto TASK_SPECIAL_LEVEL_NOT_MATCH = "[fff22a]提升等级{0}级[-]";
// Stands in for the goal of a chapter or camp choice task once it is finishable.
inline constexpr auto TASK_SPECIAL_1 = "[6bff1b]点击领取奖励[-]";
inline constexpr auto TASK_SPECIAL_2 = "奇遇任务(提升等级)";
inline constexpr auto TASK_SPECIAL_3 = "Quvarden榜(提升战力)";
inline constexpr auto TASK_SPECIAL_4 = "[fff22a]推荐挂机[-]";
// 主 marks a main task, 支 a side task.
inline constexpr auto TASK_TITLE_FIRST_STRINGS_0 = "[d0bc37][主][-]";
inline constexpr auto TASK_TITLE_FIRST_STRINGS_1 = "[d0bc37][支][-]";
inline constexpr auto TASK_TITLE_COLOR_0 = "[fff22a]{0}[-] ";
// The three state texts, in the order not yet taken, under way, ready to hand in. textOfState
// picks among them.
inline constexpr auto TASK_TITLE_SECOND_STRING_0 = "[6bff1b]可接[-]";
inline constexpr auto TASK_TITLE_SECOND_STRING_1 = "[6bff1b]进行中[-]";
inline constexpr auto TASK_TITLE_SECOND_STRING_2 = "[6bff1b]可交[-]";
// The number at the end is not the task's type. The function objective maps types to these
// patterns, and several types may share one: talk and item tasks both use 0, and kill and client
// tasks both use 1.
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_0 = "[fefefe]和[-][6bff1b]{0}[-][fefefe]交谈[-]";
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_1 = "[fefefe]击败[-][6bff1b]{0}[-]";
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_2 = "[fefefe]收集[-][6bff1b]{0}[-]";
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_3 = "[fefefe]采集[-][6bff1b]{0}[-]";
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_4 = "[fefefe]护送[-][6bff1b]{0}[-]";
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_5 = "[fefefe]跟随[-][6bff1b]{0}[-]";
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_6 = "[fefefe]使用[-][6bff1b]{0}[-]";
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_7 = "[fefefe]变身成[-][6bff1b]{0}[-]";
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_8 = "[fefefe]选择阵营[-]";
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_9 = "{0}";
// Goal, amount reached, amount needed: 3 of 10 puts "(3/10)" behind the goal.
inline constexpr auto TASK_CONTENT_ACCEPT_STRINGS_10 = "{0}({1}/{2})";
// Put straight behind a finished objective text, so it carries no goal of its own.
inline constexpr auto TASK_CONTENT_ADD_STRINGS = "({0}/{1})";

/// Sprites: the icons of main, other, loop and adventure tasks, and the grounds of other and main lines.
inline constexpr std::array TASK_ICON_NAMES{"zhu", "zhi", "huan", "qi"};
inline constexpr std::array TASK_BG_NAMES{"lt_bg", "lt_bg2"};

// The loop tasks

inline constexpr std::array LOOP_TASK_NAMES{"除妖任务", "仙盟任务"};
// The names are taken from LOOP_TASK_NAMES by index, so swapping the entries there would swap the
// titles of the two functions here.
inline constexpr auto taskTypeNames = constMap<int, const char*>({
    {GameFunID::TASK_DAILY_XIANMENG, LOOP_TASK_NAMES[1]},
    {GameFunID::TASK_DAILY_SEAL_MONSTER, LOOP_TASK_NAMES[0]},
});

inline constexpr auto LOOP_TASK_FINISH_TASK_ERROR_TIPS = "背包空间不足，无法领取任务奖励！";
// {0} is the name of the loop. The 20 rounds are fixed text and are not filled in.
inline constexpr auto RESET_TASK_TIPS =
    "[bdd6ea]{0}将于每日0点重置，请及时完成\n完成今日20环任务可以获得[-][72f256]额外奖励[-]";
inline constexpr auto FINISH_TASK_COUNT = "[bdd6ea](已完成[-][72f256]{0}[-][BDD6EAFF]环)[-]";
inline constexpr auto LOOP_TASK_TITLE = "{0}({1}/{2})";
inline constexpr auto LOOP_RECEIVE_AWARD = "[6bff1b]领取奖励[-]";

// The price of 100元宝 is written into both the fourth and the last entry, so the two have to change
// together.
inline constexpr std::array LOOP_ROOT_TASK_STRINGS{
    "[fff22a]除妖任务[-][fefefe]({0}/{1})[-]",
    "   [00FE00][u]{0}[/u]({1}/{2})[-]",
    "[fefefe]完成[6bff1b]{0}[-]环可得额外奖励[-]",
    "[bdd6ea]消耗[6bff1b]100元宝[-]一键完成剩余除妖任务？[-]",
    "勾选后，自动交接任务",
    "背包格子不足, 无法一键完成",
    "背包格子不足, 无法领取奖励",
    "消耗[01FF00]100元宝[-]完成剩余任务",
};
// The first three entries have the same places to fill as those of LOOP_ROOT_TASK_STRINGS. From
// the fourth on the two arrays differ, so an index cannot be carried over from one to the other.
inline constexpr std::array LOOP_GANG_TASK_STRINGS{
    "[fff22a]仙盟任务[-][fefefe]({0}/{1})[-]",
    "   [00FE00][u]{0}[/u]({1}/{2})[-]",
    "[fefefe]完成[6bff1b]{0}[-]环可得额外奖励[-]",
    "背包剩余空间不足，请及时清理",
    "您有仙盟任务奖励可领取",
    "任务已完成",
    "奖励已领取",
    "奖励：",
};
// The two kinds of places are mixed here: the second, third and sixth entries take {0}, the others
// that have places take %1. In "(%1s)" the s is a plain letter for seconds, so 5 shows as "(5s)".
inline constexpr std::array LOOP_GANG_DIALOG_STRINGS{
    "<font color='#FFC07D'>仙盟任务</font><font color='#00FF00'>(%1/%2)</font>",
    "完成{0}任务可获得：",
    "已完成{0}任务，获得物品：",
    "<font color='#E2E2E2'>确定</font><font color='#00FF00'>(%1s)</font>",
    "<font color='#FFC07D'>除妖任务</font><font color='#00FF00'>(%1/%2)</font>",
    "[fefefe]击杀[-][6bff1b]{0}({1}/{2})[-]",
    "[第<font color='#01FF00'>%1</font>环]",
    "除妖任务40级开启",
};
// In order: not in a gang, all tasks done, level too low, the 20 rounds not finished. The 20 is
// fixed text here too, as in RESET_TASK_TIPS.
inline constexpr std::array LOOPGANG_TASK_ERROR_STRINGS{
    "尚未加入仙盟",
    "已完成全部任务",
    "未达到开放等级",
    "尚未完成20环仙盟任务",
};

}  // namespace jade::TaskStrings
