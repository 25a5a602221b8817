#pragma once

#include "startup/login/role_info.h"

#include <optional>
#include <string>
#include <vector>

// The login service's two replies. `read` gives nothing for a failed request and for a reply that makes no sense.

namespace jade {

struct ServerStatusReply {
    /// Why the player may not log in now, in the words to show; empty when the login can go on.
    std::string refusal;
    int serverID = 0;
    std::string loginUrl;
    std::string loginTime;
    std::string loginKey;

    /// A test user may enter a server that is closed, stopped or not yet open.
    static std::optional<ServerStatusReply> read(const std::string& reply, bool isTestUser);
};

struct LoginReply {
    struct Server {
        std::string host;
        int port = 0;
        uint32_t verify = 0;
    };

    int code = 0;
    std::optional<Server> server;
    std::vector<RoleInterflowRoleInfo> roles;
    /// What to tell the player; empty when the code lets them in, with a role or to create one.
    std::string refusal;

    static std::optional<LoginReply> read(const std::string& reply);
};

}  // namespace jade
