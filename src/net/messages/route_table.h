#pragma once

#include <map>
#include <vector>

#include "engine/base/callback.h"

namespace jade {

/// Who receives which id of a message that many features share.
template <class Payload>
class RouteTable {
public:
    using Receiver = Callback<void(Payload)>;

    /// Receivers of one id run by `order`, then as they were added. The same owner and method is added once.
    void add(int id, const Receiver& receiver, int order = 0) {
        std::vector<Row>& rows = rows_[id];
        std::erase_if(rows, [&](const Row& row) { return !row.receiver || row.receiver.sameAs(receiver); });
        auto place = rows.begin();
        while (place != rows.end() && place->order <= order) ++place;
        rows.insert(place, {order, receiver});
    }

    /// False when the id has no living receiver.
    bool deliver(int id, Payload payload) const {
        const auto found = rows_.find(id);
        if (found == rows_.end()) return false;
        bool delivered = false;
        for (const Row& row : std::vector<Row>(found->second)) {  // a receiver may add another
            delivered |= static_cast<bool>(row.receiver);
            row.receiver(payload);
        }
        return delivered;
    }

private:
    struct Row {
        int order;
        Receiver receiver;
    };
    std::map<int, std::vector<Row>> rows_;
};

}  // namespace jade
