#pragma once

namespace jade {

struct CameraResize {
    /// The map pixels that the main camera shows from top to bottom.
    static constexpr float vHeight = 800;
    /// The main camera's size at rest, to which zooms return.
    static inline float orthographicSize = 5;

    /// Fits the main camera to `vHeight`.
    static void Init();
};

}  // namespace jade
