#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/date_time.h"
#include "core/web_param.h"

namespace jade {

/// One tab of the server list.
struct ServerGroupInfo {
    static constexpr int RECENT_INDEX = 0;

    std::string groupName;
    int groupIndex = 0;
    bool isActive = false;
    /// Absent for a group that the web service listed without servers.
    std::optional<std::vector<ServerInfo>> serverList;
};

/// A server list of the web service, with everything in the order of the document.
struct ServerListReply {
    std::optional<std::string> time;
    std::vector<ServerGroupInfo> groups;
    /// The servers right below the root, as in the list of recent ones.
    std::vector<ServerInfo> servers;

    /// Nothing for a failed request or a reply that cannot be read, which is logged.
    static std::optional<ServerListReply> parse(const std::string& text);
};

/// The `status` of a server that everyone may see.
inline constexpr int SERVER_STATUS_PUBLIC = 3;

/// Reads the web service's "yyyy-MM-dd HH:mm:ss".
std::optional<DateTime> parseServiceTime(const std::string& text);
std::optional<DateTime> openingMoment(const ServerInfo& server);
/// "本服将于2017年08月01日10时开启，敬请期待"
std::string openingSoonText(const ServerInfo& server);

/// The latest to open comes first; those without an opening moment come last.
void sortServerInfo(std::vector<ServerInfo>& servers);
/// The latest that the account logged in to comes first.
void sortRecentServerList(std::vector<ServerInfo>& servers);

}  // namespace jade
