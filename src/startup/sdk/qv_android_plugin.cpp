#include "startup/sdk/qv_android_plugin.h"

#include "engine/platform/device.h"
#include "services/phone_plugin.h"

namespace jade::QvAndroidPlugin {
namespace {

bool isMadeBy(std::string_view maker) {
    const Ref<PhonePlugin> plugin = GetQvAndroidPlugin();
    return plugin && plugin->maker() == maker;
}

}  // namespace

Ref<PhonePlugin> GetQvAndroidPlugin() {
    return Device::platform() == Platform::Android ? PhonePlugin::instance : nullptr;
}

void MakeAndroidToast(const std::string& message, int duration) {
    if (const auto plugin = GetQvAndroidPlugin()) plugin->makeToast(message, duration);
}

void StopPush() {
    if (const auto plugin = GetQvAndroidPlugin()) plugin->setPushEnabled(false);
}

void RestartPush() {
    if (const auto plugin = GetQvAndroidPlugin()) plugin->setPushEnabled(true);
}

void GoToNotificationSetting() {
    if (const auto plugin = GetQvAndroidPlugin()) plugin->goToNotificationSetting();
}

void SetApplicationBrightness(float brightness) {
    if (const auto plugin = GetQvAndroidPlugin()) plugin->setBrightness(brightness);
}

std::string GetIMEI() {
    const auto plugin = GetQvAndroidPlugin();
    return plugin ? plugin->deviceId() : "";
}

bool IsVivoSystem() {
    return isMadeBy("vivo");
}

bool IsOppoSystem() {
    return isMadeBy("oppo");
}

}  // namespace jade::QvAndroidPlugin
