#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/device.h"

namespace jade {

/// The constants of the game connection's stream scrambler. Client and server must agree on all of them.
struct ScramblerKeys {
    uint8_t s1 = 0x3B, m1 = 0x16, a1 = 0x37, a2 = 0x47;  ///< Table 1: start, multiplier, two addends.
    uint8_t s2 = 0xA1, m2 = 0x4D, a3 = 0x29;             ///< Table 2: start, multiplier, addend.
    uint32_t k = 0x4A616465;                             ///< Mixed in after the connect packet.
};

/// Everything that differs between two installations of the client. The settings file is a JSON object with the
/// members below, each of them optional (docs/settings.md).
struct Settings {
    // Each host is "name", "name:port" or a full base address ("https://name/path"), without a trailing slash.
    std::string apiHost = "localhost";        ///< Channels, configuration, server lists, status, login reports.
    std::string accountHost = "localhost";    ///< The check of a channel login.
    std::string paymentHost = "localhost";    ///< Orders and gift codes.
    std::string telemetryHost = "localhost";  ///< Action points.
    std::string voiceHost = "localhost";      ///< Keeps voice messages.
    std::string lanHost = "localhost";        ///< The in-house test server: its web service and its resources.
    std::string logServer;                    ///< Where error reports are posted; none are sent when empty.

    std::string sdkName = "tavel";  ///< "beta" logs in without a channel SDK.
    int sdkChannelId = 1;
    int sdkAppId = 0;
    int sdkChannelAppId = 0;
    std::string productCode;
    std::string payAppId;
    std::string payUrlScheme = "jadeway";
    std::string voiceAppId;
    std::string crashReporterAppIdAndroid;
    std::string crashReporterAppIdIos;

    std::string account;         ///< Whom the desktop's channel SDK logs in.
    std::string microphoneFile;  ///< A WAV file that is heard instead of the microphone.
    std::string testAccount;     ///< Taken when the developer login is left empty.

    std::string appVersion = "1.0.0";
    Platform platform = Platform::Desktop;  ///< "desktop", "android" or "ios".
    std::string dataDir;                    ///< What the game may write to; the user's data folder when empty.
    std::string packageDir;                 ///< What ships with the app; found beside the program when empty.
    bool developer = false;                 ///< GameMain::DEBUG_DEV.
    bool inHouse = false;                   ///< GameMain::IS_INNER.
    bool askAccount = false;                ///< Begins with the developers' login scene.

    ScramblerKeys scrambler;

    /// Takes the members that the file names and keeps the others, so files can be layered. Relative folders start
    /// at the file. A missing or malformed file, an unknown member or a value of the wrong kind throws an error that
    /// names the file and the member, and changes nothing.
    void readFile(const std::string& path);

    /// Hands the settings to the device layer and to GameMain, GameConfig and WebParam. Once, before start-up.
    void apply() const;
};

/// The settings of this process.
Settings& settings();

}  // namespace jade
