#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/roster.h"

namespace jade {

/// A box in its node's space that rays can hit.
class BoxCollider : public Cloned<BoxCollider> {
public:
    Vec3 center;
    Vec3 size{1};

    /// How far along the ray it enters the box; nothing when it misses or starts inside.
    std::optional<float> intersect(const Ray& ray) const;

protected:
    void onEnable() override { Roster<BoxCollider>::add(this); }
    void onDisable() override { Roster<BoxCollider>::remove(this); }

private:
    friend class Roster<BoxCollider>;
    size_t rosterIndex_ = 0;
};

struct RayHit {
    /// The node that carries the collider.
    Ref<Node> node;
    Vec3 point;
    float distance = 0;
};

/// The nearest running collider on the ray, among those layers.
std::optional<RayHit> raycast(const Ray& ray, uint32_t layers = ALL_LAYERS);

}  // namespace jade
