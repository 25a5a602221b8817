#include "assets/data/profession.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/loop/clock.h"
#include "net/http/http_request.h"
#include "net/tcp_processor.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/boot/login_replies.h"
#include "startup/create_role/create_role_logic.h"
#include "startup/create_role/create_role_utils.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/login/login_dialog.h"
#include "startup/login/login_logic.h"
#include "startup/reconnect/error_logic.h"
#include "startup/sdk/platform_manager.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

using namespace ReportPlayerActionPointUtils;

/// Lets the loading screen come up before the connection holds up a frame.
constexpr int CONNECT_DELAY_MS = 60;

/// A login that the player began is in flight.
bool isLoggingIn = false;
/// That login creates the role.
bool isCreatingRole = false;
/// The last reply said that the role plays elsewhere.
bool isRoleOnline = false;
/// The account and the server to which the game server's address and the role list belong.
std::pair<std::string, int> knownLogin;
/// Counts the ways back to the login; a reply to a request sent before the last of them is nobody's.
int loginRound = 0;

bool beginLogin() {
    if (!std::exchange(isLoggingIn, true)) return true;
    logError("当前正在加载登录文件中，不可以重复发送登录");
    return false;
}

void closeBusyPanel() {
    DialogUtils::ClosePanel(GameFunID::LOADING);
}

void refuse(const std::string& reason) {
    closeBusyPanel();
    MessageBox5::instance()->ShowInfoConfirm(reason);
}

void forgetOtherLogin() {
    const std::pair current(WebParam::accountID, WebParam::serverInfo.serverID);
    if (std::exchange(knownLogin, current) == current) return;
    WebParam::host.clear();
    WebParam::port = 0;
    WebParam::verifyId = 0;
    LoginLogic::instance->roleInfoList.clear();
}

HttpForm loginForm(const std::string& roleName, const std::string& roleChannel) {
    HttpForm form{{"platform", toText(WebParam::platform)},
                  {"server", toText(WebParam::serverInfo.serverID)},
                  {"username", WebParam::accountID},
                  {"adult", "1"},
                  {"token", WebParam::userToken},
                  {"channel_code", toText(WebParam::channel)},
                  {"uid", WebParam::uid},
                  {"product_code", WebParam::productCode},
                  {"role_channel_code", roleChannel},
                  {"appID", toText(WebParam::appID)},
                  {"imei", PlatformManager::instance()->GetIMEI()},
                  {"pass", WebParam::pass},
                  {"checktime", WebParam::checktime},
                  {"logintime", WebParam::loginTime},
                  {"loginkey", WebParam::loginkey}};
    if (!roleName.empty()) form.emplace_back("rolename", roleName);
    return form;
}

std::string loginAddress() {
    const ServerInfo& server = WebParam::serverInfo;
    const std::string pattern = formatText("{0}?sdk={1}", server.loginUrl, escapeUrl(WebParam::sdkName));
    return GameMain::IS_INNER ? formatText(pattern, WebParam::platform, server.serverID)
                              : formatText(pattern, server.serverID);
}

/// False when there is no game server to go to.
bool admit(const LoginReply& reply) {
    if (reply.server) {
        WebParam::host = reply.server->host;
        WebParam::port = reply.server->port;
        WebParam::verifyId = reply.server->verify;
    }
    if (WebParam::host.empty() || WebParam::port == 0) return false;
    isRoleOnline = reply.code == WebParam::ROLE_ONLINE;
    WebParam::roleCode = WebParam::ROLE_CODE_CREATE;
    if (!reply.roles.empty()) LoginLogic::instance->roleInfoList = reply.roles;
    return true;
}

void failLogin() {
    closeBusyPanel();
    if (!ErrorLogic::instance->isReConnect) refuse(SystemStrings::LOGIN_ERROR_TIPS);
}

void onLoginFileLoaded(const std::string& text, const Action& loaded) {
    logInfo("连接Http时间:{}", Clock::steadyMs() - GamePreLoader::beginTimes["ConnectHTTP"]);
    isLoggingIn = isCreatingRole = isRoleOnline = false;
    const std::optional<LoginReply> reply = LoginReply::read(text);
    if (!reply) return failLogin();

    // A service that refuses with the code 1 must not pass for one that admitted.
    WebParam::roleCode = reply->code == WebParam::ROLE_CODE_CREATE ? WebParam::ROLE_CODE_DEBUG : reply->code;
    if (!reply->refusal.empty()) {
        WebParam::loginFailed = true;
        refuse(reply->refusal);
    } else if (reply->code != WebParam::ROLE_CODE_NOT_EXIST && !admit(*reply)) {
        WebParam::loginFailed = true;
        return failLogin();
    }
    loaded();
}

void onLoginServerStateLoaded(const std::string& text, const Action& loaded) {
    const std::optional<ServerStatusReply> status = ServerStatusReply::read(text, WebParam::isTestUser);
    if (!status || !status->refusal.empty()) {
        isLoggingIn = false;
        return refuse(status ? status->refusal : SystemStrings::LOGIN_SERVER_STATE_ERROR_TIPS);
    }
    WebParam::serverInfo.serverID = status->serverID;
    WebParam::serverInfo.loginUrl = status->loginUrl;
    WebParam::loginTime = status->loginTime;
    WebParam::loginkey = status->loginKey;
    GamePreLoader::LoadLoginFile(loaded);
}

