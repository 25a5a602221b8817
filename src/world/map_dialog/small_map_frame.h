#pragma once

#include "core/value.h"
#include "engine/base/math.h"

namespace jade {

/// How a map's picture is fitted into the small map's area. Points count from its top-left corner, y up.
class SmallMapFrame {
public:
    static constexpr glm::ivec2 AREA{1156, 848};

    SmallMapFrame() = default;
    /// Without a row, or without sizes in it, everything lies at 0.
    explicit SmallMapFrame(const Ref<Row>& mapData);

    glm::ivec2 size() const { return shown_; }
    /// Where the picture lies in the area.
    Vec2 corner() const;

    Vec2 pointOf(Vec2 mapPixel) const;
    Vec2 mapPixelAt(Vec2 point) const;

private:
    glm::ivec2 shown_{0};
    Vec2 total_{1};
};

}  // namespace jade
