/*
 * Answers questions about the machine from SDL and `uname`, and holds the settings that the game
 * or its launcher may override. The two folders are looked up on first use and then kept; a setter
 * replaces them at any time, and the references handed out earlier then show the new value.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <filesystem>

#include "engine/base/log.h"

namespace jade {

namespace {

struct {
    Platform platform = Platform::Desktop;
    Reachability reachability = Reachability::LocalNetwork;
    std::string persistentDataPath;
    std::string packagePath;
} device;

std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

/// Takes over a path that SDL allocated; the working folder when it had none to give.
std::string adoptPath(char* path) {
    const std::string copy = path ? path : ".";
    SDL_free(path);
    return withoutTrailingSlash(copy);
}

utsname systemName() {
    // Zeroed, so the fields read as empty strings if the call fails.
    utsname name{};
    ::uname(&name);
    return name;
}

}  // namespace

Platform Device::platform() {
    return device.platform;
}

void Device::setPlatform(Platform platform) {
    device.platform = platform;
}

Reachability Device::reachability() {
    return device.reachability;
}

void Device::setReachability(Reachability reachability) {
    device.reachability = reachability;
}

const std::string& Device::persistentDataPath() {
    if (device.persistentDataPath.empty()) device.persistentDataPath = adoptPath(SDL_GetPrefPath("", "jadeway"));
    return device.persistentDataPath;
}

void Device::setPersistentDataPath(std::string folder) {
    device.persistentDataPath = withoutTrailingSlash(std::move(folder));
}

const std::string& Device::packagePath() {
    if (device.packagePath.empty()) {
        // The slash has to go first, because `parent_path` would otherwise remove only that:
        // "/opt/game/bin/" becomes "/opt/game/bin", then "/opt/game", and the result is
        // "/opt/game/content/packaged".
        device.packagePath = std::filesystem::path(adoptPath(SDL_GetBasePath())).parent_path() / "content/packaged";
    }
    return device.packagePath;
}

void Device::setPackagePath(std::string folder) {
    device.packagePath = withoutTrailingSlash(std::move(folder));
}

bool Device::openWebPage(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        logError("not a web address: {}", url);
        return false;
    }
    logInfo("opening {}", url);
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null until SDL's video is initialised. Without a display the address is only
    // logged and the call returns false.
    const bool hasDisplay = driver && std::string_view(driver) != "offscreen";
    return hasDisplay && SDL_OpenURL(url.c_str()) == 0;
}

std::string Device::model() {
    return fmt::format("{} {}", SDL_GetPlatform(), systemName().machine);
}

std::string Device::operatingSystem() {
    const utsname name = systemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

int Device::memoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::optional<float> Device::batteryLevel() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL reports -1 when it cannot tell the charge; 45 becomes 0.45.
    return percent < 0 ? std::nullopt : std::optional(static_cast<float>(percent) / 100);
}

}  // namespace jade
