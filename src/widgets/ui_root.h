#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace jade {

/// The top of a tree of widgets. It scales its node so that one unit below it is one pixel of the screen as it was at
/// the start, for an orthographic camera of size 1 at its position: half the screen's height is one world unit. When
/// the window changes, all that was on the screen is scaled to stay on it. It gives its node a `Panel`.
class UIRoot : public Component {
public:
    /// The size that layouts are made for.
    static constexpr Vec2 DESIGN_SIZE{1920, 1080};
    /// The layer that layouts start on.
    static constexpr int LAYER = 5;

    /// Makes the screen this many units high, whatever its width.
    void setManualHeight(int height);
    /// The screen as it is now, in the node's own space.
    Rect screenRect() const;
    /// What the root draws at, against what the screen's height alone would give: 1 while the window keeps the width
    /// it started with for its height, less once it is narrower. A camera that knows only the screen's height, as the
    /// one of the models among the widgets does, sees this much more around them to keep them in step.
    float heightShare() const;
    /// The screen's pixels that one unit below the root covers now: 1 at the start, and as much as the whole of the
    /// first screen needs to stay on the window once it has changed.
    float pixelScale() const;

protected:
    void awake() override;

private:
    void update() override;
    void fit();

    /// What has to fit on the screen.
    Vec2 extent_;
};

}  // namespace jade
