#include "widgets/controls/button.h"

#include "widgets/input/hit_area.h"
#include "widgets/widget.h"

namespace jade {
namespace {

constexpr float HOVER_SHADE = 0.92f;
constexpr float PRESSED_SHADE = 0.72f;
constexpr float DISABLED_SHADE = 0.55f;

}  // namespace

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    node()->getOrAdd<HitArea>()->setEnabled(interactable);
    hovered_ = hovered_ && interactable;
    refreshShade();
}

Ref<Widget> Button::face() const {
    return face_ ? face_.lock() : node()->get<Widget>();
}

void Button::setFace(const Ref<Widget>& face) {
    face_ = face;
    refreshShade();
}

/// A clone may have been made of a button that was being pressed.
void Button::awake() {
    node()->getOrAdd<HitArea>();
    hovered_ = pressed_ = false;
}

void Button::onDisable() {
    hovered_ = pressed_ = false;
    refreshShade();
}

void Button::hovered(bool over) {
    hovered_ = over;
    refreshShade();
}

void Button::pressed(bool down) {
    pressed_ = down;
    refreshShade();
}

void Button::clicked() {
    if (interactable_) onClick(node());
}

void Button::refreshShade() {
    const Ref<Widget> widget = face();
    if (!widget) return;
    // Any colour but the one left here last was set by the button's owner.
    if (Vec3(widget->color()) != shadedColor_) plainColor_ = widget->color();
    const float shade = !interactable_ ? DISABLED_SHADE : pressed_ ? PRESSED_SHADE : hovered_ ? HOVER_SHADE : 1;
    shadedColor_ = plainColor_ * shade;
    widget->setColor({shadedColor_, widget->alpha()});
}

}  // namespace jade
