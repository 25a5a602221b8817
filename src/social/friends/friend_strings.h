/*
 * Holds the texts of the friends' system and the indexes by which the client picks its messages.
 * The enum values are positions in FRIENDS_MESS, so the two have to change together.
 */
#pragma once

#include <array>
#include <map>

#include "social/friends/friend_const.h"

namespace jade::FriendString {

/// The entries of FRIENDS_MESS that the client itself shows; the others are for scripts.
enum Message {
    // Counted from zero: 2 is the third string.
    ALREADY_FRIENDS = 2,
    ADDED = 3,
    ALREADY_BLACKLISTED = 6,
    NOT_ONESELF = 7,
    // The 150 in this text, like the 10 in the next, is written out and does not follow the limits
    // in FriendConst.
    TOO_MANY_FRIENDS = 10,
    BLACKLIST_FULL = 11,
    RECEIVER_TOO_LOW = 14,
    RECEIVER_OFFLINE = 18,
    // SendMessage fills the {0} of this text with FRIEND_CHAT_LIMIT_LEVEL.
    SENDER_TOO_LOW = 21,
    NOBODY_CHOSEN = 22,
    IS_ENEMY = 23,
};

// A string put in anywhere but at the end shifts those after it, and the enum would then pick
// wrong texts.
inline constexpr std::array FRIENDS_MESS{
    "你有新的聊天信息！",
    "有人加你为好友",
    "添加的对象和你是好友关系，不可重复添加。",
    "添加好友成功！",
    "对方已下线，无法查看。",
    "请输入要添加的好友姓名。",
    "对方已经在你的黑名单列表中，不可重复添加。",
    "不能添加自己。",
    "[cccccc]【系统】对方不在线，消息发送不成功。[-]",
    "你还可以输入%1个文字",
    "你当前的好友已经达到上限数量150个。",
    "你当前的黑名单已经达到上限数量10个。",
    "按回车可以换行，ctrl＋回车可快捷发送。",
    "同时最多可以和5个人私聊，请先关闭一个聊天窗口后再进行当前操作。",
    "[cccccc]【系统】对方等级低于35级，不能收到私聊消息。[-]",
    "[cccccc]【系统】交谈中请勿相信汇款、中奖信息，勿相信出售元宝信息。[-]",
    "善缘值   {0}",
    "完成斩妖除魔任务时自己及队员会增加20点善缘值，善缘值可以在方丈处兑换斩妖令。每天最多获得500点善缘值。",
    "对方不在线，你发送的信息不成功！",
    "对方已是您好友",
    "未结义，不能使用结义频道！",
    "{0}级才能发送聊天信息",
    "请先选择一个玩家！",
    "仇人不能直接添加好友，请先清除仇人关系",
};

inline const std::map<int, const char*> FRIENDS_LIST_NAME{{RELATION_GOODFRIENDS, "我的好友"},
                                                          {RELATION_ENEMYS, "仇人"},
                                                          {RELATION_BLACKLIST, "黑名单"},
                                                          {RELATION_STRANGER, "陌生人"}};

// Each begins with its colour.
inline constexpr auto FRIENDS_NAME_MODEL = "[{0}]{1}[-]";
// With "6BFF1B" and 40 this gives "[6BFF1B]Lv.40[-]".
inline constexpr auto FRIENDS_LEVEL_MODEL = "[{0}]Lv.{1}[-]";
inline constexpr auto FRIENDS_ONLINE_STATE_MODEL = "[{0}]在线[-]";
inline constexpr auto FRIENDS_OFFLINE_STATE_MODEL = "[{0}]离线[-]";
inline constexpr auto FRIENDS_INTIMACY_MODEL = "[{0}]亲密度：{1}[-]";

// The inner brackets around {0} remain in the text, so Ann is shown as [Ann].
inline constexpr auto FRIENDSADD = "[00FF00][{0}][-][FFFFCC]添加你为好友[-]";
inline constexpr auto FRIEND_CHAT_TITLE = "与[6BFF1B]{0}[-]对话";

}  // namespace jade::FriendString
