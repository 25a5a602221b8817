#pragma once

#include "hud/panels/hud_panel.h"

namespace jade {

struct MainUIFields : Fields {
    Field<Node> btnDebug{this, "ToolPanel/btnDebug"};
};
JADE_FIELDS(MainUIFields, "MainUI");

/// The developer's corner of the main screen: a button for the debug overlay.
class MainUI final : public HudPanel<MainUIFields> {
public:
    static bool isDebugShowing();
    /// Also has the scripts collect their garbage, so that the overlay's figures are true.
    static void showDebug(bool isShow);

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
};

}  // namespace jade
