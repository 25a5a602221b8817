/*
 * Holds the texts and picture names of the rank's screens. The arrays are read by position, so the
 * order of their entries is part of their meaning: GetQuvardenBangName, for one, takes the name of
 * realm 3 from position 2.
 */
#pragma once

#include <array>
#include <map>

namespace jade::QuvardenbangStrings {

/// The daily panel's list tabs.
inline constexpr std::array TOGGLE_TOP_NAME{"日常活动", "限时活动"};
/// The dialog's tabs.
inline constexpr std::array TOGGLE_LEFT_NAME{"日  常", "周  历"};
/// Realms 1 to 10.
inline constexpr std::array JING_JIE_NAMES{"筑基", "辟谷", "金丹", "元婴", "出窍",
                                           "大乘", "渡劫", "散仙", "天仙", "金仙"};
/// Their pictures.
inline constexpr std::array JING_JIE_NAMES_STRINGS{"qvb_zj2", "qvb_pg2", "qvb_jd2", "qvb_yy2", "qvb_cq2",
                                                   "qvb_dc2", "qvb_dj2", "qvb_sx2", "qvb_tx2", "qvb_jx2"};
/// Steps 1 to 10, then step 0.
inline constexpr std::array CHONG_TIAN_NAMES{"【 一重 】", "【 二重 】", "【 三重 】", "【 四重 】",
                                             "【 五重 】", "【 六重 】", "【 七重 】", "【 八重 】",
                                             "【 九重 】", "【 十重 】", "【 零重 】"};
/// The titles of the dress ranges 1 to 5.
inline constexpr std::array QUVAR_DEN_TITLE_TEXTURE_NAMES{"qvb_zj", "qvb_pg", "qvb_jd", "qvb_yy", "qvb_cq"};
// The keys are those that weekdayToday returns, with Sunday as 7 and not 0.
inline const std::map<int, const char*> QUVAR_DEN_WEEK_NAMES{{1, "星期一"}, {2, "星期二"}, {3, "星期三"}, {4, "星期四"},
                                                             {5, "星期五"}, {6, "星期六"}, {7, "星期天"}};

// Callers pick these by number, so a new text belongs at the end; one put in the middle would
// shift all that follow. The numbered braces are filled by formatText: entry 12 with 3 gives "3重".
// Entries 8 and 9 differ just in colour, for a count that is used up and one that is not.
inline constexpr std::array QUVAR_DEN_STRINGS{
    /* 0 */ "战力: ",
    /* 1 */ "Quvarden经验不足",
    /* 2 */ "[72F256]次数: {0}/{1}",
    /* 3 */ "[8F8F8F]次数: {0}/{1}",
    /* 4 */ "[{0}]每次活跃:[-] [{1}]{2}[-]",
    /* 5 */ "[FF0000]等级≥{0}",
    /* 6 */ "[c][72F256]等级≥{0}",
    /* 7 */ "今日次数已用完，每日24点重置",
    /* 8 */ "[8F8F8F]{0}/{1}",
    /* 9 */ "[72F256]{0}/{1}",
    /* 10 */ "[72F256]次数: [00FF00]无限[-]",
    /* 11 */ "不在活动时间内",
    /* 12 */ "{0}重",
    /* 13 */ "[00FF00]无限[-]",
    /* 14 */ "[{0}]{1}: {2}/{3}",
    /* 15 */ "次数",
    /* 16 */ "进度",
    /* 17 */ "[8F8F8F]{0}[-]",
    /* 18 */ "[{0}]{1}[-]",
    /* 19 */ "[8F8F8F]开服第{0}开启",
    /* 20 */ "[8F8F8F]每周{0}开启",
    /* 21 */ "消费进度:",
    /* 22 */ "活动次数:",
    /* 23 */ "前 往",
    /* 24 */ "加入仙盟",
};

// The number in the constant is not always the number in the picture: BG2 names "qvb_zl_bg3" and
// BG3 names "qvb_zl_bg2".
inline constexpr auto WEEK_ACTIVITY_ITEM_BG1 = "qvb_zl_bg1";
inline constexpr auto WEEK_ACTIVITY_ITEM_BG2 = "qvb_zl_bg3";
inline constexpr auto WEEK_ACTIVITY_ITEM_BG3 = "qvb_zl_bg2";
inline constexpr auto QUVAR_DEN_DRESS_TITLE_BG = "qvb_jqvz";
inline constexpr auto QUVAR_DEN_ACTIVATED_BG = "qvb_zi2";
inline constexpr auto QUVAR_DEN_FULL_LEVEL_BG = "jjym";

}  // namespace jade::QuvardenbangStrings
