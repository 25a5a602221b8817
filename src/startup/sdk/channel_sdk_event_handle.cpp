/*
 * Passes the game's requests on to the installed ChannelSdk and takes its answers as the listener.
 * InitListener comes before Init, because it sets Instance and registers for the answers that Init
 * brings about. A successful login is stored in WebParam and handed to PlatformManager, which has
 * the web service verify it. A logout or a change of account reported by the channel also takes
 * the game out of the current account, by a way that depends on how far the player has got.
 */
#include "startup/sdk/channel_sdk_event_handle.h"

#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "social/messages/message_logic.h"
#include "startup/boot/server_config.h"
#include "startup/sdk/channel_roles.h"
#include "startup/sdk/platform_manager.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr int USER_CENTER_FUNCTION = 102;
/// The order's real number is made by the web service, once the channel reports the payment.
constexpr auto PLACEHOLDER_ORDER_ID = "0";

// Dereferences the instance unchecked, so one must be installed before the methods here are used.
// PlatformManager::InitSdkName puts in the desktop's when there is none.
ChannelSdk& sdk() {
    return *ChannelSdk::instance;
}

void logPayment(LogLevel level, std::string_view outcome, const ChannelPayResult& result) {
    log(level, fmt::format("channel: payment {}: order {}, game order {}, {}", outcome, result.sdkOrderId,
                           result.gameOrderId, result.extra));
}

}  // namespace

void ChannelSDKEventHandle::InitListener() {
    Instance = this;
    logInfo("channel: starting");
    sdk().listener = this;
    // Ties role updates to the hero's level: each change of it submits a fresh record through
    // UpdatRoleInfo.
    GameMain::evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &ChannelSDKEventHandle::UpdatRoleInfo);
}

void ChannelSDKEventHandle::Init() {
    sdk().init();
}

void ChannelSDKEventHandle::Login() {
    // Cleared before the channel is asked, so that PlatformManager::LoginGame cannot go on with an
    // earlier login while the answer is pending.
    PlatformManager::isLoginSuccessed = false;
    sdk().login();
}

void ChannelSDKEventHandle::LoginOut() {
    PlatformManager::isLoginSuccessed = false;
    sdk().logout();
}

void ChannelSDKEventHandle::Exit() {
    if (sdk().hasExitDialog()) return sdk().exit();
    MessageBox5::instance()->ShowRechargeConfirm(SystemStrings::TITLE_CONFIRM, SystemStrings::EXIT_GAME_STRINGS,
                                                 {this, [](bool confirmed) {
                                                      // Only asks the channel to leave; the game itself is
                                                      // ended in onExitSuccess, when the channel answers.
                                                      if (confirmed) sdk().exit();
                                                  }});
}

void ChannelSDKEventHandle::CreateRole(const RoleInfo& role) {
    sdk().submitRole(ChannelSdk::RoleEvent::Created, ChannelRoles::ofNewRole(role, GetChannelType()));
}

void ChannelSDKEventHandle::EnterGame() {
    sdk().submitRole(ChannelSdk::RoleEvent::EnteredGame, ChannelRoles::ofHero(GetChannelType()));
}

void ChannelSDKEventHandle::UpdatRoleInfo() {
    sdk().submitRole(ChannelSdk::RoleEvent::Updated, ChannelRoles::ofHero(GetChannelType()));
}

void ChannelSDKEventHandle::Pay(int goodsId, double amount, const std::string& goodsType) {
    // As gameOrderId is the same "0" for every order, it is the extra text that tells server,
    // account, hero and goods apart.
    const ChannelOrder order{.goodsId = toText(goodsId),
                             .goodsName = goodsType,
                             .gameOrderId = PLACEHOLDER_ORDER_ID,
                             .extra = payExtraParameters(WebParam::channel, goodsId),
                             .amount = amount,
                             .count = 1};
    sdk().pay(order, ChannelRoles::ofPayer());
}

int ChannelSDKEventHandle::GetChannelType() const {
    return sdk().channelType();
}

