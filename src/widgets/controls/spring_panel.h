#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace jade {

/// Eases a node, usually a scroll view's, to a local position. The clip region of a panel on it stays in place.
class SpringPanel final : public Component {
public:
    /// Starts the node's spring, or gives it a new target, and drops the listeners of its last move. The higher the
    /// `strength` the faster: 8 covers most of the way in a third of a second.
    static Ref<SpringPanel> Begin(const Ref<Node>& node, Vec3 target, float strength);
    /// The spring whose finish is being reported.
    static inline Handle<SpringPanel> current;

    /// On arrival; in the next frame when the node is there already. Not when the spring is disabled on its way.
    Signal<> onFinished;
    /// For scripts; called right after `onFinished`.
    Action luaOnFinished;

private:
    void update() override;
    void moveTo(Vec3 position);

    Vec3 target_;
    float strength_ = 0;
};

}  // namespace jade
