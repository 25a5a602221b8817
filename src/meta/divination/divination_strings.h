/*
 * Holds the divination texts in two styles. The named constants number their gaps from {0} and
 * colour with bracket codes, while the table numbers them from %1 and uses font tags, so one
 * formatter's arguments do not fit the other's texts. The table is read by position, and the index
 * constants after it hold only while its order stands.
 */
#pragma once

#include <array>

namespace jade::DivinationStrings {

inline constexpr auto BUY_DIVINATION_BY_MONEY_ONE = "[c][e3e7ea]花费20元宝购买 [c][cc3ddf]占卜盒X1[-]?[-]";
/// {0} ingots, {1} boxes.
inline constexpr auto BUY_DIVINATION_BY_MONEY_TEN = "[c][e3e7ea]花费{0}元宝购买 [c][cc3ddf]占卜盒X{1}[-]?[-]";
/// {0} the drawer, {1} a blessing, {2} the prize.
inline constexpr auto DIVINATION_LUCKY_SHOW = "[c][ff8916]{0}[-][c][bdd6ea]{1}\n占卜获得[-][c]{2}";
// Takes the same three values as the text above, but without the line break after the blessing.
inline constexpr auto DIVINATION_LUCKYSUPER_SHOW = "[c][ff8916]{0}[-][c][bdd6ea]{1}占卜获得[-][c]{2}";

// The size is fixed: a 30th text does not compile until it is raised, and one text fewer leaves a
// null pointer at the end.
inline constexpr std::array<const char*, 29> DIVINATION_STRINGS{
    "<font color='#00FE00'><u>%1</u></font> %2\n占卜获得 <u>%3</u>",
    "得到神的眷顾",
    "洪福齐天",
    "吉人自有天相",
    "运气爆棚",
    "得到神的眷顾",
    "占卜积分：%1",
    "%1占卜积分",
    "积分不足，无法兑换",
    "背包空间不足，请先清理背包",
    "正在萃取，请稍后提取",
    "正在提取，请稍后萃取",
    "确定要消耗<font color='#00FF00'>%1</font>积分，兑换【<font color='#00FF00'>%2</font>】吗？",
    "%1需要等级达到%2才能参与",
    "消耗<font color='#00FF00'>%1</font>元宝购买%2进行<font color='#00FF00'>%3次</font>占卜嘛？",
    "是否根据<font color='#00FF00'>锻造萃取界面的设置</font>萃取成%1？",
    "和",
    "<font color='#00FF00'>%1点装备精华</font>",
    "<font color='#00FF00'>%1点精华</font>",
    "每次占卜盒占卜增加20积分，当前积分：%1",
    "当前没有符合锻造萃取界面勾选的装备，无法一键萃取",
    "仓库空间不足，无法进行占卜",
    "花费<font color='%1'><u>占卜盒</u></font>或<font color='%2'><u>占卜盒</u></font>",
    "最强的群体攻击神器",
    "神将普攻会对目标造成玩家48%攻击力的伤害",
    "<font color='#e2e2e2'>自动</font>",
    "<font color='#00FE00'>%1</font> 得到神的眷顾占卜获得 %2",
    "自动购买占卜盒",
    "花费<font color='%1'><u>占卜盒</u>*10</font>",
};
/// The blessings of the lucky lines: indices 1 to 5 (1 and 5 read alike).
inline constexpr int BLESSING_FIRST = 1, BLESSING_LAST = 5;
// Counted from 0, so 9 is the tenth text and 21 the twenty-second.
inline constexpr int BAG_FULL = 9, STORAGE_FULL = 21;

}  // namespace jade::DivinationStrings
