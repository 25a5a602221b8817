#pragma once

#include <gtest/gtest.h>

#include "engine/render/image.h"

namespace jade::test {

/// Opens an offscreen window of this size for the rest of the test case, and starts the renderer on it.
void startRendering(glm::ivec2 size);

/// Whether the pixel, counted from the picture's top-left corner, is 0xRRGGBB give or take a little.
testing::AssertionResult hasColor(const Image& image, int x, int y, uint32_t rgb);

}  // namespace jade::test
