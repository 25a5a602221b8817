#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/events/event.h"

namespace jade {

class ByteArray;

/// A role as the login service lists it. An account may have one for each channel on a server.
struct RoleInterflowRoleInfo {
    std::string roleName;
    int level = 0;
    int vip = 0;
    int prof = 0;
    int channelID = 0;
};

/// A role as the game server sends it.
struct RoleInfo {
    static constexpr int DATA_LENGTH = 147;
    static constexpr int DATA_LENGTH2 = 83;

    uint64_t accountID = 0;   ///< Long form only.
    std::string accountName;  ///< Long form only.
    uint64_t id = 0;
    std::string name;
    uint8_t prof = 0;
    uint8_t sex = 0;  ///< In the reply to a creation: the result.
    uint8_t level = 0;
    uint64_t map = 0;  ///< Short form only.

    /// The long form, of a new role.
    static RoleInfo fromBytes(ByteArray& data);
    /// The short form, of the role list.
    static RoleInfo fromBytes2(ByteArray& data);
};

namespace CommonEvent {
/// The account has no role on the game server, and none is waiting to be created. The list is empty.
inline constexpr Event<std::vector<RoleInfo>> LOGIN_ROLELIST{"login_rolelist"};
}  // namespace CommonEvent

}  // namespace jade
