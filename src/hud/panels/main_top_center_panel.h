#pragma once

#include "hud/panels/hud_panel.h"

namespace jade {

class Effect;

struct MainTopCenterPanelFields : Fields {
    Field<Node> finishTaskPos{this, "finishTaskPos"};
};
JADE_FIELDS(MainTopCenterPanelFields, "MainTopCenterPanel");

/// Celebrates a finished task for two seconds, unless a dialog or the loading screen is up.
class MainTopCenterPanel final : public HudPanel<MainTopCenterPanelFields> {
public:
    void ClosePanel();

private:
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    void onDialogOpened();

    Handle<Effect> effect_;
};

}  // namespace jade
