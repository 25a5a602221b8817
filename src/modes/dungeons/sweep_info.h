#pragma once

#include <string>
#include <vector>

#include "core/events/event.h"
#include "core/ordered_map.h"
#include "engine/base/object.h"

namespace jade {

/// What a sweep gained. The hall keeps one and fills it anew for every sweep result.
class SweepInfo final : public Object {
public:
    int duplicateID = 0;
    int difficulty = 0;
    int times = 0;
    /// Item id -> amount, in the order the items first came.
    OrderedMap<int, int> awards;

    void Clear();
    /// Adds entries of an item id and an amount split by a blank; others are logged and skipped.
    void AddAwards(const std::vector<std::string>& awardTypes);
};

namespace CommonEvent {
/// A sweep's result has arrived.
inline constexpr Event<Ref<SweepInfo>> FB_SWEEP_FINISHED{"fbsweepover"};
}  // namespace CommonEvent

}  // namespace jade
