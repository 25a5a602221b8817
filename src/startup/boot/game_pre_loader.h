#pragma once

#include "core/time/timer_mgr.h"
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <vector>

namespace jade {

class CreateRolePreload;
class DBHelper;
class FirstLoadPanel;
class LoadTask;
class Session;

/// The road from the first loading screen to the connection with a game server. Each stretch starts the next:
///
///   game_pre_loader.cpp          first screen, server configuration, app version, version list, loading screen
///   game_pre_loader_update.cpp   downloads, databases, feature logics, scripts, shared atlases and templates
///   game_pre_loader_preload.cpp  the login dialog behind the loading screen, then the channel's login
///   game_pre_loader_login.cpp    server status, login request, and the connection
///
/// Until the loading screen goes, a failure shows a tip that a tap on the screen retries.
class GamePreLoader final : public Component {
public:
    /// When measured stretches began, by `Clock::steadyMs`.
    static inline std::map<std::string, int64_t, std::less<>> beginTimes;
    /// A login reply has confirmed an existing role.
    static inline bool isLoadPreOK = false;

    /// Starts the road. Once.
    void LoadGameServerConfig();

    /// Shows a text on the first loading screen, while there is one.
    void ShowEnterGameTipsBy(std::string_view tip);
    void isAppleReviewHideProgress();

    static bool isNeedUpdateAppBy(std::string_view localVersion, std::string_view serverVersion);
    static bool isNeedUpdateRes();
    /// Downloads these files and goes on with start-up: after them, or with `isBackLoad` at once, leaving them until
    /// the loading screen has closed.
    void onConfirmUpdateResource(std::vector<std::string> urls, bool isBackLoad);
    void onCancelUpdateResource();

    /// Opens the login dialog behind the loading screen and preloads the creation stage; also on a return to the login.
    void StartPrevLoadCreateRoleAssets();
    /// Closes the loading screen if nothing is outstanding. The login dialog calls it when its pictures are in.
    void CheckPrevAssetsLoadProgress();

    /// Logs in to the chosen server: as the channel's account, or without a channel as this one.
    void LoadChannelLoginFile();
    void LoginBy(const std::string& account);
    /// Enters with the account's role of that channel. A call while a login request is in flight is dropped.
    void EnterGameBy(int channelID);
    void CreateRoleAndEnterGame(const std::string& roleName);
    /// Creates a random role, as the edition under store review does.
    void onAppleCreateRole();
    static void onGameLoginSuccess(std::string uid, std::string userName, std::string userToken);

    /// Sends the login request and fills `WebParam` from the reply. `loaded` runs after every readable reply, also a
    /// refusal: `WebParam::roleCode` is ROLE_CODE_CREATE only when there is a server to connect to.
    static void LoadLoginFile(Action loaded, const std::string& roleName = {}, const std::string& roleChannel = {});
    /// The replies to the login requests sent so far are dropped unread: the game has been left for the login.
    static void dropPendingLogins();
    /// A login that the player began waits for its server's status or its login file.
    static bool isLoginInFlight();

private:
    // First screen
    void showFirstLoadPanel();
    void destroyFirstLoadPanel();
    void failStartUp();
    void onClickFirstLoadBg();
    void StartLoadServerConfig();
    void onServerConfigLoaded();
    void onUpdateNewApp(bool accepted);
    void loadFirstStage();
    void onVersionSqlLoaded(LoadTask& task);
    void onDelayInitVersionSql();
    void loadLoadingResource();
    void onFirstResouceLoaded();

    // Update
    void CheckUpdateResource();
    void onDownloadsEnded();
    void onDBLoaded();
    void loadLua();
    void onLuaBaseSessionLoaded();
    void onCommonAtlasLoaded();
    void onBaseAssetsLoaded();

    // Preload
    void openLoginDialog();
    void onPreloadProgress();
    void onPrevLoadTimeOut();
    void closeLoadingPanel();
    void delayLoginSdk();

    // Login
    void onLoginLoadded();
    void confirmLogin();
    void startCreatingRole();
    void ConnetServerBy(int roleChannel);
    static void delayConnetServer();

    Handle<FirstLoadPanel> firstLoadPanel_;
    Timer delayInitVersionSql_;

    Ref<Session> downloads_;
    /// The downloads left until the loading screen has closed.
    std::vector<std::string> updateResUrls_;
    Ref<DBHelper> luaDB_;

    /// Null once it has been given up.
    Ref<CreateRolePreload> preload_;
    Timer prevLoadTimeOut_;
    Timer delayCloseLoadingPanel_;
    Timer delayInitSdk_;
    bool isClosedLoadingPanel_ = false;

    Timer delayConnetServer_;
};

}  // namespace jade
