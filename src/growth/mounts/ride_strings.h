/*
 * Holds the player-facing texts of the mount windows, which callers pick by array index and fill
 * through the {0}, {1} places. The order of each array is therefore part of its meaning: a text
 * put in the middle shifts the later ones under their callers. Codes such as [6bff1b] start a
 * colour and [-] ends it, so the two must stay paired.
 */
#pragma once

#include <array>
#include <map>

namespace jade::RideStrings {

// [3] takes a stage: 5 gives "坐骑5阶，可获得". [6] takes a percentage, with the % sign already in the
// text.
inline constexpr std::array RIDE_PANEL_STRINGS{
    "战斗力：{0}",
    "幻化中",
    "获得条件",
    "坐骑{0}阶，可获得",
    "幻化已经升至满星",
    "幻化未激活",
    "满星增加坐骑全属性{0}%",
    "{0}坐骑预览",
    "自动进阶",
    "取消",
    "总战斗力：{0}",
    "获取途径：",
};
// [4] with [5], and [6] with [7], say the same thing twice, with the value in green and then in
// red.
inline constexpr std::array RIDE_SKILL_LEARN_TIP{
    "[edc790]技能效果（[6bff1b]Lv.{0}/{1}[-]）[-]",
    "[fd472f]未学习",
    "[edc790]下级效果（[6bff1b]Lv.{0}/{1}[-]）[-]",
    "[fd472f]已满级",
    "[bdd6ea]阶位：[6bff1b]{0}阶[-][-]",
    "[7d96bf]阶位：[fd472f]{0}阶[-][-]",
    "[7d96bf]{0}：[40d01e]{1}/{2}[-][-]",
    "[7d96bf]{0}：[fd472f]{1}/{2}[-][-]",
    "下级效果",
    "学习条件",
};
inline constexpr std::array MESSAGE_STRINGS{
    "该技能已经满级，无法继续学习！",
    "无法学习技能，阶位不满足!",
    "无法学习技能，所需物品不足!",
    "坐骑已经达到{0}阶{1}星，无法继续升级！",
    "坐骑4阶才可使用坐骑神化丹！",
    "坐骑6阶才可使用坐骑入魔丹！",
    "坐骑{0}阶才可使用",
};
// The refusals to mount read [0], [1], [3], [5] and [6].
inline constexpr std::array RIDE_MOUNT_TIPS_STRING{
    "当前状态， 无法骑乘！",     "战斗中无法乘骑!",    "变身状态，无法骑乘！", "附身状态，无法骑乘！",
    "幻化需要坐骑达到{0}阶开启", "当前场景不能骑乘！", "护送中无法上坐骑",
};
// The index is not the multiplier: the plain gain is [3], between the fivefold and the tenfold
// one.
inline constexpr std::array RIDE_UP_LEVEL_STRINGS{
    "[0099ff]恭喜你，本次升阶触发双倍暴击，[-][0099ff]成长值+{0}[-]",
    "[ff00ff]好运降临，本次升阶触发三倍暴击，[-][ff00ff]成长值+{0}[-]",
    "[FFFF66]洪福齐天！本次升阶触发五倍暴击，[-][FFFF66]成长值+{0}[-]",
    "[00ff00]成长值+{0}[-]",
    "[ff3838]昊天祝福！本次升阶触发十倍暴击，成长值+{0}[-]",
    "[ff8916]昊天祝福！本次神翼祝福值+{0}[-]",
};
inline constexpr std::array TOGGLE_LEFT_NAME{"坐骑", "神翼", "神甲"};
inline constexpr std::array TOGGLE_TOP_NAME{"进  阶", "幻  化"};
// In the order of the skin kinds, which count from 1.
inline constexpr std::array TOGGLE_UNREAL_NAME{"常规幻化", "特殊幻化", "活动幻化"};
/// Read by the scripts only.
inline const std::map<int, const char*> RIDE_LEVEL_NAME_SPACE{
    {1, "longma"},  {2, "tanlang"}, {3, "yazi"},         {4, "qilin"},          {5, "mengxiong"},
    {6, "mengma"},  {7, "tianxie"}, {8, "xuangui"},      {9, "mingpeng"},       {10, "kunjing"},
    {11, "lingxi"}, {12, "zhuque"}, {101, "jiguanlang"}, {102, "zaohuaxianhu"}, {103, "shenlong"},
};
inline const std::map<int, const char*> RIDE_LEVEL_NAME{
    {1, "一阶"}, {2, "二阶"}, {3, "三阶"}, {4, "四阶"},  {5, "五阶"},    {6, "六阶"},
    {7, "七阶"}, {8, "八阶"}, {9, "九阶"}, {10, "十阶"}, {11, "十一阶"}, {12, "十二阶"},
};
// {0} is a colour code, set inside the brackets, and {1} the item's name.
inline constexpr auto RIDE_USE_DIRECT_STRING = "检测到背包中有[{0}]【{1}】[-]\n使用后坐骑直升一星\n是否使用？";
inline constexpr auto STR_PILL_USE_COUNT = "当前已使用：{0}/{1}";
inline constexpr auto STR_EACH_PILL_USE_TITLE = "每个{0}加成";
inline constexpr auto STR_PILL_IN_PACK_COUNT = "{0}:  {1}个";
inline constexpr auto STR_PILL_RELATION_TITLE = "丹药使用上限和{0}阶数有关";
inline constexpr auto STR_PILL_RELATION_EACH_LEVEL = "{0}{1}阶为{2}";
inline constexpr auto STR_GOD_WEAPON_PILL_RELATION_EACH_LEVEL = "{0}{1}为{2}";
inline constexpr auto STR_RIDE_NAME = "坐骑";
inline constexpr auto STR_WING_NAME = "神翼";
inline constexpr auto STR_HALLOWS_NAME = "神甲";
inline constexpr auto STR_GOD_WEAPON_WAKE_NAME = "觉醒等级";
// The skins' page takes six names from the second on, so life and speed must stay first and last.
inline constexpr std::array STR_PROP_NAMES{"生命", "攻击", "防御", "命中", "闪避", "暴击", "抗暴", "速度"};
/// How a tab's name is written, chosen and not.
inline constexpr auto TAB_SELECTED = "[f7fafb]{0}[-]";
inline constexpr auto TAB_UNSELECTED = "[5d6b9f]{0}[-]";

}  // namespace jade::RideStrings
