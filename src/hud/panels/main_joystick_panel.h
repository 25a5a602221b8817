#pragma once

#include "hud/panels/hud_panel.h"
#include "widgets/sprite.h"

namespace jade {

class JoystickCtrl;

struct MainJoystickPanelFields : Fields {
    Field<Node> goJoystick{this, "Joystick"};
    Field<Node> knob{this, "Joystick/knob"};
    Field<Sprite> goJoystickBg{this, "JoystickBg"};
};
JADE_FIELDS(MainJoystickPanelFields, "MainJoystickPanel");

/// The corner in which the joystick lives. The stick jumps to where the corner is touched, and back on release.
class MainJoystickPanel final : public HudPanel<MainJoystickPanelFields> {
    void onUIReady() override;
    void delaySetPosition() override { placeSliding(Pivot::BottomLeft); }
    void onPressPart(bool isDown);

    Handle<JoystickCtrl> stick_;
    Vec2 oriPos_;
};

}  // namespace jade
