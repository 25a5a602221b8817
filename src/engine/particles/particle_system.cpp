/*
 * Simulates the particles on the CPU, once a frame in `lateUpdate`. `begin` starts a cycle and
 * `clear` drops everything; the public calls and the enabling hooks are built from these two and
 * `emitting_`. Each `simulate` ages and removes, moves, records trails and then emits, after which
 * `measure` renews the bounds that drawing uses. With trails on, `trails_[i]` belongs to
 * `particles_[i]`, so whatever adds, drops or reorders one has to do the same to the other.
 */
#include "engine/particles/particle_system.h"

#include <glm/gtc/constants.hpp>
#include <random>

#include "engine/loop/clock.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

using Shape = ParticleSettings::Shape;

constexpr float PREWARM_STEP = 0.05f;
constexpr float MAX_PREWARM_SECONDS = 10;

/// From 0 to 1. The generator is the particles' own and unseeded, so that a replay gives the same picture.
float chance() {
    // All systems draw from this one sequence, so one more or one fewer draw anywhere changes
    // every later particle. The smallest value it yields is 1, which keeps the result above 0; it
    // can reach 1.
    static std::minstd_rand generator;
    return static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max());
}

template <class T>
T pick(const Between<T>& range) {
    // One draw serves the whole value, so a color is blended with the same share in all its
    // channels.
    return interpolate(range.low, range.high, chance());
}

/// Where a particle starts and where it heads, in the emitter's space.
Ray launch(const ParticleSettings& settings) {
    const Vec3 up(0, 1, 0);
    // Drawn for every shape, even those that have no use for it.
    const float angle = chance() * glm::two_pi<float>();
    const Vec3 out(std::cos(angle), 0, std::sin(angle));
    // The root spreads particles evenly over a disc: a quarter of its area lies within half its
    // radius, and a draw of 0.25 gives 0.5.
    const float reach = settings.fromEdge ? 1 : std::sqrt(chance());
    switch (settings.shape) {
        case Shape::Point: break;
        // Braces evaluate from left to right, which fixes which draw goes to which axis.
        case Shape::Box: return {(Vec3{chance(), chance(), chance()} - 0.5f) * settings.box, up};
        case Shape::Circle: return {out * (reach * settings.radius), out};
        case Shape::Disc: return {out * (reach * settings.radius), up};
        case Shape::Cone: {
            // The tilt grows from the middle outwards: with an angle of 25 degrees, a particle
            // starting halfway to the edge leans 12.5.
            const float tilt = glm::radians(settings.coneAngle) * reach;
            return {out * (reach * settings.radius), up * std::cos(tilt) + out * std::sin(tilt)};
        }
        case Shape::Sphere:
        case Shape::Hemisphere: {
            // Heights drawn evenly give directions spread evenly over the sphere, without crowding
            // at the poles.
            const float height = settings.shape == Shape::Sphere ? 2 * chance() - 1 : chance();
            const Vec3 direction = up * height + out * std::sqrt(1 - height * height);
            return {direction * (reach * settings.radius), direction};
        }
    }
    return {Vec3(), up};
}

}  // namespace

void ParticleSystem::play() {
    for (const Ref<ParticleSystem>& system : node()->getAllInChildren<ParticleSystem>()) {
        // Systems that still emit keep their place in the cycle. `begin` leaves living particles
        // alone, so those of an earlier run stay.
        if (!system->emitting_) system->begin();
    }
}

