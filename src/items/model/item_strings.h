/*
 * Holds the player-facing texts for unlocking slots, item tips, sorts and phases. Numbered braces
 * are filled in by the text formatter, and bracketed hex digits colour what follows up to the
 * closing mark. The arrays are read by index, so an entry keeps its place even when it is empty:
 * dropping a blank one would shift each later text to the wrong number.
 */
#pragma once

#include <array>

/// Texts of the bag and of item tips.
namespace jade::ItemStrings {

/// Unlocking slots.
inline constexpr std::array PACKAGE_OPEN_GRID_STIRNGS{
    /* 0 */ "[BDD6EA]{0}开启[6bff1b]{1}[-]个格子",
    /* 1 */ "[6bff1b]{0}个万能钥匙[-]",
    /* 2 */ "[6bff1b]{0} 元宝[-]",
    /* 3 */ "和",
    /* 4 */ "[DEDE00]成功解锁[01ff00]{0}[-]个{1}格子！\n{2}[-]",
    /* 5 */ "背包",
    /* 6 */ "仓库",
    /* 7 */ "消耗",
    /* 8 */ "[EDC790]本次免费[-]",
    /* 9 */ "[EDC790]本次开启:[-]\n\n{0}",
    /* 10 */ "[BDD6EA]在线{0}后开启[6bff1b]{1}[-]个格子\n\n",
    /* 11 */ "[EDC790]{0}立即开启",
};

// In this and the next two texts the colour is itself an argument, {0}, and the shown value is
// {1}, so one text can serve for a requirement that is met and one that is not.
inline constexpr auto ITEM_TIPS_REQLEVEL = "等级: [c][{0}]{1}[-]";
inline constexpr auto ITEM_TIPS_REQPROF = "职业: [c][{0}]{1}[-]";
inline constexpr auto ITEM_TIPS_TYPE = "类型: [c][{0}]{1}[-]";
inline constexpr auto ITEM_TIPS_NO_REQ = "不限";
inline constexpr auto ITEM_TIPS_NO_SELL = "[ff3838]不可出售[-]";
inline constexpr auto ITEM_TIPS_PRICE = "[edc790]出售价格:         {0}[-]";
// The remaining time goes in as three separate arguments; the text for an expired item below takes
// none.
inline constexpr auto ITEM_TIPS_LIMIT_TIME = "[ff0000]剩余时间：{0}:{1}:{2}[-]";
inline constexpr auto ITEM_TIPS_DISABLE_LIMIT_TIME = "[979797]剩余时间：0[-]";
inline constexpr auto ITEM_TIPS_NAME_DISABLE = "[ff0000](已失效)[-]";

/// By the template's "sort".
inline constexpr std::array ITEM_SORT_STRINGS{
    /* 0 */ "全部",
    /* 1 */ "装备",
    /* 2 */ "药品",
    /* 3 */ "",
    /* 4 */ "道具",
    /* 5 */ "可使用",
    /* 6 */ "",
    /* 7 */ "",
    /* 8 */ "",
    /* 9 */ "",
    /* 10 */ "神翼",
    /* 11 */ "坐骑",
    /* 12 */ "神器",
    /* 13 */ "神将",
    /* 14 */ "",
    /* 15 */ "道具",
    /* 16 */ "时装",
    /* 17 */ "光环",
    /* 18 */ "元神",
};

// One step of building a list: {0} is the text so far and {1} the next field. Starting from
// nothing, 7 and then 12 give "7 " and "7 12 ", so the result ends in a blank too.
inline constexpr auto ITEM_ENCODER_COMBIN_MODE = "{0}{1} ";
inline constexpr auto PACKAGE_ARRANGE_TIP = "整理功能正在冷却中";
inline constexpr auto ITEM_DROP_TIPS = "[bdd6ea]确定要丢弃{0}吗？[-]";
inline constexpr auto ITEM_STORAGE_TIPS = "点击图标存入/取出，长按图标查看详情";
inline constexpr auto ITEM_OUT_IF_TIME = "该道具已经过时失效";
inline constexpr auto LEVEL_NOT_ENOUGH_TO_USE = "等级不足，无法使用该物品";
inline constexpr auto USE_ITEM_TIPS = "{0}使用之后可获得{1}X{2}\n[ff0000]该行为不可逆，是否确认?[-]";
inline constexpr auto ModelBG = "preview_model_bg";

/// By phase.
inline constexpr std::array PHASE_NAMES{
    /* 0 */ "",
    /* 1 */ "一阶",
    /* 2 */ "二阶",
    /* 3 */ "三阶",
    /* 4 */ "四阶",
    /* 5 */ "五阶",
    /* 6 */ "六阶",
    /* 7 */ "七阶",
    /* 8 */ "八阶",
    /* 9 */ "九阶",
    /* 10 */ "十阶",
    /* 11 */ "十一阶",
    /* 12 */ "十二阶",
};

}  // namespace jade::ItemStrings
