/*
 * Holds the client's web addresses, server choice and account data as static members, and fills
 * many of them in two passes. WebParam::setDefaults builds addresses from the hosts in the
 * settings, then WebParam::readServerConfig overwrites those for which serverConfigParams has an
 * entry. The order matters: running setDefaults later would put the defaults back over the
 * configured addresses. Apart from that, the file tracks the tag that tells game server from cross
 * server, with the server time of its last change.
 */
#include "core/web_param.h"

#include <optional>

#include "core/game_config.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"

namespace jade {
namespace {

// Kept out of the class so that setRemote() is the only way to change it, and the time below stays
// in step with it.
int remoteTag = WebParam::GAMESERVER_TAG;
double remoteTagChangeTime = -1;

/// The configuration keys behind WebParam::scriptURLs, misspellings and capitals as the web service sends them.
constexpr std::pair<const char*, const char*> SCRIPT_URL_KEYS[] = {
    {"loginurl", "loginURL"},
    {"resbaseurl2", "resBaseUrl2"},
    {"resbaseurl3", "resBaseUrl3"},
    {"iosinapppayrequesturl", "iosInAppPayRequestURL"},
    {"vokraorderrequesturl", "VOKRAOrderRequestURL"},
    {"hobinorderrequesturl", "hobinOrderRequestURL"},
    {"muranorderrequesturl", "MuRanOrderRequestURL"},
    {"dravogameorderrequesturl", "dravoGameOrderRequestURL"},
    {"gorvios2orderrequesturl", "gorvIos2OrderRequestURL"},
    {"gorvios3orderrequesturl", "gorvIos3OrderRequestURL"},
    {"peltoiosgameorderrequesturl", "peltoIosGameOrderRequestURL"},
    {"ruskrderrequesturl", "RUSKOrderRequestURL"},
    {"tavelrrderrequesturl", "TavelOrderRequestURL"},
    {"muranrechargeresulturl", "MuRanRechargeResultURL"},
    {"vokrarechargeresulturl", "vokraRechargeResultURL"},
    {"iosvokrarechargeresulturl", "iosVokraRechargeResultURL"},
    {"ioshobinrechargeresulturl", "iosHobinRechargeResultURL"},
    {"iosvokramuranrechargeresulturl", "iosVokraMuranRechargeResultURL"},
    {"ios2vokrarechargeresulturl", "ios2VokraRechargeResultURL"},
    {"iosmuran2rechargeresulturl", "iosMuran2RechargeResultURL"},
    {"iosvokra3rechargeresulturl", "iosVOKRA3RechargeResultURL"},
    {"iosvokra4rechargeresulturl", "iosVOKRA4RechargeResultURL"},
    {"iosnifel3rechargeresulturl", "iosNIFEL3RechargeResultURL"},
    {"iosnifel4rechargeresulturl", "iosNIFEL4RechargeResultURL"},
    {"iosnifel5rechargeresulturl", "iosNIFEL5RechargeResultURL"},
    {"iosnifel6rechargeresulturl", "iosNIFEL6RechargeResultURL"},
    {"iosnifel7rechargeresulturl", "iosNIFEL7RechargeResultURL"},
    {"iosnifel8rechargeresulturl", "iosNIFEL8RechargeResultURL"},
    {"iosnifel9rechargeresulturl", "iosNIFEL9RechargeResultURL"},
    {"iosnifel10rechargeresulturl", "iosNIFEL10RechargeResultURL"},
    {"iosmuran3rechargeresulturl", "iosMuran3RechargeResultURL"},
    {"iosgorv1rechargeResulturl", "iosGORV1RechargeResultURL"},
    {"iosgorv2rechargeResulturl", "iosGORV2RechargeResultURL"},
    {"iosgorv3rechargeresulturl", "iosGORV3RechargeResultURL"},
    {"dravorechargeresulturl", "dravoRechargeResultURL"},
    {"iosruskrechargeresulturl", "iosruskRechargeResultURL"},
};

// Copies one configuration value into a member. The overload follows from the target's type: a
// std::string takes the text as it is, an integral target has it parsed. In both, a missing key
// leaves the target untouched.
struct ConfigReader {
    bool useTestValues;