void ParticleSystem::stop() {
    for (const Ref<ParticleSystem>& system : node()->getAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::restart() {
    for (const Ref<ParticleSystem>& system : node()->getAllInChildren<ParticleSystem>()) {
        system->clear();
        system->begin();
    }
}

void ParticleSystem::onEnable() {
    Drawable::onEnable();
    begin();
}

void ParticleSystem::onDisable() {
    Drawable::onDisable();
    clear();
}

void ParticleSystem::begin() {
    emitting_ = true;
    // Not done at once, because whoever activates an effect may not have placed it yet.
    needsPrewarm_ = settings_->prewarm;
    // A delay of 0.5 starts the clock at -0.5, and `emitDue` emits nothing until it has passed 0.
    time_ = -settings_->delay;
    owed_ = 0;
}

void ParticleSystem::clear() {
    emitting_ = false;
    particles_.clear();
    trails_.clear();
    bounds_ = {};
}

void ParticleSystem::lateUpdate() {
    // The frame in which the last particle dies still gets to `measure`, so the bounds are empty
    // by the time this returns early.
    if (!isPlaying()) return;
    if (std::exchange(needsPrewarm_, false)) {
        const float seconds = std::min(std::max(settings_->duration, settings_->life.high), MAX_PREWARM_SECONDS);
        // Small steps let particles be born, move and die along the way as they would have in
        // play. A duration of 3 and a longest life of 5 take about 100 steps.
        for (float done = 0; done < seconds; done += PREWARM_STEP) simulate(PREWARM_STEP);
    }
    simulate(Clock::deltaTime());
    measure();
}

void ParticleSystem::simulate(float seconds) {
    // Removal comes first to make room under `maxParticles`. Emission comes last, so new particles
    // show at their starting point with age 0.
    removeDead(seconds);
    if (!particles_.empty()) move(seconds);
    if (!trails_.empty()) recordTrails(seconds);
    if (emitting_) emitDue(seconds);
}

void ParticleSystem::removeDead(float seconds) {
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        particles_[i].age += seconds;
        if (particles_[i].age >= particles_[i].life) continue;
        // Closes the gaps in place and keeps the order. `kept` never passes `i`, so nothing is
        // overwritten before it is read.
        particles_[kept] = particles_[i];
        if (!trails_.empty()) trails_[kept] = trails_[i];
        ++kept;
    }
    particles_.resize(kept);
    if (!trails_.empty()) trails_.resize(kept);
}

void ParticleSystem::move(float seconds) {
    const ParticleSettings& settings = *settings_;
    const bool inWorld = settings.worldSpace;
    // In world space velocities are in world units, so gravity takes on the node's scale here;
    // otherwise `toWorld` applies it when drawing.
    const Vec3 fall(0, -settings.gravity * seconds * (inWorld ? worldScale() : 1), 0);
    const Vec3 drift = inWorld ? Vec3(node()->worldMatrix() * Vec4(settings.drift, 0)) : settings.drift;
    // Exponential, so that the drag does not depend on how time is cut into frames: two steps of
    // half a second slow a particle as much as one of a second.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += particle.spin * seconds;
    }
    if (settings.orbit == 0) return;
    const Vec3 pivot = inWorld ? node()->position() : Vec3();
    const glm::mat3 turn = glm::mat3_cast(fromEuler({0, settings.orbit * seconds, 0}));
    for (Particle& particle : particles_) {
        particle.position = pivot + turn * (particle.position - pivot);
        // The velocity turns too, or particles would drift off the orbit's direction.
        particle.velocity = turn * particle.velocity;
    }
}

void ParticleSystem::recordTrails(float seconds) {
    sinceTrailPoint_ += seconds;
    // Eight points have seven gaps: 0.7 seconds of trail shift every 0.1. In between only the
    // first point follows its particle.
    const bool shifts = sinceTrailPoint_ >= settings_->trailSeconds / (TRAIL_POINTS - 1);
    if (shifts) sinceTrailPoint_ = 0;
    for (size_t i = 0; i < trails_.size(); ++i) {
        Trail& trail = trails_[i];
        if (shifts) std::shift_right(trail.begin(), trail.end(), 1);
        trail[0] = particles_[i].position;
    }
}

void ParticleSystem::emitDue(float seconds) {
    const ParticleSettings& settings = *settings_;
    const float from = time_;
    time_ += seconds;
    if (time_ <= 0) return;
    int count = burstsBetween(from, time_);
    // Time during the delay, or after the end of a single cycle, earns nothing. A loop's time past
    // the end is counted here already, so the wrap below adds only bursts. At rate 6, a step of
    // 0.25 earns 1.5: one particle now, and 0.5 kept towards the next step.
    owed_ += settings.rate * ((settings.loop ? time_ : std::min(time_, settings.duration)) - std::max(from, 0.0f));
    if (time_ >= settings.duration) {
        emitting_ = settings.loop;
        time_ = std::fmod(time_, settings.duration);
        if (emitting_) count += burstsBetween(0, time_);
    }
    const float whole = std::floor(owed_);
    owed_ -= whole;
    emit(count + static_cast<int>(whole));
}

int ParticleSystem::burstsBetween(float from, float to) const {
    int count = 0;
    for (const ParticleSettings::Burst& burst : settings_->bursts) {
        // Includes the start but not the end, so that a burst on the border of two frames fires
        // once.
        if (burst.time >= from && burst.time < to) count += burst.count;
    }
    return count;
}

void ParticleSystem::emit(int count) {
    const ParticleSettings& settings = *settings_;
    // What exceeds the cap is dropped, not made up for later.
    for (int left = std::min(count, settings.maxParticles - particleCount()); left > 0; --left) {
        const Ray start = launch(settings);
        Particle particle{.position = start.origin,
                          .velocity = start.direction * pick(settings.speed),
                          .color = pick(settings.color),
                          .age = 0,
                          .life = pick(settings.life),
                          .size = pick(settings.size),
                          .rotation = glm::radians(pick(settings.rotation)),
                          .spin = glm::radians(pick(settings.spin))};
        if (settings.worldSpace) {
            particle.position = node()->toWorld(particle.position);
            particle.velocity = node()->worldMatrix() * Vec4(particle.velocity, 0);
        }
        particles_.push_back(particle);
        // All points start at the particle, so the ribbon grows out of it.
        if (settings.trailSeconds > 0) trails_.emplace_back().fill(particle.position);
    }
}

void ParticleSystem::measure() {
    bounds_ = {};
    for (const Particle& particle : particles_) bounds_.include(particle.position);
    for (const Trail& trail : trails_) bounds_.include(trail.back());
}

}  // namespace jade
