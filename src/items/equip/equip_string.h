#pragma once

#include <array>

/// Texts of the equipment tips, the bag and the forge. Readers rely on the positions within the arrays.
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

/// Cultivation panel: cost lines, essence lacking, level line, full level, activation level.
inline constexpr std::array EQUIP_ENCHANT_STRINGS{
    /* 0 */ "<font color='#FFFF00'>消耗：    %1</font>",
    /* 1 */ "<font color='#E80000'>消耗：    %1</font>",
    /* 2 */ "精华不足，无法培养",
    /* 3 */ "<font color='%1'>%2级%3：</font><font color='#e2e2e2'>%4</font>",
    /* 4 */ "<font color='#00ff00'>(已满级)</font>",
    /* 5 */ "<font color='#ff0000'>(%1级强化激活)</font>",
};

/// Extraction panel: first entry empty, automatic extraction, yield line.
inline constexpr std::array EQUIP_EXTRACTION_STRINGS{"", "自动萃取", "可得：    %1"};

/// The hero has no mount, the riding slots cannot be equipped.
inline constexpr auto EQUIP_RIDING_NO_NOTICE = "您还未获得坐骑，不能装备该部位";

/// Forge results and forge help texts.
inline constexpr std::array DLG_EQUIP_FORGE_STRINGS_NEW{
    /* 0 */ "<font color='#00FF00'>强化成功</font>",
    /* 1 */ "强化失败，未降级",
    /* 2 */ "<font color='#FF0000'>vip6</font>以上的玩家才可以使用自动购买！",
    /* 3 */ "<font color='#00ff00'>高级强化石</font>不可以使用自动购买！",
    /* 4 */ "强化等级已最大，无法强化，换高阶装备会有更高的强化等级上限",
    /* 5 */ "强化等级已最大，无法强化!",
    /* 6 */ "无",
    /* 7 */ "强化石不足",
    /* 8 */
    "1.部位强化是增加装备基础属性百分比。\n2.更换装备时自动获得强化等级。\n3."
    "当部位未穿戴装备，部位强化效果会暂时失效。\n4.强化有一定几率失败。\n5.当到达一定强化等级时，失败会降级。\n6."
    "选择使用强化祝福石，强化失败时不会降级。\n7. "
    "绿、蓝装最高强化到5，紫装最高为10，橙装为15，精装为20，魔、神装为30。",
    /* 9 */ "该装备已达到最高追加度， 无法继续追加！",
    /* 10 */ "<font color='#00FF00'>追加成功</font>",
    /* 11 */ "追加失败",
    /* 12 */ "追加材料不足",
    /* 13 */
    "<font "
    "color='#ffffff'>1.追加可以增加部位的固定属性。\n2.需要穿戴装备才能激活追加效果。\n3.追加等级上限与装备的等级&"
    "颜色挂钩\n   绿色装备追加等级上限为10级\n   蓝色装备追加等级上限为20级\n   紫色装备追加等级上限为30级\n   "
    "橙色装备追加等级上限等于装备本身等级\n   金色装备(精装)追加等级上限没有限制。</font>",
    /* 14 */ "<font color='%1'>%2</font>装备强化等级为0，追加等级为0，无法传承。",
    /* 15 */ "确定将<font color='%1'> %2 </font>的强化、追加传承给<font color='%3'> %4 </font>吗？",
    /* 16 */ "<font color='#00FF00'>传承成功</font>",
    /* 17 */
    "<font "
    "color='#ffffff'>1.继承能将旧的装备中强化、完美强化、追加、完美追加的等级转移给新的装备。\n2."
    "继承后，旧的装备不会销毁。\n3.继承的新装备必须要与旧装备相同部位。\n4.继承只消耗一定数额的铜币，数额=强化等级*1万+"
    "完美强化*2万+追加*2+完美追加*3。</font>",
    /* 18 */ "相同部位之间才可以传承。",
    /* 19 */ "放入装备",
    /* 20 */ "点击\n添加",
    /* 21 */ "强化失败，强化等级下降<font color='#FF0000'>%1级</font>",
    /* 22 */ "勾选失败，保护石数量不足",
    /* 23 */ "祝福成功",
    /* 24 */ "该装备已达到最高祝福等级， 无法继续祝福！",
    /* 25 */ "星尘数量不足",
    /* 26 */
    "<font "
    "color='#ffffff'>1.装备祝福是消耗铜币对16个部位进行升级。\n2."
    "每次祝福提升一个等级，获得属性，当所有部位达到一定等级，会有套装属性加成。\n3.需要穿戴装备才能激活祝福效果。</"
    "font>",
    /* 27 */ "<font color='#00FF00'>精炼成功</font>",
    /* 28 */
    "<font "
    "color='#ffffff'>1.精炼，可将金装提升为精装。\n2.条件：装备等级大于等于60级的金装。\n3."
    "精炼可提高装备基础属性，不会改变装备附魔属性和培养等级。</font>",
    /* 29 */ "<font color='#00FF00'>魔炼成功</font>",
    /* 30 */ "<font color='#00FF00'>神炼成功</font>",
    /* 31 */
    "<font "
    "color='#ffffff'>1.魔炼，可将精装提升为魔装。\n2.条件：装备等级大于等于80级的精装。\n3."
    "魔炼可开启套装属性，不会改变装备附魔属性和培养等级。</font>",
    /* 32 */
    "<font "
    "color='#ffffff'>1.神炼，可将精装提升为神装。\n2.条件：装备等级大于等于100级的魔装。\n3."
    "神炼可开启神装技能、神装套装属性并激活额外一条附魔属性，不会改变装备附魔属性和培养等级。</font>",
    /* 33 */ "晋级成功！",
    /* 34 */ "1.升级，可提升金色装备、精装、魔装、神装的装备等级。\n2.升级不会改变装备的附魔属性和培养等级。",
    /* 35 */ "放入精装",
    /* 36 */ "预览",
    /* 37 */ "放入魔装",
    /* 38 */ "放入橙装",
    /* 39 */ "祝福等级不能超过人物等级",
    /* 40 */ "追加等级达到上限，请提高装备的品质和等级",
    /* 41 */ "<font color='#ffffff'>1.升品，可将橙装提升为金装。\n2.条件：装备等级大于等于60级的橙装。</font>",
    /* 42 */ "放入金装",
    /* 43 */
    "<font "
    "color='#ffffff'>1.装备神化后，更换装备会自动继承。\n2.神化后，会随机获得四圣兽套装类型的一种。\n3."
    "穿戴多件同一类型套装可以激活套装属性。\n4.神化后的装备可以再次神化重置套装类型。</font>",
    /* 44 */ "祝福属性绑定在部位上，更换装备不影响祝福属性。\n需要穿戴装备才能激活祝福属性。",
    /* 45 */
    "装备萃取后变为装备精华，可用于装备追加。\n可以在【挂机】功能中设置自动萃取功能，会自动萃取已勾选种类的装备。",
};

