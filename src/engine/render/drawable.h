#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace jade {

class Material;
class Mesh;
struct QuadVertex;

/// A camera's place and axes, for geometry that turns to face it.
struct Viewpoint {
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    bool orthographic = false;

    /// The direction in which `point` is seen; not of length 1.
    Vec3 towards(Vec3 point) const { return orthographic ? forward : point - position; }
};

/// `vector` at length 1, or `fallback` when it is too short to have a direction.
inline Vec3 directionOf(Vec3 vector, Vec3 fallback) {
    const float squared = glm::dot(vector, vector);
    return squared > std::numeric_limits<float>::min() ? vector / std::sqrt(squared) : fallback;
}

/// Base of the components that cameras draw: meshes, lines and particles. It holds their materials, one a slot.
class Drawable : public Component {
public:
    Drawable();
    /// A copy shares the materials of its original.
    Drawable(const Drawable& other);

    int materialCount() const { return static_cast<int>(slots_.size()); }
    /// Shared with the template and its other clones. Null for an empty slot, which draws nothing.
    Ref<Material> sharedMaterial(int slot = 0) const;
    void setSharedMaterial(Ref<Material> material, int slot = 0);
    /// This drawable's own material, which is copied from the shared one when first asked for. An empty slot gets a
    /// plain alpha-blended one.
    Ref<Material> material(int slot = 0);
    void setMaterial(Ref<Material> material, int slot = 0);

    /// Multiplies whatever is drawn.
    Color tint{1};
    /// Among transparent things of one render queue, a higher order draws later.
    int sortingOrder = 0;

    /// Whether the frame before this one was drawn, and had it outside the view of every camera that draws its layer.
    bool wasCulled() const;

protected:
    void onEnable() override;
    void onDisable() override;

    /// Empty when there is nothing to draw.
    virtual Bounds worldBounds() const = 0;
    /// The mesh whose parts the slots draw, or null when the geometry comes from `appendQuads`.
    virtual Mesh* meshFor(const Material& /*material*/) const { return nullptr; }
    /// Adds three rows a joint, from the mesh's space to the world's; none for a mesh that just follows its node.
    virtual void appendJointRows(std::vector<Vec4>& /*rows*/) const {}
    /// The geometry of one slot in world space. Neighbours with the same material end up in one draw.
    virtual void appendQuads(int /*slot*/, const Viewpoint& /*view*/, std::vector<QuadVertex>& /*vertices*/) const {}

private:
    friend class Roster<Drawable>;
    friend class CameraPass;

    static constexpr int64_t NEVER = -1;

    struct Slot {
        Ref<Material> material;
        bool own = false;
    };

    Slot& slotAt(int slot);

    std::vector<Slot> slots_;
    /// Rises with age, so that the parts of an effect draw in the order of its template.
    uint32_t serial_;
    int64_t seenInFrame_ = NEVER;
    int64_t culledInFrame_ = NEVER;
    size_t rosterIndex_ = 0;
};

}  // namespace jade
