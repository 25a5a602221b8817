#pragma once

#include <cstdint>
#include <string>

#include "core/value.h"

namespace jade {

class ByteArray;

/// One entry of a server rank list, 166 bytes on the wire. On player lists the id and name are the player's; on the
/// guild lists `u64Info1` and `otherNameInfo` name the player whose details the row opens.
struct RankInfo {
    static constexpr int WIRE_SIZE = 166;

    // The server's rank types. The rank dialog works with the ids of `RankConst`, which differ.
    static constexpr int RANK_TYPE_ANSWER = 1;
    static constexpr int RANK_TYPE_CHARACTER_FIGHT_POWER = 10;
    static constexpr int RANK_TYPE_CHARACTER_LEVEL = 11;
    static constexpr int RANK_TYPE_CHARACTER_FLOWERS = 12;
    static constexpr int RANK_TYPE_PET = 40;
    static constexpr int RANK_TYPE_RIDE_FIGHT = 50;
    static constexpr int RANK_TYPE_RIDE_STAR = 51;
    static constexpr int RANK_TYPE_RIDE_GROWTH = 52;
    static constexpr int RANK_TYPE_GANG_LEVEL = 60;
    static constexpr int RANK_TYPE_DUPLICATE_TUISEHN = 70;
    static constexpr int RANK_TYPE_WING = 80;
    static constexpr int RANK_TYPE_FIGHTGOD_LEVELt = 81;
    static constexpr int RANK_TYPE_FALSHION = 90;
    static constexpr int RANK_TYPE_CROSSBATTLE_SINGLE = 103;
    static constexpr int RANK_TYPE_CROSSSERVER_REDPACKET = 152;
    static constexpr int RANK_TYPE_PET_STAR_LEVEL = 231;
    static constexpr int RANK_TYPE_FLOWER = 232;
    static constexpr int RANK_TYPE_FLOWER1 = 234;
    static constexpr int RANK_TYPE_RIDE_FIGHT2 = 248;
    static constexpr int RANK_TYPE_FIGHTGOD_LEVEL2 = 249;
    static constexpr int RANK_TYPE_WING2 = 250;
    static constexpr int RANK_TYPE_PET_STAR_LEVEL2 = 251;
    static constexpr int RANK_TYPE_CHARACTER_FIGHT_POWER2 = 252;
    static constexpr int RANK_TYPE_BATTLE_FIELD = 259;
    static constexpr int RANK_TYPE_LIMIT_MODE1 = 261;
    static constexpr int RANK_TYPE_LIMIT_MODE2 = 262;
    static constexpr int RANK_TYPE_LIMIT_MODE3 = 263;
    static constexpr int RANK_TYPE_TREASURECAVE_EXP = 267;
    static constexpr int RANK_TYPE_TREASURECAVE_REIKI = 268;
    static constexpr int RANK_TYPE_TREASURECAVE_MONEY = 269;
    static constexpr int RANK_TYPE_RIDESOULMULTI = 400;

    uint64_t idKey = 0;
    std::string name;
    /// The ranked value: fight power, or cleared floors on the treasure cave lists.
    uint32_t dwData1 = 0;
    uint32_t dwData2 = 0;
    uint32_t dwData3 = 0;
    uint32_t dwData4 = 0;
    uint32_t country = 0;
    int64_t u64Info1 = 0;
    std::string otherNameInfo;
    int32_t vip = 0;
    int32_t bnVip = 0;

    // Set on the client
    /// From 1.
    int32_t rankNo = 0;
    /// The rank id of the reply that carried it.
    int32_t type = 0;
    /// The "group" column of the list's `client_rank` row; 0 without one.
    int32_t group = 0;
    /// Free for views; never on the wire.
    Value param;

    /// The client-side fields stay empty for the caller.
    static RankInfo fromBytes(ByteArray& bb);
};

}  // namespace jade
