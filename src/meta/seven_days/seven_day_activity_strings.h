#pragma once

#include <array>

namespace jade::SevenDayActivityStrings {

/// Reward buttons: claimable or not yet reached, and claimed.
inline constexpr std::array<const char*, 2> STRINGS_RECEIVE_STATUS{"领  取", "已领取"};
/// By local index; the eighth is the guild war's forecast.
inline constexpr std::array<const char*, 8> ACTIVITY_RANK_NAME{"坐骑排行榜", "神翼排行榜", "神甲排行榜", "装备排行榜",
                                                               "宝石排行榜", "神将排行榜", "元神排行榜", "仙盟战"};
inline constexpr std::array<const char*, 8> ACTIVITY_TAB_NAME{"坐骑排行", "神翼排行", "神甲排行", "装备排行",
                                                              "宝石排行", "神将排行", "元神排行", "仙盟战"};
inline constexpr auto ACTIVITY_CLOSE = "活动结束";
inline constexpr auto ACTIVITY_IS_OVER = "七日冲榜活动已结束，无法跳转界面";
inline constexpr auto ACTIVITY_NOTSTART = "活动未开始";
inline constexpr auto STRING_CRAZY_LEVEL_UP_AWARD = "[bdd6ea]等级达到[-][6bff1b]{0}级[-][bdd6ea]领取[-]";
inline constexpr std::array<const char*, 3> STRING_CRAZY_LEVEL_UP_BTN_LABEL{"未达成", "领  取", "无限"};
/// The tab's status icon for open status 1, 2 and 3.
inline constexpr std::array<const char*, 3> TAB_STATUS_SPRITE{"qirb_bq3", "qirb_bq2", "qirb_bq1"};
/// An empty line of a rank list: name, value, stage.
inline constexpr std::array<const char*, 3> RANK_RENDER_DEFAULT_STRINGS{"虚位以待", "暂无", "暂无"};
inline constexpr auto RANK_RENDER_STAR_RANK = "{0}阶{1}星";
inline constexpr auto COUNT_DOWN_WARNING_COLOR = "[c][f53914]{0}[-]";
/// The first reward row's button, and the others'.
inline constexpr auto ENABLE_BUTTON_SPRITE = "sc_bt2";
inline constexpr auto DISABLE_BUTTON_SPRITE = "sc_bt3";
inline constexpr auto ENABLE_BUTTON1_SPRITE = "btn_02";
inline constexpr auto DISABLE_BUTTON1_SPRITE = "btn_gray";
inline constexpr std::array<const char*, 3> TAB_STATUS_TEXT{"未开启", "进行中", "已结束"};
inline constexpr std::array<const char*, 2> STRINGS_EMONEY_NOTICE{"累计充值", "{0}元宝"};

}  // namespace jade::SevenDayActivityStrings