/// Forge and bag messages and confirmations.
inline constexpr std::array DLG_EQUIP_FORGE_STRINGS{
    /* 0 */ "确定要丢弃<font color='%1'> %2 </font>吗？",
    /* 1 */
    "同类型的<font color='#FF0000'>绑定</font>和<font color='#FF0000'>非绑定</font>物品叠加之后将变为<font "
    "color='#FF0000'>绑定</font>物品， 是否确定叠加？",
    /* 2 */ "%1成功!",
    /* 3 */ "分解",
    /* 4 */ "职业不符合穿戴要求， 无法穿戴！",
    /* 5 */ "消耗<font color='%2'>%1个%3</font>开启<font color='#00FF00'>1个格子</font>",
    /* 6 */ "成功解锁1个背包格子！",
    /* 7 */ "成功解锁1个仓库格子！",
    /* 8 */ "<font color='#00FF00'>%1</font>不足<font color='#FF0000'>%2</font>个，无法进行强化",
    /* 9 */ "请先选择传承的装备！",
    /* 10 */ "请先选择被传承的装备！",
    /* 11 */ "被传承者和传承者不能是同一件装备！",
    /* 12 */ "请先选择装备！",
    /* 13 */ "只有金色装备才能精炼！",
    /* 14 */ "{0}级以上金色装备才能精炼！",
    /* 15 */ "数据错误，操作失败！",
    /* 16 */ "铜币不足！",
    /* 17 */ "消耗材料 <font color='%1'>%2</font> 数量不足",
    /* 18 */ "只有精装才能魔炼！",
    /* 19 */ "{0}级以上的精装才能进行魔炼！",
    /* 20 */ "只有魔装才能神炼！",
    /* 21 */ "{0}级以上的魔装才能进行神炼！",
    /* 22 */ "只有金色装备、精装、魔装、神装才能升级！",
    /* 23 */ "升级后装备等级人物无法穿戴，无法继续升级！",
    /* 24 */ "该装备等级为{0}级，无法继续升级！",
    /* 25 */ "升级后的装备等级人物无法穿戴，无法继续升级！",
    /* 26 */ "等级达到{0}级后开启！",
    /* 27 */ "您等级太低，无法使用该装备！",
    /* 28 */ "<font color='#0099ff'>追%1</font>",
    /* 29 */ "系统暂未开启",
    /* 30 */ "<font color='#e2e2e2'>附%1</font>",
    /* 31 */ "完成任务 %1 开启附魔功能",
    /* 32 */ "系统%1级开启!",
    /* 33 */ "<font size='16'>这件装备比你穿戴的更强力，确定<font color='#FF0000'>丢弃</font>？</font>",
    /* 34 */ "<font size='16'>这件装备比你穿戴的更强力，确定<font color='#FF0000'>出售</font>？</font>",
    /* 35 */ "60级以上的橙色装备才能镀金！",
    /* 36 */ "已有<font color='#FF0000'>%1</font>，继续神化会<font color='#FF0000'>覆盖原有属性</font>，是否继续？",
    /* 37 */ "只有魔装才能神炼！",
    /* 38 */ "必须穿戴魔装以上的装备才能打开神化界面",
    /* 39 */ "[{0}]{1}[-]品质较高，是否出售？",
    /* 40 */ "以下装备比穿戴的更强力，确定要萃取吗？",
    /* 41 */ "未选择装备",
    /* 42 */ "自动购买未开启",
    /* 43 */ "成功率：{0}%",
    /* 44 */ "[dde3ea]+{0}  ",
    /* 45 */ "[72f256]追加{0}[-]",
    /* 46 */ "{0}装可提升强化上限",
    /* 47 */ "Lv.{0}",
};

