#pragma once

#include <array>

#include "items/equip/equip_forge_strings.h"

/// Texts of the equipment tips and the bag, with the forge's included. Readers rely on the positions in the arrays.
namespace jade::EquipString {

/// An item line of the transfer panel: colour, level.
inline constexpr auto EQUIP_TRANSFER = "[c][{0}]  Lv.{1}[-]";

/// Strengthening cap by colour grade: grade name, highest level.
inline constexpr auto STRENGTH_COLOR_LEVEL = "当前装备为{0}装   只能强化至{1}级";

/// Bless stones lacking, the option cannot be ticked.
inline constexpr auto LACK_OF_SAVE_LEVEL_ITEM = "祝福石数量不足，无法勾选！";

/// A value with the monthly-card bonus: value, bonus.
inline constexpr auto VIPCARD_ADDITION = "{0}(月卡已加成：{1})";

/// Put in equipment of a grade: grade name.
inline constexpr auto SELECT_ITEM_TIPS = "放入{0}装";

/// Colour grade names by colour index 0 to 8.
inline constexpr std::array STRENGTH_COLOR{
    /* 0 */ "白",
    /* 1 */ "绿",
    /* 2 */ "蓝",
    /* 3 */ "紫",
    /* 4 */ "橙",
    /* 5 */ "金",
    /* 6 */ "精",
    /* 7 */ "魔",
    /* 8 */ "神",
};

/// The hero has no mount, the riding slots cannot be equipped.
inline constexpr auto EQUIP_RIDING_NO_NOTICE = "您还未获得坐骑，不能装备该部位";

/// Slot names by slot number 0 to 32.
inline constexpr std::array EQUIP_POSITION_NAME{
    /* 0 */ "",
    /* 1 */ "头盔",
    /* 2 */ "护腕",
    /* 3 */ "腰带",
    /* 4 */ "护腿",
    /* 5 */ "鞋子",
    /* 6 */ "铠甲",
    /* 7 */ "项链",
    /* 8 */ "玉佩",
    /* 9 */ "手套",
    /* 10 */ "手镯",
    /* 11 */ "戒指",
    /* 12 */ "武器",
    /* 13 */ "",
    /* 14 */ "",
    /* 15 */ "",
    /* 16 */ "马镫",
    /* 17 */ "马鞍",
    /* 18 */ "马铠",
    /* 19 */ "缰绳",
    /* 20 */ "",
    /* 21 */ "头环",
    /* 22 */ "铃铛",
    /* 23 */ "徽记",
    /* 24 */ "灵石",
    /* 25 */ "",
    /* 26 */ "道印",
    /* 27 */ "剑刃",
    /* 28 */ "剑尖",
    /* 29 */ "剑首",
    /* 30 */ "剑柄",
    /* 31 */ "婚戒",
    /* 32 */ "仙符",
};

/// Empty for a number that is no slot.
constexpr const char* positionName(size_t slot) {
    return slot < EQUIP_POSITION_NAME.size() ? EQUIP_POSITION_NAME[slot] : "";
}

/// Main attribute word by slot number 0 to 19.
inline constexpr std::array EQUIP_PROPERTY_NAME{
    /* 0 */ "",
    /* 1 */ "生命",
    /* 2 */ "攻击",
    /* 3 */ "攻击",
    /* 4 */ "生命",
    /* 5 */ "抗暴",
    /* 6 */ "防御",
    /* 7 */ "命中",
    /* 8 */ "防御",
    /* 9 */ "暴击",
    /* 10 */ "闪避",
    /* 11 */ "攻击",
    /* 12 */ "攻击",
    /* 13 */ "",
    /* 14 */ "",
    /* 15 */ "",
    /* 16 */ "攻击",
    /* 17 */ "生命",
    /* 18 */ "生命",
    /* 19 */ "攻击",
};

/// Property transfer panel texts.
inline constexpr std::array EQUIP_TRANSFER_STRINGS{
    /* 0 */ "铜币不足，无法转移",
    /* 1 */ "消耗：    {0}",
    /* 2 */ "属性转移后，装备会变为绑定状态，是否继续？",
    /* 3 */ "附魔战力： {0}",
    /* 4 */
    "1.属性转移是将两个装备的前3条附魔属性相互转移\n2.放入的装备品质必须是橙、金、精、魔、神装备\n3."
    "放入的装备必须是同部位，但不限职业",
};

/// Equipment messages of the bag and the forge panels.
inline constexpr std::array EQUIP_PACKAGE_STRINGS{
    /* 0 */ "该品质装备无法萃取",
    /* 1 */ "只能培养已穿戴的装备",
    /* 2 */ "只能转移同部位的装备",
    /* 3 */ "只有橙、精、魔、神装才能进行属性转移",
    /* 4 */ "该装备没有附魔属性，无法进行培养",
    /* 5 */ "紫装开启第二条属性",
    /* 6 */ "橙装开启第三条属性",
    /* 7 */ "请选择已穿戴的装备",
    /* 8 */ "请选择背包中的装备",
    /* 9 */ "穿戴后该装备将变成已绑定属性！",
};

/// Tip lines and formats.
inline constexpr std::array ITEM_TIPS_STRING{
    /* 0 */ "战斗力",
    /* 1 */ "已绑定",
    /* 2 */ "未绑定",
    /* 3 */ "类型：",
    /* 4 */ "<font color='#%1'>%2</font>",
    /* 5 */ "等级：<font color='#%1'>%2</font>级",
    /* 6 */ "其他",
    /* 7 */ "基础属性",
    /* 8 */ "宝石属性",
    /* 9 */ "附魔属性",
    /* 10 */ "可附加第%1条洗练属性",
    /* 11 */ "未激活第%1条洗练属性",
    /* 12 */ "压制 +1   (总星数25激活)",
    /* 13 */ "压制 +15  (总星数70以上激活)",
    /* 14 */ "压制 +%1<font color='#666666'>  (总星数%2激活压制+%3)</font>",
    /* 15 */ "颜色：<font color='#%1'>%2装备</font>",
    /* 16 */ "物品说明：",
    /* 17 */ "阶数：{0}",
    /* 18 */ "（时装）",
    /* 19 */ "[c][{0}]强化   +{1}[-]",
    /* 20 */ "%1宝石(%2级)",
    /* 21 */ "剩余时间：",
    /* 22 */ "(强%1孔)",
    /* 23 */ "(默认孔)",
    /* 24 */ "可镶嵌宝石孔",
    /* 25 */ "未激活宝石孔",
    /* 26 */ "   出售价格：&&&&%1铜币",
    /* 27 */ "   Shift+鼠标左键：发送到聊天栏",
    /* 28 */ "<font color='#FF0000'>(已失效)</font>",
    /* 29 */ "时限",
    /* 30 */ "失效",
    /* 31 */ "+{0}",
    /* 32 */ "不限",
    /* 33 */ "追加%1级：%2",
    /* 34 */ "随机属性",
    /* 35 */ "需要：%1坐骑",
    /* 36 */ "基础",
    /* 37 */ "%1阶",
    /* 38 */ "(%1件套)",
    /* 39 */ "解锁剩余时间：",
    /* 40 */ "   完美追加%1级 +%2%加成 (%3)",
    /* 41 */ "   完美强化%1级 +%2%加成 (%3)",
    /* 42 */ "   该装备无法被出售、丢弃、熔炼、分解",
    /* 43 */ "追加属性",
    /* 44 */ "紫装开启第一条属性",
    /* 45 */ "紫装开启第二条属性",
    /* 46 */ "橙装开启第三条属性",
    /* 47 */ "[c][8f8f8f]{0}开启第{1}条属性[-]",
    /* 48 */ "强化神丹",
    /* 49 */ "追加神丹",
    /* 50 */ "职业：",
    /* 51 */ "[{0}]{1}件套装：",
    /* 52 */
    "(<font color='#%1'>%2</font>、<font color='#%3'>%4</font>、<font color='#%5'>%6</font>、<font "
    "color='#%7'>%8</font>)",
    /* 53 */ "天",
    /* 54 */ "祝福属性",
    /* 55 */ "祝福%1级：%2",
    /* 56 */ "Shift+鼠标左键可发送至聊天栏",
    /* 57 */ "出售价格：&&&&****%1",
    /* 58 */ "宝石镶嵌",
    /* 59 */ "$<font color='%1'>%2级%3</font>%4：%5+%6",
    /* 60 */ "等级：<font color='#%1'>%2</font>",
    /* 61 */ "[edc790]([{0}]{1}[-]/{2})[-]",
    /* 62 */ "神化属性\n<font color='#00ff00'>   %1</font>\n<font color='#00ff00'>   %2</font>",
    /* 63 */ "朱雀套装属性",
    /* 64 */ "玄武套装属性",
    /* 65 */ "白虎套装属性",
    /* 66 */ "青龙套装属性",
    /* 67 */ "增加%1%的基础属性",
    /* 68 */
    "仅PVP有效，自身生命低于60%时获得玄武之力，10秒内减免30%所受伤害，且每次受伤时增加自己6%防御(可叠加)"
    "，持续6秒，2分钟最多触发1次。",
    /* 69 */
    "仅PVP有效，自身生命低于60%时触发青龙之力，10秒内提高30%闪避率，每次闪避时还会反弹等同30%"
    "攻击的伤害，2分钟最多触发1次。",
    /* 70 */
    "仅PVP有效，自身生命低于60%时触发朱雀之力，10秒内每秒回复3%最大生命，每次受到的伤害最多等于自身5%最大生命("
    "免疫超过的伤害)，2分钟最多触发1次。",
    /* 71 */
    "仅PVP有效，自身生命低于60%时触发白虎之力，10秒内提高30%暴击率，且每次暴击时降低目标15%防御(可叠加)"
    "，持续6秒，2分钟最多触发1次。",
    /* 72 */ "套装技能\t",
    /* 73 */ "[c][72f256]{0}级[-]",
    /* 74 */ "{0}   +{1}",
    /* 75 */ "{0}Lv.{1}",
    /* 76 */ "[{0}]{1}、[-]",
    /* 77 */ "[{0}]{1}   +{2}",
    /* 78 */ "{0}装",
    /* 79 */ "[00ff00]随机获得附魔属性[-]",
};

/// A god stone has reached its use limit: item name.
inline constexpr auto GOD_STONE_USED_MAX_TIPS = "{0}达到使用上限";

/// No next suit level to preview.
inline constexpr auto SUIT_MAX_TIPS = "          [bdd6ea]大仙已登峰造极，暂无下级预览[-]";

/// Captions of the bag sort tabs.
inline constexpr std::array PACKAGE_PANEL_TAB{"全  部", "装  备", "可使用", "道  具"};

/// Captions of the bag dialog tabs.
inline constexpr std::array PACKAGE_DIALOG_TAB{"背  包", "时  装", "称  号", "成  就", "属  性"};

/// Coloured label format: colour, text.
inline constexpr auto LABEL_COLOR_SET = "[{0}]{1}[-]";

/// Two texts joined by a blank.
inline constexpr auto ATTR_ACTIVATION_MODEL = "{0} {1}";

}  // namespace jade::EquipString
