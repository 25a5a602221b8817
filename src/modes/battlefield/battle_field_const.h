/*
 * Holds the battlefield's fixed numbers and its display texts, which the code picks by position in
 * the array.
 */
#pragma once

#include <array>
#include <cstdint>

namespace jade {

namespace BattleFieldConst {
inline constexpr int BATTLE_FIELD_BOSS_COUNT = 22;
// Compared with the map's pMapID and last map id to tell whether the hero is there, and also the
// key of the map row that gives the entry level.
inline constexpr int64_t BATTLE_FIELD_MAPID = 30123;
inline constexpr int BATTLE_FIELD_TICKET = 95001112;
/// Seconds from the qi running out to the request to leave.
inline constexpr int BATTLE_FIELD_EXIT_TIME = 10;
inline constexpr int32_t BOSS_NOT_DAMAGE_XIAMQI = -1;
}  // namespace BattleFieldConst

namespace BattleFieldStrings {
// Callers use bare indexes, such as 17 for a hero already on the map, so a new text belongs at the
// end; one put in between shifts all that follow.
inline constexpr std::array BATTLE_FIELD_STRINGS{
    "进行挑战",
    "当前不在活动时间段内，无法进入",
    "缺少{0}，无法进入",
    "[6bff1b]{0}/{1}[-]",
    "[FF0000]{0}/{1}[-]",
    "LV.",
    "[C32F3F]",
    "今日进入次数已用完，请大仙明日再来~",
    "[bdd6ea]今日进入次数已用完，VIP4可额外增加次数[-]",
    "取消",
    "查看VIP",
    "[BDD6EA]今天第  [0ab7ff]{0}[-]  次进入Quvarden战场",
    "[BDD6EA]消耗战场门票:  [6BFF1B]{0}[-]",
    "[BDD6EA]护体仙气:  [39E1FF]{0}[-]",
    "[bdd6ea]仙气耗尽,即将退出[-]",
    "[bdd6ea]退出Quvarden战场后会清空护体仙气，确定要退出吗[-]",
    "护体仙气为0，无法对战场BOSS造成伤害",
    "你已在Quvarden战场地图内",
    "[BDD6EA]你被[FF3838]【{0}】[-]击败\n扣除[6BFF1B]50点[-]护体仙气，安全复活后回到战场安全区\n\n仙气为[ff3838]0[-]时"
    "[ff3838]再次死亡[-]将会自动退出战场\n剩余仙气：[{1}]{2}[-]",
    "Quvarden战场BOSS",
    "护体仙气为0，无法对战场小怪造成伤害",
    "等级不足{0}级，无法进入Quvarden战场！",
    "此状态无法飞Quvarden战场!",
    "[BDD6EA]免费进入次数:  [6BFF1B]{0}[-]",
    "[BDD6EA]消耗免费次数:  [6BFF1B]1[-]",
    "[bdd6ea]剩余免费次数：[6bff1b]{0}[-]",
    "[BDD6EA]您被[FF3838]{0}[-]击杀!\n\n你的护体仙气为[ff3838]0[-]，已自动退出战场",
};
// Catches a lost comma, which would silently join two texts into one.
static_assert(BATTLE_FIELD_STRINGS.size() == 27);
inline constexpr std::array BATTLE_PANEL_AWARDS{"95000130*1", "95000131*1", "95000132*1", "95001204*1",
                                                "95001047*1", "95001048*1", "95000157*1", "95000173*1"};
}  // namespace BattleFieldStrings

}  // namespace jade