/// Extraction question: text, keep, do not keep.
inline constexpr std::array EXTRACTION_TIPS{
    /* 0 */
    "[bdd6ea]部分装备比穿戴的更强力或可用于当前（或更高）阶数\n异兽鲲提交要保留它们吗？\n[ff3838]"
    "（异兽鲲玩法45级开放）[-][-]",
    /* 1 */ "保留",
    /* 2 */ "不保留",
};

/// Quality upgrade panel texts.
inline constexpr std::array UPGRADE_QUALITY_STRINGS{
    /* 0 */ "[bdd6ea]60-120级的[ff8916]橙色装备[-]可进行镀金",
    /* 1 */ "[bdd6ea]60-120级的[fff22a]金色品质[-]的装备可进行精炼",
    /* 2 */ "[bdd6ea]80-120级的[fff22a]精装[-]的装备可进行魔炼",
    /* 3 */ "[edc790]神装技能[-] [bdd6ea]([{0}]{1}[-]/{2})[-]",
    /* 4 */ "放入\n橙装",
    /* 5 */ "放入\n金装",
    /* 6 */ "放入\n精装",
    /* 7 */ "放入\n魔装",
    /* 8 */ "[bdd6ea]100-120级的[ff3838]魔装[-]可进行神炼",
};

/// Forge tab names.
inline constexpr std::array EQUIP_FORGE_TAB_STRINGS{
    /* 0 */ "追加",
    /* 1 */ "萃取",
    /* 2 */ "转移",
    /* 3 */ "强化",
    /* 4 */ "祝福",
    /* 5 */ "升品",
    /* 6 */ "精炼",
    /* 7 */ "升级",
    /* 8 */ "魔炼",
    /* 9 */ "神化",
    /* 10 */ "神炼",
};

