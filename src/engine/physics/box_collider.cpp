/*
 * Casts rays against the boxes of the enabled colliders. `raycast` goes through the roster, skips
 * other layers and keeps the smallest distance that `intersect` returns; on a tie the first one
 * found stays.
 */
#include "engine/physics/box_collider.h"

#include "engine/scene/node.h"

namespace jade {

std::optional<float> BoxCollider::intersect(const Ray& ray) const {
    // The direction keeps its scale in the box's space, so that distances stay those of the world.
    const Vec3 origin = node()->toLocal(ray.origin) - center;
    // The node's own position maps to the local origin, so this leaves just the direction. On a
    // node scaled by 2 it comes out half as long, as does the box's distance.
    const Vec3 direction = node()->toLocal(node()->position() + ray.direction);
    const Vec3 half = glm::abs(size) / 2.0f;
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // From -5 along +1, a half size of 1 gives 5 and 1: in at 4, out at 6.
        const float middle = -origin[axis] / direction[axis];
        const float reach = half[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<RayHit> raycast(const Ray& ray, uint32_t layers) {
    std::optional<RayHit> nearest;
    for (const BoxCollider* collider : Roster<BoxCollider>::all()) {
        if (!(layers & layerMask(collider->node()->layer()))) continue;
        const std::optional<float> distance = collider->intersect(ray);
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = RayHit{collider->node(), ray.at(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace jade
