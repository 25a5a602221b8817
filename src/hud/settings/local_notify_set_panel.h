#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

class LocalNotifySetRender;
struct LocalNotifySetPanelFields;

/// The page that lists when the activities' notifications come. The phone's own settings switch them on and off.
class LocalNotifySetPanel final : public CoreUI {
public:
    static constexpr size_t RENDER_MAX_COUNT = 12;

    void RefreshToggleValue();

private:
    void init() override { isNeedDelayOpen = false; }
    std::string getUIResource() override { return "localNotifySetPanel"; }
    void onUIReady() override;
    void onOpened() override;

    void onToggleAll();

    Ref<LocalNotifySetPanelFields> fields_;
    std::vector<Ref<LocalNotifySetRender>> renderList_;
};

}  // namespace jade
