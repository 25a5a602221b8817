/*
 * Draws a picture of an atlas as a nine-sliced, flipped and partly filled mesh. The setters store
 * a value and invalidate the widget; buildMesh() later finds the atlas through source(), cuts each
 * axis into Slices, mirrors and crops those, and emits quads. Radial fills take a path of their
 * own, through addSector(). A name that no atlas holds is reported a frame later, if it is still
 * missing then.
 */
#include "widgets/sprite.h"

#include <numbers>

#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/quads.h"
#include "engine/render/texture.h"

namespace jade {
namespace {

/// One axis of a nine-sliced picture: four cuts, rising, and the texture coordinate at each.
struct Slices {
    std::array<float, 4> at;
    std::array<float, 4> uv;

    /// The borders shrink together when the widget is smaller than they are.
    static Slices of(float from, float to, Vec2 border, float uvFrom, float uvTo, float pixels) {
        const float borders = border.x + border.y;
        // Borders of 10 and 10 on a length of 10 are scaled by 0.5 and drawn 5 long each. Their
        // texture coordinates below keep the full border, so the picture is squeezed and not cut.
        const Vec2 drawn = border * (borders > to - from ? (to - from) / borders : 1);
        // The sign follows the direction of the texture coordinates, so this also holds for an
        // axis where they fall.
        const Vec2 uvBorder = border * (uvTo - uvFrom) / std::max(pixels, 1.0f);
        return {{from, from + drawn.x, to - drawn.y, to}, {uvFrom, uvFrom + uvBorder.x, uvTo - uvBorder.y, uvTo}};
    }

    // Reflects the cuts about the middle, which keeps them rising: 0, 10, 80, 100 becomes 0, 20,
    // 90, 100.
    void mirror() {
        at = {at[0], at[0] + at[3] - at[2], at[0] + at[3] - at[1], at[3]};
        std::reverse(uv.begin(), uv.end());
    }

    /// Cuts off what lies outside two fractions of the length.
    void crop(float from, float to) {
        // The copy is needed because uvAt() must interpolate between the old cuts while the loop
        // overwrites them. Cropping 0, 10, 90, 100 to the first half gives 0, 10, 50, 50: the
        // third cut gets the coordinate at 50, and the last slice has no length left.
        const Slices whole = *this;
        const float low = glm::mix(at[0], at[3], from);
        const float high = glm::mix(at[0], at[3], to);
        for (size_t i = 0; i < at.size(); ++i) {
            at[i] = std::clamp(at[i], low, std::max(low, high));
            if (at[i] != whole.at[i]) uv[i] = whole.uvAt(at[i]);
        }
    }

