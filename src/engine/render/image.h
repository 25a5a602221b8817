#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/color.h"

namespace jade {

/// Pixels in main memory, in rows from the top, with straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    static Image filled(int width, int height, Color32 color);
    /// Reads a PNG or JPEG file's bytes, on any thread. Throws an `Error` that gives `name` when they are no picture.
    static Image decode(std::string_view bytes, std::string_view name);
    /// The width and height that a PNG or JPEG file's header gives, without decoding its pixels; none when the bytes
    /// do not begin like either.
    static std::optional<glm::ivec2> sizeOf(std::string_view bytes);

    /// Whether no pixel lets anything through.
    bool isOpaque() const;
    Color32 at(int x, int y) const;
    /// The part inside the rectangle, which is cut to the image first. `y` counts from the top.
    Image crop(int x, int y, int cropWidth, int cropHeight) const;
    std::string encodePng() const;
};

}  // namespace jade
