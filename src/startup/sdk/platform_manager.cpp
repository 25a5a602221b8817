/*
 * Leads the game through its channel's start, login, payment and exit. InitSdkName installs the
 * services, InitSdkCallBack attaches the listener and InitSdk starts the channel, and each step
 * relies on the one before. After a channel login, LoginCheck posts the form to the web service;
 * the reply either stores what the game's login needs in WebParam or undoes the channel's login.
 * The flag isLoginSuccessed is shared with the listener, and LoginGame reads it to choose between
 * going on and asking the channel again.
 */
#include "startup/sdk/platform_manager.h"

#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/settings.h"
#include "core/text/pattern.h"
#include "core/web_param.h"
#include "engine/data/xml.h"
#include "engine/scene/node.h"
#include "net/http/http_request.h"
#include "net/http/http_transfer.h"
#include "services/payment_service.h"
#include "services/phone_plugin.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/login/login_dialog.h"
#include "startup/login/login_logic.h"
#include "startup/sdk/channel_sdk_event_handle.h"
#include "startup/sdk/qv_android_plugin.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

using namespace ReportPlayerActionPointUtils;

constexpr std::chrono::seconds PAYMENT_DEADLINE{20};

void postPayment(const std::string& url, const HttpForm& form, const HttpReply& onReply) {
    requestOnce(url, form, PAYMENT_DEADLINE, onReply);
}

/// Also in a reply that is cut off inside the value.
std::string withPassMasked(const std::string& reply) {
    // The closing quote is optional in both quoted forms, so a reply that ends in pass="abc is
    // masked as fully as pass="abc" or an unquoted pass=abc.
    static const Pattern PASS(R"re(pass\s*=\s*("[^"]*"?|'[^']*'?|[^\s>]*))re");
    return PASS.replace(reply, "pass=\"***\"");
}

/// Gives the reply's code, and for 0 stores what the game's login needs. Throws when it cannot be read.
int readLoginCheck(const std::string& reply) {
    const XmlDocument document = XmlDocument::parse(reply, "login check");
    const int code = parseNumber(document.find("code").text());
    const XmlNode server = document.find("server");
    if (code != 0 || !server) return code;
    // A missing istest leaves the earlier value as it is. If one of the reads below fails, some
    // values may already be stored, which is why onLoginCheckLoaded calls forgetLogin on an error.
    if (server.has("istest")) WebParam::isTestUser = server.string("istest") == "1";
    WebParam::pass = server.required("pass");
    WebParam::checktime = server.required("checktime");
    return code;
}

void forgetLogin() {
    PlatformManager::isLoginSuccessed = false;
    WebParam::pass.clear();
    WebParam::isTestUser = false;
}

}  // namespace

const Ref<PlatformManager>& PlatformManager::instance() {
    static const Ref<PlatformManager> manager = make<PlatformManager>();
    return manager;
}

void PlatformManager::InitSdkName() {
    WebParam::sdkName = settings().sdkName;
    // The test leaves a service alone that was installed earlier, so an edition has to set its own
    // before this runs.
    if (!ChannelSdk::instance)
        ChannelSdk::instance = make<DesktopChannelSdk>(settings().sdkChannelId, settings().account);
    if (!PaymentService::instance)
        PaymentService::instance =
            make<DesktopPaymentService>(Version::addressOf(settings().paymentHost, ""), &postPayment);
    if (!PhonePlugin::instance) PhonePlugin::instance = make<DesktopPhonePlugin>();
}

void PlatformManager::InitSdkCallBack(const Ref<Node>& host) {
    // InitListener sets the Instance through which the other methods here reach the channel, so
    // this must run before InitSdk, Login or Pay.
    host->add<ChannelSDKEventHandle>()->InitListener();
}

void PlatformManager::InitSdk() {
    GameMain::gamePreLoader->ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__SDK_INIT);
    ChannelSDKEventHandle::Instance->Init();
}

int PlatformManager::GetChannelID() const {
    return ChannelSdk::instance->channelType();
}

std::string PlatformManager::GetIMEI() const {
    return QvAndroidPlugin::GetIMEI();
}

int PlatformManager::GetAppID() const {
    return settings().sdkAppId;
}

int PlatformManager::GetChannelAppID() const {
    return settings().sdkChannelAppId;
}

void PlatformManager::Login() {
    ChannelSDKEventHandle::Instance->Login();
}

void PlatformManager::LoginCheck(HttpForm form) {
    // Kept as a member so that reLoginCheck can post the same form again without a new channel
    // login.
    loginCheckParam = std::move(form);
    reLoginCheck();
}

void PlatformManager::reLoginCheck() {
    GameMain::http->post(WebParam::SDKLoginCheckURL, {this, &PlatformManager::onLoginCheckLoaded}, loginCheckParam);
}

