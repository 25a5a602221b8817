/*
 * Holds the chat's fixed texts, sprite names and label markup, as tables looked up by number and
 * as templates whose {0} and {1} are filled in when used.
 */
#pragma once

#include <array>
#include <map>
#include <string>

namespace jade::ChatString {

// Keyed by channel number. Channels 0, 2004, 2006 and 2016 have a name here but no entry in
// MSG_CHANNEL_BG_SPRITE_NAME, so finding one does not promise the other.
inline const std::map<int, std::string> MSG_CHANNEL_NAME{{0, "全部"},
                                                         {2000, "世界"},
                                                         {2001, "阵营"},
                                                         {2003, "队伍"},
                                                         {2004, "私聊"},
                                                         {2005, "仙盟"},
                                                         {2006, "喇叭"},
                                                         {2011, "[6f2f00]系统[-]"},
                                                         {2012, "[6f2f00]系统[-]"},
                                                         {2016, "结义"},
                                                         {2020, "主播"}};

/// Sprites of the atlas "common".
inline const std::map<int, std::string> MSG_CHANNEL_BG_SPRITE_NAME{
    {2000, "shijie"}, {2001, "zhenying"}, {2003, "duiwu"}, {2005, "xianmeng"},
    {2011, "xitong"}, {2012, "xitong"},   {2020, "zhubo"}};

/// The entries of PANEL_CHAT_ERROR that the client itself shows; the others are for scripts.
enum ChatError {
    // Each value is a position in PANEL_CHAT_ERROR and has to move with its text.
    TOO_OFTEN = 0,
    BYTE_LIMIT = 1,
    NORMAL_CHANNEL = 2,
    ONE_LINK_ONLY = 4,
    REPEATED = 15,
    LEVEL_TOO_LOW = 16
};

// Looked up by position, so a new text belongs at the end; one put in the middle would shift those
// after it. Entry 16, for example, is the text that ChatPanel fills with TALK_LIMIT_LEVEL.
inline constexpr std::array PANEL_CHAT_ERROR{
    "发言太过频繁，休息一下吧！",
    "请保持{0}字符以内！",
    "普通频道发言",
    "喇叭频道发言",
    "一次聊天只能发送一个带连接的信息。",
    "120级才能发送世界聊天信息",
    "你未加入阵营",
    "你未加入队伍",
    "你未加入仙盟",
    "铜币不足100，无法世界发言",
    "尚未开启仙盟",
    "你还未结义",
    "{0}级才能发送聊天信息",
    "[cccccc]【系统】{0}级才能发送聊天信息[-]",
    "V3以上才能使用喇叭",
    "请勿重复发言，60秒内无法再次发言",
    "等级不足{0}级，无法发言",
};

inline constexpr auto SYS_CHAR_ERROR = "聊天信息不能包含特殊字符";
inline constexpr auto SYS_CHAR_LEVEL_ERROR = "44级以下， 无法发言!";
// With "世界" and "你好" this gives "[94DCF1][世界][-]:你好", where the colour covers the bracketed part
// alone.
inline constexpr auto MAIN_CHAT_MESSAGE_MODE = "[94DCF1][{0}][-]:{1}";
inline constexpr auto MAIN_CHAT_VOICE_TEXT = "[语音消息]";
inline constexpr auto CHAT_VOICE_CD_TIME_TIPS = "请不要频繁使用语音发言";
inline constexpr auto CHAT_VOICE_MIN_TIME_TIPS = "录音时间太短！";
inline constexpr auto CHAT_VOICE_SEND_FAIL = "语音发送失败！";
inline constexpr auto CHAT_SYSTEM_NAME = "系统";
inline constexpr auto STR_TRAGE_CANNOT_BUY_SELF_ITEM = "不可购买自己上架的商品！";

/// An emoticon's sprite, from its number; and its tag in a text, from its sprite.
inline constexpr auto EMOJI_SPRITE_NAME_MODE = "emoji_{0}";
// Number 5 gives the sprite "emoji_5", and that gives the tag "/emoji_5$".
inline constexpr auto EMOJI_FORMAT_MODE = "/{0}$";
/// By number: what stands for an emoticon where it cannot be drawn.
inline constexpr std::array EMOJI_TEXT{
    "",         "[鄙视]", "[流鼻涕]", "[大笑]", "[可怜]",   "[大叔]", "[惊吓]",   "[哦]",   "[目瞪口呆]", "[小恶魔]",
    "[感冒]",   "[老板]", "[飞吻]",   "[尬笑]", "[呆]",     "[尴尬]", "[凄凉]",   "[寒]",   "[迷惑]",     "[吃]",
    "[惊]",     "[小样]", "[晕]",     "[恼怒]", "[困]",     "[飞吻]", "[流鼻血]", "[流泪]", "[糗]",       "[强]",
    "[蜘蛛侠]", "[害羞]", "[露齿笑]", "[发狂]", "[烧高香]", "[春梦]", "[炸弹]",   "[花痴]"};

}  // namespace jade::ChatString
