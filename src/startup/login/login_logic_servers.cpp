// The server lists, and the choice of a server.

#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "engine/platform/preferences.h"
#include "net/http/http_request.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/login/login_dialog.h"
#include "startup/login/login_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

/// The server that the configuration names, or that was chosen last. The configuration says nothing of its state, which
/// must not pass for maintenance.
ServerInfo configuredServer() {
    ServerInfo server = WebParam::serverInfo;
    if (server.status == 0) server.ServerState_isRun = 1;
    return server;
}

/// A second 进入游戏 after 账号 can set out for the chosen server before the channel's login has brought its recent
/// servers. The hero plays where that login goes, and the status and the login file it awaits are that server's:
/// another choice now would leave him with the name of one server and the id of the other. The login view stops
/// waiting for the list all the same. After a relogin, which forgot the choice, that server is the one of the web
/// parameters: it is chosen again, or the channel's reports would name none ("无") and it would not be saved.
void endWaitForRecentServers(std::optional<ServerInfo>& chosen) {
    if (!chosen) chosen = WebParam::serverInfo;
    if (const auto dialog = LoginDialog::opened()) dialog->SetLoginServerInfo(*chosen);
}

ServerInfo parseLastServer(const std::string& saved) {
    std::vector<std::string> parts = split(saved, ',');
    parts.resize(3);
    ServerInfo server;
    server.serverID = tryParseNumber(parts[0]).value_or(0);
    server.serverName = parts[1];
    server.loginUrl = parts[2];
    server.ServerState_isRun = 1;
    return server;
}

}  // namespace

void LoginLogic::LoadServerlist() {
    std::string url =
        formatText(WebParam::isAppleReviewVersion ? WebParam::appleReviewServerListURL : WebParam::serverListURL,
                   WebParam::platform);
    if (WebParam::hasChannelServerList) url = formatText("{0}&channel={1}", url, WebParam::channel);
    GameMain::http->post(url, {this, &LoginLogic::onGameServerListLoaded});
}

void LoginLogic::onGameServerListLoaded(const std::string& text) {
    std::optional<ServerListReply> reply = ServerListReply::parse(text);
    if (!reply) return MessageBox5::instance()->ShowInfoConfirm(SystemStrings::LOAD_SERVER_LIST_ERROR_TIPS);

    serverTime = reply->time.value_or(serverTime);
    serverGroupInfoList = std::move(reply->groups);
    for (ServerGroupInfo& group : serverGroupInfoList) {
        if (group.serverList) sortServerInfo(*group.serverList);
    }
    if (!WebParam::isLoadReconectServersByRemote || !recentGroupInfo_) InitRecentServerInfo();
    listRecentGroup();
    if (const auto dialog = LoginDialog::opened()) dialog->OpenServerListPanel();
}

/// From the preferences: the latest first, and only servers that the full list still has.
void LoginLogic::InitRecentServerInfo() {
    const std::vector<std::string> ids = getRecentLoginServers();
    std::vector<ServerInfo> servers;
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        if (const auto server = GetServerInfoBy(tryParseNumber(*id).value_or(0))) servers.push_back(*server);
    }
    setRecentGroup(std::move(servers));
}

void LoginLogic::setRecentGroup(std::vector<ServerInfo> servers) {
    recentGroupInfo_ = {.groupName = SystemStrings::RECENT_LOGIN_GROUP_NAME,
                        .groupIndex = ServerGroupInfo::RECENT_INDEX,
                        .serverList = std::move(servers)};
}

/// Puts the recent group among the others, in place of an earlier login's.
void LoginLogic::listRecentGroup() {
    std::erase_if(serverGroupInfoList, [this](const ServerGroupInfo& group) {
        return group.groupIndex == recentGroupInfo_->groupIndex && group.groupName == recentGroupInfo_->groupName;
    });
    serverGroupInfoList.push_back(*recentGroupInfo_);
}

std::optional<ServerInfo> LoginLogic::GetServerInfoBy(int serverID) const {
    for (const ServerGroupInfo& group : serverGroupInfoList) {
        if (!group.serverList) continue;
        for (const ServerInfo& server : *group.serverList) {
            if (server.serverID == serverID) return server;
        }
    }
    return std::nullopt;
}

