#pragma once

#include "engine/base/callback.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace jade {

class XmlDocument;

/// The first two web requests: the channel list, which names the client's own channel, and that channel's
/// configuration, which fills `WebParam`. A failure shows a tip on the first loading screen, whose tap asks again.
namespace ServerConfig {

/// `loadedHandler` runs once the configuration has been applied, at once if it has been. Without a channel SDK this
/// also sends the request; with one, LoadServerAppChannelID() does.
void LoadServerConfig(Action loadedHandler);
/// Requests the channel list, and after it the configuration. For when the channel SDK is ready.
void LoadServerAppChannelID();
/// Requests the configuration of `GameConfig::channelID`.
void LoadServerConfig();

/// Stores a reply's parameters in `WebParam::serverConfigParams`: all, or those with these ids. Of several with one id,
/// that for the own channel beats that for the own platform, which beats the first.
void storeParams(const XmlDocument& reply, std::initializer_list<std::string_view> only = {});
/// Sets `WebParam::serverAppVersion` from the stored "appversion". True when the installed version is the one under
/// test, which is served the test values.
bool chooseAppVersion();

}  // namespace ServerConfig

}  // namespace jade
