#pragma once

#include <array>
#include <cstdint>

#include "core/constants/const_map.h"

namespace jade::XianmengConst {

inline constexpr int createLevel = 30;
inline constexpr int CREAT_XIANMENG_TYPE_MONEY = 1, CREAT_XIANMENG_TYPE_ITEM = 2;
inline constexpr int64_t CREAT_MONEY = 500'000;
inline constexpr int CREAT_ITEM = 95000210;
/// A camp's first guilds are founded for nothing.
inline constexpr size_t FREE_GUILDS = 2;

inline constexpr int XIANMENG_POST_BOSS = 1, XIANMENG_POST_ASSOCIATEBOSS = 2, XIANMENG_POST_ELDER = 3,
                     XIANMENG_POST_ELITE = 4, XIANMENG_POST_MEMBER = 5;
/// The millions of a join setting.
inline constexpr int XIANMENG_SET_ALLOW = 1, XIANMENG_SET_NOT_ALLOW = 2;
inline constexpr int XIANMENG_ONLINE = 1, XIANMENG_NOT_ONLINE = 2;

/// The boss: 3 up with a countdown, 2 fighting, 4 summoned today, 0 and 1 none.
inline constexpr int BOSS_NONE = 0, BOSS_IDLE = 1, BOSS_FIGHTING = 2, BOSS_UP = 3, BOSS_SUMMONED_TODAY = 4;
inline constexpr int XIANMENG_BOSS_ACTIVITY_ID = 15;
inline constexpr int XIANMENG_BOSS_MAPID = 21044;
inline constexpr auto XIANMENG_BOSS_MODEL_RID = "wanghunfujiang";
inline constexpr int XIANMENG_BOSS_MODEL_TYPEID = 1120;
/// The seconds of the boss's countdown that belong to the fight once it is on.
inline constexpr int64_t BOSS_FIGHT_SECONDS = 900;

inline constexpr int DONATE_TYPE_EMONEY = 1, DONATE_TYPE_EMONEY2 = 2, DONATE_TYPE_MONEY = 3;
inline constexpr int DONATE_EMONEY_COUNT = 100, DONATE_EMONEY2_COUNT = 50, DONATE_MONEY_COUNT = 500'000;
inline constexpr int DONATE_EMONEY_GAIN_CON = 50'000, DONATE_EMONEY2_GAIN_CON = 20'000, DONATE_MONEY_GAIN_CON = 5'000;

inline constexpr int FULI_ITEMID = 95001116;
/// Today's contribution that opens each of the hall's four boxes.
inline constexpr std::array<uint32_t, 4> fuliConditions{30'000, 60'000, 100'000, 200'000};
inline constexpr auto HALL_BOX_REWARD = "95000327*5|95020257*1";

/// How many of each post there may be; 0 for any number.
inline constexpr auto POST_QUOTAS = constMap<int, int>({{1, 1}, {2, 2}, {3, 5}, {4, 10}, {5, 0}});
inline constexpr std::array<int, 2> POSITIONS_HAS_PERMITTION_OF_ACTIVE_BOSS{1, 2};

/// Impeaching the leader.
inline constexpr int64_t IMPEACH_ALLCON = 5000;
inline constexpr uint32_t IMPEACH_EMONEY = 50;
/// The notice's longest text, in UTF-8 bytes.
inline constexpr size_t NOTICE_MAX_BYTES = 360;
inline constexpr size_t NAME_MIN_UNITS = 2, NAME_MAX_UNITS = 6;
/// A page of the guild list.
inline constexpr int LIST_PAGE = 7;
inline constexpr int JOIN_LOWEST_LEVEL = 44, JOIN_HIGHEST_LEVEL = 120;

/// How long an item lies in the exchange depot: 20 days, in milliseconds.
inline constexpr int64_t autoDeleteDepotTime = 1'728'000'000;

/// What a piece is worth in the exchange depot, by its required level: purple, then orange.
inline constexpr auto exchangeCostInfo = constMap<uint32_t, std::array<int, 2>>({
    {20, {600, 800}},
    {40, {800, 1600}},
    {60, {1000, 2000}},
    {80, {1200, 2400}},
    {100, {1500, 3000}},
    {120, {2000, 4000}},
});

/// The factor of its price, by the day that it spends in the depot.
inline constexpr auto exchangePriceInfo = constMap<uint32_t, float>({{1, 2}, {2, 1.5f}, {3, 1}, {4, 0.6f}, {5, 0.3f}});

/// 0 for a piece that the depot does not take.
constexpr int exchangeCost(uint32_t reqLevel, uint32_t color) {
    constexpr uint32_t PURPLE = 3;
    const std::array<int, 2>* costs = exchangeCostInfo.find(reqLevel);
    return costs && color >= PURPLE && color - PURPLE < costs->size() ? (*costs)[color - PURPLE] : 0;
}

}  // namespace jade::XianmengConst
