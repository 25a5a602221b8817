#include "hud/settings/sliding_switch.h"

namespace jade {

void SlidingSwitch::onBound() {
    thumb->setLocalPosition({restingX(), 0, 0});
    toggle->onChange.connect(this, &SlidingSwitch::slide);
}

void SlidingSwitch::slide() {
    constexpr float SLIDE_SECONDS = 0.05f;
    Tween::stop(slide_);
    slide_ = Tween::moveX(thumb, restingX(), SLIDE_SECONDS);
}

}  // namespace jade
