/*
 * Describes the bodies of three small messages as plain records that read themselves from a packet
 * or append themselves to one. MsgUtils builds and sends the queries, and hands the received
 * records on to readers, events and scripts.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/byte_array.h"

namespace jade {

/// A query about another player, or the head of its reply (command 1073).
struct OtherAction {
    // These kinds are also the keys for MsgUtils::routeOther, so a reply is matched to its reader
    // by the same number.
    static constexpr int QUERYOTHER_BY_ID = 1;
    static constexpr int QUERYOTHER_EQUIP = 2;
    static constexpr int QUERYOTHER_ITEM = 3;
    static constexpr int QUERYOTHER_RIDE = 4;
    static constexpr int QUERYOTHER_WING = 5;
    static constexpr int QUERYOTHER_FLASHION = 6;
    static constexpr int QUERYOTHER_GODWEAPON = 7;
    static constexpr int QUERYOTHER_HALLOWS = 8;
    static constexpr int QUERYOTHER_GODARMS = 9;
    static constexpr int QUERYOTHER_PET = 10;
    static constexpr int QUERYOTHER_DETIAL = 11;
    static constexpr int QUERYOTHER_GEMSTONE = 12;
    static constexpr int QUERYOTHER_GANG = 13;
    static constexpr int QUERYOTHER_YUANGOD = 14;
    static constexpr int QUERYOTHER_HALO = 15;
    static constexpr int QUERYOTHER_YUANGODEQUIP = 16;
    static constexpr int QUERYOTHER_DAOYIN = 17;
    static constexpr int QUERYOTHER_GODBOOK = 18;
    static constexpr int QUERYOTHER_SELFRANK = 19;
    static constexpr int QUERYOTHER_SWORDINFO = 20;
    static constexpr int QUERYOTHER_SWORDEQUIP = 21;
    static constexpr int QUERYOTHER_RESONANCE = 22;

    // Travels as one byte although it is wider here: a kind of 300 would go out as 44.
    int32_t ucAct = 0;
    // Set for a query only. FromBytes leaves playerID and param at 0, so a reader must take the
    // player from the reply's body.
    uint64_t playerID = 0;
    uint64_t param = 0;
    /// In a reply: the packet, positioned at the kind's own record.
    ByteArray data{};

    static OtherAction FromBytes(ByteArray& bytes);
    // Writes the kind, player and param, but never data. Returns the buffer so that it can be
    // passed straight on to a send.
    ByteArray& ToByte(ByteArray& bytes) const;
};

/// Somebody who won something.
struct LuckyListInfo {
    int64_t id = 0;
    std::string name;
    int64_t data1 = 0;
    int64_t data2 = 0;
    int64_t data3 = 0;
    int64_t data4 = 0;

    static LuckyListInfo fromBytes(ByteArray& data);
};

/// One packet of a list of winners (command 1084).
struct LuckyListAction {
    uint8_t type = 0;
    // One byte, so a single packet holds at most 255 entries.
    uint8_t num = 0;
    // Kept as received. Each packet becomes its own record, and nothing here joins the lists of
    // several packets.
    uint8_t isFinish = 0;
    std::vector<LuckyListInfo> list{};

    static LuckyListAction fromBytes(ByteArray& data);
};

/// A short text that the server keeps for the client, in a numbered slot (command 1065).
struct ClientControlAction {
    static constexpr int CLIENT_BUF_ACT_QUERY = 1;
    static constexpr int CLIENT_BUF_ACT_SAVE = 2;
    // Passed as the size for both reading and writing buf, which keeps the two layouts equal.
    static constexpr int BUFF_SIZE = 512;

    static constexpr int TYPE_HOOK_SETTING = 1;
    static constexpr int TYPE_SYSTEM_SETTING = 2;
    static constexpr int TYPE_LOCALNOTIFY_SETTING = 3;
    static constexpr int TYPE_FINISHED_GUIDES = 4;
    static constexpr int TYPE_EQUIP_PROPERTY_COUNT = 10;
    static constexpr int TYPE_EQUIP_STRENGTHSUIT_LEVEL = 11;
    static constexpr int TYPE_EQUIP_ADDITIONSUIT_LEVEL = 12;
    static constexpr int TYPE_EQUIP_BLESSSUIT_LEVEL = 13;
    static constexpr int TYPE_EQUIP_EXTRACTION = 14;
    static constexpr int TYPE_EQUIP_GATHER = 25;
    static constexpr int TYPE_COMPLETE_SCENE_ANIM_TASDKIDS = 100;
    static constexpr int TYPE_BOSS_NOTICE = 121;

    // Cut to one byte when written, while type is written as an int.
    int32_t act = 0;
    int32_t type = 0;
    std::string buf{};

    static ClientControlAction fromBytes(ByteArray& data);
    ByteArray& toBytes(ByteArray& data) const;
};

}  // namespace jade