std::string ChannelSDKEventHandle::GetUserId() const {
    return sdk().userId();
}

std::string ChannelSDKEventHandle::GetConfigValue(const std::string& key) const {
    return sdk().configValue(key);
}

bool ChannelSDKEventHandle::isFuncionSupported(int type) const {
    return sdk().supportsFunction(type);
}

void ChannelSDKEventHandle::EnterUserCenter() {
    sdk().callFunction(USER_CENTER_FUNCTION);
}

void ChannelSDKEventHandle::onInitSuccess() {
    logInfo("channel: ready");
    ServerConfig::LoadServerAppChannelID();
    PlatformManager::instance()->onInitSuccess();
}

void ChannelSDKEventHandle::onInitFailed(const std::string& error) {
    logError("channel: could not start: {}", error);
    PlatformManager::instance()->onInitFailed();
}

// The login counts as successful from here on, but the web service still has to confirm it. If
// that check fails, PlatformManager withdraws the flag again. The form's username is the account
// id, which has just been set to the uid, and not the user name that the channel gave.
void ChannelSDKEventHandle::onLoginSuccess(const ChannelUser& user) {
    WebParam::uid = user.uid;
    WebParam::accountID = user.uid;
    WebParam::userToken = user.token;
    logInfo("channel: logged in as {} ({})", user.uid, user.userName);
    PlatformManager::isLoginSuccessed = true;
    PlatformManager::instance()->LoginCheck({{"uid", user.uid},
                                             {"sdk", WebParam::sdkName},
                                             {"appID", toText(WebParam::appID)},
                                             {"token", user.token},
                                             {"username", WebParam::accountID}});
}

void ChannelSDKEventHandle::onLoginFailed(const std::string& error) {
    logError("channel: login failed: {}", error);
    // The message to the player is shown here, since PlatformManager::onLoginFailed only reports
    // the event.
    MessageLogic::ShowErrorMessage(SystemStrings::CANT_LOGIN);
    PlatformManager::instance()->onLoginFailed();
}

void ChannelSDKEventHandle::onSwitchAccountSuccess(const ChannelUser&) {
    logError("channel: account switched");
    leaveAccount();
}

void ChannelSDKEventHandle::onLogoutSuccess() {
    logError("channel: logged out");
    // A logout is reported twice: as a logout here, and as a switch of account at the end of
    // leaveAccount.
    PlatformManager::instance()->onLogoutSuccess();
    leaveAccount();
}

// Chooses the way out by the player's progress. During role creation, that dialog gives way to the
// login dialog and the channel is asked for a login at once. The channel is also asked at once
// when the game's own login is not complete. After that login, the map logic switches the account
// instead.
void ChannelSDKEventHandle::leaveAccount() {
    const Ref<CoreUI> creation = UIMgr::GetDialog(GameFunID::CREATE_ROLE);
    // Read before the dialog is closed, because the choice below still depends on whether it was
    // open.
    const bool creatingRole = creation && creation->isOpened;
    if (creatingRole) {
        creation->Close();
        DialogUtils::CloseDialog(GameFunID::CREATE_ROLE);
        DialogUtils::OpenDialog(GameFunID::LOGIN);
    }
    if (creatingRole || !GameMain::isLoginOK) {
        Login();
    } else {
        MapLogic::instance->SwitchAccount();  // the next tap on start logs in to the channel
    }
    PlatformManager::instance()->onSwitchAccountSuccess();
}

// The three payment answers are only logged, and none of them changes the game's state.
void ChannelSDKEventHandle::onPaySuccess(const ChannelPayResult& result) {
    logPayment(LogLevel::Info, "made", result);
}

void ChannelSDKEventHandle::onPayFailed(const ChannelPayResult& result) {
    logPayment(LogLevel::Error, "failed", result);
}

void ChannelSDKEventHandle::onPayCancel(const ChannelPayResult& result) {
    logPayment(LogLevel::Error, "cancelled", result);
}

void ChannelSDKEventHandle::onExitSuccess() {
    logInfo("channel: leaving");
    sdk().endGame();
}

}  // namespace jade
