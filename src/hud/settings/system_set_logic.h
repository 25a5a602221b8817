#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/logic/logic_base.h"
#include "hud/settings/settings_values.h"

namespace jade {

/// The player's settings. Features read and write the fields of `instance`; a change reaches the server with the next
/// save of its slot. The logic also applies sound and picture settings, and lightens the load when the game runs
/// slowly.
class SystemSetLogic final : public LogicBase, public AutoFightSettings, public SystemSettings {
public:
    // Arguments of SetPictureQuality
    static constexpr int QUALITY_LOW = 1;
    static constexpr int QUALITY_MIDDLE = 2;
    static constexpr int QUALITY_HIGH = 3;

    /// How many other players the map draws.
    struct RoleCount {
        int sameCountry;
        int total;
    };
    /// By `roleCountType`.
    static constexpr std::array<RoleCount, 3> ScreenRoleCount{{{2, 3}, {3, 6}, {5, 10}}};

    /// Notification id and its switch, in the order of the table.
    using NotifySwitches = std::vector<std::pair<int, bool>>;
    /// Slot key and skill type.
    using SkillSlots = std::vector<std::pair<int, int64_t>>;

    static inline Handle<SystemSetLogic> instance;
    /// Set by the skill bar.
    static inline Callback<SkillSlots()> skillBarSlots;

    /// The `GameQulityLevel` in force.
    int gameQulityLevel = GameQulityLevel::GOOD;
    bool isToggleAllNotifys = true;
    /// A slot's text has been read, or the watchdog has changed the system slot's values
    /// (ClientControlAction::TYPE_...): its open panel shows the new values.
    Signal<int> slotRead;

    /// These take effect with `setSystemSetData`, or when the sound manager's own switches are next set.
    void SetMusic(bool on);
    void SetSoundEffect(bool on);

    const NotifySwitches& isNotifyList();
    /// False, and ignored, for an id that is not in the table.
    bool isNotify(int id);
    void setNotify(int id, bool on);

    /// Whether auto fight may use a skill. Only those on the bar have a switch.
    bool IsSetAutoUseSkill(int64_t skillType) const;

    /// Applies a quality without touching the three flags that choose it.
    void SetPictureQuality(int type);
    void SavePictureQuality(int level);
    /// The quality that the flags choose: the lowest that is on, or else the middle one.
    int chosenQuality() const;
    void CheckAndSetPictureQuality() { SetPictureQuality(chosenQuality()); }
    void SetRoleCount(int type);
    /// Applies player count, hiding and sound; the first time in a login also the quality.
    void setSystemSetData();
    /// Hides or shows the others on the map as the hiding switches say.
    void applyHiding();

    /// Each sends its slot's text if that has changed.
    void SaveAutoFightSetPanelData();
    void SaveSystemSetPanelData();
    /// Sets a switch of the system settings from a window other than their page, and saves it at once, or it would
    /// last only until the next login. Nothing before the settings are made.
    static void keepSwitch(void (SystemSettings::*set)(bool), bool on);
    void SaveLocalNotifyPanelData();

    /// Each asks the server for its slot. A script hands the answer to one of the readers below.
    static void getAutoFightSetPanelData();
    static void getSystemSetPanelData();
    static void getLocalNotifyPanelData();

    /// A text that is empty, or breaks off, is replaced on the server by the values then in force.
    void UpdateHookSetting(const std::string& text);
    void UpdateSystemSetting(const std::string& text);
    void UpdateLocalNotifySetting(const std::string& text);

    // The frame-rate watchdog
    void startFPS();
    void checkAFPS();

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void LoginOK() override;
    void onRelogin() override;
    void onPause(bool paused) override;
    void onFocus(bool focused) override;

    void publishSoundChoices();
    NotifySwitches& notifySwitches();
    std::string notifyText();
    bool readNotifyText(const std::string& text);

    void watchFrameRate(int period);
    void setInBackground(bool isInBackground);
    void lightenLoad(int framesPerSecond);
    static void onGoToSettingsClick(bool confirmed);

    /// Built at the first use.
    std::optional<NotifySwitches> notifySwitches_;
    /// The last text sent or received.
    std::string hookSetSave_;
    std::string systemSetSave_;
    std::string localNotifySave_;
    /// The texts saved while the game connection was down, by slot: such a request is lost on the way.
    std::map<int, std::string> unsent_;

    /// The quality has been applied in this login: by `LoginOK`, and by `setSystemSetData`.
    bool hasInitPictureQuality1_ = false;
    bool hasInitPictureQuality2_ = false;
    bool isRuningInBack_ = false;
    Timer startTimer_;
    Timer afpsTimer_;
};

}  // namespace jade
