#include "startup/login/login_panel.h"

#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "engine/platform/preferences.h"
#include "startup/login/login_dialog.h"
#include "startup/login/login_logic.h"
#include "startup/sdk/platform_manager.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

using namespace ReportPlayerActionPointUtils;

constexpr int RECENT_SERVERS_TIMEOUT_MS = 10'000;

}  // namespace

void LoginPanel::onBound() {
    btnLogin_->onClick.connect(this, &LoginPanel::onLogin);
    currentServerRender_->button->onClick.connect(this, &LoginPanel::onOpenServerList);
    btnNotice_->onClick.connect(this, &LoginPanel::onOpenNoticePanel);
    btnAccountID_->onClick.connect(PlatformManager::instance(), &PlatformManager::Loginout);
}

void LoginPanel::Open() {
    inputPlayerAccount_->node()->setActive(LoginLogic::isDeveloperLogin());
    txtClientVersion_->setText(
        formatText(SystemStrings::STRING_GAME_VERSION_NUMBER, settings().appVersion, WebParam::serverResVersion));
    if (const auto& server = LoginLogic::instance->loginServerInfo) {
        SetLoginServerInfo(*server);
    } else if (!LoginLogic::isDeveloperLogin()) {
        currentServerRender_->txtName->setText(SystemStrings::SERVER_LIST_LOADING);
    }
    node()->setActive(true);
    showNoticeAfterUpdate();
}

void LoginPanel::Close() {
    LoginView::Close();
    delayCloseTimer_.clear();
}

void LoginPanel::DelaySetPosition() {}

void LoginPanel::initBgEffect(bool isDefaultBackground) {
    hairEffect_->setActive(isDefaultBackground);
}

/// To a fresh installation everything is new.
void LoginPanel::showNoticeAfterUpdate() {
    if (Preferences::getInt(SystemStrings::FIRST_INSTALL_KEY) == 0) {
        Preferences::setInt(SystemStrings::FIRST_INSTALL_KEY, 1);
    } else if (GameMain::isUpdateRes) {
        onOpenNoticePanel();
    }
}

void LoginPanel::SetLoginServerInfo(const ServerInfo& server) {
    delayCloseTimer_.clear();
    DialogUtils::ClosePanel(GameFunID::LOADING);
    currentServerRender_->SetData(server);
}

void LoginPanel::SetOverTimer() {
    DialogUtils::OpenPanel(GameFunID::LOADING);
    delayCloseTimer_.setTimeout({this, &LoginPanel::onRecentServersTimeOut}, RECENT_SERVERS_TIMEOUT_MS);
}

void LoginPanel::onRecentServersTimeOut() {
    CloseLoadingPanel();
    LoginLogic::instance->offerRecentServersRetry();
}

void LoginPanel::CloseLoadingPanel() {
    delayCloseTimer_.clear();
    DialogUtils::ClosePanel(GameFunID::LOADING);
    currentServerRender_->txtName->setText(SystemStrings::LOOK_SERVER_LIST);
}

void LoginPanel::onLogin() {
    if (currentServerRender_->txtName->text() == SystemStrings::LOOK_SERVER_LIST) {
        LoginLogic::instance->offerRecentServersRetry();
    } else {
        LoginLogic::instance->Login(inputPlayerAccount_->value());
    }
}

void LoginPanel::onOpenServerList() {
    LoginLogic::instance->LoadServerlist();
    LoginDialog::opened()->OpenServerListPanel();
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__CHANGE_SERVER);
}

void LoginPanel::onOpenNoticePanel() {
    DialogUtils::OpenPanel(GameFunID::VERSION_NOTICE_PANEL);
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__OPEN_VERSION_NOTICE);
}

}  // namespace jade
