#pragma once

#include <vector>

#include "engine/anim/curve.h"
#include "engine/base/object.h"

namespace jade {

/// Each particle draws its own value between the two.
template <class T>
struct Between {
    T low{};
    T high{};
};

/// What a particle system emits, shared by all clones of a template. docs/content.md explains each setting.
struct ParticleSettings : Object {
    enum class Shape { Point, Box, Cone, Sphere, Hemisphere, Circle, Disc };
    enum class Facing { Billboard, Upright, Ground, Stretch };

    struct Burst {
        float time;
        int count;
    };

    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 128;

    Shape shape = Shape::Point;
    float radius = 0;
    float coneAngle = 25;
    Vec3 box{1};
    bool fromEdge = false;

    Between<float> life{1, 1};
    Between<float> speed;
    Between<float> size{1, 1};
    Between<float> rotation;
    Between<float> spin;
    Between<Color> color{Color(1), Color(1)};

    Vec3 drift;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    Curve<float> sizeOverLife;
    Curve<Color> colorOverLife;

    bool worldSpace = false;
    Facing facing = Facing::Billboard;
    float aspect = 1;
    glm::ivec2 sheet{1};
    float trailSeconds = 0;
};

}  // namespace jade
