/*
 * Finds the client's channel and applies that channel's configuration before the caller's handler
 * lets start-up go on. With a channel SDK the path runs from LoadServerAppChannelID() through
 * chooseChannel() to LoadServerConfig() and apply(); without one the channel comes from Version
 * and the first step is left out. The handler waits in serverConfigLoadedHandler, so it must be
 * stored before the configuration arrives. A reply that cannot be read stops the chain with a tip
 * and leaves the handler waiting.
 */
#include "startup/boot/server_config.h"

#include "core/constants/system_strings.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/boot/web_reply.h"
#include "startup/sdk/platform_manager.h"

#include <algorithm>

namespace jade::ServerConfig {
namespace {

// Holds a single handler: another call before the configuration is applied replaces the one that
// waits.
Action serverConfigLoadedHandler;
bool isApplied = false;

bool hasChannelSdk() {
    return WebParam::sdkName != "beta";
}

void showTip(std::string_view tip) {
    GameMain::gamePreLoader->ShowEnterGameTipsBy(tip);
}

const ConfigParam* storedParam(std::string_view id) {
    const auto found = WebParam::serverConfigParams.find(id);
    return found == WebParam::serverConfigParams.end() ? nullptr : &found->second;
}

std::string textIfPositive(int id) {
    // An id of zero or below becomes empty text and so drops out of the key that chooseChannel()
    // joins together.
    return id > 0 ? toText(id) : std::string();
}

void chooseChannel(const XmlDocument& list) {
    const PlatformManager& sdk = *PlatformManager::instance();
    const std::string sdkChannel = toText(sdk.GetChannelID());
    const std::string appID = textIfPositive(sdk.GetAppID());
    const std::string channelAppID = textIfPositive(sdk.GetChannelAppID());
    // The two ids are joined as text, not added: channel app id 12 and app id 345 give "12345",
    // app id 345 alone gives "345", and neither gives "0".
    const std::string appKey = channelAppID.empty() && appID.empty() ? "0" : channelAppID + appID;

    for (const XmlNode& entry : list.findAll("channel")) {
        // An entry without an SDK name fits any SDK; one with a name must match. The first entry
        // that also matches both ids is taken.
        if (entry.has("sdkname") && trim(entry.string("sdkname")) != WebParam::sdkName) continue;
        if (trim(entry.string("sdkid")) != sdkChannel || trim(entry.string("appid")) != appKey) continue;
        // Held in a local until the platform id has been read as well, so a failure in either
        // leaves both the platform and the channel as they were.
        const int channel = parseNumber(entry.required("localid"));
        WebParam::platform = parseNumber(entry.required("platformid"));
        GameConfig::channelID = channel;
        if (entry.has("custom")) WebParam::hasChannelServerList = entry.integer("custom") == 1;
        break;
    }
    // -1 means that no channel has been set, neither by the list nor earlier; the build's own
    // channel then stands in.
    if (GameConfig::channelID == -1) GameConfig::channelID = Version::CHANNEL;
    logError("渠道号获取结果sdk渠道id：{}  研发渠道id:{} app渠道id:{} appid:{} channelAppid:{}", sdkChannel,
             GameConfig::channelID, Version::CHANNEL, appID, channelAppID);
}

void onServerChannelIDsLoaded(const std::string& reply) {
    if (!readWebReply(reply, "the channel list", chooseChannel)) {
        return showTip(SystemStrings::ENTER_GAME_TIPS__LOAD_SERVER_CHANNEL_ID_ERROR);
    }
    LoadServerConfig();
}

void apply() {
    // The argument is worked out first: chooseAppVersion() sets the server's app version, and its
    // answer decides whether the test values are read. The parameters must be stored by this
    // point.
    WebParam::readServerConfig(chooseAppVersion());
    if (const ConfigParam* review = storedParam("applereviewversion"); review && Device::platform() == Platform::IOS) {
        // Assigned from the comparison, so a version that differs turns the flag off again. The
        // preloader is told in both cases.
        WebParam::isAppleReviewVersion = review->value == settings().appVersion;
        GameMain::gamePreLoader->isAppleReviewHideProgress();
    }
    GameConfig::InitConfig();
}

void onGameServerConfigLoaded(const std::string& reply) {
    if (!readWebReply(reply, "the server configuration", [](const XmlDocument& config) { storeParams(config); })) {
        return showTip(SystemStrings::ENTER_GAME_TIPS__LOAD_SERVER_CONFIG_ERROR);
    }
    apply();
    // Set before the handler runs, so a call to LoadServerConfig(Action) from inside it is
    // answered at once. The exchange empties the slot first, so the handler cannot run a second
    // time from there.
    isApplied = true;
    std::exchange(serverConfigLoadedHandler, nullptr)();
}

bool beats(const ConfigParam& offered, const ConfigParam& stored) {
    const std::string channel = toText(WebParam::channel), platform = toText(WebParam::platform);
    // An entry for the own channel is final. With own channel 5 and platform 2, a stored entry for
    // platform 2 gives way to one for channel 5, but not to another for platform 2, so the first
    // of equal rank stays.
    if (stored.channelId == channel) return false;
    return offered.channelId == channel || (stored.platformId != platform && offered.platformId == platform);
}

}  // namespace

void LoadServerConfig(Action loadedHandler) {
    if (isApplied) return loadedHandler();
    serverConfigLoadedHandler = std::move(loadedHandler);
    if (hasChannelSdk()) return;
    WebParam::platform = static_cast<int>(Version::PLATFORM);
    GameConfig::channelID = Version::CHANNEL;
    LoadServerConfig();
}

void LoadServerAppChannelID() {
    if (!hasChannelSdk()) return;
    showTip(SystemStrings::ENTER_GAME_TIPS__LOAD_SERVER_CHANNEL_ID);
    GameMain::http->post(WebParam::serverChannelIDsURL, &onServerChannelIDsLoaded);
}

void LoadServerConfig() {
    showTip(SystemStrings::ENTER_GAME_TIPS__LOAD_SERVER_CONFIG);
    // Set before the request, because beats() compares the reply's entries with this channel.
    WebParam::channel = GameConfig::channelID;
    GameMain::http->post(formatText(WebParam::gameResConfigURL, GameConfig::channelID), &onGameServerConfigLoaded);
}

void storeParams(const XmlDocument& reply, std::initializer_list<std::string_view> only) {
    for (const XmlNode& element : reply.findAll("param")) {
        const std::string id = element.string("id");
        if (only.size() > 0 && std::find(only.begin(), only.end(), id) == only.end()) continue;
        ConfigParam offered{.value = element.string("value"),
                            .test = element.string("test"),
                            .platformId = element.string("platformid"),
                            .channelId = element.string("channelid")};
        // Looked up anew for each element, so entries with the same id compete within one reply as
        // well as with those stored by an earlier one.
        const ConfigParam* stored = storedParam(id);
        if (!stored || beats(offered, *stored)) GameConfig::AddConfigParam(id, std::move(offered));
    }
}

bool chooseAppVersion() {
    const ConfigParam* version = storedParam("appversion");
    if (!version) return false;
    // An empty test version means that none is under test, and must not match an installed version
    // that is empty too.
    const bool isUnderTest = !version->test.empty() && version->test == settings().appVersion;
    WebParam::serverAppVersion = GameConfig::GetConfigValue(*version, isUnderTest);
    return isUnderTest;
}

}  // namespace jade::ServerConfig
