/*
 * Holds the guild screens' texts as compile-time constants, so that code names a text or an index
 * and not the words. Placeholders {0}, {1} and so on are filled by position, and [rrggbb] to [-]
 * colours the words between; some entries of XIANMENG_STRINGS use <font> tags and %1 instead, so a
 * text has to be filled in the way it is written. The arrays are read by position: a new entry in
 * the middle would shift the meaning of each later index, and so belongs at the end. postName is
 * the checked way from a post number to its name.
 */
#pragma once

#include <array>
#include <string_view>

/// The guild's texts. What a layout shows unchanged stays in the layout.
namespace jade::XianmengString {

inline constexpr auto XIANMENG_JOIN = "邀请发送成功！";
// The colour spans both numbers and the slash between them.
inline constexpr auto XIANMENG_LIST_PAG_COUNT = "[bdd6ea]{0}/{1}[-]";
// {0} stands behind the closing tags, so the name keeps the label's own colour and only the camp's
// sign is coloured. The text for the other camp is built the same way.
inline constexpr auto XIANMENG_ZHENYING_XIAN = "[c][fff22a]【仙】[-][/c]{0}";
inline constexpr auto XIANMENG_ZHENYING_YAO = "[c][a524ff]【妖】[-][/c]{0}";
// {0} is the player who invites and {1} the guild; swapped, the sentence would still read well but
// be wrong.
inline constexpr auto XIANMENG_INVITE_ME = "玩家[00ff00]{0}[-]邀请你加入仙盟[00ff00]{1}[-]";
inline constexpr auto XIANMENG_CREATE_ERROR = "含有非法字符";
// The copper is named in the text, so {0} takes the bare amount.
inline constexpr auto XIANMENG_CREATE_COST = "创建消耗：{0}铜币";
inline constexpr auto XIANMENG_HALL_BOX_COUNT = "X{0}";
// Two colours in one line: the word for the guild's bank notes is fixed and {0} is the price.
inline constexpr auto EXCHARGE_EQUIP_PRICE = "[bdd6ea]银票[-] [ff8916]{0}[-]";
inline constexpr auto STORAGE_EQUIP_DAY = "{0}天";
inline constexpr auto SKILL_LEVEL = "{0}级";
// {0} is the colour and {1} the level: ff0000 and 5 give [ff0000]5级[-]. The brackets are in the
// text, so the colour is passed without them.
inline constexpr auto SKILL_COLOR_LEVEL = "[{0}]{1}级[-]";
inline constexpr auto SKILL_ADD_VALUE = "+{0}";
// {0} is what rises and {1} the level it reaches, not the old level and the new.
inline constexpr auto SKILL_LEVEL_UP = "{0}升为{1}级";
// The text names no unit of time, so {0} must bring its own, such as 5分钟.
inline constexpr auto BOSS_START_NOTICE = "仙盟boss即将在{0}后出现，请大家注意!";
// {0} names what is spent and {1} is the amount. DONATE_GAIN_CON, its counterpart, takes the
// amount alone, in {0}.
inline constexpr auto DONATE_COST = "[bdd6ea]消耗{0}：[-][6bff1b]{1}[-]";
inline constexpr auto DONATE_GAIN_CON = "[bdd6ea]增加贡献：[-][6bff1b]{0}[-]";
// {0} is the count, in green; the slash already belongs to the second colour, with {1}.
inline constexpr auto XIANMENG_MEMBERCOUNT = "[6bff1b]{0}[-][bdd6ea]/{1}[-]";
// Only the hours are filled in. That the leader or a deputy may summon the boss once a day is
// fixed wording, so a change to that rule must be made here too.
inline constexpr auto BOSS_ACTIVE_TIME = "[bdd6ea]每天的[-][6bff1b]{0}[-]，[bdd6ea]盟主或副盟主可召唤一次[-]";
// Takes four values: the name of the animal or soul, its level, the amount and the attribute that
// it raises. The amount stands before the attribute, as {2} and {3}.
inline constexpr auto GOD_ANIMAL_ATTRIBUTE =
    "[bdd6ea]{0}[-][72f256]Lv.{1}[-][bdd6ea]：增加所有仙盟成员[-][72f256]{2}[-][bdd6ea]点{3}属性[-]";
// The percent sign is part of the text, so 5 is passed for 5%, not 0.05 and not a text that has
// the sign already. The same holds for GOD_ANIMAL_EXP.
inline constexpr auto GOD_ANIMAL_MONEY =
    "[bdd6ea]铜币[-][72f256]Lv.{0}[-][bdd6ea]：所有仙盟成员铜币获得增加[-][72f256]{1}%[-]";
inline constexpr auto GOD_ANIMAL_EXP =
    "[bdd6ea]经验[-][72f256]Lv.{0}[-][bdd6ea]：所有仙盟成员经验获得增加[-][72f256]{1}%[-]";
// Differs from TAB_UNSELECTED in the colour alone; both take the plain name of the tab, so the
// words stay the same when its state changes.
inline constexpr auto TAB_SELECTED = "[f7fafb]{0}[-]";
inline constexpr auto TAB_UNSELECTED = "[5d6b9f]{0}[-]";
// The third day after the server's opening is written out, so the text does not follow a change to
// that limit.
inline constexpr auto NOTICE_LOCKED = "开服第三天后方可自由设置公告内容！";
// {0} is the colour, six hex digits without brackets, and {1} the cell's text: ff0000 and abc give
// [ff0000]abc[-].
inline constexpr auto ROW_COLOURED = "[{0}]{1}[-]";

/// Posts 1 to 5.
inline constexpr std::array<std::string_view, 5> XIANMENG_POST{"盟主", "副盟主", "长老", "精英", "普通成员"};
// Entry 0 is the word for none, so the two camps stand at 1 and 2. XIANMENG_POST has no such
// entry, and post 1 stands at 0 there.
inline constexpr std::array<std::string_view, 3> SYS_CAMP_STRING{"无", "仙", "妖"};
// In order: territory, information, records and list of guilds.
inline constexpr std::array<std::string_view, 4> TOGGLE_LEFT_NAME{"仙盟领地", "仙盟信息", "仙盟记录", "仙盟列表"};
// The god animal first, then the souls of metal, wood, water, fire and earth. This is the order of
// EVENT_TYPE_GODANIMAL_UPLEV to EVENT_TYPE_GODANIMAL_EARTHLEV, which start at 6: event 8 less 6
// gives entry 2, wood.
inline constexpr std::array<std::string_view, 6> XIANMENG_TOTEM_TYPE{"神兽", "金魂", "木魂", "水魂", "火魂", "土魂"};
// Entry 0 is the heading, the word for profession; the professions themselves start at 1. The
// three EXCHARGE arrays below are laid out in the same way.
inline constexpr std::array<std::string_view, 5> EXCHARGE_PROFESSION{"职业", "霸刀", "灵弓", "玉环", "妖法"};
// From entry 1 on the levels go up by 20: entry n reads 20 + 20 x n, so entry 1 is level 40 and
// entry 5 is level 120.
inline constexpr std::array<std::string_view, 6> EXCHARGE_LEVEL{"等级", "40级", "60级", "80级", "100级", "120级"};
// Purple is 1 and orange 2: these are positions in this list and need not be the quality numbers
// of items.
inline constexpr std::array<std::string_view, 3> EXCHARGE_COLOR{"品质", "紫色", "橙色"};
// Entry 1 is ascending and entry 2 descending.
inline constexpr std::array<std::string_view, 3> EXCHARGE_SORT_TIME{"时间", "顺序", "倒序"};
// Mixes messages and titles: 0, 4 and 5 say that ingots, bound ingots or copper are short, while 1
// to 3 are titles for donating and for impeaching the leader.
inline constexpr std::array<std::string_view, 6> XIANMENG_DONATE_STRINGS{
    "元宝不足!", "仙盟捐献[元宝消耗]", "弹劾盟主[元宝不足]", "弹劾盟主[元宝消耗]", "绑定元宝不足!", "铜币不足!"};
// Entries 0 and 1 answer a donation, 2 to 4 an exchange. The last four come in pairs, giving
// before buying: today's quota as {0}/{1} in 5 and 6, the price in 7 and 8. Entries 1, 3 and 4
// have no placeholder.
inline constexpr std::array<std::string_view, 9> XIANMENG_EXCHANGE_STRINGS{"捐赠成功，获得{0}仙盟银票。",
                                                                           "捐赠失败，今日捐赠次数已用完。",
                                                                           "兑换成功，获得{0}。",
                                                                           "兑换失败!",
                                                                           "兑换失败，仙盟银票不足。",
                                                                           "今日可贡献：{0}/{1}",
                                                                           "今日可兑换：{0}/{1}",
                                                                           "[edc790]贡献可得：{0}仙盟银票[-]",
                                                                           "[edc790]兑换价格：{0}仙盟银票[-]"};

/// The lines of the records panel: join, leave, expelled, post changed, impeachment, two kinds of guild experience,
/// supplies, copper and ingots donated, god animal upgraded, notice changed, equipment won, contest score, bound ingots
/// and experience donated.
inline constexpr std::array<std::string_view, 16> XIANMENG_RECORD{
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]加入了本盟，仙盟的实力得到了提升。",
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]退出了本盟，下次相见不知是何年。",
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]被[FFD400]{2}[-][00FF00]{3}[-]踢出了仙盟，一路走好。",
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]被[FFD400]{2}[-][00FF00]{3}[-]更改仙盟职位为[FFD400]{4}[-]。",
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]弹劾了[FFD400]盟主[-]，成为了新任[FFD400]盟主[-]， 大家恭喜他吧！",
    "",
    "",
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]捐献了[00FF00]{2}[-]个[00FF00]仙盟物资[-]，获得了[00FF00]{3}[-]仙盟贡献。",
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]捐献了[00FF00]{2}[-]铜币，获得了[00FF00]{3}[-]仙盟贡献。",
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]捐献了[00FF00]{2}[-]元宝，获得了[00FF00]{3}[-]仙盟贡献。",
    "[33BBFF]【{0}】[-][FFD400]{1}[-][00FF00]{2}[-]将{3}升级为[00FF00]{4}[-]级，仙盟实力得到巨大提升。",
    "[33BBFF]【{0}】[-][FFD400]{1}[-][00FF00]{2}[-]更改仙盟公告。",
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]人品逆天，成功击杀仙盟boss，获得了[{2}]【{3}】[-]。",
    "[6BFF1B]【{0}】[-]玩家[00FF00]{1}[-]在争霸赛中获得[00FF00]{2}[-]积分，提升了本盟的威望。",
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]捐献了[00FF00]{2}[-]绑元，获得了[00FF00]{3}[-]仙盟贡献。",
    "[33BBFF]【{0}】[-]玩家[00FF00]{1}[-]捐献了[00FF00]{2}[-]经验，获得了[00FF00]{3}[-]仙盟贡献。",
};

