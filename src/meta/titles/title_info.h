#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/value.h"

namespace jade {

class ByteArray;

/// One title that the hero holds, as the server's reply listed it.
struct TitleInfo {
    static constexpr int32_t EQUIP_FLAG_OFF = 0;
    static constexpr int32_t EQUIP_FLAG_ON = 1;
    /// Shown on the hero alone: another player who wears one shows no title.
    static constexpr std::array IGNORE_WHEN_NOT_SELF{67, 185};

    uint64_t playerID = 0;
    uint64_t ownerID = 0;
    int32_t titleID = 0;
    /// Seconds left when the reply was read; 0 or less for no limit.
    int32_t remainTime = 0;
    int32_t equiped = EQUIP_FLAG_OFF;
    /// The server time, in milliseconds, at which the reply was read.
    double receiveTimesStamp = 0;
    // From the title's row
    int32_t sort = 0;
    int32_t rank = 0;
    std::string rid;

    /// Seconds left now, counted from when the reply was read; 0 for no limit.
    int64_t secondsLeft() const;
};

/// The reply of command 1029.
struct TitleInteractiveAction {
    int ucAction = 0;
    uint64_t playerID = 0;
    uint64_t ownerID = 0;
    int32_t titleID = 0;
    /// Three numbers a title, joined by "-": id, seconds left, worn flag.
    std::string totalTitle;

    static TitleInteractiveAction FromBytes(ByteArray& data);
    static ByteArray& ToBytes(const TitleInteractiveAction& record, ByteArray& data);
    /// Throws on a piece that is no number, so that a broken list replaces nothing.
    std::vector<TitleInfo> GetTitleInfos() const;
};

namespace TitleConst {
inline constexpr std::array TITLE_SORTS{1, 2, 3, 4, 5};
/// The rows of the total tip: life, attack, defence, hit, dodge, critical, critical resistance.
inline constexpr std::array PROPERTY_BASE_TYPES{15, 11, 13, 21, 22, 23, 24};
inline constexpr int TITLE_DEFAULT_TITLE_ID = 75;
inline constexpr auto TITLE_DEFAULT_TEXTURE_NAME = "b_selvakquvarden";
inline constexpr int TITLE_PROP_COUNT = 7;
/// The title pictures that exist; any other stands in as the default one.
inline constexpr std::array TEMP_HAS_TEXTURE{
    "b_baotudaren",      "b_selvakquvarden", "b_chengzhuangdaren", "b_dililaoshi",       "b_quvardenxianxingzhe",
    "b_fujiatianxia",    "b_fukediguo",      "b_jingyingwanjia",   "b_vethmoorquvarden", "b_vethmoorzhizun",
    "b_sanjietiandi",    "b_sanjietianhou",  "b_sanjietianjiang",  "b_shenzhuangdaren",  "b_shiliandaren",
    "b_shilianjingying", "b_shilianshushou", "b_shilianwangzhe",   "b_shilianxinshou",   "b_wanjietianhou",
    "b_wanjiezhizhu",    "b_zhanlibaozeng",  "b_zuiwohonghuang"};
}  // namespace TitleConst

namespace TitleStrings {
inline constexpr std::array TITLE_STRINGS{"人物总{0}： +{1}%\n", "战斗力：{0}"};
inline constexpr std::array TITLE_TOTAL_TIP_STRINGS{"总战斗力：{0}", "共获得称号 {0}"};
inline constexpr auto LEFT_TIME = "[c][6bff1b]剩余时间：{0}";
}  // namespace TitleStrings

}  // namespace jade
