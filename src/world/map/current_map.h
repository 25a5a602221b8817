#pragma once

#include "core/value.h"

namespace jade {

/// Which map the hero is on, and what the rules allow there and elsewhere. The map logic derives from it.
class CurrentMap {
public:
    /// The id of the map's row; 0 before the first map.
    int64_t pMapID() const { return pMapID_; }
    /// Whether the hero is in an instance of its own of that map.
    bool isDuplicate() const { return isDuplicate_; }
    /// The map's row, or null.
    Ref<Row> GetMapData() const;
    /// Whether the camera follows the hero.
    bool IsMoveCamera() const;

    /// Whether a map is a dungeon; 0 asks about this one.
    bool IsDuplicate(int64_t mapID = 0) const;
    /// Whether players may fight on a map; -1 asks about this one.
    bool IsPKMap(int64_t pMapID = -1) const;
    static bool IsTeamAble(int64_t mapID);

    /// Whether the server opened today.
    static bool IsOpenServerDay();
    bool IsOpenServerDayInXianDao() const;
    /// Whether the hero fights one of the first steps of god travel, whose entries are reported.
    bool isInGodTravelTaskLevel() const;

    /// The kind of transfer that every flight is.
    static constexpr int getTransferType() { return 3; }

protected:
    int64_t pMapID_ = 0;
    bool isDuplicate_ = false;
};

}  // namespace jade
