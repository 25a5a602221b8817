#pragma once

#include <string>

#include "engine/base/object.h"

namespace jade {

/// What a phone offers beyond the engine.
class PhonePlugin : public Object {
public:
    /// Hands the window's brightness back to the system.
    static constexpr float SYSTEM_BRIGHTNESS = -1;

    /// Set once, before start-up.
    static inline Ref<PhonePlugin> instance;

    virtual void makeToast(const std::string& message, int seconds) = 0;
    virtual void setPushEnabled(bool enabled) = 0;
    virtual void goToNotificationSetting() = 0;
    /// From 0 to 1, or `SYSTEM_BRIGHTNESS`.
    virtual void setBrightness(float brightness) = 0;
    virtual std::string deviceId() = 0;
    /// In lower case.
    virtual std::string maker() const = 0;
};

/// For a desktop that poses as a phone. What it cannot do, it writes to the log.
class DesktopPhonePlugin : public PhonePlugin {
public:
    void makeToast(const std::string& message, int seconds) override;
    void setPushEnabled(bool enabled) override;
    void goToNotificationSetting() override;
    void setBrightness(float brightness) override;
    /// Drawn at random once and kept in the preferences, so that it says nothing about the machine.
    std::string deviceId() override;
    std::string maker() const override { return "desktop"; }
};

}  // namespace jade
