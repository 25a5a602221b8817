/*
 * Provides a hidden window to render into and a check of single pixels.
 */
#include "support/gl.h"

#include <fmt/core.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace jade::test {

void startRendering(glm::ivec2 size) {
    // Being static, the window is made by the first call in the process; a later call keeps that
    // size.
    static const Window window({.size = size, .offscreen = true});
    Renderer::start();
}

testing::AssertionResult hasColor(const Image& image, int x, int y, uint32_t rgb) {
    constexpr int TOLERANCE = 3;
    const Color32 pixel = image.at(x, y);
    // The mask drops the higher channels: 0xff8040 shifted by 8 is 0xff80, which leaves 0x80.
    const glm::ivec3 error =
        glm::abs(glm::ivec3(pixel.r, pixel.g, pixel.b) - (glm::ivec3(rgb >> 16, rgb >> 8, rgb) & 0xff));
    if (std::max({error.r, error.g, error.b}) <= TOLERANCE) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("pixel {}, {} is {:02x}{:02x}{:02x}, not {:06x}", x, y, pixel.r,
                                                      pixel.g, pixel.b, rgb);
}

}  // namespace jade::test
