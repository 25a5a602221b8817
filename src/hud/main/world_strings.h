#pragma once

#include <array>

/// The texts of the main screen.
namespace jade::WorldStrings {

inline constexpr std::array ROLE_INFO_STRINGS{"贵族 {0}"};
/// The word for a line of a map, then the numerals from one to ten.
inline constexpr std::array ROLE_INFO_LINE_STRINGS{"线", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

/// By PK mode.
inline constexpr std::array PK_MODE_NAME{"[6bff1b]和平[-]", "[6bff1b]和平[-]", "[fff22a]善恶[-]", "[ff8916]仙盟[-]",
                                         "[a524ff]阵营[-]", "[0ab7ff]组队[-]", "[ff3838]全体[-]", "[ffffff]服务器[-]"};
inline constexpr std::array PK_MODE_DESC{
    "不可攻击其他玩家",       "不可攻击其他玩家",   "只可攻击红名或黄名玩家", "只可攻击非自己仙盟玩家",
    "只可攻击非自己阵营玩家", "只可攻击非队友玩家", "可攻击所有玩家",         "只可攻击其他服务器玩家",
};
inline constexpr auto PKMODE_FORBIT = "该地图无法切换攻击模式";
inline constexpr auto PKMODE_STRING = "攻击模式切换为[00FF00]{0}[-]模式";
inline constexpr auto PKMODE_STRINQUESTION_TIPS =
    "部分场景会强制切换模式\n"
    "每次击杀白名玩家增加10点PK值\n"
    "PK值达到100点时名字变红，任何人都可以无惩罚对其攻击\n"
    "红名会受到降低属性的惩罚，PK值越高惩罚越重\n"
    "每在线6分钟减少1点PK值\n"
    "活动地图、天外天等地图击杀玩家不会增加PK值";
inline constexpr auto PKMODE_FORBID_XIANGMENG = "您尚未加入任何仙盟";
inline constexpr auto PKMODE_FORBID_COUPLR = "您尚未加入任何阵营";

/// A buff's name; and its name with the time that it has left.
inline constexpr std::array BUFF_TIP_STRINGS{"[ff8916]{0}[-]", "[ff8916]{0}[-][6bff1b](剩余:{1})[-]"};
inline constexpr auto SKILL_COLDING = "冷却中...";

inline constexpr auto LOADING_UPDATE_RESOURCE_DES = "下载进度：{0}/{1} (下载速度：{2}/秒)";
inline constexpr auto LOADING_CHANGE_MAP_DES =
    "[e3e7ea]正在加载资源，请耐心等待[-][6c97c7](初次运行可能需要较长时间)[-]";

}  // namespace jade::WorldStrings
