#pragma once

#include "widgets/controls/toggle.h"
#include "widgets/fields.h"
#include "widgets/tween/tween.h"

namespace jade {

/// The theme's "switch": a toggle whose thumb slides to the side that holds.
class SlidingSwitch final : public Fields {
public:
    static constexpr float TOGGLE_THUMB_MIN_X_POS = -3;
    static constexpr float TOGGLE_THUMB_MAX_X_POS = 82;

    Field<Toggle> toggle{this, ""};

private:
    void onBound() override;
    float restingX() const { return toggle->value() ? TOGGLE_THUMB_MAX_X_POS : TOGGLE_THUMB_MIN_X_POS; }
    void slide();

    Field<Node> thumb{this, "thumb"};
    Ref<Tween> slide_;
};

}  // namespace jade
