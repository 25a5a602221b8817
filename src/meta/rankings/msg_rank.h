#pragma once

#include "net/msg_base.h"

namespace jade {

/// The rank lists (command 1033): pages of entries asked by list, first rank number and count.
class MsgRank final : public MsgBase {
public:
    /// The most entries that a page may hold, by its one-byte count.
    static constexpr int MAX_ENTRIES = 255;

    MsgRank();

    /// To the game server for type 0, otherwise to the server of that cross-server activity.
    static void quertyRankList(int type, int beginIndex, int count, int crossServerActType);

private:
    void onRankListHandler(ByteArray& data);
};

}  // namespace jade
