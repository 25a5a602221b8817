/*
 * Turns the login service's XML replies into plain structs. Each read() passes the text to
 * readWebReply() with a lambda that fills an optional, which stays empty if the parser does not
 * get to its end. The parsers keep two kinds of failure apart: a reply that makes no sense throws
 * Error, while a player who is turned away is a normal result with the reason in `refusal`.
 */
#include "startup/boot/login_replies.h"

#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "core/time/date_time.h"
#include "core/web_param.h"
#include "startup/boot/web_reply.h"

namespace jade {
namespace {

constexpr auto TIME_PATTERN = "yyyy-MM-dd HH:mm:ss";
constexpr int STATUS_PUBLIC = 3;

// Gives an empty string for an open server. The first reason that applies wins: a server that is
// both non-public and stopped is reported as non-public.
std::string whyClosed(const XmlNode& server, const std::string& serviceTime) {
    if (server.integer("status") != STATUS_PUBLIC) return SystemStrings::LOGIN_SERVER_OUTSIDE_OPEN_ERROR_TIPS;
    if (server.integer("run") == 0) return SystemStrings::LOGIN_SERVER_MAINTENANCE_TIPS;

    const std::string date = server.string("opendate"), time = server.string("opentime");
    const auto opening = DateTime::tryParse(date + " " + time, TIME_PATTERN);
    const auto now = DateTime::tryParse(serviceTime, TIME_PATTERN);
    // A time that cannot be parsed does not keep anyone out. The opening moment itself counts as
    // open: a server due at 10:00:00 refuses at 09:59:59 and accepts at 10:00:00.
    if (!opening || !now || *opening <= *now) return {};
    // The date has already been parsed by TIME_PATTERN, so its three parts are there for at(). Of
    // the time only the hour is shown: "18:30:00" gives "18".
    const std::vector<std::string> day = split(date, '-');
    return formatText(
        SystemStrings::SERVER_OPENING_SOON_TIPS,
        formatText(SystemStrings::SERVER_OPEN_TIME_FORMAT, day.at(0), day.at(1), day.at(2), split(time, ':').front()));
}

ServerStatusReply readStatus(const XmlDocument& document, bool isTestUser) {
    const XmlNode result = document.find("result"), server = document.find("server");
    const std::string error = result.string("errno");
    // An absent result and one without an errno end up here alike, as an unusable reply. Any errno
    // but "0" is passed on as the refusal text itself.
    if (error.empty()) throw Error("it has no result");
    if (error != "0") return {.refusal = error};
    if (!server) return {.refusal = SystemStrings::LOGIN_SERVER_STATE_NULL_ERROR_TIPS};
    // The server's details are filled in even when it is closed, so callers must go by `refusal`
    // and not by whether there is a login address.
    return {.refusal = isTestUser ? std::string() : whyClosed(server, result.string("time")),
            .serverID = server.integer("id"),
            .loginUrl = server.string("loginurl"),
            .loginTime = server.string("logintime"),
            .loginKey = server.string("loginkey")};
}

std::string whyRefused(int code, const XmlNode& message) {
    switch (code) {
        case WebParam::ROLE_CODE_SUCCESS:
        case WebParam::ROLE_ONLINE:
        case WebParam::ROLE_CODE_NOT_EXIST: return {};
        case WebParam::ROLE_CODE_FORBINDDEN: return SystemStrings::LOGIN_FORBINDDEN_TIPS;
        case WebParam::ROLE_CODE_SERVER_BUSY: return SystemStrings::LOGIN_SERVER_BUSY_TIPS;
        // An unlisted code shows the service's own message, or a general one if there is none,
        // followed by the code: "Full" with an unlisted 99 reads "Full(99)".
        default: return formatText("{0}({1})", message ? message.text() : SystemStrings::LOGIN_ERROR_TIPS, code);
    }
}

LoginReply readLogin(const XmlDocument& document) {
    LoginReply reply{.code = parseNumber(document.find("code").text())};
    reply.refusal = whyRefused(reply.code, document.find("message"));
    if (const XmlNode server = document.find("server")) {
        // Not through parseNumber, whose error would put the code into the log.
        const auto verify = tryParseNumber<uint32_t>(server.string("verify", "0"));
        // A missing attribute reads as "0" and passes; only a value that is present and does not
        // parse rejects the whole reply.
        if (!verify) throw Error("its verify code is not a number");
        reply.server = {.host = server.string("host"), .port = server.integer("port"), .verify = *verify};
    }
    // Roles are read whatever the code says, so the list may be filled beside a refusal, or empty
    // without one.
    for (const XmlNode& role : document.findAll("role")) {
        reply.roles.push_back({.roleName = role.string("name"),
                               .level = role.integer("level"),
                               .vip = role.integer("vip"),
                               .prof = role.integer("prof"),
                               .channelID = role.integer("channelid")});
    }
    return reply;
}

}  // namespace

std::optional<ServerStatusReply> ServerStatusReply::read(const std::string& reply, bool isTestUser) {
    std::optional<ServerStatusReply> status;
    readWebReply(reply, "the server's status", [&](const XmlDocument& xml) { status = readStatus(xml, isTestUser); });
    return status;
}

std::optional<LoginReply> LoginReply::read(const std::string& reply) {
    std::optional<LoginReply> login;
    readWebReply(reply, "the login reply", [&](const XmlDocument& xml) { login = readLogin(xml); });
    return login;
}

}  // namespace jade
