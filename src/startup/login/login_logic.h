#pragma once

#include "core/logic/logic_base.h"
#include "startup/login/role_info.h"
#include "startup/login/server_lists.h"

namespace jade {

/// The login's side of the client: the server lists, the chosen server, the start of a login and the way back to it.
///
/// With the SDK name "beta" the player types an account, and the last servers come from the preferences. With any
/// other the account is the channel's, and the web service knows its last servers.
class LoginLogic final : public LogicBase {
public:
    static constexpr auto SAVE_RECENT_LOGIN_SERVERS_KEY = "recentLoginServers";
    static constexpr auto SAVE_LAST_LOGIN_SERVER_KEY = "lastLoginServer";

    static inline Handle<LoginLogic> instance;

    /// The chosen server.
    std::optional<ServerInfo> loginServerInfo;
    /// The web service's time in its last list; empty before there was one.
    std::string serverTime;
    /// The groups of the last full list, and that of the recent servers.
    std::vector<ServerGroupInfo> serverGroupInfoList;
    /// The account's roles on the chosen server, as the last login reply listed them.
    std::vector<RoleInterflowRoleInfo> roleInfoList;

    /// Whether the player types an account, instead of logging in through a channel.
    static bool isDeveloperLogin();

    /// Requests the full list, and shows it when it arrives.
    void LoadServerlist();
    /// Requests the account's recent servers, and chooses the latest.
    void LoadRecentServersByRemote();
    /// Says that the recent servers did not arrive, and offers to ask again.
    void offerRecentServersRetry();
    std::optional<ServerInfo> GetServerInfoBy(int serverID) const;

    /// Without a channel: chooses the last server of this device, or else the one of the server configuration.
    void SetDefautLoginServer();
    void SetLoginServerInfo(const ServerInfo& server);
    /// Remembers the chosen server on this device as the last one, and the latest of the recent ones.
    void SaveLastLoginServer();
    /// Server ids, oldest first.
    static std::vector<std::string> getRecentLoginServers();

    /// Logs in to the chosen server. `account` counts only without a channel.
    void Login(const std::string& account);

    /// Leaves the game for the login dialog, behind the loading screen.
    void SwitchAccount();
    /// Between SwitchAccount() and the closing of the old connection.
    bool isLeavingGame() const { return delayEnterLoginPanel_.pending(); }

private:
    void init() override;
    void onRelogin() override;

    void onGameServerListLoaded(const std::string& text);
    void InitRecentServerInfo();
    void onRecentServerListLoaded(const std::string& text);
    void onAppleReviewRecentServerLoaded(const std::string& text);
    void onRecentServersFailed();
    void onClickCallBack(bool pressed);
    void setRecentGroup(std::vector<ServerInfo> servers);
    void listRecentGroup();

    void onGameServerConfigLoaded(const std::string& text);
    void startLogin();
    void returnToLoginPanel();

    std::optional<ServerGroupInfo> recentGroupInfo_;
    std::string playerInputAccount_;
    /// A relogin's look for new resources is in flight: a second tap on 进入游戏 waits for it, not for one of its own.
    bool checkingResVersion_ = false;
    Timer delayEnterLoginPanel_;
};

}  // namespace jade
