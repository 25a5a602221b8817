/*
 * Builds a skinned model as a source and hands out clones of it, taking a parked clone before
 * making a new one. The source scans its template once for spot paths, materials and textures, and
 * puts them into a block that its clones share. A clone holds its own copies of the first two
 * materials, so a change of texture or rim stays with that clone. Parking writes the shared
 * materials back over those copies, which makes the shared ones the state that each reuse starts
 * from.
 */
#include "scene/smesh.h"

#include "core/constants/system_const.h"
#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "scene/spot_name.h"

namespace jade {
namespace {

bool isSpot(std::string_view name) {
    return std::find(std::begin(SpotName::ALL_SPOT), std::end(SpotName::ALL_SPOT), name) !=
           std::end(SpotName::ALL_SPOT);
}

const Shader* shaderInPlaceOf(const Shader* shader) {
    if (!shader) return Shader::find(SystemConst::SHADER_STANDARD);
    if (shader->name == SystemConst::SHADER_STANDARD_Alpha_Test_Origin)
        return Shader::find(SystemConst::SHADER_STANDARD_Alpha_Test);
    return shader;
}

}  // namespace

SMesh::SMesh(std::string url, const Ref<Node>& modelTemplate, Ref<Texture> texture2, Ref<Texture> texture3)
    : CachedModel(std::move(url), modelTemplate, CACHE_COUNT), shared_(make<Shared>()) {
    shared_->textures[1] = std::move(texture2);
    shared_->textures[2] = std::move(texture3);
    FindBones(*modelTemplate, "");
    adoptMaterials(*modelTemplate);
}

SMesh::SMesh(const Ref<SMesh>& source)
    : CachedModel(Ref<CachedModel>(source)),
      roleType(source->roleType),
      shared_(source->shared_),
      entityBindScript_(mesh()->add<EntityBindScripts>()) {
    ++SMeshCount;
    const Ref<Drawable> renderer = mesh()->getInChildren<SkinnedMeshRenderer>();
    // The renderer is used only for slots that the source filled, so a model without one gives a
    // clone with empty slots, which the methods below skip.
    for (int slot = 0; slot < std::ssize(materials_); ++slot) {
        if (shared_->materials[slot]) materials_[slot] = renderer->material(slot);
    }
}

void SMesh::FindBones(const Node& node, const std::string& prefix) {
    for (const Ref<Node>& child : node.children()) {
        // Goes down before looking at the child itself, so of two equal names on one branch the
        // deeper wins: with "head/head" that path is stored first, and `try_emplace` then ignores
        // the outer "head".
        FindBones(*child, prefix + child->name() + "/");
        if (isSpot(child->name())) shared_->spotNames.try_emplace(child->name(), prefix + child->name());
    }
}

void SMesh::adoptMaterials(const Node& modelTemplate) {
    const Ref<Drawable> renderer = modelTemplate.getInChildren<SkinnedMeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return logError("{}没有材质", url());
    // Read before the loop, which may replace it in the materials. The second slot is changed only
    // if it had this same shader.
    const Shader* shader = renderer->sharedMaterial()->shader();
    for (int slot = 0; slot < std::ssize(shared_->materials); ++slot) {
        const Ref<Material> material = shared_->materials[slot] = renderer->sharedMaterial(slot);
        if (material && material->shader() == shader) material->setShader(shaderInPlaceOf(shader));
    }
    shared_->textures[0] = renderer->sharedMaterial()->mainTexture();
}

Ref<SMesh> SMesh::Clone() {
    const Ref<SMesh> parked = takeFreeClone().as<SMesh>();
    return parked ? parked : make<SMesh>(Ref<SMesh>(this));
}

void SMesh::ChangeTexture(int type) {
    if (materials_[0] && type >= 0 && type < std::ssize(shared_->textures)) {
        materials_[0]->setMainTexture(shared_->textures[type]);
    }
}

void SMesh::SetMaterialRimEnable(bool on) {
    for (const Ref<Material>& material : materials_) {
        if (material) material->setFloat("_IsNeedRim", on ? 1 : 0);
    }
}

void SMesh::onParked() {
    entityBindScript_->entity = nullptr;
    // The next entity must not inherit this one's flow light, texture or shader, nor the end of its action.
    for (int slot = 0; slot < std::ssize(materials_); ++slot) {
        // Copies the contents and not the reference, so the renderer keeps the material object
        // that it already uses.
        if (materials_[slot]) *materials_[slot] = *shared_->materials[slot];
    }
    if (const Ref<Animation> animation = mesh()->get<Animation>()) animation->stop();
}

void SMesh::onDisposed() {
    shared_ = make<Shared>();
    for (Ref<Material>& material : materials_) material.reset();
}

}  // namespace jade
