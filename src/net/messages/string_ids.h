/*
 * Numbers the texts that MsgString receives, and gives features the keys for MsgString::route.
 * MsgString inherits these constants, which add no data to it. The value is compared with the int
 * at the head of the packet, so it has to match what the server sends, while a name can change
 * freely. Two names with one value would share their receivers in the route table.
 */
#pragma once

namespace jade {

/// The ids of the string messages, reached as `MsgString::STRING_TYPE_ANSWER`.
struct StringIds {
    static constexpr int STRING_TYPE_ANSWER = 1;
    static constexpr int STRING_TYPE_USERKILL = 3;
    static constexpr int STRING_TYPE_CHAT_NOUSER = 11;
    static constexpr int STRING_TYPE_INVITE_MEMBER = 12;
    static constexpr int STRING_TYPE_INVITE_CREATETEAM = 13;
    static constexpr int STRING_TYPE_ASK_JOIN_TEAM = 14;
    static constexpr int STRING_TYPE_SHOUTING = 21;
    static constexpr int STRING_TYPE_CHAMPIONRANK = 30;
    static constexpr int STRING_TYPE_TOTAL = 31;
    static constexpr int STRING_TYPE_ANSWER_RANK = 32;
    static constexpr int STRING_TYPE_GODTRAVEL_INFO = 34;
    static constexpr int STRING_TYPE_ACROSSARENALIST = 35;
    static constexpr int STRING_TYPE_UNLOCKDUPLICATEPASS = 36;
    static constexpr int STRING_TYPE_USERBEKILL = 37;
    static constexpr int STRING_TYPE_CHAMPIONTOPRANK = 38;
    static constexpr int STRING_TYPE_RIDESOULMULTIDUP_MOSTERS = 39;
    // MsgString handles this one itself and passes the text unsplit with TARGET_MAP_LINE_QUERY.
    static constexpr int STRING_TYPE_LINMAPUSERNUM = 41;
    static constexpr int STRING_TYPE_QUERY_SEAL_MONSTER_INFO = 42;
    // The ids jump from 42 to 2017 and then to 3005. Routes are kept in a map, so the gaps cost
    // nothing.
    static constexpr int STRING_TYPE_DEMIGOD = 2017;
    static constexpr int STRING_TYPE_SHOP_LIMIT_BUY = 3005;
    // MsgString splits this text at '=' for CHALLENGEBOSS_INFO, unlike 3092, which is split at
    // '|'.
    static constexpr int STRING_TYPE_CHALLENGEBOSS = 3015;
    static constexpr int STRING_TYPE_DIVINATION = 3021;
    static constexpr int STRING_TYPE_SEVENDAY_ACT = 3024;
    static constexpr int STRING_EXCHANGE_COUNT = 3025;
    static constexpr int STRING_TYPE_FLOWER = 3027;
    static constexpr int STRING_SKILL = 3046;
    static constexpr int STRING_AURASKIN = 3047;
    static constexpr int STRING_TYPE_FASHIONDRESS = 3068;
    static constexpr int STRING_ILLUSIONLANDS_TOP = 3069;
    static constexpr int STRING_ESCORT_ROBSUCCESS = 3070;
    static constexpr int STRING_ESCORT_BEROB = 3071;
    static constexpr int STRING_TYPE_BATTLE_FIELD_BOSS = 3072;
    static constexpr int STRING_TYPE_BATTLE_FIELD_OPEN = 3073;
    static constexpr int STRING_TYPE_EXPEDITION = 3074;
    static constexpr int STRING_ONLINE_AWARD = 3075;
    static constexpr int STRING_QUVARDENBANG_DAILY = 3076;
    static constexpr int STRING_TYPE_EXPEDITION_FINISH = 3077;
    static constexpr int STRING_TYPE_EQUIPGATHER = 3078;
    static constexpr int STRING_TYPE_EXPEDITION_INFO = 3079;
    static constexpr int STRING_CHALLENGE_DEMIGOD = 3080;
    // The text goes whole to the script function OpenServerActivityLogic.onQueryInfo, besides any
    // routed receiver.
    static constexpr int STRING_TYPE_OPENING_ACT = 3081;
    static constexpr int STRING_TURNTABLE_RECORD = 3082;
    static constexpr int STRING_WORLDBOSS_OUTBURST = 3087;
    static constexpr int STRING_WILDBOSS_OUTBURST = 3088;
    static constexpr int STRING_TYPE_CIRCULATE_ACT = 3089;
    // Split at '|' and raised as CHALLENGEBOSS_DEAD, one list element for each field.
    static constexpr int STRING_DEAD_CHALLENGEBOSS = 3092;
    static constexpr int STRING_SEVENTARGET = 3093;
    static constexpr int STRING_GODTRAVELOPENBOX = 3094;
    static constexpr int STRING_MERGE_ACT = 3096;
    static constexpr int STRING_TROVEPAPERHELP = 3097;
    static constexpr int STRING_OPENACT2 = 3098;
    static constexpr int STRING_NIGHTMARE = 3099;
    // Ids are matched exactly: a receiver routed for 3089 doesn't hear 3101, so a feature that
    // wants both has to route both.
    static constexpr int STRING_TYPE_CIRCULATE_ACT2 = 3101;
    static constexpr int STRING_COMMON_ACTIVITY = 3110;
    static constexpr int STRING_RIDESOUL_DUPLICATE = 3111;
    static constexpr int STRING_ANCIENTTEMPLE = 3112;
    static constexpr int STRING_BLACK_MARKET = 3117;
    static constexpr int STRING_CELEBRATION = 3118;
    static constexpr int STRING_RIDESOULMULTIDUP = 3119;
    static constexpr int STRING_RIDESOULMULTIDUP_REWARDS = 3120;
    static constexpr int STRING_SEVENTARGET_FIGHTPOWER = 3121;
};

}  // namespace jade
