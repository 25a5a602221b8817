#pragma once

#include <string>

#include "engine/base/object.h"

namespace jade {

class Material;

/// A pooled material, for the templates of effects.
class XMaterial final : public Object {
public:
    static Ref<XMaterial> Request();
    static void Release(const Ref<XMaterial>& pooled);
    static std::string EffectCount();

    XMaterial();

    /// Null once disposed.
    Ref<Material> material;

    /// For its pool: leaves the material without shader, textures and properties.
    void Reset();
    void Dispose();
};

}  // namespace jade
