#pragma once

#include <optional>
#include <string>

namespace jade {

enum class Platform { Desktop, Android, IOS };

enum class Reachability { None, MobileData, LocalNetwork };

/// What the game knows of the machine it runs on. The platform and the network kind are settings, so that the
/// branches for phones can run on a desktop.
class Device {
public:
    /// `Desktop` unless set.
    static Platform platform();
    static void setPlatform(Platform platform);

    /// `LocalNetwork` unless set.
    static Reachability reachability();
    static void setReachability(Reachability reachability);

    /// The folder that the game may write to, without a trailing slash. Unless set, the user's data folder for Jadeway.
    static const std::string& persistentDataPath();
    static void setPersistentDataPath(std::string folder);

    /// The read-only folder of what ships with the app, without a trailing slash. Unless set, "content/packaged" beside
    /// the folder of the executable.
    static const std::string& packagePath();
    static void setPackagePath(std::string folder);

    /// Shows an http or https address in the user's browser. Anything else is logged and refused.
    static bool openWebPage(const std::string& url);

    static std::string model();
    static std::string operatingSystem();
    static int memoryMegabytes();
    /// From 0 to 1; nothing without a battery.
    static std::optional<float> batteryLevel();
};

}  // namespace jade
