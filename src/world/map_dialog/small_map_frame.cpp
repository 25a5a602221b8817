/*
 * Scales a map's picture to the small map's area and converts between map pixels, which count
 * downwards, and points, which count upwards.
 */
#include "world/map_dialog/small_map_frame.h"

#include "assets/data/my_json.h"

namespace jade {
namespace {

constexpr float TOP_MARGIN = 8;
constexpr Vec2 FLIP_Y{1, -1};

}  // namespace

SmallMapFrame::SmallMapFrame(const Ref<Row>& mapData) {
    const Vec2 total{MyJson::GetInt(mapData, "width"), MyJson::GetInt(mapData, "height")};
    const Vec2 picture{MyJson::GetFloat(mapData, "smallwidth"), MyJson::GetFloat(mapData, "smallheight")};
    if (std::min({total.x, total.y, picture.x, picture.y}) <= 0) return;
    const Vec2 room = Vec2(AREA) / picture;
    // The smaller ratio keeps the whole picture inside: 578 by 848 has ratios 2 and 1, stays that
    // size, and corner() gives (289, -8).
    shown_ = std::min(room.x, room.y) * picture;
    total_ = total;
}

Vec2 SmallMapFrame::corner() const {
    return glm::floor(Vec2(AREA - shown_) * FLIP_Y / 2.0f) - Vec2(0, TOP_MARGIN);
}

Vec2 SmallMapFrame::pointOf(Vec2 mapPixel) const {
    return mapPixel * Vec2(shown_) / total_ * FLIP_Y;
}

Vec2 SmallMapFrame::mapPixelAt(Vec2 point) const {
    return point * total_ / Vec2(glm::max(shown_, 1)) * FLIP_Y;
}

}  // namespace jade
