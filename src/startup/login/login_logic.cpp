// The start of a login, and the way back to it. The server lists are in login_logic_servers.cpp.

#include "startup/login/login_logic.h"

#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/game_config.h"
#include "core/logic/logic_mgr.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "engine/data/xml.h"
#include "engine/loop/frame_loop.h"
#include "net/http/http_request.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "net/tcp_processor.h"
#include "quests/story/situation_logic.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/boot/server_config.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/login/msg_login.h"
#include "startup/reconnect/error_logic.h"
#include "startup/sdk/platform_manager.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

/// The resource version in a fresh server configuration, or the running one when it names none. Nothing for a failed
/// request or an unreadable reply.
std::optional<int> readResVersion(const std::string& text) {
    if (text == HTTPRequest::FAILED) return std::nullopt;
    try {
        const XmlDocument reply = XmlDocument::parse(text, "server configuration");
        auto& params = WebParam::serverConfigParams;
        params.erase("appversion");
        params.erase("resversion");
        ServerConfig::storeParams(reply, {"appversion", "resversion"});
        const auto entry = params.find("resversion");
        if (entry == params.end()) return WebParam::serverResVersion;
        return parseNumber(GameConfig::GetConfigValue(entry->second, ServerConfig::chooseAppVersion()));
    } catch (const Error& error) {
        logError("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void LoginLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgLogin>();
    GameMain::commander->regisiter<MsgAction>();
    GameMain::commander->regisiter<MsgString>();
    SetDefautLoginServer();
}

void LoginLogic::onRelogin() {
    if (!isDeveloperLogin()) loginServerInfo.reset();
}

bool LoginLogic::isDeveloperLogin() {
    return WebParam::sdkName == "beta";
}

void LoginLogic::Login(const std::string& account) {
    playerInputAccount_ = account;
    if (!GameMain::isRelogin) return startLogin();
    // The process may have run for days since it last looked for new resources.
    if (std::exchange(checkingResVersion_, true)) return;
    GameMain::http->post(formatText(WebParam::gameResConfigURL, WebParam::channel),
                         {this, &LoginLogic::onGameServerConfigLoaded});
}

void LoginLogic::onGameServerConfigLoaded(const std::string& text) {
    checkingResVersion_ = false;
    // The answer to a tap that came while an earlier login was in flight: that one has gone on, into the world or
    // to the creation stage, and took the login screen with it.
    if (!UIMgr::GetOpenedDialog(GameFunID::LOGIN)) return;
    const std::optional<int> version = readResVersion(text);
    if (!version) {
        MessageBox5::instance()->ShowInfoConfirm(SystemStrings::LOGIN_RESVERSION_CHECK__LOAD_ERROR);
    } else if (*version != WebParam::serverResVersion) {
        MessageBox5::instance()->ShowInfoConfirm(SystemStrings::LOGIN_RESVERSION_CHECK_HAS_NEW_RES,
                                                 unowned(&FrameLoop::quit));
    } else {
        startLogin();
    }
}

void LoginLogic::startLogin() {
    using namespace ReportPlayerActionPointUtils;
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__LOGIN_GAME);
    DialogUtils::OpenPanel(GameFunID::LOADING);
    if (isDeveloperLogin()) {
        GameMain::gamePreLoader->LoginBy(playerInputAccount_);
    } else {
        PlatformManager::instance()->LoginGame();
    }
}

void LoginLogic::SwitchAccount() {
    GameMain::isRelogin = true;
    LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMap);
    if (SituationLogic::instance) SituationLogic::instance->Clear3DCamera();
    delayEnterLoginPanel_.setTimeout({this, &LoginLogic::returnToLoginPanel}, 1);
}

void LoginLogic::returnToLoginPanel() {
    GameMain::commander->getCommandByType<MsgLogin>()->abandonEntry();
    // A reconnect's attempts still in flight would answer at the login, with the last account's refusal.
    GamePreLoader::dropPendingLogins();
    // Also those still loading, which would otherwise open over the login and close it.
    DialogUtils::CloseAllDialog();
    // A tip that a dialog left would come back over the login, and lead from there into a game that is gone.
    UIMgr::CloseAllPanels(GAME_UILAYER::GameDialogUI);
    // The developer overlay would stand over 进入游戏, and only the main screen's PK button hides it.
    if (D::debugPanel) D::debugPanel->node()->setActive(false);
    if (MapLogic::instance) MapLogic::instance->ReturnLoginPanel();
    if (GameMain::playerInfo) {
        StatusLogic::ClearAllStates();
        GameMain::logicMgr->ResetLoginState();
    } else {
        ErrorLogic::instance->ResetLoginState();  // a first connection can break too
    }
    GameMain::isLoginOK = false;
    PlatformManager::isLoginSuccessed = false;
    WebParam::setRemote(WebParam::GAMESERVER_TAG);
    TCPProcessor::CreateTCPProcessor();
    GameMain::logicMgr->StartCheckEnginReady();
    GameMain::gamePreLoader->StartPrevLoadCreateRoleAssets();
}

}  // namespace jade
