#pragma once

#include <array>

#include "engine/particles/particle_settings.h"
#include "engine/render/drawable.h"

namespace jade {

/// Emits, moves and draws particles. It starts afresh each time its node becomes active. `play`, `stop` and `restart`
/// act on the systems below it too.
class ParticleSystem : public Cloned<ParticleSystem, Drawable> {
public:
    /// The material slot of the ribbons behind the particles; slot 0 draws the particles.
    static constexpr int TRAIL_SLOT = 1;

    explicit ParticleSystem(Ref<ParticleSettings> settings) : settings_(std::move(settings)) {}

    /// One cycle of emission, in seconds.
    float duration() const { return settings_->duration; }
    bool loops() const { return settings_->loop; }
    /// True while it emits or has particles left.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Starts those that are not emitting.
    void play();
    /// Emits no more; the particles live out their lives.
    void stop();
    /// Drops all particles and starts from the beginning.
    void restart();

protected:
    void onEnable() override;
    void onDisable() override;
    Bounds worldBounds() const override;
    void appendQuads(int slot, const Viewpoint& view, std::vector<QuadVertex>& vertices) const override;

private:
    static constexpr int TRAIL_POINTS = 8;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float life;
        float size;
        /// Radians, and radians a second.
        float rotation;
        float spin;
    };
    /// Where a particle has been, newest first.
    using Trail = std::array<Vec3, TRAIL_POINTS>;

    void lateUpdate() override;

    void begin();
    void clear();
    void simulate(float seconds);
    void removeDead(float seconds);
    void move(float seconds);
    void recordTrails(float seconds);
    void emitDue(float seconds);
    int burstsBetween(float from, float to) const;
    void emit(int count);
    void measure();

    /// From the space in which the particles move to the world's.
    Mat4 toWorld() const;
    float worldScale() const;
    float sizeOf(const Particle& particle) const;
    Color colorOf(const Particle& particle) const;
    void appendParticles(const Viewpoint& view, std::vector<QuadVertex>& vertices) const;
    void appendTrails(const Viewpoint& view, std::vector<QuadVertex>& vertices) const;

    Ref<ParticleSettings> settings_;
    std::vector<Particle> particles_;
    /// Parallel to `particles_` when there are trails.
    std::vector<Trail> trails_;
    Bounds bounds_;
    /// Seconds into the cycle; negative during the delay.
    float time_ = 0;
    /// The fraction of a particle that the rate has earned.
    float owed_ = 0;
    float sinceTrailPoint_ = 0;
    bool emitting_ = false;
    bool needsPrewarm_ = false;
};

}  // namespace jade