void loadLoginServerState(const Action& loaded) {
    const std::string url =
        formatText(WebParam::loginServerStatusURL, WebParam::platform, WebParam::serverInfo.serverID,
                   escapeUrl(WebParam::accountID), WebParam::channel);
    GameMain::http->post(url, unowned([loaded](const std::string& text) { onLoginServerStateLoaded(text, loaded); }));
}

void disposeLoginDialog() {
    const Ref<DialogBase> dialog = UIMgr::GetDialog(GameFunID::LOGIN);
    if (!dialog) return;
    if (dialog->isOpened) dialog->Close();
    dialog->Dispose();
}

}  // namespace

// Requests

void GamePreLoader::LoadChannelLoginFile() {
    if (!beginLogin()) return;
    const Action loaded{this, &GamePreLoader::onLoginLoadded};
    GameMain::IS_INNER ? LoadLoginFile(loaded) : loadLoginServerState(loaded);
}

void GamePreLoader::LoginBy(const std::string& account) {
    // A login that is dropped must not change whose login is in flight.
    if (!isLoggingIn) WebParam::accountID = account;
    LoadChannelLoginFile();
}

void GamePreLoader::EnterGameBy(int channelID) {
    if (beginLogin()) LoadLoginFile({this, &GamePreLoader::onLoginLoadded}, {}, toText(channelID));
}

void GamePreLoader::CreateRoleAndEnterGame(const std::string& roleName) {
    // A login still in flight turns this one away. When it is a plain one (a second tap on 进入游戏 that reopened the
    // stage), the busy panel that the creation opened goes with it, and the stage takes another try; when it creates
    // the role (a second tap on 创建角色), the panel stays until it is answered.
    if (!beginLogin()) {
        if (!isCreatingRole) closeBusyPanel();
        return;
    }
    isCreatingRole = true;
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__CREATE_ROLE);
    LoadLoginFile({this, &GamePreLoader::onLoginLoadded}, roleName);
}

void GamePreLoader::onGameLoginSuccess(std::string uid, std::string userName, std::string userToken) {
    WebParam::uid = std::move(uid);
    WebParam::accountID = std::move(userName);
    WebParam::userToken = std::move(userToken);
}

void GamePreLoader::LoadLoginFile(Action loaded, const std::string& roleName, const std::string& roleChannel) {
    forgetOtherLogin();
    beginTimes["ConnectHTTP"] = Clock::steadyMs();
    GameMain::http->post(loginAddress(), unowned([loaded, round = loginRound](const std::string& text) {
                             if (round == loginRound) onLoginFileLoaded(text, loaded);
                         }),
                         loginForm(roleName, roleChannel));
}

void GamePreLoader::dropPendingLogins() {
    ++loginRound;
}

bool GamePreLoader::isLoginInFlight() {
    return isLoggingIn;
}

// After the reply

void GamePreLoader::onLoginLoadded() {
    if (!isRoleOnline) return confirmLogin();
    closeBusyPanel();
    MessageBox5::instance()->ShowRechargeConfirm(SystemStrings::LOGIN_ROLE_ONLINE_TIPS, {this, [this](bool confirmed) {
                                                                                             if (confirmed)
                                                                                                 confirmLogin();
                                                                                         }});
}

void GamePreLoader::confirmLogin() {
    if (WebParam::roleCode == WebParam::ROLE_CODE_NOT_EXIST) return startCreatingRole();
    if (WebParam::roleCode != WebParam::ROLE_CODE_CREATE) return;
    isLoadPreOK = true;
    const std::vector<RoleInterflowRoleInfo>& roles = LoginLogic::instance->roleInfoList;
    if (const auto dialog = UIMgr::GetOpenedDialog<LoginDialog>(GameFunID::LOGIN); dialog && roles.size() > 1) {
        dialog->OpenRoleListPanel();
        return closeBusyPanel();
    }
    ConnetServerBy(roles.size() == 1 ? roles.front().channelID : WebParam::channel);
}

void GamePreLoader::startCreatingRole() {
    logInfo("开始创建角色");
    if (WebParam::isAppleReviewVersion) {
        closeBusyPanel();
        onAppleCreateRole();
    } else {
        DialogUtils::CloseDialog(GameFunID::LOGIN);  // the creation stage takes its place
        DialogUtils::OpenDialog(GameFunID::CREATE_ROLE);
    }
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__START_CREATE_ROLE);
}

void GamePreLoader::onAppleCreateRole() {
    const int profession = MathUtils::RandInt(Profession::COUNT) + 1;
    CreateRoleLogic::instance->CreateRole(CreateRoleUtils::getRandomNameBy(profession), profession);
}

void GamePreLoader::ConnetServerBy(int roleChannel) {
    WebParam::roleChannel = roleChannel;
    if (WebParam::isAppleReviewVersion && UIMgr::GetOpenedDialog(GameFunID::LOGIN)) {
        delayConnetServer();
        disposeLoginDialog();
        LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMap);
        return;
    }
    // The creation stage stays until the game server has accepted the new role.
    if (WebParam::isAppleReviewVersion || !UIMgr::GetOpenedDialog(GameFunID::CREATE_ROLE)) {
        closeBusyPanel();
        if (ErrorLogic::instance->tcpBreakMapId == ErrorLogic::NO_MAP) {
            LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMap);
        }
        disposeLoginDialog();
    }
    delayConnetServer_.setTimeout({this, [] { delayConnetServer(); }}, CONNECT_DELAY_MS);
}

void GamePreLoader::delayConnetServer() {
    GameMain::server->connetServer(ConnectParams::gameServer());
}

}  // namespace jade
