/*
 * Turns a value from 0 to 1 into a fill amount and a thumb position, and a pointer position back
 * into a value. Both ways use `ends`, so the thumb and the pointer agree on where empty and full
 * lie. Each change passes through `setValue`, which clamps it, drops repeats, updates the picture
 * and then tells the listeners.
 */
#include "widgets/controls/progress_bar.h"

#include "widgets/sprite.h"

namespace jade {

void ProgressBar::setValue(float value) {
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (value == value_) return;
    value_ = value;
    show();
    onChange();
}

void ProgressBar::setDirection(Direction direction) {
    // Indexed by `Direction`, so the two orders must match.
    static constexpr std::array FILLS{SpriteFill::Right, SpriteFill::Left, SpriteFill::Up, SpriteFill::Down};
    direction_ = direction;
    if (foreground_) foreground_->setFill(FILLS.at(static_cast<size_t>(direction)));
    show();
}

Ref<Sprite> ProgressBar::foreground() const {
    return foreground_;
}

void ProgressBar::setForeground(const Ref<Sprite>& foreground) {
    foreground_ = foreground;
    show();
}

void ProgressBar::setThumb(const Ref<Node>& thumb) {
    thumb_ = thumb;
    show();
}

void ProgressBar::remap(const CloneMap& map) {
    map(foreground_);
    map(thumb_);
}

void ProgressBar::pressed(bool down) {
    if (down) followPointer();
}

int ProgressBar::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

std::pair<float, float> ProgressBar::ends() const {
    Rect track = foreground_ ? foreground_->rectIn(node()) : node()->at<Widget>("")->localRect();
    // A thumb by itself stays inside the track.
    if (const Ref<Widget> thumb = thumb_ && !foreground_ ? thumb_->get<Widget>() : nullptr) {
        // With a track from 0 to 200 and a thumb reaching 10 to either side of its origin, the
        // origin travels from 10 to 190.
        track = {track.min - thumb->localRect().min, track.max - thumb->localRect().max};
    }
    const bool rising = direction_ == Direction::LeftToRight || direction_ == Direction::BottomToTop;
    return {(rising ? track.min : track.max)[axis()], (rising ? track.max : track.min)[axis()]};
}

void ProgressBar::followPointer() {
    if (!draggable) return;
    const auto [empty, full] = ends();
    // Falling directions need no case of their own: with empty at 200 and full at 0, a pointer at
    // 150 gives -50 / -200 = 0.25.
    setValue((Pointer::toLocal(*node(), Pointer::lastEventPosition())[axis()] - empty) / (full - empty));
}

void ProgressBar::show() {
    if (foreground_) foreground_->setFillAmount(value_);
    if (!thumb_) return;
    const auto [empty, full] = ends();
    Vec3 position = thumb_->localPosition();
    position[axis()] = glm::mix(empty, full, value_);
    thumb_->setLocalPosition(position);
}

}  // namespace jade
