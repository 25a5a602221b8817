/*
 * Writes most requests to the log in place of carrying them out; only the device id has state,
 * which lives in the preferences.
 */
#include "services/phone_plugin.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "services/random_token.h"

namespace jade {

void DesktopPhonePlugin::makeToast(const std::string& message, int seconds) {
    logInfo("phone: toast for {} s: {}", seconds, message);
}

void DesktopPhonePlugin::setPushEnabled(bool enabled) {
    logInfo("phone: push messages {}", enabled ? "on" : "off");
}

void DesktopPhonePlugin::goToNotificationSetting() {
    logInfo("phone: notification settings");
}

void DesktopPhonePlugin::setBrightness(float brightness) {
    // Any negative value counts as the system's brightness, not just `SYSTEM_BRIGHTNESS`.
    logInfo("phone: brightness {}", brightness < 0 ? "as the system has it" : fmt::format("{}", brightness));
}

std::string DesktopPhonePlugin::deviceId() {
    const std::string key = "deviceId";
    // Drawn only while the key is missing, so later calls and later runs return the same id for as
    // long as the preferences last.
    if (!Preferences::has(key)) Preferences::setString(key, randomToken());
    return Preferences::getString(key);
}

}  // namespace jade
