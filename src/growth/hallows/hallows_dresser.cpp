/*
 * Puts a level's look on a hallows model in asynchronous steps: wait for the mesh, load the mask,
 * then set it and play the aura. The model is held by a handle and looked up again at each step,
 * because it may be gone when a callback arrives.
 */
#include "growth/hallows/hallows_dresser.h"

#include "assets/data/my_json.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_strings.h"
#include "growth/hallows/hallows_utils.h"
#include "scene/entity.h"
#include "scene/materials/material_utils.h"
#include "scene/spot_name.h"

namespace jade {

void HallowsDresser::dress(const Ref<Entity>& model, int level) {
    // Without this, a model replaced before its mesh was ready would still call back and start
    // loading for the new one.
    if (const Ref<Entity> old = model_.lock(); old && old != model) {
        old->RemoveListener(EntityEvent::MESH_READY, {this, &HallowsDresser::onMeshReady});
    }
    // Must come before model_ changes, since undress finds the aura's owner through it.
    undress();
    model_ = model;
    level_ = level;
    if (!model) return;
    if (model->isReady()) return onMeshReady();
    model->AddListener(EntityEvent::MESH_READY, {this, &HallowsDresser::onMeshReady});
}

void HallowsDresser::onMeshReady() {
    const Ref<Row> row = HallowsUtils::GetHallowsData(level_);
    HallowsUtils::LoadTexture(mask_, MyJson::GetString(row, "rid"), {this, &HallowsDresser::onMask});
}

void HallowsDresser::onMask(const Ref<Texture>& texture) {
    const Ref<Entity> model = model_.lock();
    if (!model) return;
    const Ref<Node> mesh = model->GetMesh();
    if (const Ref<SkinnedMeshRenderer> renderer = mesh ? mesh->getInChildren<SkinnedMeshRenderer>() : nullptr;
        renderer && texture) {
        MaterialUtils::SetFlowLightMaskTexture(*renderer->material(), texture);
    }
    // The aura name is overwritten next, and with it the only means of removing an effect already
    // playing. The aura plays even when the texture or renderer is missing.
    undress();
    aura_ = HallowsUtils::OrderOf(level_) < HallowsConst::HALLOWS_LEVEL_TEN ? HallowsStrings::EFFECT_SHENJIA_ER
                                                                            : HallowsStrings::EFFECT_SHENJIA;
    model->PlayEffect(aura_, model->GetSpot(SpotName::SPOT_ROOT));
}

void HallowsDresser::undress() {
    const Ref<Entity> model = model_.lock();
    if (model && !aura_.empty()) model->RemoveEffect(aura_);
    // Cleared even if the model is gone, which makes a second undress do nothing.
    aura_.clear();
}

}  // namespace jade
