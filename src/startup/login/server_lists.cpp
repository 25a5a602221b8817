/*
 * Turns the web service's XML into groups and servers, and sorts and words them by their dates. A
 * reply comes in through parse, which makes an empty result of both a failed request and an Error
 * thrown while reading. Dates stay text in ServerInfo and are parsed when they are compared; one
 * that cannot be read gives an empty optional.
 */
#include "startup/login/server_lists.h"

#include <algorithm>

#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "engine/data/xml.h"
#include "net/http/http_request.h"

namespace jade {
namespace {

ServerInfo readServer(const XmlNode& element) {
    return {.serverName = element.string("name"),
            .serverID = element.integer("id"),
            .status = element.integer("status"),
            .ServerState_isRun = element.integer("run"),
            .ServerState_isNew = element.integer("new"),
            .ServerState_isHot = element.integer("hot"),
            .openDate = element.string("opendate"),
            .openTime = element.string("opentime"),
            .loginUrl = element.string("loginurl"),
            .lastLoginTime = element.string("logintime")};
}

std::vector<ServerInfo> readServers(const XmlNode& parent) {
    std::vector<ServerInfo> servers;
    for (const XmlNode& element : parent.children()) {
        // Any other element counts as a server, whatever its name. Groups are left out because
        // read collects them itself.
        if (element.name() != "servergroup") servers.push_back(readServer(element));
    }
    return servers;
}

ServerGroupInfo readGroup(const XmlNode& element) {
    ServerGroupInfo group{element.string("name"), element.integer("index"), element.string("status") == "1", {}};
    // A group without servers keeps its list absent and not empty, which is what ServerListPanel
    // tests before it selects a group.
    if (auto servers = readServers(element); !servers.empty()) group.serverList = std::move(servers);
    return group;
}

ServerListReply read(const XmlDocument& document) {
    const XmlNode list = document.find("serverlist");
    // Thrown to parse, which logs it and returns nothing.
    if (!list) throw Error("server list: no serverlist element");
    ServerListReply reply;
    if (list.has("time")) reply.time = list.string("time");
    for (const XmlNode& group : document.findAll("servergroup")) reply.groups.push_back(readGroup(group));
    // Only a serverlist that is the root itself has its direct servers read; below another root,
    // servers stays empty.
    if (document.root().name() == "serverlist") reply.servers = readServers(list);
    return reply;
}

}  // namespace

std::optional<ServerListReply> ServerListReply::parse(const std::string& text) {
    if (text == HTTPRequest::FAILED) return std::nullopt;
    try {
        return read(XmlDocument::parse(text, "server list"));
    } catch (const Error& error) {
        logError("{}", error.what());
        return std::nullopt;
    }
}

std::optional<DateTime> parseServiceTime(const std::string& text) {
    return DateTime::tryParse(text, "yyyy-MM-dd HH:mm:ss");
}

std::optional<DateTime> openingMoment(const ServerInfo& server) {
    // "2017-08-01" and "10:00:00" are joined to "2017-08-01 10:00:00"; if the two do not form such
    // a time, there is no opening moment.
    return parseServiceTime(server.openDate + ' ' + server.openTime);
}

std::string openingSoonText(const ServerInfo& server) {
    std::vector<std::string> parts = split(server.openDate, '-');
    // Keeps the date at exactly three parts, so that the hour is always the fourth: "2017-08-01"
    // and "10:00:00" give 2017, 08, 01 and 10. A shorter date is filled up with empty texts.
    parts.resize(3);
    parts.push_back(split(server.openTime, ':').front());
    return formatText(SystemStrings::SERVER_OPENING_SOON_TIPS,
                      formatTexts(SystemStrings::SERVER_OPEN_TIME_FORMAT, parts));
}

void sortServerInfo(std::vector<ServerInfo>& servers) {
    // An empty optional is less than any time, so under this descending order it goes last;
    // servers that compare equal keep their order.
    std::stable_sort(servers.begin(), servers.end(),
                     [](const ServerInfo& a, const ServerInfo& b) { return openingMoment(a) > openingMoment(b); });
}

void sortRecentServerList(std::vector<ServerInfo>& servers) {
    std::stable_sort(servers.begin(), servers.end(), [](const ServerInfo& a, const ServerInfo& b) {
        return parseServiceTime(a.lastLoginTime) > parseServiceTime(b.lastLoginTime);
    });
}

}  // namespace jade
