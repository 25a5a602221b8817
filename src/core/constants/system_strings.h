/*
 * Holds compile-time texts only: finished messages, templates with numbered slots, and arrays
 * whose index selects a message. A reader picks a constant, fills its slots and hands the result
 * to a label, so the slot numbers and the markup form a contract with that reader. Array sizes are
 * deduced from the initialisers, so a new entry at the end extends an array, while one inserted
 * earlier silently gives the following indices another text. The elements are plain character
 * pointers, so comparing two of them with == compares addresses, not wording.
 */
#pragma once

#include <array>

#include "core/constants/login_strings.h"

/// Texts that more than one feature shows.
///
/// "{0}" is filled by formatText(); "%1" is replaced by the reader. "[rrggbb]...[-]" colours a label, and
/// "@{...||COLOR}" is a span for StringUtils::Format(). Readers rely on the positions within the arrays.
namespace jade::SystemStrings {

// Formatting models, colours and units

/// {0} is six hex digits, {1} the text.
inline constexpr auto COLOR_STRING_MODEL = "[{0}]{1}[-]";
// Joins two pieces with nothing between them, so any blank or separator has to come in with an
// argument.
inline constexpr auto COMBIN_MODEL = "{0}{1}";
// Current amount first, then the total: 3 and 10 give "3/10".
inline constexpr auto AMOUNT_STRING_MODEL = "{0}/{1}";
// Unlike COLOR_STRING_MODEL this has no closing "[-]", so the colour is still open after the name
// and applies to text appended behind it.
inline constexpr auto SYS_NAME_COLOR = "[{0}]{1}";
// Bare hex digits without brackets, the form that slot {0} of COLOR_STRING_MODEL and
// SYS_NAME_COLOR expects; the brackets come from the template.
inline constexpr auto SELF_DEFAULT_NAME_COLOR = "6bff1b";
inline constexpr auto XIAN_COLOR = "[FFF22A]{0}[-]";
inline constexpr auto YAO_COLOR = "[A524FF]{0}[-]";
// The index, 0 to 4, picks the colour, and {0} is the text: index 3 with "A" gives "[FF8916]A[-]".
// Entries 2 and 4 repeat YAO_COLOR and XIAN_COLOR as separate literals, so a change of shade there
// does not reach this array.
inline constexpr std::array CHENGHAO_COLOR{
    /* 0 */ "[6BFF1B]{0}[-]",
    /* 1 */ "[0ab7ff]{0}[-]",
    /* 2 */ "[A524FF]{0}[-]",
    /* 3 */ "[FF8916]{0}[-]",
    /* 4 */ "[FFF22A]{0}[-]",
};
inline constexpr auto BOSS_DEFAULT_NAME_MODEL = "[ff8916]{0}[-]";
inline constexpr auto LEVEL_TEXT = "{0}级";
// The bare suffix, for places that put the number in front themselves; LEVEL_TEXT makes the whole
// text, so 46 becomes "46级".
inline constexpr auto LEVEL_TEXT2 = "级";
inline constexpr auto LEVEL_TEXT3 = "Lv.{0}";
inline constexpr auto VIP_TEXT = "VIP {0}";
inline constexpr auto TARGET_MONSTER_LEVEL = "【{0}级】";
// Same wording as TARGET_MONSTER_LEVEL, yet a constant of its own: editing one leaves the other as
// it was.
inline constexpr auto TARGET_LEVEL_MODEL = "【{0}级】";
/// Hundred million, ten thousand.
inline constexpr std::array NUM_MEASUREMENT{"亿", "万"};
inline constexpr auto EMPTY = "";

// Dates and time words

inline constexpr auto SYS_DATE_FORMAT_YYYYMMDDHHMMSS = "yyyy年MM月dd日 HH:mm:ss";
inline constexpr auto SYS_DATE_FORMAT_YYYYMMDDHH = "yyyy年MM月dd日 hh时";
inline constexpr auto SYS_DATE_FORMAT_YYYYMMDD = "yyyy年MM月dd日";
inline constexpr auto SYS_DATE_FORMAT_MMDD = "MM月dd日";
inline constexpr auto SYS_DATE_FORMAT_HHMMSS = "HH:mm:ss";
inline constexpr auto SYS_DATE_FORMAT_HHMM = "HH:mm";
inline constexpr auto SYS_TIME_UINT_SECOND_EN = "{0}s";
// A pattern with an ss field, whereas SYS_TIME_UINT_SECOND_EN takes its number through {0}; the
// two cannot be swapped without changing how they are filled.
inline constexpr auto SYS_TIME_UINT_SECOND_CN = "ss秒";
/// Days, hours, minutes, seconds.
inline constexpr std::array SYS_TIME_TO_DDHHMMSS{"天", "小时", "分钟", "秒"};
inline constexpr auto OPENSERVERTIME = "开服时间：%1";
// Takes year, month, day and hour as four separate numbers. The template adds no padding: 2024, 5,
// 1 and 9 give "2024年5月1日9时".
inline constexpr auto SERVER_OPEN_TIME_FORMAT = "{0}年{1}月{2}日{3}时";
inline constexpr std::array TIMES{"每天", "每周"};

// Dialog titles, buttons and general prompts

inline constexpr auto TITLE_TIPS = "提示";
inline constexpr auto TITLE_UPDATE_CONFIRM = "更新确认";
inline constexpr auto TITLE_CONFIRM = "确认";
inline constexpr auto TITLE_TISHI = "提醒";
inline constexpr auto TITLE_WARM_TIPS = "温馨提示";
// The two blanks inside this text and CANCLE_STRING are part of the label. TITLE_CONFIRM and
// CANCEL hold the same words without them, so a comparison of the texts does not match.
inline constexpr auto CONFIRM_STRING = "确  认";
inline constexpr auto CANCLE_STRING = "取  消";
inline constexpr auto CANCEL = "取消";
inline constexpr auto RECEIVE = "领取";
inline constexpr auto UPGRADE_DIRECT = "一键升级";
inline constexpr auto BLESS = "祝福";
// The wording means "a step ahead of others" and does not mention recharging; chongzhifanli is the
// text that does.
inline constexpr auto RECHARGE = "快人一步";
inline constexpr auto bang = "榜";
inline constexpr auto wu = "无";
inline constexpr auto chongzhifanli = "充值返利";
inline constexpr auto LEFTCORNER_TIPS = "适当娱乐理性消费";
inline constexpr auto EXIT_GAME_STRINGS = "是否退出游戏？";
// Entry 0 is the message, 1 and 2 are the captions for confirming and for going to the settings.
// The message spans two lines, each with its own closed colour span.
inline constexpr std::array AUTO_HIDE_CONFIRM{
    /* 0 */ "[bdd6ea]检测到当前帧数较低，\n已自动开启部分屏蔽设置，提升流畅度。[-]\n[6bff1b]可前往设置界面更改。[-]",
    /* 1 */ "确认",
    /* 2 */ "前往设置",
};

// Items, bag, shops and purchases

inline constexpr auto SYS_NOTICE_PACKAGE_NOT_ENOUGH = "你的背包空间不足{0}格, 请清理背包";
// {0} is the item's name; with "元宝" it yields exactly the text of MONEY_NOT_ENOUGH, which has no
// slot to fill.
inline constexpr auto ITEM_NOT_ENOUGH = "{0}数量不足";
inline constexpr auto MONEY_NOT_ENOUGH = "元宝数量不足";
inline constexpr auto BLACK_SHOP_STRING = "本道具对应神器的天赋技能已经学会，是否仍要购买？";
// The entries differ in what they need. 0, 1 and 3 take one amount; 7 uses "%1" for the refused
// action, so formatText() does not fill it; 8 takes a name and a copper price; 11 takes the price,
// the item's colour as hex digits and its name. The others are complete as they stand.
inline constexpr std::array STRING_TIPS_ARRAY{
    /* 0 */ "背包格子数不足[FF0000]{0}[-]",
    /* 1 */ "当前铜币不足[FF0000]{0}[-]",
    /* 2 */ "该物品不能进行买卖",
    /* 3 */ "仓库剩余格子数不足[FF0000]{0}[-]",
    /* 4 */ "该物品不能存仓库",
    /* 5 */ "该物品不可以使用",
    /* 6 */ "该物品不可丢弃",
    /* 7 */ "该物品不能%1！",
    /* 8 */ "{0}\n价格：[FFD400]{1}铜币[-]",
    /* 9 */ "穿戴后该装备将变成已绑定属性!",
    /* 10 */ "坐骑阶数不足",
    /* 11 */ "[bdd6ea]花费[6BFF1B]{0}[-]元宝打开[-][{1}]【{2}】[-]？",
};
// Entries 0 and 1 refuse a purchase and have no slot; 2 and 3 report a finished sale or buy-back,
// with the copper gained or spent as {0}.
inline constexpr std::array DLG_SHOP_NOTICE{
    /* 0 */ "等级不足，无法购买",
    /* 1 */ "铜币不足，无法购买",
    /* 2 */ "出售成功，获得铜币{0}",
    /* 3 */ "回购成功，消耗铜币{0}",
};
// Slots are the price, the item's colour as hex digits, its name and the count. With 50, "ff8916",
// "A" and 2 the first line reads "花费[6BFF1B]50[-]元宝购买[ff8916]【A】x2？[-]". The second line tells the
// player that bound currency is spent first, which SYS_NOTICE_COST_EMONEY_TO_BUY leaves out.
inline constexpr auto SYS_NOTICE_COST_EMONEY_TO_BUY_BANGYUAN =
    "花费[6BFF1B]{0}[-]元宝购买[{1}]【{2}】x{3}？[-]\n[c][bdd6ea]（优先花费绑元）[-]";
inline constexpr auto SYS_NOTICE_COST_EMONEY_TO_BUY = "花费[6BFF1B]{0}[-]元宝购买[{1}]【{2}】x{3}？[-]";
inline constexpr auto SYS_NOTICE_COST_EMONEY_TO_BUY_AND_USE = "花费[6BFF1B]{0}[-]元宝购买[{1}]【{2}】x{3}并使用？";
// Same four slots in the same order as SYS_NOTICE_COST_EMONEY_TO_BUY, but the price is in gift
// vouchers (礼券) instead of 元宝. The template has to be chosen to match the currency that is
// charged.
inline constexpr auto SYS_NOTICE_COST_EMONEY2_TO_BUY = "花费[FFFF00]{0}[-]礼券购买[{1}]【{2}】x{3}？";
inline constexpr auto SYS_NOTICE_COST_EMONEY2_TO_BUY_AND_USE = "花费[FFFF00]{0}[-]礼券购买[{1}]【{2}】x{3}并使用？";
inline constexpr auto ITEM_RESOURCE_NOT_OPEN = "该物品来源暂未开放";
inline constexpr auto ITEM_RESOURCE_NOT_NEED = "所需物品不足!";
inline constexpr auto ITEM_OUT_IF_TIME = "该道具已经过时失效";
inline constexpr auto AUTO_BUY_COUNT_LIMITE = "{0}今日购买次数已达上限！";
inline constexpr std::array PICK_UP{
    /* 0 */ "暂时还不能拾取该物品!",
    /* 1 */ "巡游中不能拾取该物品！",
    /* 2 */ "自动挂机时， 无法拾取该物品!",
    /* 3 */ "背包空间不足，无法拾取该物品!",
};
// Arguments are the name, the amount and the colour, though the colour {2} appears first and
// twice. "A", 3 and "72f256" put both the name and the 3 in that colour.
inline constexpr auto EQUIP_PROPS_ADD = "[c][f7f6ef]恭喜获得 [c][{2}]{0}[-]x[c][{2}]{1}[-][-]";
inline constexpr std::array IOS_REVIEW_VERSION_STRINGS{"物品来源", "获得途径"};
// Resource names by index, 0 to 26. The numbering is not that of PLAYER_ATTRIB_CHANGE_STRING,
// whose entries separate gains from costs: index 3 is 元宝 here but a copper cost there. Keep the
// order, and add new names at the end.
inline constexpr std::array SYS_RESOURCE_TEXT{
    /* 0 */ "经验",
    /* 1 */ "铜币",
    /* 2 */ "灵气",
    /* 3 */ "元宝",
    /* 4 */ "绑定元宝",
    /* 5 */ "盟战币",
    /* 6 */ "仙盟贡献",
    /* 7 */ "战场币",
    /* 8 */ "兽灵",
    /* 9 */ "历练",
    /* 10 */ "仙盟物资",
    /* 11 */ "功勋",
    /* 12 */ "善缘",
    /* 13 */ "仙盟经验",
    /* 14 */ "杀戮积分",
    /* 15 */ "精华",
    /* 16 */ "荣誉",
    /* 17 */ "情缘值",
    /* 18 */ "晶石",
    /* 19 */ "战魂",
    /* 20 */ "灵力",
    /* 21 */ "魂力",
    /* 22 */ "突破积分",
    /* 23 */ "钥匙",
    /* 24 */ "锻造积分",
    /* 25 */ "宝石积分",
    /* 26 */ "魂珠积分",
};

// Gains and costs

inline constexpr std::array PLAYER_ATTRIB_CHANGE_STRING{
    /* 0 */ "[6bff1b]经验x{0}[-]",
    /* 1 */ "[fff22a]铜币x{0}[-]",
    /* 2 */ "获得@{%1灵气-#FF00FF||COLOR}",
    /* 3 */ "[c][f7f6ef]消耗 [c][72f256]铜币[-]x[c][72f256]{0}[-][-]",
    /* 4 */ "@{消耗-#FF0000||COLOR}@{%1灵气-#FF00FF||COLOR}",
    /* 5 */ "[c][f7f6ef]消耗 [c][72f256]元宝[-]x[c][72f256]{0}[-][-]",
    /* 6 */ "[c][f7f6ef]消耗 [c][72f256]绑元[-]x[c][72f256]{0}[-][-]",
    /* 7 */ "[fff22a]绑元x{0}[-]",
    /* 8 */ "获得@{%1盟战币-#FFFF00||COLOR}",
    /* 9 */ "获得@{%1战场币-#FFFF00||COLOR}",
    /* 10 */ "获得@{%1历练-#FFFF00||COLOR}",
    /* 11 */ "获得@{%1兽灵-#FFFF00||COLOR}",
    /* 12 */ "@{消耗-#FF0000||COLOR}@{%1盟战币-#FFFF00||COLOR}",
    /* 13 */ "@{消耗-#FF0000||COLOR}@{%1战场币-#FF00FF||COLOR}",
    /* 14 */ "@{消耗-#FF0000||COLOR}@{%1历练-#FFFF00||COLOR}",
    /* 15 */ "@{消耗-#FF0000||COLOR}@{%1兽灵-#FFFF00||COLOR}",
    /* 16 */ "[fff22a]贡献x{0}[-]",
    /* 17 */ "[fff22a]消耗{0}贡献[-]",
    /* 18 */ "[fff22a]神元精髓x{0}[-]",
    /* 19 */ "[c][f7f6ef]消耗 [c][72f256]神元精髓[-]x[c][72f256]{0}[-][-]",
    /* 20 */ "[fff22a]元宝x{0}[-]",
    /* 21 */ "获得@{%1荣誉-#0099FF||COLOR}",
    /* 22 */ "[fff22a]情缘值x{0}[-]",
    /* 23 */ "[c][f7f6ef]消耗 [c][72f256]情缘值[-]x[c][72f256]{0}[-][-]",
    /* 24 */ "获得@{%1晶石-#00FF00||COLOR}",
    /* 25 */ "@{消耗-#FF0000||COLOR}@{%1晶石-#FFFF00||COLOR}",
    /* 26 */ "获得<@{%1战魂-#00FF00||COLOR}",
    /* 27 */ "@{消耗-#FF0000||COLOR}@{%1战魂-#FFFF00||COLOR}",
    /* 28 */ "获得@{%1魂力-#00FF00||COLOR}",
    /* 29 */ "@{消耗-#FF0000||COLOR}@{%1魂力-#FFFF00||COLOR}",
    /* 30 */ "[fff22a]灵气x{0}[-]",
    /* 31 */ "[c][f7f6ef]消耗 [c][72f256]灵气[-]x[c][72f256]{0}[-][-]",
    /* 32 */ "获得@{%1灵魂点-#00FF00||COLOR}",
    /* 33 */ "@{消耗-#FF0000||COLOR}@{%1灵魂点-#FFFF00||COLOR}",
    /* 34 */ "@{消耗-#FF0000||COLOR}@{%1荣誉-#FFFF00||COLOR}",
    /* 35 */ "[c][72f256]勋章[-]x[c][72f256]{0}[-]",
    /* 36 */ "[c][f7f6ef]消耗 [c][72f256]勋章[-]x[c][72f256]{0}[-][-]",
    /* 37 */ "获得@{%1怒气-#00FF00||COLOR}",
    /* 38 */ "@{消耗-#FF0000||COLOR}@{%1怒气-#00FF00||COLOR}",
    /* 39 */ "获得@{%1爱心值-#00FF00||COLOR}",
    /* 40 */ "@{消耗-#FF0000||COLOR}@{%1爱心值-#00FF00||COLOR}",
    /* 41 */ "获得@{%1Quvarden经验-#FFFF00||COLOR}",
    /* 42 */ "@{消耗-#FF0000||COLOR}@{%1Quvarden经验-#FFFF00||COLOR}",
    /* 43 */ "获得@{%1银币-#FFFF00||COLOR}",
    /* 44 */ "@{消耗-#FF0000||COLOR}@{%1银币-#FFFF00||COLOR}",
    /* 45 */ "获得@{%1命魄-#FFFF00||COLOR}",
    /* 46 */ "@{消耗-#FF0000||COLOR}@{%1命魄-#FFFF00||COLOR}",
    /* 47 */ "获得@{%1庆典积分-#FFFF00||COLOR}",
    /* 48 */ "@{消耗-#FF0000||COLOR}@{%1庆典积分-#FFFF00||COLOR}",
    /* 49 */ "获得@{%1战功-#FFFF00||COLOR}",
    /* 50 */ "@{消耗-#FF0000||COLOR}@{%1战功-#FFFF00||COLOR}",
    /* 51 */ "[fff22a]兽魂精华x{0}[-]",
    /* 52 */ "[c][f7f6ef]消耗 [c][72f256]兽魂精华[-]x[c][72f256]{0}[-][-]",
    /* 53 */ "获得@{%1征服点-#FFFF00||COLOR}",
    /* 54 */ "@{消耗-#FF0000||COLOR}@{%1征服点-#FFFF00||COLOR}",
};

// Combat, PK, revival and automatic modes

inline constexpr std::array MAGIC_TIPS_STRINGS{
    /* 0 */ "[FF0000]怒气不足！[-]",
    /* 1 */ "[FF0000]体力不足，无法瞬移[-]",
    /* 2 */ "[FF0000]需要选择一个目标[-]",
    /* 3 */ "[FF0000]技能冷却中...[-]",
    /* 4 */ "[FF0000]当前状态下无法释放该技能[-]",
};
// Plain text without colour, unlike MAGIC_TIPS_STRINGS, and numbered differently: a skill's own
// cooldown is entry 1 here and entry 3 there. An index for one array must not be used with the
// other.
inline constexpr std::array BATTLE_MAGIC_ERROR{
    /* 0 */ "技能公共CD中！",
    /* 1 */ "技能冷却CD中！",
    /* 2 */ "技能释放对象不存在！",
    /* 3 */ "技能施法距离不够！",
    /* 4 */ "技能释放对象已死亡！",
};
// Entries 2 and 5 to 8 name the PK mode that causes the refusal, each in a colour of its own.
// Entry 9 has level 46 written into the text, so a change to the protection level needs a change
// here too; entry 11 gives the same reason without a level.
inline constexpr std::array ATTACK_WARNING{
    /* 0 */ "该地图不可PK",
    /* 1 */ "目标已经阵亡",
    /* 2 */ "当前PK模式为[6bff1b]和平[-]，无法攻击其他玩家",
    /* 3 */ "友方目标， 无法攻击",
    /* 4 */ "该目标不能被攻击",
    /* 5 */ "当前PK模式为[fff22a]善恶[-]，只可攻击红名、黄名玩家",
    /* 6 */ "当前PK模式为[ff8916]仙盟[-]，不可攻击同仙盟成员",
    /* 7 */ "当前PK模式为[a524ff]阵营[-]，不可攻击同阵营玩家",
    /* 8 */ "当前PK模式为[0ab7ff]组队[-]，不可攻击队友",
    /* 9 */ "目标低于[6bff1b]46级[-]，无法攻击新手保护中的玩家",
    /* 10 */ "当前活动中，不可攻击仙盟成员",
    /* 11 */ "无法攻击处于新手保护中的玩家",
    /* 12 */ "该目标暂时不能被攻击",
    /* 13 */ "无法攻击相同阵营的玩家",
    /* 14 */ "当前PK模式不可攻击同一服务器的玩家",
};
inline constexpr auto KILLED_STRING = "[BDD6EA]您被[FF3838]{0}[-]击杀!";
// Counts down to a revival that happens by itself, while REBORN_PANEL_PUNISH_MODEL counts down to
// the moment when reviving becomes possible. Both take the seconds as {0}, so 10 shows as "10s",
// but they promise the player different things.
inline constexpr auto REBORN_PANEL_AUTO_REBORN_MODEL = "[6BFF1B]{0}s[-][BDD6EA]后自动复活[-]";
inline constexpr auto REBORN_PANEL_PUNISH_MODEL = "[6BFF1B]{0}s[-][BDD6EA]后方可复活[-]";
inline constexpr auto REBORN_AUTO_TIPS = "你自动复活了";
inline constexpr auto BLOOD_BANK_NOTICE = "血库储存血量已达上限";
inline constexpr auto BLOOD_MEDIC_NOTICE = "生命值已满";
inline constexpr auto BLOOD_MEDIC_INCD = "血瓶正在冷却中...";
inline constexpr auto REMOTE_PILL_ERROR = "此场景无法使用药品!";
inline constexpr auto STOP_AUTORUNNING_TIPS = "双击屏幕停止自动寻路";
inline constexpr auto STOP_AUTOFIGHTING_TIPS = "双击屏幕停止自动战斗";
inline constexpr auto START_AUTOFIGHTING_MESSAGE = "已开启自动战斗";
inline constexpr auto STOP_AUTOFIGHTING_MESSAGE = "已取消自动战斗";
// This and EFFECT_SELECTED2 are names, not wording for the player, so a translation of the texts
// has to leave them alone.
inline constexpr auto EFFECT_SELECTED1 = "fx_zhujue_jdgh";
inline constexpr auto EFFECT_SELECTED2 = "fx_guaiwu_jdgh";

// Maps, travel and flight

inline constexpr auto MAP_POS_INVALID = "目标点不可到达";
// These use font tags and "%1" instead of bracket colours and {0}, so they need a reader that
// handles that markup. Entries 2 to 4 are identical, yet each keeps its index; merging them would
// move every later message. With 500 for "%1", entry 9 offers a flight to a teammate for 500
// copper.
inline constexpr std::array TRANSFER_TEXTS{
    /* 0 */ "未获得昆仑镜，无法飞行",
    /* 1 */ "免费直接飞往目的地",
    /* 2 */ "花费<font color='#00FF00'>%1</font>铜币直接飞往目的地",
    /* 3 */ "花费<font color='#00FF00'>%1</font>铜币直接飞往目的地",
    /* 4 */ "花费<font color='#00FF00'>%1</font>铜币直接飞往目的地",
    /* 5 */ "当前地图不能飞行",
    /* 6 */ "不能飞到目标地图",
    /* 7 */ "战斗状态不能飞行",
    /* 8 */ "免费直接飞往队友身边",
    /* 9 */ "花费<font color='#00FF00'>%1</font>铜币直接飞往队友身边",
    /* 10 */ "目标地图等级过高，无法飞往目的地",
    /* 11 */ "战斗状态不能切换地图",
    /* 12 */ "杀孽过重，昆仑镜失效无法飞行! ",
    /* 13 */ "试炼之地只能在本层传送",
    /* 14 */ "试炼之地无法从外部飞行进入",
    /* 15 */ "目标地图等级过高，无法进入",
};
inline constexpr auto CAN_NOT_FIND_ROAD_TIPS = "当前场景不可寻路!";
// Completes an entry of CANNOT_FLY_ERROR_STRINGS: entry 8 becomes "死亡状态下无法飞行" with this word and
// "死亡状态下无法进入" with CROSS_ACTION_STRING. It must therefore stay a bare verb that can follow "无法".
inline constexpr auto FLY_ACTION_STRINGS = "飞行";
inline constexpr auto CROSS_ACTION_STRING = "进入";
/// {0} is the refused action: FLY_ACTION_STRINGS or CROSS_ACTION_STRING.
inline constexpr std::array CANNOT_FLY_ERROR_STRINGS{
    /* 0 */ "眩晕状态下无法{0}",
    /* 1 */ "定身状态下无法{0}",
    /* 2 */ "战斗状态下无法{0}",
    /* 3 */ "定身状态下无法{0}",
    /* 4 */ "眩晕状态下无法{0}",
    /* 5 */ "修炼状态下无法{0}",
    /* 6 */ "巡游状态下无法{0}",
    /* 7 */ "申请结义状态下无法{0}",
    /* 8 */ "死亡状态下无法{0}",
    /* 9 */ "副本地图中无法{0}",
    /* 10 */ "护送状态下无法{0}",
    /* 11 */ "跳跃状态无法{0}",
    /* 12 */ "跨服竞技匹配状态下无法{0}",
    /* 13 */ "跟随状态下无法{0}",
    /* 14 */ "转生等级不足无法{0}",
};
inline constexpr auto REMOTE_ACTIVITY_ERROR = "跨服无法参与活动，请返回本服再参与!";

// Feature opening, hints and sharing

inline constexpr auto MODULE_LOCKED_TIPS = "功能未开放";
// Says only that the feature is closed, as do MODULE_LOCKED_TIPS, SYSTEM_LOCK_TIPS and
// SYSTEM_NOT_OPEN; the SYSTEM_OPEN templates below tell the player the condition as well.
inline constexpr auto NOT_OPEN = "功能未开启";
inline constexpr auto SYSTEM_LOCK_TIPS = "该功能暂未开启，敬请期待！";
inline constexpr auto SYSTEM_NOT_OPEN = "暂未开放";
// Level first, then the feature's name: 46 and "副本" give "46级开放副本". The next two templates keep
// this order for other kinds of level.
inline constexpr auto SYSTEM_OPEN_LEVEL_STRING = "{0}级开放{1}";
inline constexpr auto SYSTEM_OPEN_QUVARDENBANGLEVEL_STRING = "Quvarden榜达到{0}级开放{1}";
inline constexpr auto SYSTEM_OPEN_RIDESOULLEVEL_STRING = "兽魂等级达到{0}级开放{1}";
// From here to SYSTEM_OPEN_LOGIN_BONUS the only slot is the number, so the feature has to be named
// elsewhere on the screen.
inline constexpr auto SYSTEM_OPEN_TASK_STRING = "完成{0}级主线任务后开放";
inline constexpr auto SYSTEM_OPEN_REINCARNATION_LEVEL = "转生{0}转开放";
inline constexpr auto SYSTEM_OPEN_SERVER_TIME = "开服第{0}天开放";
inline constexpr auto SYSTEM_OPEN_LOGIN_BONUS = "领取第{0}天登录奖励后开放";
inline constexpr auto DISTRIBUTE_OPEN_TITLE = "开放新功能{0}";
// Complete sentences without slots, so a count of mails or requests cannot be shown through them.
// The index alone tells which hint is meant, for example 4 for a friend request.
inline constexpr std::array HINT_TIPS_STRINGS{
    /* 0 */ "点击查看未读邮件",
    /* 1 */ "点击查看副本扫荡奖励",
    /* 2 */ "收到组队邀请",
    /* 3 */ "收到入队请求",
    /* 4 */ "收到好友请求",
    /* 5 */ "您有新的聊天信息",
    /* 6 */ "点击领取成就奖励",
    /* 7 */ "您有星级宝箱可以领取",
    /* 8 */ "您有除妖额外奖励可以领取",
    /* 9 */ "您的Quvarden榜可操作",
    /* 10 */ "您有装备可精炼",
    /* 11 */ "您有装备可魔炼",
    /* 12 */ "您有装备可神炼",
    /* 13 */ "您有宝石可以升级或镶嵌",
    /* 14 */ "您有宝箱可以领取",
    /* 15 */ "您有装备可升品",
    /* 16 */ "你可以支持一名选手",
    /* 17 */ "你可以膜拜争霸赛冠军",
    /* 18 */ "你可以膜拜最强争霸赛冠军",
};
// The sentence is assembled in pieces: this prefix with a name such as "全强化" as {0}, then the
// level, then ATTR_ACTIVATION_LEVEL_TIP_LAST, as in "恭喜你全强化等级达到10级".
inline constexpr auto ATTR_ACTIVATION_LEVEL_TIP = "恭喜你{0}等级达到";
inline constexpr auto ATTR_ACTIVATION_LEVEL_TIP_LAST = "级";
// Has no slot: the number goes between this and ATTR_ACTIVATION_PROPERTY_TIP_LAST, so 3 gives
// "恭喜你激活3条附魔属性".
inline constexpr auto ATTR_ACTIVATION_PROPERTY_TIP = "恭喜你激活";
inline constexpr auto ATTR_ACTIVATION_PROPERTY_TIP_LAST = "条附魔属性";
inline constexpr std::array ATTR_ACTIVATION_NAMES{"全强化", "全追加", "全祝福", "宝石"};
// Entries 1 to 7 each caption the button that claims one kind of reward, for example 2 for a mount
// and 6 for a costume.
inline constexpr std::array ACTIVITY_PREVIEW_BTN_TEXTS{
    /* 0 */ "",
    /* 1 */ "领取神器",
    /* 2 */ "领取坐骑",
    /* 3 */ "领取神翼",
    /* 4 */ "领取神甲",
    /* 5 */ "领取神将",
    /* 6 */ "领取时装",
    /* 7 */ "领取光环",
};
inline constexpr auto SHARE_PRIZE_TIPS = "本次分享可获得{0}";
// Only entry 0 is a template, an invitation to join {0}; entry 2 is a finished message that the
// screenshot was saved to the album.
inline constexpr std::array VETHMOORQUVARDEN{"一起加入{0}吧", "VethmoorQuvarden", "截图已保存至相册"};
inline constexpr std::array MESSAGEUTILS_STRING{"兽魂还没做", "Fate 是什么"};
inline constexpr auto TEAMDUPLICATE1 = "封魔副本";
inline constexpr auto TEAMDUPLICATE2 = "组队封妖";
inline constexpr auto TEAMDUPLICATE3 = "太极岭";

}  // namespace jade::SystemStrings