    // The search stops at the last slice, so a position on the far end still falls into it. A
    // slice without length gives its starting coordinate instead of dividing by zero.
    float uvAt(float position) const {
        size_t slice = 0;
        while (slice < 2 && position > at[slice + 1]) ++slice;
        const float length = at[slice + 1] - at[slice];
        return glm::mix(uv[slice], uv[slice + 1], length > 0 ? (position - at[slice]) / length : 0);
    }
};

void addSlices(WidgetMesh& mesh, const Slices& x, const Slices& y, Color32 color) {
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Slices without length come from missing borders or from crop(), and need no quad.
            if (x.at[column] >= x.at[column + 1] || y.at[row] >= y.at[row + 1]) continue;
            mesh.addQuad({{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}},
                         {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, color);
        }
    }
}

/// A sector from twelve o'clock, as one quad for each quarter that it reaches into.
void addSector(WidgetMesh& mesh, const Slices& x, const Slices& y, float turns, bool clockwise, Color32 color) {
    // Uses only the outermost cuts, so the picture is stretched whole and its borders are not kept
    // apart.
    constexpr float QUARTER = 0.25f;
    const auto add = [&](Vec2 fromCenter) {
        const Vec2 t = fromCenter * 0.5f + 0.5f;
        mesh.vertices.push_back({glm::mix(Vec2(x.at[0], y.at[0]), Vec2(x.at[3], y.at[3]), t),
                                 glm::mix(Vec2(x.uv[0], y.uv[0]), Vec2(x.uv[3], y.uv[3]), t), color});
    };
    for (float begin = 0; begin < turns; begin += QUARTER) {
        add({0, 0});
        // The middle ray of a full quarter points at a corner, without which the quad would cut
        // that corner off. With 0.3 turns, the second quad has rays at 0.25, 0.3 and 0.3, and so
        // shrinks to a triangle.
        for (const float turn : {begin, begin + QUARTER / 2, begin + QUARTER}) {
            const float angle = std::min(turn, turns) * 2 * std::numbers::pi_v<float>;
            const Vec2 ray(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
            // Dividing by the larger component moves the ray's end from the circle to the edge of
            // the square from -1 to 1.
            add(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        }
    }
}

}  // namespace

void Sprite::setAtlas(const Ref<Atlas>& atlas) {
    if (atlas_ == atlas) return;
    atlas_ = atlas;
    invalidate();
    watchForMissing();
}

void Sprite::setSpriteName(std::string_view name) {
    if (name == spriteName_) return;
    spriteName_ = name;
    invalidate();
    watchForMissing();
}

Atlas* Sprite::source() const {
    if (spriteName_.empty()) return nullptr;
    return atlas_ && atlas_->sprite(spriteName_) ? atlas_.get() : Atlas::holding(spriteName_);
}

const AtlasSprite* Sprite::picture() const {
    const Atlas* atlas = source();
    return atlas ? atlas->sprite(spriteName_) : nullptr;
}

void Sprite::makePixelPerfect() {
    if (const AtlasSprite* found = picture()) setSize(found->size);
}

void Sprite::setFillAmount(float amount) {
    amount = amount > 0 ? std::min(amount, 1.0f) : 0;  // Also for the NaN of 0 / 0.
    if (std::exchange(fillAmount_, amount) != amount) invalidate();
}

void Sprite::setFill(SpriteFill fill) {
    if (std::exchange(fill_, fill) != fill) invalidate();
}

void Sprite::setFlip(bool horizontally, bool vertically) {
    flip_ = {horizontally, vertically};
    invalidate();
}

void Sprite::setGray(bool gray) {
    if (std::exchange(gray_, gray) != gray) invalidate();
}

void Sprite::onEnable() {
    Widget::onEnable();
    // A name and an atlas set before this were not checked, since isMissing() is false while the
    // sprite is not running.
    watchForMissing();
}

bool Sprite::isMissing() const {
    return running() && atlas_ && !spriteName_.empty() && !source();
}

// The name and the atlas are set one after the other, so only what is still missing a frame later counts.
void Sprite::watchForMissing() {
    if (!isMissing()) return;
    FrameLoop::nextFrame({this, &Sprite::reportIfMissing});
}

void Sprite::reportIfMissing() {
    // Asks again, because the sprite may have been disabled or given another name or atlas since
    // the check was scheduled.
    if (isMissing()) reportFault(fmt::format("{}: no atlas has the sprite \"{}\"", node()->path(), spriteName_));
}

void Sprite::buildMesh(WidgetMesh& mesh) {
    const Atlas* atlas = source();
    if (!atlas || fillAmount_ <= 0) return;
    mesh.texture = atlas->texture();
    mesh.ink = gray_ ? QuadInk::Gray : QuadInk::Image;

    const AtlasSprite& shown = *atlas->sprite(spriteName_);
    const Rect rect = localRect();
    const Vec2 pixels = shown.size;
    const Vec2 topLeft = Vec2(shown.position) / Vec2(mesh.texture->size());
    const Vec2 bottomRight = Vec2(shown.position + shown.size) / Vec2(mesh.texture->size());
    const Vec4 border = shown.border;
    Slices x = Slices::of(rect.min.x, rect.max.x, {border[0], border[2]}, topLeft.x, bottomRight.x, pixels.x);
    // The widget's y rises while the picture's runs downwards, so this axis starts at the
    // picture's bottom edge. The border is in the order left, top, right, bottom.
    Slices y = Slices::of(rect.min.y, rect.max.y, {border[3], border[1]}, bottomRight.y, topLeft.y, pixels.y);
    // Mirroring comes before cropping, so that a flip turns the picture but not the side from
    // which the fill grows.
    if (flip_.x) x.mirror();
    if (flip_.y) y.mirror();

    const Color32 color = Color32::from(tint());
    // A full sprite skips this, so even one with a radial fill is nine-sliced at an amount of 1.
    if (fillAmount_ < 1) {
        switch (fill_) {
            case SpriteFill::Right: x.crop(0, fillAmount_); break;
            // An amount of 0.25 keeps the stretch from 0.75 to 1, which grows leftwards from the
            // right edge.
            case SpriteFill::Left: x.crop(1 - fillAmount_, 1); break;
            case SpriteFill::Up: y.crop(0, fillAmount_); break;
            case SpriteFill::Down: y.crop(1 - fillAmount_, 1); break;
            case SpriteFill::Clockwise: return addSector(mesh, x, y, fillAmount_, true, color);
            case SpriteFill::CounterClockwise: return addSector(mesh, x, y, fillAmount_, false, color);
        }
    }
    addSlices(mesh, x, y, color);
}

}  // namespace jade
