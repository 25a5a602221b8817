/*
 * Keeps materials for reuse in a shared pool, so that effects need not create new ones on each
 * load.
 */
#include "scene/materials/x_material.h"

#include "core/pool/object_pool.h"
#include "engine/render/material.h"
#include "scene/materials/shader_type.h"

namespace jade {
namespace {

ObjectPool<XMaterial> pools(1000);

}  // namespace

// Throws when ShaderType::Init has not run, as the map is still empty.
XMaterial::XMaterial() : material(make<Material>(ShaderType::Shaders.at(ShaderType::TypeMobileParticlesAdditive))) {}

Ref<XMaterial> XMaterial::Request() {
    return pools.request();
}

void XMaterial::Release(const Ref<XMaterial>& pooled) {
    pools.release(pooled);
}

std::string XMaterial::EffectCount() {
    return pools.EffectCount();
}

void XMaterial::Reset() {
    material->setShader(nullptr);
    material->clearProperties();
}

void XMaterial::Dispose() {
    // Must come first, because it works through the reference dropped next.
    Reset();
    material.reset();
}

}  // namespace jade
