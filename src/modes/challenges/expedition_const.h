#pragma once

#include <array>
#include <string_view>

namespace jade {

/// The expedition: three difficulties of twenty boss stages. A stage id is difficulty × 1000 + stage, the difficulty
/// 1..3; 1000 (difficulty 1, stage 0) stands for none.
namespace ExpeditionConst {
inline constexpr int MAX_LEVEL = 20;
/// Seconds on the fight clock of a stage.
inline constexpr int MAX_TIME = 118;
inline constexpr int NO_STAGE = 1000;
inline constexpr int MODE_COUNT = 3;
/// The best stage that opens each milestone award.
inline constexpr std::array<int, 4> HISTORY_AWARD_LEVEL = {5, 10, 15, 20};
/// The stage cleared today that opens each of the day's boxes.
inline constexpr std::array<int, 8> BOX_AWARD_LEVEL = {2, 4, 7, 9, 12, 14, 17, 19};
inline constexpr std::array<float, 8> BOX_AWARD_SLIDER_VALUE = {0.1f, 0.3f, 0.4f, 0.6f, 0.7f, 0.9f, 1.0f, 1.0f};
inline constexpr int EXPEDITION_MAX_LEVEL = 3020;
inline constexpr int EXPEDITION_WAIT_TIME = 10;
inline constexpr int EXP_ICON_ID = 7;
inline constexpr int GOD_YUAN_SPIRIT_ICON_ID = 10;
inline constexpr int JIANG_LING_ICON_ID = 95001313;
inline constexpr int JIANG_LING_AWARD_COUNT = 20;
inline constexpr int64_t EXP_COUNT1 = 10000000;
inline constexpr int64_t EXP_COUNT2 = 1000000;
inline constexpr int64_t GOD_YUAN_SPIRIT_COUNT = 20000;
inline constexpr int JIANG_LING_COUNT = 4;
/// Daily rewards are kept for these many difficulty indexes.
inline constexpr int DAILY_REWARD_SLOTS = 6;
inline constexpr int DAILY_FREE_SLOTS = 3;
inline constexpr int BOX_FREE_SLOTS = 2;
inline constexpr int ENTER_FREE_SLOTS = 6;
inline constexpr int PASS_AWARD_ITEM_COUNT = 4;
inline constexpr std::array<int64_t, 3> EXPEDITION_MAPS = {25006, 25007, 25008};

// Sub-actions of the expedition's generic action.
inline constexpr int ACTION_INFO = 1;
inline constexpr int ACTION_ENTER = 2;
inline constexpr int ACTION_QUIT = 3;
inline constexpr int ACTION_BOX = 4;
inline constexpr int ACTION_HISTORY = 6;
inline constexpr int ACTION_FIRST = 7;
inline constexpr int ACTION_FINISH = 8;
inline constexpr int ACTION_QUERY_DAILY = 9;
inline constexpr int ACTION_GAIN_DAILY = 10;
}  // namespace ExpeditionConst

namespace ExpeditionStrings {
inline constexpr std::array<std::string_view, 20> EXPEDITION_BOSS_LEVEL = {
    "第一关",   "第二关",   "第三关",   "第四关",   "第五关",   "第六关",   "第七关",
    "第八关",   "第九关",   "第十关",   "第十一关", "第十二关", "第十三关", "第十四关",
    "第十五关", "第十六关", "第十七关", "第十八关", "第十九关", "第二十关"};
inline constexpr std::array<std::string_view, 3> EXPEDITION_MODES = {"[9fff2e]简单难度[-]", "[00fff0]普通难度[-]",
                                                                     "[eec1ff]困难难度[-]"};
inline constexpr std::array<std::string_view, 10> EXPEDITION_STRINGS = {"进行挑战",
                                                                        "请领取完本难度所有的关卡宝箱哦~",
                                                                        "[bdd6ea]挑战关卡：[-][ff8916]{0}[-]",
                                                                        "[bdd6ea]推荐战力：{0}[-]",
                                                                        "[bdd6ea]当前战力：[-][6bff1b]{0}[-]",
                                                                        "本难度所有关卡已通关，请明日再挑战",
                                                                        "{0}s",
                                                                        "英灵远征(简单{0})",
                                                                        "英灵远征(普通{0})",
                                                                        "英灵远征(困难{0})"};
inline constexpr std::string_view BOX_LABEL = "[{0}]第{1}关[-]";
}  // namespace ExpeditionStrings

}  // namespace jade
