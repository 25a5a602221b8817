#pragma once

#include "core/time/timer_mgr.h"
#include "widgets/input/pointer.h"

namespace jade {

class MapNode;
class Sprite;

/// The joystick's knob. While it is held it follows the pointer, and five times a second sends the hero a short way in
/// the nearest of eight directions. A tap on it mounts or dismounts.
class JoystickCtrl final : public PointerHandler {
public:
    static constexpr float DEFAULT_MOVE_RANGE = 1.5f;

    /// Each is -1, 0 or 1 along either axis of the screen.
    struct Heading {
        glm::ivec2 direction;
        /// The neighbour on the stick's side, for when the way is blocked.
        glm::ivec2 fallback;
    };

    /// Null until the main screen is there.
    static inline Handle<JoystickCtrl> Instance;

    /// `base` is the ring in which the knob moves.
    explicit JoystickCtrl(const Ref<Sprite>& base);

    bool isPress = false;
    /// How far ahead of the hero each target lies, in world units.
    float moveRange = DEFAULT_MOVE_RANGE;

    void OnPress(bool isDown);
    void OnClick();

    /// `stick` is the knob's offset over the base's radius. Nothing for a stick at its centre.
    static std::optional<Heading> FormatHV(Vec2 stick);

private:
    void awake() override;
    void update() override;
    void pressed(bool down) override { OnPress(down); }
    void clicked() override { OnClick(); }

    void checkShowImgMount();
    Vec2 followPointer();
    void walk(const Heading& heading) const;
    /// Null when it is blocked.
    Ref<MapNode> nodeTowards(glm::ivec2 direction) const;

    Handle<Sprite> base_;
    /// The seconds held since the last step.
    float time_ = 0;
    Timer checkTimer_;
};

}  // namespace jade
