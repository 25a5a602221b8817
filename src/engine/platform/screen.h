#pragma once

#include <glm/vec2.hpp>

namespace jade {

/// The surface the game is drawn on. Screen points are in pixels from its bottom-left corner, y up.
class Screen {
public:
    /// 1920 x 1080 until a window says otherwise.
    static glm::ivec2 size();
    static int width() { return size().x; }
    static int height() { return size().y; }
    /// Called by the window, and by tests that have none.
    static void setSize(glm::ivec2 size);

    /// Frames a second that the main loop aims for; 0 or less leaves the pace to the display.
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);

    /// From 0, the fastest, to 5, the finest.
    static int qualityLevel();
    static void setQualityLevel(int level);

    /// Keeps the display from going to sleep.
    static void setKeepAwake(bool keepAwake);
};

}  // namespace jade
