#pragma once

#include <cstdint>

namespace jade {

/// All time that the game sees. Tests and journeys make it virtual: it then moves only as frames are stepped.
class Clock {
public:
    static constexpr int FIXED_STEP_MS = 20;

    /// Seconds of game time that this frame covers.
    static float deltaTime();
    /// Seconds of game time since the start.
    static double time();
    static int64_t frameCount();

    /// Milliseconds since 1970 in UTC. Any thread may ask.
    static int64_t nowMs();
    /// Milliseconds since the start, never going back; unlike `time`, it counts stalls too. Any thread may ask.
    static int64_t steadyMs();

    /// Makes the clock virtual, or sets a virtual one, so that `nowMs` gives this value now.
    static void setVirtual(int64_t nowMs);
    static bool isVirtual();

private:
    friend class FrameLoop;
    static void beginFrame(int64_t deltaMicros);
};

}  // namespace jade
