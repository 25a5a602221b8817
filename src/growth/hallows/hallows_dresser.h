#pragma once

#include <string>

#include "assets/textures/texture_slot.h"

namespace jade {

class Entity;

/// Dresses a hallows model for a level, once its mesh is in place: the mask of the level's order bounds its flowing
/// light, and the order's aura plays at its root.
class HallowsDresser final : public Object {
public:
    void dress(const Ref<Entity>& model, int level);
    /// Takes the aura off; the model itself stays.
    void undress();

private:
    void onMeshReady();
    void onMask(const Ref<Texture>& texture);

    Handle<Entity> model_;
    int level_ = 0;
    TextureSlot mask_;
    std::string aura_;
};

}  // namespace jade
