#pragma once

#include <vector>

#include "combat/status/status_types.h"
#include "core/events/event.h"
#include "core/value.h"

namespace jade {

class ByteArray;

/// One status on one role. The status store and the buff icons share the object.
class StatusCellInfo final : public Object, public StatusTypes {
public:
    static Ref<StatusCellInfo> fromBytes(ByteArray& data);
    void toBytes(ByteArray& data) const;
    /// Takes over what the wire carries and restarts `duration`. True when any of it differed.
    bool update(const StatusCellInfo& other);

    uint32_t type = 0;
    uint32_t value = 0;  ///< Its strength; the unit depends on the type.
    uint64_t keep = 0;   ///< The milliseconds of one period.
    uint32_t times = 0;  ///< The periods; 0 counts as 1.
    uint32_t level = 0;
    uint32_t param = 0;
    /// The milliseconds left. The buff icons count it down.
    uint64_t duration = 0;

    // Set by the main screen
    Ref<Row> param1;         ///< The buff row.
    uint64_t userID = 0;     ///< Who carries it.
    bool isNeedLoop = true;  ///< The time left shows.
    /// For scripts.
    bool isGrayBuffIcon = false;

private:
    void restart();
};

/// Command 1017, both ways.
struct StatusActionInfo {
    static constexpr uint8_t ACT_STATUS_ATTACH = 1;
    static constexpr uint8_t ACT_STATUS_UPDATE = 2;
    static constexpr uint8_t ACT_STATUS_DETACH = 3;
    static constexpr uint8_t ACT_STATUS_QUERY = 4;

    uint8_t id = 0;  ///< The action.
    uint64_t roleID = 0;
    std::vector<Ref<StatusCellInfo>> infos;

    static StatusActionInfo fromBytes(ByteArray& data);
    /// The cells go out last first.
    ByteArray& toBytes(ByteArray& data) const;
    uint8_t statusCount() const { return static_cast<uint8_t>(infos.size()); }
};

namespace CommonEvent {

/// From the server, or made by the client. Features rather hear of the result, through `OnStatusChanged`.
inline constexpr Event<StatusActionInfo> ACTOR_STATUS{"actor_status"};

}  // namespace CommonEvent

}  // namespace jade
