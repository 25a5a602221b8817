#pragma once

#include <string>

#include "engine/base/object.h"

namespace jade {

class PhonePlugin;

/// The game's side of the phone plugin. Off Android every call does nothing and gives an empty result.
namespace QvAndroidPlugin {

Ref<PhonePlugin> GetQvAndroidPlugin();
void MakeAndroidToast(const std::string& message, int duration);
void StopPush();
void RestartPush();
void GoToNotificationSetting();
/// From 0 to 1; a negative value hands the brightness back to the system.
void SetApplicationBrightness(float brightness);
std::string GetIMEI();
bool IsVivoSystem();
bool IsOppoSystem();

}  // namespace QvAndroidPlugin
}  // namespace jade