void LoginLogic::LoadRecentServersByRemote() {
    if (WebParam::isAppleReviewVersion) {
        return GameMain::http->post(formatText(WebParam::appleReviewServerListURL, WebParam::platform),
                                    {this, &LoginLogic::onAppleReviewRecentServerLoaded});
    }
    std::string url = formatText(WebParam::recentServerListURL, WebParam::platform, escapeUrl(WebParam::accountID),
                                 WebParam::channel);
    if (WebParam::hasChannelServerList) url = formatText("{0}&custom=1", url);
    GameMain::http->post(url, {this, &LoginLogic::onRecentServerListLoaded});
}

void LoginLogic::onRecentServerListLoaded(const std::string& text) {
    std::optional<ServerListReply> reply = ServerListReply::parse(text);
    if (!reply) return onRecentServersFailed();

    serverTime = reply->time.value_or(serverTime);
    sortRecentServerList(reply->servers);
    setRecentGroup(reply->servers);
    listRecentGroup();
    if (GamePreLoader::isLoginInFlight()) return endWaitForRecentServers(loginServerInfo);
    SetLoginServerInfo(reply->servers.empty() ? configuredServer() : reply->servers.front());
}

void LoginLogic::onAppleReviewRecentServerLoaded(const std::string& text) {
    const std::optional<ServerListReply> reply = ServerListReply::parse(text);
    if (!reply) return onRecentServersFailed();
    if (reply->groups.empty() || !reply->groups.front().serverList) return setRecentGroup({});

    const ServerInfo& server = reply->groups.front().serverList->front();
    setRecentGroup({server});
    if (GamePreLoader::isLoginInFlight()) return endWaitForRecentServers(loginServerInfo);
    SetLoginServerInfo(server);
}

void LoginLogic::onRecentServersFailed() {
    offerRecentServersRetry();
    if (const auto dialog = LoginDialog::opened()) dialog->CloseLoadingPanel();
}

void LoginLogic::offerRecentServersRetry() {
    MessageBox5::instance()->ShowInfoConfirm(SystemStrings::LOAD_RECONECT_SERVER_LIST_ERROR_TIPS,
                                             {this, &LoginLogic::onClickCallBack});
}

void LoginLogic::onClickCallBack(bool pressed) {
    if (!pressed) return;
    DialogUtils::OpenPanel(GameFunID::LOADING);
    LoadRecentServersByRemote();
}

void LoginLogic::SetDefautLoginServer() {
    if (!isDeveloperLogin()) return;
    const std::string saved = Preferences::getString(SAVE_LAST_LOGIN_SERVER_KEY);
    SetLoginServerInfo(saved.empty() ? configuredServer() : parseLastServer(saved));
}

void LoginLogic::SetLoginServerInfo(const ServerInfo& server) {
    loginServerInfo = server;
    WebParam::serverInfo = *loginServerInfo;
    WebParam::scriptURLs["loginURL"] = loginServerInfo->loginUrl;
    if (const auto dialog = LoginDialog::opened()) dialog->SetLoginServerInfo(*loginServerInfo);
}

void LoginLogic::SaveLastLoginServer() {
    if (!loginServerInfo) return;
    const ServerInfo& server = WebParam::serverInfo;  // the chosen one, as its status reply corrected it
    Preferences::setString(SAVE_LAST_LOGIN_SERVER_KEY,
                           formatText("{0},{1},{2}", server.serverID, server.serverName, server.loginUrl));

    std::vector<std::string> ids = getRecentLoginServers();
    std::erase(ids, toText(server.serverID));
    ids.push_back(toText(server.serverID));
    Preferences::setString(SAVE_RECENT_LOGIN_SERVERS_KEY, join(ids, "-"));
}

std::vector<std::string> LoginLogic::getRecentLoginServers() {
    return splitNonEmpty(Preferences::getString(SAVE_RECENT_LOGIN_SERVERS_KEY), '-');
}

}  // namespace jade
