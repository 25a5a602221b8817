/*
 * Turns the simulated particles into quads of four vertices each, and their trails into ribbons.
 * `appendQuads` chooses between the two by material slot, and `worldBounds` gives a box around the
 * particles. All of it only reads what the last simulation left behind: `particles_`, `trails_`
 * and `bounds_` share one space, the emitter's or the world's, and `toWorld` and `worldScale`
 * bring positions and sizes from there to the world.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/quads.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

using Facing = ParticleSettings::Facing;

/// The directions of a particle's picture, each of length 1.
struct Axes {
    Vec3 right;
    Vec3 up;
};

// Positive angles turn clockwise as seen with `right` to the right: at 90 degrees `up` becomes the
// old `right`, and `right` the old `up` reversed.
Axes turned(Axes axes, float radians) {
    if (radians == 0) return axes;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {axes.right * cosine - axes.up * sine, axes.up * cosine + axes.right * sine};
}

/// Keeps `up` and shows as much of the picture as that allows.
Axes along(Vec3 up, Vec3 position, const Viewpoint& view) {
    up = directionOf(up, view.up);
    // The cross product is perpendicular to both `up` and the line of sight, so the picture swings
    // about `up` to face the viewer. It has no length when the two are parallel.
    return {directionOf(glm::cross(up, view.towards(position)), view.right), up};
}

/// The part of the texture that shows at this share of a life.
Rect frameAt(glm::ivec2 sheet, float share) {
    const int frames = sheet.x * sheet.y;
    // Frames run along a row first, then down. A 4 by 2 sheet at share 0.6 gives 4.8, so frame 4,
    // whose corner is (0, 1) and whose part is (0, 0.5) to (0.25, 1). The cap keeps a share that
    // reaches 1 on the last frame.
    const int frame = std::min(static_cast<int>(share * static_cast<float>(frames)), frames - 1);
    const Vec2 corner(frame % sheet.x, frame / sheet.x);
    return {corner / Vec2(sheet), (corner + 1.0f) / Vec2(sheet)};
}

}  // namespace

Mat4 ParticleSystem::toWorld() const {
    return settings_->worldSpace ? Mat4(1) : node()->worldMatrix();
}

float ParticleSystem::worldScale() const {
    // Not z, which the layers of the screen scale to nothing.
    const Mat4& matrix = node()->worldMatrix();
    return std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])));
}

float ParticleSystem::sizeOf(const Particle& particle) const {
    return particle.size * settings_->sizeOverLife.at(particle.age / particle.life, 1);
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    return particle.color * tint * settings_->colorOverLife.at(particle.age / particle.life, Color(1));
}

Bounds ParticleSystem::worldBounds() const {
    // Leaves before the padding below, which would give an empty box a volume.
    if (bounds_.empty()) return {};
    const ParticleSettings& settings = *settings_;
    float growth = 1;
    for (const auto& key : settings.sizeOverLife.keys) growth = std::max(growth, key.value);
    // The whole size, not half, leaves room for the corners of a turned quad: at size 1 and aspect
    // 1 they lie 0.71 from the center.
    const float reach =
        std::max(settings.size.low, settings.size.high) * growth * std::max(settings.aspect, 1.0f) * worldScale();
    const Bounds centers = bounds_.transformed(toWorld());
    return {centers.min - reach, centers.max + reach};
}

void ParticleSystem::appendQuads(int slot, const Viewpoint& view, std::vector<QuadVertex>& vertices) const {
    if (slot == 0) appendParticles(view, vertices);
    if (slot == TRAIL_SLOT) appendTrails(view, vertices);
}

void ParticleSystem::appendParticles(const Viewpoint& view, std::vector<QuadVertex>& vertices) const {
    const ParticleSettings& settings = *settings_;
    const Mat4 matrix = toWorld();
    const float scale = worldScale();
    const glm::mat3 emitter = glm::mat3_cast(node()->rotation());
    for (const Particle& particle : particles_) {
        Vec3 center = matrix * Vec4(particle.position, 1);
        Axes axes;
        switch (settings.facing) {
            case Facing::Billboard: axes = turned({view.right, view.up}, particle.rotation); break;
            // The emitter's x and z axes, so the picture lies flat on its ground plane.
            case Facing::Ground: axes = turned({emitter[0], emitter[2]}, particle.rotation); break;
            case Facing::Upright: axes = along(emitter[1], center, view); break;
            case Facing::Stretch:
                // The 0 keeps the node's position out of a direction. Drift is added because
                // `move` applies it without storing it in the velocity.
                axes = along(matrix * Vec4(particle.velocity + settings.drift, 0), center, view);
                break;
        }
        const float half = sizeOf(particle) * scale / 2;
        const Vec3 right = axes.right * half;
        const Vec3 up = axes.up * (half * settings.aspect);
        // The quad stands on the particle's position instead of being centered on it.
        if (settings.facing == Facing::Upright) center += up;

        const Rect uv = frameAt(settings.sheet, particle.age / particle.life);
        const Color32 color = Color32::from(colorOf(particle));
        vertices.push_back({center - right - up, {uv.min.x, uv.max.y}, color});
        vertices.push_back({center + right - up, uv.max, color});
        vertices.push_back({center + right + up, {uv.max.x, uv.min.y}, color});
        vertices.push_back({center - right + up, uv.min, color});
    }
}

void ParticleSystem::appendTrails(const Viewpoint& view, std::vector<QuadVertex>& vertices) const {
    const Mat4 matrix = toWorld();
    const float scale = worldScale();
    for (size_t i = 0; i < trails_.size(); ++i) {
        // A copy, since the stored points must stay in the space of the simulation.
        Trail points = trails_[i];
        for (Vec3& point : points) point = matrix * Vec4(point, 1);
        const Color color = colorOf(particles_[i]);
        appendRibbon(points, {sizeOf(particles_[i]) * scale, color}, {0, Color(Vec3(color), 0)}, view, vertices);
    }
}

}  // namespace jade