/// Whole-body strengthening suit tip lines.
inline constexpr std::array EQUIP_STRENGTH_SUIT_TIPS{
    /* 0 */ "[c][edc790]装备强化+{0}（[{1}]{2}[-]/{3}）[-]",
    /* 1 */ "[c][{0}]全身装备强化到+{1}激活[-]",
    /* 2 */ "[c][{0}]{1}：{2}[-]",
    /* 3 */ "[c][{0}]装备强化+{1}[-]",
    /* 4 */ "[c][{0}]暂未激活[-]",
};

/// The short form for rank lists.
inline constexpr std::array EQUIP_STRENGTH_SUIT_TIPS_IN_RANK{
    /* 0 */ "装备强化+{0}",
    /* 1 */ "全身装备强化到[00ff00]+{0}[-]激活",
    /* 2 */ "{0}：+{1}",
};

/// Whole-body addition suit tip lines.
inline constexpr std::array EQUIP_ADD_SUIT_TIPS{
    /* 0 */ "[c][edc790]装备追加+{0}（[{1}]{2}[-]/{3}）[-]",
    /* 1 */ "[c][{0}]全身装备追加到+{1}激活[-]",
    /* 2 */ "[c][{0}]{1}：{2}[-]",
    /* 3 */ "[c][{0}]装备追加+{1}[-]",
    /* 4 */ "[c][{0}]暂未激活[-]",
};

/// The short form for rank lists.
inline constexpr std::array EQUIP_ADD_SUIT_TIPS_IN_RANK{
    /* 0 */ "装备追加+{0}",
    /* 1 */ "全身装备追加到[00ff00]+{0}[-]激活",
    /* 2 */ "{0}：+{1}",
};

/// Whole-body bless suit tip lines.
inline constexpr std::array EQUIP_BLESS_SUIT_TIPS{
    /* 0 */ "[c][edc790]祝福+{0}（[{1}]{2}[-]/{3}）[-]",
    /* 1 */ "[c][{0}]全身装备祝福到+{1}激活[-]",
    /* 2 */ "[c][{0}]{1}：{2}[-]",
    /* 3 */ "[c][{0}]装备祝福+{1}[-]",
    /* 4 */ "[c][{0}]暂未激活[-]",
};

/// The short form for rank lists.
inline constexpr std::array EQUIP_BLESS_SUIT_TIPS_IN_RANK{
    /* 0 */ "祝福+{0}",
    /* 1 */ "全身装备祝福到[00ff00]+{0}[-]激活",
    /* 2 */ "{0}：+{1}",
};

/// God-stone panel lines.
inline constexpr std::array GODSTONE_STRING{
    /* 0 */ "[c][{0}]{1}+{2}[-]",
    /* 1 */ "[bee6ea]所有部位强化[-][6bff1b]{0}级[-][bdd6ea]可使用[-][ff8916]{1}个[-]",
    /* 2 */ "(可使用{0}/{1})",
    /* 3 */ "[bee6ea]所有部位追加[-][6bff1b]{0}级[-][bee6ea]可使用[-][ff8916]{1}个[-]",
    /* 4 */ "所有部位追加加成{0}%",
    /* 5 */ "[c][{0}]{1}[-]",
    /* 6 */ "您使用[c][{0}]【{1}】x{2}[-]",
};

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
