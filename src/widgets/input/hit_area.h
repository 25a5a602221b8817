#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace jade {

template <class T>
class Roster;

/// A node's click collider: while it is enabled, the node takes the pointer. Of several under the pointer the one that
/// is drawn last wins. What a panel clips away, and what has faded out, is not hit.
class HitArea final : public Cloned<HitArea> {
public:
    /// The topmost under a screen point, or null.
    static Ref<HitArea> at(Vec2 screenPoint);

    /// In the node's space. Unless set, it follows the node's widget, or else the clip region of its panel.
    Rect rect() const;
    void setRect(Rect rect) { rect_ = rect; }
    void setBox(Vec2 center, Vec2 size) { setRect({center - size / 2.0f, center + size / 2.0f}); }
    void followWidget() { rect_.reset(); }

    /// The middle of what is not clipped away, on the screen; nothing when no camera shows any of it.
    std::optional<Vec2> screenCenter() const;

private:
    friend class Roster<HitArea>;

    void onEnable() override;
    void onDisable() override;
    bool covers(Vec3 worldPoint) const;

    std::optional<Rect> rect_;
    size_t rosterIndex_ = 0;
};

}  // namespace jade
