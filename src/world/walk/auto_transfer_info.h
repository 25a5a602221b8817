#pragma once

#include "core/value.h"

namespace jade {

/// Where a fly button takes the hero, and why. Its owner shares it with the button, and so sees `isTrasnfer`.
class AutoTransferInfo final : public Object {
public:
    // The reasons, by what follows the landing
    static constexpr int NONE = -1;
    static constexpr int LEVEL_LOW = 0;   ///< The auto fight, as for GANG to AUTO_HOOK.
    static constexpr int NPC = 1;         ///< A talk with the NPC whose id is `data`.
    static constexpr int MPOS = 2;        ///< The small map drops its path.
    static constexpr int TASK = 3;        ///< The task whose id is `data` runs on.
    static constexpr int TRANSFPORT = 4;  ///< The hero takes the transport there.
    static constexpr int GANG = 6;
    static constexpr int BOUNTY = 7;
    static constexpr int ROOT = 8;
    static constexpr int MAPTRAVEL = 9;
    static constexpr int AUTO_HOOK = 10;
    static constexpr int AUTO_TROVE = 11;  ///< Nothing.

    static constexpr int64_t NO_MAP = -1;

    AutoTransferInfo() = default;
    AutoTransferInfo(int64_t map, uint16_t column, uint16_t row, int reason = NONE, uint64_t subjectID = 0)
        : mapID(map), nodeX(column), nodeY(row), type(reason), data(subjectID) {}

    int64_t mapID = NO_MAP;
    uint16_t nodeX = 0;
    uint16_t nodeY = 0;
    int type = NONE;
    uint64_t data = 0;
    // See MapLogic::RequestTransfer.
    bool isNeedChangeOneLine = false;
    bool isNeedToChangeLine = false;
    /// The hero is flying there.
    bool isTrasnfer = false;
};

}  // namespace jade
