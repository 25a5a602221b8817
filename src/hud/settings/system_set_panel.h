#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

class Tabbar;
struct SystemSetPanelFields;

/// The page of the system settings. Each change goes into the store at once, and to the server when the page closes.
class SystemSetPanel final : public CoreUI {
public:
    void RefreshToggleValue();
    void SaveData();

private:
    void init() override;
    std::string getUIResource() override { return "systemSetPanel"; }
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override { SaveData(); }

    void connectSwitches();
    void connectGroups();

    Ref<SystemSetPanelFields> fields_;
    Ref<Tabbar> voiceGroup_;
    Ref<Tabbar> translateGroup_;
    Ref<Tabbar> qualityGroup_;
    Ref<Tabbar> roleCountGroup_;
};

}  // namespace jade
