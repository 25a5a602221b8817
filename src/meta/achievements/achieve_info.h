#pragma once

#include <cstdint>
#include <vector>

#include "net/byte_array.h"

namespace jade {

namespace AchieveConst {
inline constexpr int PROPERY_MAXCOUNT = 3;
inline constexpr int SORT_AMOUNT = 4;
/// A group's cell list with this many cells or more scrolls.
inline constexpr int ACHIEVE_CELL_SCROLL_COUNT = 5;
inline constexpr int ACHIEVE_ITEM_SCROLL_COUNT = 4;
/// The height that an open scrolling cell list takes.
inline constexpr int SCROLL_VIEW_HEIGHT = 450;
inline constexpr int ACHIEVE_NOTICE_TIPS_CLOSE_TIME = 3;
}  // namespace AchieveConst

/// The state of one stage of an achievement chain; 8 bytes on the wire.
struct AchieveInfo {
    static constexpr int STATE_PROGRESS = 0;
    static constexpr int STATE_FINISHED = 1;
    static constexpr int STATE_TAKEN = 2;

    int type = 0;
    int level = 0;
    uint32_t value = 0;
    int state = 0;

    static AchieveInfo FromBytes(ByteArray& data);
    /// Does nothing when given none.
    void Copy(const AchieveInfo* other);
};

/// A list of stage states, and the sub-actions of command 1048.
struct AchieveAction {
    static constexpr uint8_t ACHIEVEACTION_INIT = 1;
    static constexpr uint8_t ACHIEVEACTION_UPDATE = 2;
    static constexpr uint8_t ACHIEVEACTION_FINISH = 3;
    static constexpr uint8_t ACHIEVEACTION_REWARD = 4;
    static constexpr uint8_t ACHIEVEACTION_UPGRADE = 5;
    static constexpr uint8_t ACHIEVEACTION_UPDATE_FIGHTPOWER = 6;

    std::vector<AchieveInfo> achieves;

    static AchieveAction fromBytes(ByteArray& data);
};

/// One row of the panel's achievement list.
struct AchieveItemData {
    /// Sort classes: claimable first, then in progress, then taken.
    static constexpr int CLASS_CLAIMABLE = 1;
    static constexpr int CLASS_PROGRESS = 2;
    static constexpr int CLASS_TAKEN = 3;

    AchieveInfo achieveInfo;
    int id = 0;
    int param0 = 0;
    int param1 = 0;
};

}  // namespace jade
