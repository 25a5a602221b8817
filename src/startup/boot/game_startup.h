#pragma once

#include "core/time/timer_mgr.h"
#include "engine/scene/component.h"

namespace jade {

/// Fills `GameMain` and sets start-up going. After that it passes a phone's back key to the channel, dims an idle
/// screen, and closes what has to be closed.
class GameStartup final : public Component {
public:
    /// Builds the scene and the managers, and shows the first loading screen. Throws when the app package is unusable.
    static void startGame();

    /// For scripts: fits the UI to a 960 x 640 design instead.
    static void AdaptiveUI();

private:
    void update() override;
    void onQuit() override;
    void onDestroy() override;

    void dim();

    Timer brightnessTimer_;
    bool isDimmed_ = false;
};

}  // namespace jade
