#include <algorithm>
#include <utility>

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/settings/notification_utils.h"
#include "hud/settings/system_set_logic.h"
#include "net/system_client_control_logic.h"
#include "net/tcp_processor.h"

namespace jade {
namespace {

constexpr int HOOK_SLOT = ClientControlAction::TYPE_HOOK_SETTING;
constexpr int SYSTEM_SLOT = ClientControlAction::TYPE_SYSTEM_SETTING;
constexpr int NOTIFY_SLOT = ClientControlAction::TYPE_LOCALNOTIFY_SETTING;

/// Written ahead of the switches, and never compared.
constexpr int LOCALNOTIFY_SET_VERSION = 100;

bool isOnline() {
    return GameMain::server && GameMain::server->state() == TCP_STATE::CONNECTED;
}

bool saveIfChanged(int slot, const std::string& text, std::string& lastText, std::map<int, std::string>& unsent) {
    if (text == lastText) return false;
    lastText = text;
    if (isOnline()) {
        unsent.erase(slot);
    } else {
        unsent[slot] = text;
    }
    SystemClientControlLogic::Save(slot, text);
    return true;
}

/// The server holds nothing for the slot.
bool isBlank(const std::string& text) {
    return text.empty() || text == " ";
}

void warnUnreadable(int slot, const std::string& text) {
    logWarning("The settings of slot {} cannot be read to their end: {}", slot, text);
}

}  // namespace

/// A change saved while the line was down would otherwise be read back as the server still has it.
void SystemSetLogic::initReConnect() {
    for (const auto& [slot, text] : std::exchange(unsent_, {})) SystemClientControlLogic::Save(slot, text);
    initLogin();
}

void SystemSetLogic::getAutoFightSetPanelData() {
    SystemClientControlLogic::Query(HOOK_SLOT);
}

void SystemSetLogic::getSystemSetPanelData() {
    SystemClientControlLogic::Query(SYSTEM_SLOT);
}

void SystemSetLogic::getLocalNotifyPanelData() {
    SystemClientControlLogic::Query(NOTIFY_SLOT);
}

void SystemSetLogic::SaveAutoFightSetPanelData() {
    logInfo("SaveAutoFightSetPanelData isChange:{}",
            toText(saveIfChanged(HOOK_SLOT, autoFightText(), hookSetSave_, unsent_)));
}

void SystemSetLogic::SaveSystemSetPanelData() {
    logInfo("SaveSystemSetPanelData isChange:{}",
            toText(saveIfChanged(SYSTEM_SLOT, systemText(), systemSetSave_, unsent_)));
}

void SystemSetLogic::keepSwitch(void (SystemSettings::*set)(bool), bool on) {
    if (!instance) return;
    (instance.get()->*set)(on);
    instance->SaveSystemSetPanelData();
}

void SystemSetLogic::SaveLocalNotifyPanelData() {
    saveIfChanged(NOTIFY_SLOT, notifyText(), localNotifySave_, unsent_);
}

void SystemSetLogic::UpdateHookSetting(const std::string& text) {
    if (isBlank(text)) return SaveAutoFightSetPanelData();
    hookSetSave_ = text;
    if (!readAutoFightText(text)) {
        warnUnreadable(HOOK_SLOT, text);
        SaveAutoFightSetPanelData();
    }
    slotRead(HOOK_SLOT);
}

void SystemSetLogic::UpdateSystemSetting(const std::string& text) {
    if (isBlank(text)) {
        SaveSystemSetPanelData();
    } else {
        systemSetSave_ = text;
        if (!readSystemText(text)) {
            warnUnreadable(SYSTEM_SLOT, text);
            SaveSystemSetPanelData();
        }
        slotRead(SYSTEM_SLOT);
    }
    setSystemSetData();
}

void SystemSetLogic::UpdateLocalNotifySetting(const std::string& text) {
    if (isBlank(text)) return SaveLocalNotifyPanelData();
    localNotifySave_ = text;
    if (!readNotifyText(text)) {
        warnUnreadable(NOTIFY_SLOT, text);
        SaveLocalNotifyPanelData();
    }
    slotRead(NOTIFY_SLOT);
}

SystemSetLogic::NotifySwitches& SystemSetLogic::notifySwitches() {
    if (notifySwitches_) return *notifySwitches_;
    NotifySwitches& switches = notifySwitches_.emplace();
    for (const Ref<Row>& row : NotificationUtils::ReadAllNotificationDatas()) {
        if (const auto id = tryParseNumber(MyJson::GetString(row, "id"))) switches.emplace_back(*id, true);
    }
    return switches;
}

const SystemSetLogic::NotifySwitches& SystemSetLogic::isNotifyList() {
    return notifySwitches();
}

bool SystemSetLogic::isNotify(int id) {
    return std::ranges::count(notifySwitches(), std::pair(id, true)) != 0;
}

void SystemSetLogic::setNotify(int id, bool on) {
    for (auto& [known, isOn] : notifySwitches()) {
        if (known == id) isOn = on;
    }
}

/// "100_1:1-2:0-_1": the switches by id, then the master switch.
std::string SystemSetLogic::notifyText() {
    std::string text = toText(LOCALNOTIFY_SET_VERSION) + "_";
    for (const auto& [id, on] : notifySwitches()) text = pushSet(text + toText(id) + ":", on);
    return text + (isToggleAllNotifys ? "_1" : "_0");
}

bool SystemSetLogic::readNotifyText(const std::string& text) {
    const auto parts = split(text, '_');
    if (parts.size() < 2) return false;
    if (parts.size() > 2) isToggleAllNotifys = parts[2] == "1";
    for (const std::string& entry : split(parts[1], '-')) {
        const auto pair = split(entry, ':');
        if (pair.size() >= 2) setNotify(tryParseNumber(pair[0]).value_or(0), tryParseNumber(pair[1]) == 1);
    }
    return true;
}

}  // namespace jade
