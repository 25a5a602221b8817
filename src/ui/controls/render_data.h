#pragma once

#include <cstdint>

#include "core/value.h"

namespace jade {

class ItemInfo;

/// What an item slot draws: `RenderData{.id = typeID, .amount = 5, .isOnlyTips = true}`. The slot keeps a copy.
struct RenderData {
    static constexpr int32_t STATE_LOCKED = -1;
    static constexpr int32_t STATE_NONE_DATA = 0;
    static constexpr int64_t NO_LOCK_TIME = -1;

    /// An item type, or one of the two states.
    int32_t id = STATE_NONE_DATA;
    /// The item itself, when somebody owns it.
    Ref<ItemInfo> info;
    /// The row of its type.
    Ref<Row> data;
    /// As wide as the money words, which go past the signed 32 bits: a mail's 40亿 copper.
    int64_t amount = 0;
    /// From 1 up the slot shows "held/needed".
    int32_t costAmount = 0;
    bool isShowBind = false;
    /// When a locked slot opens, by the server's clock, and how long the whole wait is; in milliseconds.
    int64_t lockTime = NO_LOCK_TIME;
    int64_t totalLockTime = NO_LOCK_TIME;
    /// The slot's place in its grid.
    int32_t index = 0;
    /// The tip that the slot opens has no buttons.
    bool isOnlyTips = false;
    /// The equipment place whose mark an empty slot shows; 0 for none.
    uint32_t equipPlaceIndex = 0;
    /// A round quality frame instead of the square one.
    bool isCircleColorBg = false;
    /// An arrow tells whether it beats what the hero wears.
    bool isCompareEquip = false;
    bool isSelectedArrowhead = false;
    /// Marks what the hero's profession cannot use.
    bool isCheckProMask = true;

    void SetValuesFrom(const RenderData& fromData) { *this = fromData; }
    void Reset() { *this = RenderData(); }
};

}  // namespace jade
