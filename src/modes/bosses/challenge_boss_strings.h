#pragma once

#include <array>

namespace jade::ChallengeBossStrings {

inline constexpr auto SUCCESS_NOTICE = "关注成功";
inline constexpr auto DEFAULT_KILLER_NAME = "暂无";
inline constexpr std::array CHALLENGEBOSS_STRINGS{"[6bff1b]已刷新[-]", "[6bff1b]{0}后刷新[-]", "[ff0000]等待刷新[-]"};
inline constexpr std::array WILD_BOSS_STRINGS{
    "所在地图：{0}1线",
    "[bdd6ea]刷新时间：[-][5aff00]{0}分钟[-]",
    "{0}后回复一次",
    "[ff3838]剩余击杀次数为0，造成1点成伤害[-]",
};
inline constexpr auto INSPIRE_NOT_ACTIVITY = "不在活动时间内,无法鼓舞";
inline constexpr auto WILD_BOSS_REFRESH_REMINDE_TIP = "野外BOSS即将刷新";
inline constexpr auto EVIL_BOSS_REFRESH_REMINDE_TIP = "魔化BOSS即将刷新";
inline constexpr std::array OUT_BRUST_TIP_STRINGS{"[bdd6ea]当前累计：[-][6bff1b]{0}[-]",
                                                  "[bdd6ea]上次欧皇：[-][fff22a]{0}[-]", "暂无"};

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
