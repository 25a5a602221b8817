#pragma once

#include "combat/status/status_records.h"
#include "core/ordered_map.h"
#include "core/time/timer_mgr.h"

namespace jade {

class Node;

/// One slot of a row of buff icons.
struct BuffIconRender {
    Ref<Node> goBuffIcon;
    /// 0 while it is free.
    uint32_t buffType = 0;

    void Update(uint32_t type);
    void Delete();
};

/// A row of icons for one role's statuses; a tap lists them all. It binds to the first role that it is told of.
class BuffIconContainer final : public Object {
public:
    // The bits of a buff row's "type"
    static constexpr int CONST_BUFF = 1;
    static constexpr int LONG_BUFF = 2;
    static constexpr int SHORT_BUFF = 4;
    static constexpr int TARGET_BUFF = 8;

    /// `row` is a table, and each slot a texture in it.
    BuffIconContainer(Ref<Node> row, const std::vector<Ref<Node>>& slots);

    /// A status that finds no free slot takes the next that is freed.
    void UpdateBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell);
    void DeleteBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell);
    /// Unbinds and empties the row, and closes the tip.
    void ClearData();
    void Reset() { ClearData(); }

    /// Start and stop counting down the cells' `duration`, which every view of a status reads.
    void SetTimer();
    void RemoveTimer() { timer_.clear(); }

private:
    void constructed() override;
    void refreshShowBuff();
    /// Null when no slot shows that type.
    BuffIconRender* slotOf(uint32_t type);
    void onTimer();
    void onBuffIconClick();

    Ref<Node> row_;
    std::vector<BuffIconRender> slots_;
    uint64_t roleID_ = 0;
    OrderedMap<uint32_t, Ref<StatusCellInfo>> cells_;
    Timer timer_;
};

}  // namespace jade
