/*
 * Holds the texts of the team, its invitations and the team dungeon rooms. Tables are read by
 * index, single texts by name, and placeholders are filled in by the code that shows them. Two
 * colour notations occur, font tags and square brackets closed by [-], so a text has to go to a
 * label that reads its kind.
 */
#pragma once

#include <array>
#include <map>
#include <string_view>

namespace jade::TeamString {

// Callers use bare numbers, such as 13 for a map that allows no teams, so entries must keep their
// places. Too many entries would not compile, but too few would leave empty texts at the end.
inline constexpr std::array<std::string_view, 22> TEAM_NOTICE_STRING{
    /* 0 */ "您已经在队伍中！",
    /* 1 */ "您已退出队伍！",
    /* 2 */ "您不是队长！",
    /* 3 */ "队伍已满员！",
    /* 4 */ "您当前为队长，且队伍人数大于1，不能退队！",
    /* 5 */ "请先创建队伍！",
    /* 6 */ "{0}离开队伍！",
    /* 7 */ "{0}升为队长！",
    /* 8 */ "{0}被请离了队伍！",
    /* 9 */ "您",
    /* 10 */ "您是队长",
    /* 11 */ "<font color='#ff0000'>35级</font>开放组队功能！",
    /* 12 */ "不能组队",
    /* 13 */ "该场景不可组队！",
    /* 14 */ "对方未开启组队功能！",
    /* 15 */ "请先加入队伍！",
    /* 16 */ "副本中退出队伍，会离开副本",
    /* 17 */ "队友距离npc太远，无法开启副本！",
    /* 18 */ "不能踢出自己",
    /* 19 */ "您已退出队伍",
    /* 20 */ "申请成功",
    /* 21 */ "邀请发送成功",
};

// Placeholders count from 0 within each entry: entry 5 with a name and 30 reads as the name
// followed by "（30级）".
inline constexpr std::array<std::string_view, 22> DLG_TEAM_STRING{
    /* 0 */ "自动接受邀请入队",
    /* 1 */ "自动同意入队申请",
    /* 2 */ "[{0}/{1}]",
    /* 3 */ "<u>申请</u>",
    /* 4 */ "<u>邀请</u>",
    /* 5 */ "{0}（{1}级）",
    /* 6 */ "邀请您进入队伍，是否同意？",
    /* 7 */ "申请进入队伍，是否同意？",
    /* 8 */ "速度进组",
    /* 9 */ "开组啦，其他玩家赶紧加入",
    /* 10 */ "离线",
    /* 11 */ "远离",
    /* 12 */ "设为队长",
    /* 13 */ "踢出队伍",
    /* 14 */ "关闭",
    /* 15 */ "踢出",
    /* 16 */ "{0}（{1}）级",
    /* 17 */ "所有",
    /* 18 */ "@{{0} -7||COLOR}",
    /* 19 */ "[FF0000]您的等级低于 {0} 级，无法进入该{1}队伍[-]",
    /* 20 */ "[FF0000]对方等级低于 {0} 级，无法进入您的{1}队伍[-]",
    /* 21 */ "速度进组",
};

/// Left, joined, the hero joined.
inline constexpr std::array<std::string_view, 3> STATUS_TEAM{"{0}退出队伍", "{0}加入队伍", "您已经加入{0}队伍"};

/// By the answer to the dungeon vote.
inline constexpr std::array<std::string_view, 3> TEAMMATE_STATUS{
    "<font color = '#EEE4B9' size = '13'>等待同意</font>",
    "<font color = '#00ff00' size = '13'>同意</font>",
    "<font color = '#ff0000' size = '13'>拒绝</font>",
};

// The placeholder is the number of seconds left. These single texts are plain character pointers,
// so == between two of them compares addresses, not letters.
inline constexpr auto TEAM_INVITE_STR = "一键邀请冷却中（{0}秒）";
inline constexpr auto COMBIN_MODEL = "{0}{1}";
inline constexpr auto TEAM_MEMBER_LEVEL = "Lv. {0}";

/// The dungeons of the team vote, by index.
inline const std::map<int, std::string_view> nameObj{
    {1, "百兽谷"},   {2, "千兽谷"},  {3, "万兽谷"},  {4, "神兽谷"},  {5, "轩辕幻境"},
    {6, "守卫女神"}, {21, "七星阵"}, {22, "八卦阵"}, {23, "九宫阵"}, {24, "十方阵"},
};

inline constexpr auto TEAM_WAIT_TILL_OK = "[EEE4B9]   等待队友同意进入[-]";
inline constexpr auto TEAM_YES = "<font color = '#D2B549'>同意</font>";
inline constexpr auto TEAM_CANCEL = "<font color = '#D2B549'>取消</font>";
inline constexpr auto TEAM_NO = "<font color = '#D2B549'>拒绝</font>";
// Starts with the word for seconds, so the number has to be put in front; RETURN works the same
// way.
inline constexpr auto ENTER = "秒后进入副本";
// Despite its name, the text says that entry to the dungeon is refused.
inline constexpr auto PASS = "拒绝进入副本";
inline constexpr auto RETURN = "秒后自动拒绝";
// Puts the name in red between heavy brackets.
inline constexpr auto NAME_MODEL = "[ff0000]【{0}】[-]";
/// "%1" is the leader's name, "%2" the dungeon's.
inline constexpr auto LEADER_INVITE =
    "<font color = '#EEE4B9' >  队长<font color = '#00ff00' ><u>%1</u></font>发起请求 <br> <br>  "
    "所有队员进入副本</font>%2";
/// "%1" is the bonus in percent.
inline constexpr auto TEAM_BUFF_TIPS_MODEL =
    "<b>组队加成</b>\n每多组一个成员，打怪经验加成<font color='#01FF00'>5%</font>\n"
    "当前打怪经验增加<font color='#01FF00'>%1%</font>";
inline constexpr auto TEAM_DUPLICATE_TALK_LABEL_DEFAULT = "吆喝";
inline constexpr auto TEAM_DUPLICATE_TALK_LABEL_SECOND = "秒";
// Counts in seconds, while TeamConst::WAIT_TALK_TIME is in ms: the full wait of 15000 is 15 here.
inline constexpr auto TEAM_DUPLICATE_TALK_CD_ERROR = "请{0}秒后再吆喝";
inline constexpr auto TEAM_DUPLICATE_TALK_TIPS = "组队信息已发送至聊天频道";
// Shown on a locked difficulty tab: a needed level of 50 gives "50级开启".
inline constexpr auto TEAM_DUPLICATE_UNLOCK_LEVEL = "{0}级开启";
// Has {1} but no {0}, so the level must be the second argument; in the next text it is the first.
inline constexpr auto TEAM_DUPLICATE_LEVEL_LIMIT_CREATE_NO_NAME = "您的等级不足[0BB7FF]{1}[-], 无法创建队伍!";
inline constexpr auto TEAM_DUPLICATE_LEVEL_LIMIT_CREATE = "您的等级不足[0BB7FF]{0}[-], 无法创建[D9A800]{1}[-]的队伍!";
// First the missing item, then the item that serves as the pass.
inline constexpr auto TEAM_DUPLICATE_ITEM_LIMIT_CREATE =
    "缺少[FF0000]{0}[-], 创建队伍失败！[FF0000]{1}[-]为这个副本的通行证!";
// {0} is the level needed here and the combat power needed in the next text; {1} and {2} have the
// same places in both.
inline constexpr auto TEAM_DUPLICATE_LEVEL_LIMIT_JOIN = "您的等级不足[0BB7FF]{0}[-], 无法加入{1}的队伍[D9A800]{2}[-]!";
inline constexpr auto TEAM_DUPLICATE_LIMIT_FIGHT = "您的战力不足[D9A800]{0}[-], 无法加入{1}的队伍[D9A800]{2}[-]!";
inline constexpr auto TEAM_DUPLICATE_PASSWORD_TEXT = "请您输入六位数字密码!";
inline constexpr auto TEAM_DUPLICATE_ALLOT_MODE_TEXT_AUTO = "自动分配";
inline constexpr auto TEAM_DUPLICATE_ALLOT_MODE_TEXT_USER = "自由拾取";
inline constexpr auto TEAM_DUPLICATE_BUTTON_TEXT_FIGHT = "开始战斗";
// This and the next text are a pair for getting ready and taking it back.
inline constexpr auto TEAM_DUPLICATE_BUTTON_TEXT_READY = "准备";
inline constexpr auto TEAM_DUPLICATE_BUTTON_TEXT_READY_CANCEL = "取消准备";
inline constexpr auto TEAM_DUPLICATE_AUTO_STRAT_NOT_READY = "还有队员没准备好，不能进入战斗!";
// First the dungeon's name, then the smallest number of members it asks for.
inline constexpr auto TEAM_DUPLICATE_LIMIT_MEMBER_COUNT = "副本[D9A800]{0}[-]最低要求{1}个队员，赶快去邀请好友吧!";
// For creating a room while in a team; the next text is for joining one.
inline constexpr auto TEAM_DUPLICATE_IN_TEAM = "您已经在队伍中，请离开后再创建副本队伍!";
inline constexpr auto TEAM_DUPLICATE_IN_TEAM_JOIN = "您已经在队伍中，请离开后再加入副本队伍!";
// Ends in a colon, so the level is put after it.
inline constexpr auto TEAM_DUPLICATE_LEVEL_NEED_STRING = "需要等级：";
inline constexpr auto TEAM_DUPLICATE_LEVEL_NOT_ENOUGH = "等级不足，无法加入该副本";
// First the leader, then what the disbanded team was for.
inline constexpr auto TEAM_DUPLICATE_LEADER_DISS_TEAM = "队长[D9A800]{0}[-]解散了[D9A800]{1}[-]的队伍";
inline constexpr auto ENTER_ROOM_TIPS = "成功加入房间";

}  // namespace jade::TeamString
