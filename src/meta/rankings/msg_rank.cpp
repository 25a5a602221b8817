/*
 * Asks for pages of a rank list and turns each answer into RankInfo entries. The answer's type
 * then decides who gets them: the treasure cave, RankLogic or no one.
 */
#include "meta/rankings/msg_rank.h"

#include "core/d.h"
#include "meta/rankings/rank_info.h"
#include "meta/rankings/rank_logic.h"
#include "meta/rankings/rank_utils.h"
#include "modes/treasure_cave/treasure_cave_logic.h"

namespace jade {

MsgRank::MsgRank() {
    handle(Commands::MSG_RANKLIST, {this, &MsgRank::onRankListHandler});
}

// The count travels as one byte, so it must stay within MAX_ENTRIES: 256 would be sent as 0.
void MsgRank::quertyRankList(int type, int beginIndex, int count, int crossServerActType) {
    ByteArray& data = request(Commands::MSG_RANKLIST)
                          .writeShort(static_cast<int16_t>(type))
                          .writeInt(beginIndex)
                          .writeByte(static_cast<uint8_t>(count));
    send(data, crossServerActType);
}

void MsgRank::onRankListHandler(ByteArray& data) {
    const int type = data.readUShort();
    const int32_t first = data.readInt();
    const int count = data.readByte();
    const auto total = static_cast<int32_t>(data.readUInt());
    // Checked before any entry is read, so a page that is too short is dropped whole rather than
    // handed on in part.
    if (data.bytesAvailable() < count * RankInfo::WIRE_SIZE) {
        D::L("排行榜: 条目不全", type, count, data.bytesAvailable());
        return;
    }
    const int group = RankUtils::GetRankGroup(type);
    std::vector<RankInfo> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        RankInfo& entry = entries.emplace_back(RankInfo::fromBytes(data));
        entry.type = type;
        // Places follow from the order in the page: with a first place of 11, the entry at index 3
        // is number 14.
        entry.rankNo = first + i;
        entry.group = group;
    }
    switch (type) {
        case RankInfo::RANK_TYPE_BATTLE_FIELD:
        case RankInfo::RANK_TYPE_LIMIT_MODE1:
        case RankInfo::RANK_TYPE_LIMIT_MODE2:
        case RankInfo::RANK_TYPE_LIMIT_MODE3: return;
        case RankInfo::RANK_TYPE_TREASURECAVE_EXP:
        case RankInfo::RANK_TYPE_TREASURECAVE_REIKI:
        case RankInfo::RANK_TYPE_TREASURECAVE_MONEY:
            // The page is dropped when the treasure cave has no instance.
            if (TreasureCaveLogic::Instance) TreasureCaveLogic::Instance->OnRankAction(entries, type, total);
            return;
        case RankInfo::RANK_TYPE_CROSSSERVER_REDPACKET:
        case RankInfo::RANK_TYPE_RIDESOULMULTI: return;
        default: RankLogic::instance->updateRankInfo(type, entries, total);
    }
}

}  // namespace jade
