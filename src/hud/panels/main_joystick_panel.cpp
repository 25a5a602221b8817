/*
 * Moves the joystick and its base to the finger on a press and back to their resting place on
 * release, then passes the press or release on to the stick's controller.
 */
#include "hud/panels/main_joystick_panel.h"

#include "hud/panels/joystick_ctrl.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

void MainJoystickPanel::onUIReady() {
    // Read before a press can move the joystick, since every release returns to it.
    oriPos_ = fields->goJoystick->localPosition();
    stick_ = fields->knob->add<JoystickCtrl>(fields->goJoystickBg);
    PointerListener::of(displayObject)->onPress.connect(this, &MainJoystickPanel::onPressPart);
}

void MainJoystickPanel::onPressPart(bool isDown) {
    const Vec3 centre(isDown ? Pointer::toLocal(*displayObject, Pointer::lastEventPosition()) : oriPos_, 0);
    fields->goJoystick->setLocalPosition(centre);
    fields->goJoystickBg->node()->setLocalPosition(centre);
    stick_->OnPress(isDown);
}

}  // namespace jade
