/*
 * Holds the texts that the boss screens show to the player, many of them patterns. Numbered braces
 * such as {0} are filled in by the caller, and bracketed hex digits colour what follows up to [-].
 * Arrays are read by position, so an entry may be reworded but must keep its place and its
 * placeholder numbers.
 */
#pragma once

#include <array>

namespace jade::ChallengeBossStrings {

inline constexpr auto SUCCESS_NOTICE = "关注成功";
inline constexpr auto DEFAULT_KILLER_NAME = "暂无";
// In order: refreshed, refreshed after {0}, waiting. A dead boss's cell with 90000 ms left takes
// the second, with the formatted time in {0}.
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
// OnSetOutBurstData stores the third entry as the name when none was sent. DEFAULT_KILLER_NAME has
// the same wording but is separate, so changing one does not change the other.
inline constexpr std::array OUT_BRUST_TIP_STRINGS{"[bdd6ea]当前累计：[-][6bff1b]{0}[-]",
                                                  "[bdd6ea]上次欧皇：[-][fff22a]{0}[-]", "暂无"};

// {0} is the price, {1} the purchases left today and {2} the day's limit. The next pattern asks
// the same for the bound currency, with the same placeholders.
inline constexpr auto BUY_ATK_NUM_CONTETN = "[bdd6ea]是否消耗{0}元宝购买1次获奖次数\n（今日还可购买{1}/{2}次）[-]";
inline constexpr auto BUY_ATK_NUM_CONTETN_EMONEY2 =
    "[bdd6ea]是否消耗{0}绑元购买1次获奖次数\n（今日还可购买{1}/{2}次）[-]";
inline constexpr auto BUY_ATK_NUM_CONFIRM = "确认";
inline constexpr auto BUY_ATK_NUM_CANCEL = "取消";
inline constexpr auto BUY_ATK_NUM_MAX = "今日购买次数已用完，请大仙明日再来";
inline constexpr auto BUY_ATK_NUM_UP_VIP = "[bdd6ea]今日购买次数已用完，提升VIP等级可增加购买次数[-]";
inline constexpr auto BUY_ATK_NUM_OVERVIEW_VIP = "查看VIP";
/// {0} the price of the next kill bought today, {1} what pays it: the buy-one button charges what the buy box asks.
inline constexpr auto WILD_BOSS_GO_TIP =
    "当前[ff3838]击杀次数不足[-]，对BOSS[ff3838]造成1点伤害[-]！\n[6bff1b](可花费{0}{1}购买一次BOSS击杀次数)[-]"
    "\n\n是否继续前往？";
// Fills {1} of WILD_BOSS_GO_TIP: the bound currency at 0, the ordinary one at 1.
inline constexpr std::array GO_TIP_MONEY{"绑元", "元宝"};
inline constexpr auto ADD_ONE_TIMES = "购买一次";

// The third entry replaces the second while the boss is awaited, so it takes no argument; the
// first and last each take a rank.
inline constexpr std::array WORLD_BOSS_TRACE_PANEL{
    "[8aa9c2]我的排名：[-][d5c557]{0}[-]",
    "[bdd6ea]剩余时间：[-][72f256]{0}[-]",
    "[bdd6ea]剩余时间：[-][f53914]等待刷新[-]",
    "[bdd6ea]本次世界BOSS战斗中,伤害排位第[72f256]{0}[-]名[-]",
};
inline constexpr auto MAX_INSPIRE_COUNT = "本次鼓舞已达上限";
inline constexpr auto INSPIRE_NOT_HAVE_EMONEY = "元宝不足，无法鼓舞";
inline constexpr auto INSPIRE_BOSS_DIED = "当前BOSS已经死亡，无法鼓舞。";
// The first entry is for no inspiration yet: gain per step, cap and price. The second takes the
// count, gain and next price; the third has no price, so it takes two arguments.
inline constexpr std::array INSPIRE_TIP_STRINGS{
    "[bdd6ea]每次鼓舞增加[72f256]{0}%[-]伤害(上限{1}%)\n确认消耗[72f256]{2}[-]元宝进行鼓舞？(优先消耗绑元)[-]",
    "[bdd6ea]已鼓舞[72f256]{0}[-]次，伤害增加[72f256]{1}%[-]\n消耗[72f256]{2}[-]元宝可继续提升伤害(优先消耗绑元)[-]",
    "[bdd6ea]已鼓舞[72f256]{0}[-]次，伤害增加[-][72f256]{1}%[-]",
    "鼓舞",
    "继续鼓舞",
    "确认",
};

/// The dreamland's texts, by their place; the ones that no screen shows are empty.
inline constexpr std::array DREAMLAND_BOSS_STRINGS{
    "",
    "第一层",
    "第二层",
    "第三层",
    "第四层",
    "当前地图无法前往幻境",
    "等级不足，无法进入环境",
    "该BOSS已死亡，请耐心等待刷新",
    "",
    "今日接界时间已用完，请大仙明日再来",
    "[bdd6ea]推荐等级：{0}[-]",
    "副本地图中无法飞行",
    "结界时间:  [{0}]{1}[-]",
    "结界时间不足，无法进入副本\n是否使用结界令增加结界时间？",
    "你已在组队房间内无法进入个人BOSS副本",
};
inline constexpr auto DREAMLAND_BOSS_REFRESH_REMINDE_TIP = "个人BOSS刷新";
inline constexpr std::array DREAMLAND_BOSS_TRACE_PANEL{"", "", "已刷新"};
inline constexpr auto MONSTER_DROP_TIPS = "[bdd6ea]掉落装备部位：[ff8916]{0}";
inline constexpr std::array MONSTER_DROP_EQUIP_NAME{"武器", "衣服", "头盔", "鞋子", "腰带"};

// Steps of 20 from 40, so place i stands for level 40 + 20 * i: place 2 is level 80.
inline constexpr std::array TRIALS_BOSS_LEVEL{"40级", "60级", "80级", "100级", "120级"};
/// By the VIP level that a trials boss asks for; the others have no label.
inline constexpr std::array<const char*, 11> TRIALS_VIP_LEVEL{
    "", "", "贵族 2 专属", "", "贵族 4 专属", "", "贵族 6 专属", "", "贵族 8 专属", "贵族 9 专属", "贵族 10 专属",
};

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