void PlatformManager::onLoginCheckLoaded(const std::string& reply) {
    // A failed request offers no repeat of the check. With the login forgotten, the next LoginGame
    // goes back to the channel's login.
    if (reply == HTTPRequest::FAILED) {
        forgetLogin();
        return MessageBox5::instance()->ShowInfoConfirm(SystemStrings::LOGIN_CHECK_ERROR_TIPS);
    }
    // Masked before anything is logged, because the reply carries the pass. The parser below still
    // gets the full text.
    const std::string masked = withPassMasked(reply);
    logInfo("SDK验证数据{}", masked);
    int code = 0;
    try {
        code = readLoginCheck(reply);
    } catch (const Error& error) {
        forgetLogin();
        logError("登录验证Xml文件解析错误：{} 收到数据：{}", error.what(), masked);
        // An unreadable reply is the one failure whose message box is given reLoginCheck, which
        // repeats the check with the stored form.
        return MessageBox5::instance()->ShowInfoConfirm(SystemStrings::LOGIN_CHECK_XML_ERROR_TIPS,
                                                        {this, &PlatformManager::reLoginCheck});
    }
    if (code == 0) return onLoginSuccess();
    forgetLogin();
    // The code is added to the message, so a reply with code 3 shows the text followed by (3).
    MessageBox5::instance()->ShowInfoConfirm(formatText("{0}({1})", SystemStrings::LOGIN_CHECK_ERROR_TIPS, code));
    D::L("登录失败!", masked);
}

void PlatformManager::onLoginSuccess() {
    // Set by the channel's answer already, unless this check is the repeat of one that failed.
    isLoginSuccessed = true;
    if (WebParam::isLoadReconectServersByRemote) {
        if (const Ref<LoginDialog> dialog = LoginDialog::opened()) dialog->SetOverTimer();
        LoginLogic::instance->LoadRecentServersByRemote();
    }
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__SDK_LOGIN_SUCCESS);
}

void PlatformManager::LoginGame() {
    if (isLoginSuccessed) return GameMain::gamePreLoader->LoadChannelLoginFile();
    // The start cannot go on without a channel login, so the loading panel is closed before the
    // channel is asked.
    DialogUtils::ClosePanel(GameFunID::LOADING);
    Login();
}

void PlatformManager::Loginout() {
    isLoginSuccessed = false;
}

void PlatformManager::Pay(int goodsId, int cost, const std::string& goodsType) {
    ChannelSDKEventHandle::Instance->Pay(goodsId, cost, goodsType);
}

std::optional<std::string> PlatformManager::onOrderIDLoaded(const std::string& reply) {
    logInfo("请求订单号返回msg： {}", reply);
    try {
        if (reply != HTTPRequest::FAILED) {
            const XmlDocument document = XmlDocument::parse(reply, "order");
            const XmlNode result = document.find("result");
            // Takes the id from the first child of the result element, and only for code 0. Any
            // other code leaves the block without an exception, and a failed request skips the
            // parsing; both end at the same message and empty result as an unreadable reply.
            if (parseNumber(result.string("code")) == 0) return result.children().at(0).required("id");
        }
    } catch (const std::exception& error) {
        logError("订单Xml文件解析错误：{} 收到数据：{}", error.what(), reply);
    }
    MessageBox5::instance()->ShowInfoConfirm(SystemStrings::ORDER_ERROR_TIPS);
    return std::nullopt;
}

void PlatformManager::Exit() {
    ChannelSDKEventHandle::Instance->Exit();
}

void PlatformManager::EnterGame() {
    ChannelSDKEventHandle::Instance->EnterGame();
}

void PlatformManager::CreateRole(const RoleInfo& role) {
    ChannelSDKEventHandle::Instance->CreateRole(role);
}

void PlatformManager::onInitSuccess() {
    // Taken once the channel has started; InitSdkName, which runs earlier, sets only the name.
    WebParam::sdkChannel = GetChannelID();
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__SDK_INIT_SUCCESS);
}

void PlatformManager::onInitFailed() {
    // Besides the report, a failed start changes the tip shown to the player, which InitSdk had
    // set to its starting text.
    GameMain::gamePreLoader->ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__SDK_INIT_ERROR);
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__SDK_INIT_FAILED);
}

void PlatformManager::onLoginFailed() {
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__SDK_LOGIN_FAILED);
}

void PlatformManager::onSwitchAccountSuccess() {
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__SWITCH_ACCOUNT_SUCCESS);
}

void PlatformManager::onLogoutSuccess() {
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__LOGIN_OUT_SUCCESS);
}

std::string payExtraParameters(int channel, int goodsId) {
    // The account id is escaped on its own, since an & or = inside it would break up the list. A
    // caller that puts the whole text into an address escapes it once more, as IAppPayPlatform
    // does. The channel is a parameter because the callers differ: the channel's payment passes
    // WebParam::channel, the payment service's passes WebParam::roleChannel.
    return formatText("platform={0}&channelid={1}&server={2}&username={3}&userid={4}&product={5}", WebParam::platform,
                      channel, WebParam::serverInfo.serverID, escapeUrl(WebParam::accountID), GameMain::heroId(),
                      goodsId);
}

}  // namespace jade
