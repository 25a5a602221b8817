/*
 * Holds display texts as compile-time constants: single texts are pointers to literals, and
 * related texts are arrays read by position. Some texts are templates, whose {0} and {1} must be
 * filled in before they are shown, and some carry colour marks such as [FF0000] inside the text. A
 * translation has to keep the placeholders, the marks and the order of array entries. Since the
 * single texts are char pointers, == between two of them compares addresses, not characters.
 */
#pragma once

#include <array>

/// The shared texts of the start-up, the update, the connection, the login and the server list; see system_strings.h.
namespace jade::SystemStrings {

// Start-up, update, connection and login

inline constexpr auto ENTER_GAME_TIPS__SDK_INIT = "初始化...";
inline constexpr auto ENTER_GAME_TIPS__SDK_INIT_ERROR = "初始化失败,请点击屏幕重试";
inline constexpr auto ENTER_GAME_TIPS__LOAD_SERVER_CHANNEL_ID = "开始加载渠道列表...";
inline constexpr auto ENTER_GAME_TIPS__LOAD_SERVER_CHANNEL_ID_ERROR = "渠道列表加载失败,请点击屏幕重试";
inline constexpr auto ENTER_GAME_TIPS__LOAD_SERVER_CONFIG = "正在加载后台配置...";
inline constexpr auto ENTER_GAME_TIPS__LOAD_SERVER_CONFIG_ERROR = "后台配置加载失败,请点击屏幕重试";
inline constexpr auto ENTER_GAME_TIPS__LOAD_SERVER_VERSION = "正在加载版本文件...";
inline constexpr auto ENTER_GAME_TIPS__LOAD_SERVER_VERSION_ERROR = "版本文件加载失败,请点击屏幕重试";
inline constexpr auto ENTER_GAME_TIPS__LOAD_MUST_ASSETS = "初始化游戏";
inline constexpr auto ENTER_GAME_TIPS__INIT_GAME_DBS = "初始化游戏数据库";
inline constexpr auto ENTER_GAME_TIPS__CHECK_ASSETS_VERSION = "资源版本更新检测";
inline constexpr auto ENTER_GAME_TIPS__LOADING_ASSETS = "正在更新资源";
inline constexpr auto ENTER_GAME_TIPS__PRELOAD_CREATE_ROLE_ASSETS = "预加载创角资源";
inline constexpr auto ENTER_GAME_TIPS__PRELOAD_COMPLETE = "完成预加载，进入登录界面";
// {0} is the number of models still to preload and {1} the number of effects; arguments passed in
// the other order would swap the two counts.
inline constexpr auto ENTER_GAME_TIPS__PRELOAD_PROGRESS = "预加载模型剩余数量:{0},预加载特效剩余数量:{1}";
inline constexpr auto ENTER_GAME_TIPS__INIT_LUA_LIST = "初始化脚本列表";
inline constexpr auto ENTER_GAME_TIPS__LOAD_LUA = "加载脚本文件";
inline constexpr auto ENTER_GAME_TIPS__INIT_LUA = "初始化脚本";
inline constexpr auto ENTER_GAME_TIPS__LOAD_PUBLIC_ATLAS = "加载公共图集资源";
inline constexpr auto ENTER_GAME_TIPS__LOAD_PUBLIC_UI = "加载公共ui资源";
inline constexpr auto ENTER_GAME_TIPS__INIT_LOAING_ASSETS = "初始化loaing资源";
inline constexpr auto ENTER_GAME_TIPS__UPDATE_APP_VERSION = "检测到新版本！";
// Two arguments joined by a dot: 3 and 17 read as 3.17.
inline constexpr auto STRING_GAME_VERSION_NUMBER = "当前游戏版本：{0}.{1}";
inline constexpr auto UPDATE_APP_TIPS = "是否下载最新版本?";
inline constexpr auto UPDATE_APP_BTN_TEXT = "前往下载";
inline constexpr auto UPDATE_RESOURCE_TITLE_TIPS = "更新确认";
// {0} is the approximate download size. The mark before it starts a colour and [-] ends it, so
// only the size is coloured; \n breaks the lines.
inline constexpr auto UPDATE_RESOURCE_CONFIRM_TIPS =
    "游戏资源有新版本(下载大小约[72f256]{0}[-])\n推荐在WiFi环境下进行游戏下载\n更新后才能进入游戏\n点击确认开始下载";
// An identifier among the display texts: it is not meant for translation.
inline constexpr auto FIRST_INSTALL_KEY = "firstInstall";
inline constexpr auto GAME_CONFIG_ERROR_TIPS = "获取游戏后台配置失败！";
inline constexpr auto SERVER_CHANNEL_IDS_ERROR_TIPS = "获取后台渠道映射配置失败！";
inline constexpr auto LOGIN_ERROR_TIPS = "登录服务器失败！";
inline constexpr auto LOGIN_SERVER_STATE_ERROR_TIPS = "服务器状态获取失败！";
inline constexpr auto LOGIN_SERVER_STATE_NULL_ERROR_TIPS = "服务器状态信息为空！";
inline constexpr auto LOGIN_SERVER_OUTSIDE_OPEN_ERROR_TIPS = "服务器还未对外开放！";
inline constexpr auto LOGIN_SERVER_UNOPEN_ERROR_TIPS = "服务器未开启！";
inline constexpr auto LOGIN_SERVER_MAINTENANCE_TIPS = "服务器正在维护中!";
inline constexpr auto LOGIN_CHECK_ERROR_TIPS = "登录验证失败!";
inline constexpr auto LOGIN_CHECK_XML_ERROR_TIPS = "登录验证信息解析失败,请重试!";
inline constexpr auto LOGIN_RESVERSION_CHECK_HAS_NEW_RES = "检测到游戏有新的版本，请退出游戏重新登陆。";
inline constexpr auto LOGIN_RESVERSION_CHECK__LOAD_ERROR = "后台配置加载失败,请点击登录重试。";
inline constexpr auto LOGIN_ROLE_ONLINE_TIPS = "账号已在线，是否继续登录？";
inline constexpr auto LOGIN_SERVER_BUSY_TIPS = "服务器忙！";
inline constexpr auto LOGIN_FORBINDDEN_TIPS = "角色被禁用！";
inline constexpr auto CANT_LOGIN = "账号或密码错误";
inline constexpr auto LOAD_SERVER_LIST_ERROR_TIPS = "服务器列表获取失败！";
inline constexpr auto LOAD_RECONECT_SERVER_LIST_ERROR_TIPS = "最近登录服列表获取失败\n点击确认按钮重试！";
inline constexpr auto RELOGIN_CONTENT = "您与Quvarden大陆的连接出现异常，需要重新穿越";
inline constexpr auto RELOGIN_BTN_TXT = "返回登录";
inline constexpr auto NETWORK_ERROR = "网络连接异常…";
// Entry 0 is the message and entry 1 the button's caption, the same wording as RELOGIN_BTN_TXT.
inline constexpr std::array OTHER_PLACE_LOGIN_TIPS{"角色在其他地方登录", "返回登录"};
inline constexpr auto ORDER_ERROR_TIPS = "订单请求失败，请重试！";
inline constexpr auto IOS_PAY_DES = "交易中...";
inline constexpr auto CANT_CHARGE = "充值暂未开启";
// Read by position, so new texts belong at the end. Entry 7 is only the tail of a sentence,
// "seconds until automatic creation", and needs a number in front of it.
inline constexpr std::array SYS_ROLE_CREATE{
    /* 0 */ "角色创建成功！",
    /* 1 */ "人物已存在！",
    /* 2 */ "角色数量达到上限！",
    /* 3 */ "角色名不合法！",
    /* 4 */ "角色创建失败！",
    /* 5 */ "角色名限制2-18个字符!",
    /* 6 */ "含有非法字符!",
    /* 7 */ "秒后将自动创建！",
    /* 8 */ "角色名不能为空!",
};
/// Indexed by sex - 1.
inline constexpr std::array SEX{"男", "女"};
/// Indexed by profession - 1.
inline constexpr std::array PROFESSION_NAME{"霸刀", "灵弓", "玉环", "妖法"};
// Indexed from 0 directly, unlike SEX and PROFESSION_NAME, where 1 is subtracted first. The last
// entry means "none".
inline constexpr std::array NEXUSNAME{
    /* 0 */ "仇人",
    /* 1 */ "义盟聊天",
    /* 2 */ "好友",
    /* 3 */ "黑名单",
    /* 4 */ "陌生人",
    /* 5 */ "最近联系",
    /* 6 */ "无",
};

// Server list

inline constexpr auto RECENT_LOGIN_GROUP_NAME = "最近登录";
// The wording is "hot", in red, although the name says normal. These five texts open a colour
// without closing it by [-]. SystemConst has integer constants under four of the same names, so
// qualify the namespace where both are used.
inline constexpr auto SERVER_STATE_NORMAL = "[FF0000]火爆";
inline constexpr auto SERVER_STATE_NEW = "[00FF00]新服";
inline constexpr auto SERVER_STATE_MAINTENANCE = "[FFFF00]维护";
inline constexpr auto SERVER_STATE_RECOMMENDATION = "[00FF00]推荐";
inline constexpr auto SERVER_STATE_OPENING_SOON = "[8F8F8F]未开启";
inline constexpr auto SERVER_LIST_LOADING = "正在获取服务器";
inline constexpr auto LOOK_SERVER_LIST = "查看服务器列表";
// {0} takes the opening time of the server.
inline constexpr auto SERVER_OPENING_SOON_TIPS = "本服将于{0}开启，敬请期待";

}  // namespace jade::SystemStrings
