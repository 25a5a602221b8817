/*
 * Holds the quiz texts in a fixed order: AnswerLogic picks them by position, 4 and 6, so inserting
 * one earlier would shift its messages.
 */
#pragma once

#include <array>

namespace jade::AnswerStrings {

inline constexpr std::array DUPLICATE_ANSWER_STRINGS{
    "<font color='#FFFF00'>第<font color='#15EA06'>%1</font>题/共%2题</font>",
    "<font color='#D7C283'>剩余时间 </font><font color='#FF2203'>%1</font>",
    "1. 答题可获得经验值奖励；\n2. 地图有两个区域，走到对应答案的区域\n\t即选择答案；\n3. "
    "根据以下排名划分档次，获得奖励:\n\t第1名；第2名；"
    "第3名；\n\t4~6名；7~10；11~20名；\n\t其他名次为参与奖。\n\t注：部分奖励与玩家等级相关",
    "确定退出活动吗？",
    "等级不足，无法参与！",
    "活动未开启，请稍后再试！",
    "答题已结束，请下次再来！",
};

}  // namespace jade::AnswerStrings
