#pragma once

#include <vector>

#include "ui/controls/render_data.h"

namespace jade {

/// An item, or a virtual item, that a task pays.
struct TaskReward {
    int id = 0;
    int amount = 0;

    /// For a slot that shows it, and on a tap only its tip.
    RenderData preview() const;
    bool operator==(const TaskReward&) const = default;
};

namespace TaskRewards {

// Virtual items
inline constexpr int EMONEY_ITEM_ID = 1;
inline constexpr int MONEY_ITEM_ID = 3;
inline constexpr int EMONEY2_ITEM_ID = 4;
inline constexpr int EXP_ITEM_ID = 7;

/// What a row of the task table pays the hero, whose profession decides the item.
std::vector<TaskReward> ofTask(const Ref<Row>& task);

}  // namespace TaskRewards

}  // namespace jade