    // Gives nothing when the key has no entry. Keys must match exactly, capitals included, so a
    // key in SCRIPT_URL_KEYS cannot be tidied up without losing its entry.
    std::optional<std::string> find(std::string_view key) const {
        const auto entry = WebParam::serverConfigParams.find(key);
        if (entry == WebParam::serverConfigParams.end()) return std::nullopt;
        return GameConfig::GetConfigValue(entry->second, useTestValues);
    }

    // When nothing is found, the target is assigned its own old value.
    void operator()(std::string_view key, std::string& target) const { target = find(key).value_or(target); }

    // Parses as the target's own type, so each member brings its own range, such as int for
    // serverID and uint32_t for channelPayWay.
    template <std::integral T>
    void operator()(std::string_view key, T& target) const {
        const auto text = find(key);
        // A missing key is normal and passes without a warning; only a text that does not parse is
        // logged.
        if (!text) return;
        const auto number = tryParseNumber<T>(*text);
        if (!number) logWarning("server configuration: \"{}\" is not a number: {}", key, *text);
        // With the text "abc", a serverResVersion of -1 stays -1.
        target = number.value_or(target);
    }
};

}  // namespace

// Only the host is searched for a scheme, so one inside the path does not count.
std::string Version::addressOf(std::string_view host, std::string_view path) {
    const std::string address = std::string(host).append(path);
    // The address goes in as an argument and not as part of the pattern, because a path may carry
    // placeholders of its own, such as {0}, for a later caller.
    return contains(host, "://") ? address : formatText(URL_PREFIX, address);
}

// Built from the current settings on each call, whereas serverChannelIDsURL, with the same path,
// keeps what setDefaults() put there.
std::string Version::SERVER_CHANNELS_URL() {
    return addressOf(settings().apiHost, "/channel/list");
}

std::string Version::GAME_RES_CONFIG_URL() {
    return addressOf(settings().apiHost, "/channel/config?channelid={0}");
}

std::string WebParam::serverListURL;
std::string WebParam::appleReviewServerListURL;
std::string WebParam::gameResConfigURL;
std::string WebParam::serverChannelIDsURL;
std::string WebParam::recentServerListURL;
std::string WebParam::loginServerStatusURL;
std::string WebParam::SDKLoginCheckURL;
std::string WebParam::iAppPayRequestURL;
std::string WebParam::reportPlayerActionPointURL;
std::string WebParam::reportLoginSuccessURL;
std::string WebParam::reportCreateRoleSuccessURL;
std::string WebParam::CDKeyURL;
// This member and the next three get nothing from setDefaults(); of the two passes, only
// readServerConfig() fills them.
std::string WebParam::shareAppURL;
std::string WebParam::shareAppQRCodeImageURL;
std::string WebParam::appURL;
std::string WebParam::resBaseUrl;
// The transparent std::less<> lets both maps be searched by a string_view without making a
// std::string.
std::map<std::string, std::string, std::less<>> WebParam::scriptURLs;
std::map<std::string, ConfigParam, std::less<>> WebParam::serverConfigParams;
std::string WebParam::serverAppVersion;
// Holds only until setDefaults() replaces it with the name from the settings.
std::string WebParam::sdkName = "tavel";
std::string WebParam::productCode;
std::string WebParam::IAppPaySchemesURL;
std::string WebParam::accountID;
std::string WebParam::uid;
std::string WebParam::userToken;
std::string WebParam::pass;
std::string WebParam::checktime;
std::string WebParam::loginTime;
std::string WebParam::loginkey;
ServerInfo WebParam::serverInfo;
std::string WebParam::host;
std::string WebParam::remotehost;

int WebParam::remote() {
    return remoteTag;
}

void WebParam::setRemote(int tag) {
    // Setting the same tag again must not count as a change, or the recorded time would move.
    // Going from 0 to -1 and then to 1 records two times, and the second one remains.
    if (tag == remoteTag) return;
    remoteTag = tag;
    // Needs a living TimerMgr, so the tag can only be changed once that component exists.
    remoteTagChangeTime = TimerMgr::intance->serverTime();
}

double WebParam::lastCrossserverTagChangeTime() {
    return remoteTagChangeTime;
}

// The numbered placeholders stay in the addresses, and whoever uses one fills them, so their order
// is part of the contract with the callers. An address from the server configuration has to keep
// the same numbering.
void WebParam::setDefaults(const Settings& settings) {
    using Version::addressOf;
    // Both lists share one address until the configuration gives them different ones.
    serverListURL = appleReviewServerListURL = addressOf(settings.lanHost, "/serverlist.php?plat={0}");
    gameResConfigURL = addressOf(settings.lanHost, "/gameconfig.php?plat={0}");
    serverChannelIDsURL = addressOf(settings.apiHost, "/channel/list");
    recentServerListURL = addressOf(settings.apiHost, "/user/serverlist?platform_id={0}&username={1}&channel_id={2}");
    loginServerStatusURL =
        addressOf(settings.apiHost, "/user/serverstatus?platform_id={0}&server={1}&username={2}&channel_id={3}");
    reportLoginSuccessURL = addressOf(settings.apiHost, "/user/login?");
    reportCreateRoleSuccessURL = addressOf(settings.apiHost, "/user/create?");
    SDKLoginCheckURL = addressOf(settings.accountHost, "/checksdk.php");
    iAppPayRequestURL =
        addressOf(settings.paymentHost, "/iapppay/addorder.php?waresid={0}&userid={1}&cpprivateinfo={2}&price={3}");
    CDKeyURL = addressOf(settings.paymentHost, "/cdkey.php");
    reportPlayerActionPointURL = addressOf(settings.telemetryHost, "/oss.php");

    // readServerConfig() has no keys for these three, so the values from the settings outlast it.
    sdkName = settings.sdkName;
    productCode = settings.productCode;
    IAppPaySchemesURL = settings.payUrlScheme;
}

// Expects serverConfigParams to be filled already. Since missing keys change nothing, a second
// call with fewer entries keeps the values of the first.
void WebParam::readServerConfig(bool useTestValues) {
    const ConfigReader read{useTestValues};
    // These three overwrite single fields of the chosen server; the rest of serverInfo, such as
    // its status and opening date, stays.
    read("serverid", serverInfo.serverID);
    read("servername", serverInfo.serverName);
    read("serverloginurl", serverInfo.loginUrl);
    read("resversion", serverResVersion);
    read("appurl", appURL);
    read("resbaseurl", resBaseUrl);
    read("channelpayway", channelPayWay);
    read("platform", platform);
    read("iapppayrequesturl", iAppPayRequestURL);
    read("cdkeyurl", CDKeyURL);
    read("reportplayeractionpointurl", reportPlayerActionPointURL);
    read("shareappurl", shareAppURL);
    read("shareappqrcodeimageurl", shareAppQRCodeImageURL);
    read("sdklogincheckurl", SDKLoginCheckURL);
    read("serverlisturl", serverListURL);
    read("applereviewserverlisturl", appleReviewServerListURL);
    read("recentserverlisturl", recentServerListURL);
    read("loginserverstatusurl", loginServerStatusURL);
    read("reportloginsuccessurl", reportLoginSuccessURL);
    read("reportcreaterolesuccessurl", reportCreateRoleSuccessURL);
    // Indexing creates the entry even when the key is missing, so afterwards scriptURLs has every
    // member name of the table, with an empty text where no address was ever given.
    for (const auto& [key, member] : SCRIPT_URL_KEYS) read(key, scriptURLs[member]);
}

}  // namespace jade
