/*
 * Runs the login view and hands logins and server requests to LoginLogic. The wait for the recent
 * servers lives in the loading panel, delayCloseTimer_ and the server label: SetOverTimer begins
 * it, SetLoginServerInfo ends it with a server, and CloseLoadingPanel ends it after a failure or
 * timeout. The start button and the default background each have an effect, which setCovered hides
 * and Close releases.
 */
#include "startup/login/login_panel.h"

#include <utility>

#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/game_config.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "engine/platform/preferences.h"
#include "net/byte_array.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "startup/login/login_dialog.h"
#include "startup/login/login_logic.h"
#include "startup/sdk/platform_manager.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

using namespace ReportPlayerActionPointUtils;

constexpr int RECENT_SERVERS_TIMEOUT_MS = 10'000;
constexpr int EFFECT_DELAY_MS = 100;
constexpr float BG_EFFECT_SCALE = 1.4f;
constexpr float BG_EFFECT_LIFT = 0.3f;

/// The effect stays hidden until a moment after it has loaded, when the widget has surely found its place.
Ref<Effect> playOver(const char* name, const Ref<Node>& widget, float scale, float lift) {
    Effect* const effect = Effect::Request(name).get();  // it keeps itself alive, and owns the callbacks below
    const auto place = [effect, widget, lift] {
        // Worked out when the timer fires, so it takes the widget's position at that moment, not
        // at the request.
        const Vec3 over = CoreUI::GetCamera3DPosition(effect->GetRoot()->position(), widget->position());
        effect->setPosition(over + Vec3(0, lift, 0));
        effect->setActive(true);
    };
    const auto placeSoon = [effect, place] { GameMain::timerMgr->setTimeout({effect, place}, EFFECT_DELAY_MS); };
    // Registered before doLoad, so that a mesh ready at once is not missed. The order is then mesh
    // ready, 100 ms of delay, place.
    effect->AddListener(EntityEvent::MESH_READY, {effect, placeSoon});
    effect->isUI = true;
    effect->setScale(scale);
    effect->setActive(false);
    effect->doLoad();
    return effect;
}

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
    // With no server yet, a channel login shows the loading text until the recent list brings one;
    // a developer login leaves the label as it is.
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
    // A timer left running would offer the retry over whatever screen follows the login.
    delayCloseTimer_.clear();
    Effect::Release(effectBtn_);
    Effect::Release(sceneBgEffect_);
}

void LoginPanel::onDestroy() {
    Close();
}

void LoginPanel::DelaySetPosition() {
    // The check keeps a repeated call from requesting a second effect.
    if (!effectBtn_) effectBtn_ = playOver(LOGIN_BTN_EFFECT, btnLogin_->node(), 1, 0);
    // A new effect has not been told of the current cover, so the remembered state is applied
    // again.
    setCovered(isCovered_);
}

void LoginPanel::initBgEffect(bool isDefaultBackground) {
    hairEffect_->setActive(isDefaultBackground);
    if (!isDefaultBackground || sceneBgEffect_) return;
    // The account field serves only as an anchor. Open deactivates it for channel logins, but just
    // its position is read here.
    sceneBgEffect_ = playOver(SCENE_BG_EFFECT, inputPlayerAccount_->node(),
                              BG_EFFECT_SCALE / GameConfig::REAL_UI_ACTOR_SCALE, BG_EFFECT_LIFT);
    setCovered(isCovered_);
}

void LoginPanel::setCovered(bool covered) {
    // Remembered even when neither effect exists yet, since both are created later than the first
    // call can come.
    isCovered_ = covered;
    for (const Handle<Effect>& effect : {effectBtn_, sceneBgEffect_}) {
        if (effect) effect->setHide(covered);
    }
}

Ref<Effect> LoginPanel::PlayEffectBy(const std::string& name, const Ref<Effect>& previous, float x, float y, float z,
                                     Vec3 scale) {
    // Unlike playOver, this shows the effect at once at the given coordinates. The panel keeps no
    // handle to it, so setCovered does not reach it; the caller holds the result and passes it
    // back as `previous` to replace it.
    Effect::Release(previous);
    const Ref<Effect> effect = Effect::Request(name);
    effect->isUI = true;
    effect->SetPosition(x, y, z);
    effect->setScalev(scale);
    effect->setActive(true);
    effect->doLoad();
    return effect;
}

/// To a fresh installation everything is new.
void LoginPanel::showNoticeAfterUpdate() {
    // The first run stores 1 and opens no notice, even if resources were updated. Later calls open
    // it whenever isUpdateRes is set.
    if (Preferences::getInt(SystemStrings::FIRST_INSTALL_KEY) == 0) {
        Preferences::setInt(SystemStrings::FIRST_INSTALL_KEY, 1);
    } else if (GameMain::isUpdateRes) {
        onOpenNoticePanel();
    }
}

void LoginPanel::SetLoginServerInfo(const ServerInfo& server) {
    // Stopped first, or the timeout would later replace the server's name with the retry text.
    // Open also comes through here, when there may be no wait to end.
    delayCloseTimer_.clear();
    DialogUtils::ClosePanel(GameFunID::LOADING);
    currentServerRender_->SetData(server);
}

void LoginPanel::SetOverTimer() {
    DialogUtils::OpenPanel(GameFunID::LOADING);
    delayCloseTimer_.setTimeout({this, &LoginPanel::onRecentServersTimeOut}, RECENT_SERVERS_TIMEOUT_MS);
}

void LoginPanel::onRecentServersTimeOut() {
    // Only the waiting stops; the request is not cancelled. A reply that comes later still reaches
    // SetLoginServerInfo and puts its server in the label.
    CloseLoadingPanel();
    LoginLogic::instance->offerRecentServersRetry();
}

void LoginPanel::CloseLoadingPanel() {
    delayCloseTimer_.clear();
    DialogUtils::ClosePanel(GameFunID::LOADING);
    // This text is also a state: onLogin compares the label with it and offers the retry instead
    // of logging in. Another text here would let the login go ahead after a failed wait.
    currentServerRender_->txtName->setText(SystemStrings::LOOK_SERVER_LIST);
}

void LoginPanel::onLogin() {
    const std::string account = inputPlayerAccount_->value();
    if (currentServerRender_->txtName->text() == SystemStrings::LOOK_SERVER_LIST) {
        // The size counts bytes, so a character outside ASCII can take more than one. An account
        // of exactly MAX_NAMESIZE passes.
        LoginLogic::instance->offerRecentServersRetry();
    } else if (std::cmp_greater(account.size(), ByteArray::MAX_NAMESIZE)) {
        // The game server reads the account from a name field: cut there, it is not the account the login service
        // admitted, and the connection is dropped at once, again and again.
        MessageLogic::ShowErrorMessage(SystemStrings::CANT_LOGIN);
    } else {
        LoginLogic::instance->Login(account);
    }
}

void LoginPanel::onOpenServerList() {
    LoginLogic::instance->LoadServerlist();
    // Opened without waiting for the reply; when a readable list arrives, onGameServerListLoaded
    // calls OpenServerListPanel again.
    LoginDialog::opened()->OpenServerListPanel();
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__CHANGE_SERVER);
}

void LoginPanel::onOpenNoticePanel() {
    DialogUtils::OpenPanel(GameFunID::VERSION_NOTICE_PANEL);
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__OPEN_VERSION_NOTICE);
}

}  // namespace jade
