#pragma once

#include <array>

namespace jade::ChallengeBossStrings {

/// The VIP trials' texts; the fifth is also the question before leaving any dungeon.
inline constexpr std::array TRIALS_BOSS_STRINGS{
    "未开启",
    "挑  战",
    "已击杀",
    "请VIP等级提升至{0}再挑战",
    "等级不够哦,无法开启VIP试炼!",
    "你要放弃本次挑战吗?\n放弃后将无法获得通关奖励哦~",
    "[bdd6ea]你的VIP等级不足\n消费元宝可以提升VIP等级[-]",
    "查看VIP",
    "关闭",
};

}  // namespace jade::ChallengeBossStrings