/// Addressed by number where they are used.
inline constexpr std::array<std::string_view, 133> XIANMENG_STRINGS{
    "每次消耗<font color='#FFD400'>1</font>个仙盟物资可以获得<font color='#00FF00'>30</font>仙盟贡献和<font "
    "color='#00FF00'>2500</font>仙盟资金",
    "每次消耗<font color='#FFD400'>10000</font>铜币可以获得<font color='#00FF00'>4</font>仙盟贡献和<font "
    "color='#00FF00'>1000</font>仙盟资金",
    "每次消耗<font color='#FFD400'>1</font>元宝可以获得<font color='#00FF00'>%1</font>仙盟贡献",
    "没有[00FF00]仙盟物资[-]， 无法捐献！",
    "元宝不够，无法捐献！",
    "铜币不够，无法捐献！",
    "万",
    "请先选择想要加入的仙盟！",
    "该仙盟不允许任何人加入！",
    "该仙盟需要[FF0000]至尊{0}[-]以上的玩家才可以加入！",
    "该仙盟需要等级[FF0000]{0}[-]以上的玩家才可以加入！",
    "仙盟的名字长度必须在2到6个字之间！",
    "[00FF00]在线[-]",
    "仙盟里还有大量成员哦，身为盟主不能退出仙盟的。",
    "确认要退出仙盟么？退出后将失去仙盟神兽的加成哦！",
    "<font color='#00ff00'>只显示在线成员</font>",
    "<font color='#EAC15F' size='14'><b>允许自由入盟且满足以下条件</b></font>",
    "<font color='#079589'>设置等级限制</font>",
    "<font color='#079589'>设置至尊限制</font>",
    "仙盟招募条件设置成功！",
    "确定要禁止自由入盟么？禁止后其他玩家只能通过邀请入盟。",
    "[00FF00]{0}[-]不足[FF0000]{1}[-]个， 无法创建仙盟！",
    "铜币不足， 无法创建仙盟！",
    "该仙盟人数已达上限， 无法加入！",
    "仙盟人数已达上限， 无法邀请！",
    "仙盟公告最多只可以设置180个字！",
    "捐献成功, 你获得了<font color='#00FF00'>%1</font>仙盟贡献和<font color='#00FF00'>%2</font>仙盟%3！",
    "仙盟公告保存成功！",
    "仙盟功能需要等级达到<font color='#FF0000'>30</font>级才会开放！",
    "[{0}]{1}小时前",
    "[{0}]{1}天前",
    "[{0}]{1}月前",
    "盟主离线[FF0000]{0}[-]天以上，才可以弹劾。",
    "元宝不足[FF0000]50[-]个， 无法弹劾。",
    "下级效果暂未开放。",
    "暂无",
    "<font color='%1'>仙盟等级%2</font>",
    "仙盟等级不够[FF0000]{0}[-]级，无法继续升级!",
    "仙盟资金不足， 无法继续升级！",
    "[bdd6ea]神兽等级[-]  [6bff1b]Lv.{0}[-]",
    "<font color='#FFd400' size='18'><b>神兽血量</b><font color='#00FF00'> %1</font></font>",
    "<font color='#FFd400' size='18'><b>神兽加成</b></font>",
    "<font color='#FFd400' size='18'><b>占领皇城： </b></font>\n占领皇城后，神兽的<font "
    "color='#00FF00'>金</font>，<font color='#00FF00'>木</font>，<font color='#00FF00'>水</font>效果<font "
    "color='#00FF00'>增加 50%</font>。",
    "仙盟资金<font color='%1'>%2</font>",
    "仙盟神兽等级不够[FF0000]{0}[-]级，无法继续升级!",
    "<font color='%1'>仙盟神兽等级%2</font>",
    "是否确定要转让盟主，转让后将变为普通成员。",
    "[c][00FF00]{0}[-]人数已达上限，无法再任命了！",
    "你还没有仙盟！",
    "需要仙盟2级才能开启仙盟BOSS！",
    "仙盟等级不足[FF0000]{0}[-]级，无法挑战！",
    "仙盟资金不足[FF0000]{0}[-]，无法挑战！",
    "仙盟BOSS需要盟主副盟主才能召唤",
    "仙盟资金：",
    "[F3F300]只有盟主和副盟主可以开启挑战副本，所有仙盟成员均可进入。[-][00E200](注意：仙盟BOSS每天只能召唤一次！)[-]",
    "仙盟累计贡献不足[FF0000]{0}[-], 无法弹劾盟主！",
    "捐献花费[6BFF1B]{0}[-]元宝？",
    "花费[c][FF00FF]50[-]元宝弹劾盟主？",
    "仙盟经验已满，兑换只能获得仙盟贡献，确定要花费[FF00FF]{0}[-]元宝兑换吗？ ",
    "捐献成功, 你获得了[00FF00]{0}[-]仙盟贡献！",
    "<font color='#F0DB87'>刷新到5星任务</font>",
    "<font color='#F0DB87'>已接次数：<font color='#FFD400'>%1/5</font></font>",
    "当前已有<font color='#FFFF00'>金色任务</font>，是否继续刷新？",
    "铜币不足<font color='#FF0000'>1000</font>, 无法刷新任务！",
    "当前已有<font color='#FF6600'>橙色任务</font>，是否继续刷新？",
    "已满",
    "等级不足<font color='#FF0000'>36</font>，无法接取仙盟任务！",
    "当前激活的不是此BOSS！",
    "只有0:00-23:30内可以挑战BOSS",
    "此BOSS已被击杀，无法重复挑战！",
    "仙盟BOSS已经出现，是否立即前往",
    "已在仙盟BOSS副本中！",
    "正在仙盟BOSS挑战中，无法退出仙盟",
    "正在仙盟BOSS挑战中，无法踢出仙盟",
    "仙盟副本进行中，无法退出仙盟",
    "仙盟副本进行中，无法踢出仙盟",
    "创建仙盟或加入仙盟当天，无法进行该活动！",
    "任务经验受<font color='#00FF00'>魔神祝福</font>影响，同时每天晚上7:00-7:30<font color='#00FF00'>奖励翻倍</font>。",
    "仙盟等级，增加仙盟总贡献可以提升仙盟等级",
    "满足条件即可领取<font color='#00FF00'>%1</font>个仙盟福利包。",
    "仙盟BOSS已经一天只能召唤一次，请明天再来！",
    "<font color='#00FF00'>可挑战次数：%1次<font>",
    "正在仙盟BOSS挑战中，请先退出该地图再进入!",
    "正在进行领地争夺战，无法退出仙盟",
    "正在进行领地争夺战，无法踢出仙盟",
    "正在进行领地争夺战，无法进入仙盟副本",
    "正在进行仙盟BOSS活动，无法进入仙盟副本",
    "正在进行三界争霸战，无法进入仙盟副本",
    "正在进行领地争夺战，无法进入仙盟BOSS副本",
    "正在进行三界争霸战，无法进入仙盟BOSS副本",
    "正在进行仙盟副本，无法进入仙盟BOSS副本",
    "已在仙盟副本地图中！",
    "已在仙盟BOSS副本地图中！",
    "需要仙盟2级才能开启仙盟副本！",
    "组队状态不能进入仙盟BOSS副本",
    "组队状态不能进入仙盟副本",
    "你还没有结义！",
    "万界夺天战期间，无法退出仙盟",
    "万界夺天战期间，无法踢出仙盟",
    "万界夺天战期间，无法更改仙盟职位",
    "<font color='#FF0000'>已结束<font>",
    "   5分钟以内击杀，下次BOSS等级和奖励会提高；15分钟以内未击杀，下次BOSS难度和奖励降低",
    "活跃度不够，需要%1活跃度才可以申请!",
    "职业不符合，不能申请!",
    "申请成功!",
    "申请失败!",
    "取消成功!",
    "取消失败!",
    "万界夺天战期间，无法更改仙盟职位",
    "需要仙盟2级才能开启仙盟挑战！",
    "[FF0000]今日已挑战[-]",
    "确认贡献该装备获取%1仙盟银票？",
    "是否确认消耗%1仙盟银票兑换<font color='%2'>%3<font>",
    "等级达到{0}级才可以创建仙盟",
    "<font color='#%1'>申请人员列表：<font>",
    "只有盟主才可以进行分配!",
    "是否将<font color='%1'>%2<font><font color='#ffffff'>分配给<font> <font color='#B5B09C'>%3<font>？",
    "分配成功。",
    "分配失败！",
    "请先加入阵营",
    "是否现在开启仙盟BOSS？",
    "[FF0000]未开启[-]",
    "[FF0000]仙盟等级到2级开启[-]",
    "三界争霸活动时间中，无法转让盟主",
    "[FF0000]VIP{0}[-][E2E2E2]才可以使用元宝捐献[-]",
    "目前没有合适的仙盟，您可以选择“创建仙盟”",
    "阵营前3个仙盟创建时不消耗铜币",
    "正在进行领地争夺战，无法设置职位",
    "{0}[{1}]",
    "Lv.{0}",
    "当前时段不可开启！",
    "捐献花费[6BFF1B]{0}[-]绑定元宝？",
    "捐献花费[6BFF1B]{0}[-]铜币？"};

/// A post's name; empty for a post that there is not.
inline std::string_view postName(int post) {
    // Posts count from 1 and the array from 0: post 1 reads entry 0 and post 5 entry 4. The range
    // is checked before the subtraction, so 0 or 6 gives an empty view and does not read outside
    // the array. The view points to a literal and stays valid for the whole run.
    return post >= 1 && post <= 5 ? XIANMENG_POST[post - 1] : std::string_view{};
}

}  // namespace jade::XianmengString
