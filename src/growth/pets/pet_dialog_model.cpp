/*
 * Handles the single pet model that the tab's pages share, from request to return. ChangePet takes
 * an actor from the pool and starts its load; OnModelLoadedReady then stores the mesh, applies the
 * remembered shader and hands the star nodes to the caller's callback. Until that event
 * mCurPetMesh is empty, so tinting and dragging do nothing and the node list is empty.
 * curShowPetType must match the actor held, because its rows give the height and the node names.
 */
#include "growth/pets/pet_dialog.h"

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "core/constants/system_const.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "hud/gate/distribute_logic.h"
#include "meta/profile/profile_strings.h"
#include "net/messages/msg_utils.h"
#include "scene/entity.h"
#include "social/messages/message_logic.h"
#include "ui/controls/star_cell.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "world/actors/role_pet.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

using namespace GameFunID;
using PetStrings::MESSAGE_TIP_STRINGS;
using PetStrings::TOGGLE_TOP_NAME;

/// "heightui" is in hundredths of a world unit.
constexpr float HEIGHT_UNIT = 100;
// A drag of 40 pixels to the right turns the model by -20 degrees.
constexpr float DRAG_DEGREES_PER_PIXEL = -0.5f;

constexpr Color AWAKE_DIFFUSE{14 / 255.0f, 162 / 255.0f, 216 / 255.0f, 1};
constexpr Color AWAKE_RIM{26 / 255.0f, 0, 246 / 255.0f, 0};
constexpr float AWAKE_RIM_POWER = 3;
constexpr Color PLAIN_RIM{1, 1, 1, 1};
constexpr float PLAIN_RIM_POWER = 15;

/// Depth first, the node itself before its children.
Ref<Node> findNode(const Ref<Node>& node, std::string_view name) {
    if (node->name() == name) return node;
    for (const Ref<Node>& child : node->children()) {
        if (Ref<Node> found = findNode(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// The model

void PetDialog::ChangePet(int32_t typeID, const std::string& shaderName,
                          Callback<void(const std::vector<Ref<Node>>&)> onNodes) {
    refreshBubbleTips(typeID);
    // Both are stored before anything loads, because OnModelLoadedReady reads them when the mesh
    // arrives.
    mModelShaderName = shaderName;
    onModelNodeLoadCallBack = std::move(onNodes);
    // The same pet is kept and not loaded again. If its mesh is still loading, the callback gets
    // an empty list now and is called again once the mesh is there, so it must accept both.
    if (typeID == curShowPetType && _pet) {
        _pet->ShowModel();
        SetModelShader(mModelShaderName);
        if (onModelNodeLoadCallBack) onModelNodeLoadCallBack(GetModelNodes());
        return;
    }
    const Ref<Row> row = PetUtils::GetPetTypeData(typeID);
    const std::string resource = MyJson::GetString(row, "rid3d");
    // A type without a resource leaves the present model and curShowPetType as they were.
    if (resource.empty()) return D::L("Error：改变神将模型的资源id异常,typeid = " + std::to_string(typeID));
    curShowPetType = typeID;
    if (_pet) {
        // Must come before releaseModel, which drops the mesh that the shader is set on. A pooled
        // model would otherwise carry the awake tint to its next user.
        SetModelShader(SystemConst::SHADER_STANDARD_Alpha_Test);
        releaseModel();
    }
    _pet = RolePet::Request();
    _pet->resourceID = resource;
    _pet->typeID = static_cast<uint32_t>(typeID);
    _pet->isUI = true;
    _curRotation = MyJson::GetFloat(row, "rotationui");
    _pet->setRotationY(_curRotation);
    _pet->setScale(MyJson::GetFloat(row, "scaleui"));
    placeModel();
    _pet->setActive(true);
    // Added before doLoad, so that a load that finishes at once is still heard.
    _pet->AddListener(EntityEvent::ANIMATION_READY, {this, &PetDialog::OnModelLoadedReady});
    _pet->doLoad();
    const std::string sound = MyJson::GetString(row, "sound");
    // A sound column of "0" counts as none, like an empty one.
    if (SoundMgr::instance && !sound.empty() && sound != "0") SoundMgr::instance->Play(sound, false);
}

void PetDialog::ResetPetModelPos() {
    placeModel();
}

void PetDialog::placeModel() {
    if (!_pet || !fields) return;
    const Ref<Row> row = PetUtils::GetPetTypeData(curShowPetType);
    if (!row) return;
    Vec3 anchor = fields->ModelPos->position();
    // A "heightui" of 50 lifts the model half a world unit above the anchor.
    anchor.y += MyJson::GetFloat(row, "heightui") / HEIGHT_UNIT;
    _pet->setPosition(GetCamera3DPosition(_pet->position(), anchor));
}

void PetDialog::ShowModel() {
    if (!_pet) return;
    _pet->setRotationY(_curRotation);
    _pet->ShowModel();
}

void PetDialog::HideModel() {
    if (!_pet) return;
    // The remembered name is reset as well as the material, so the awake shader is not left as the
    // pending one.
    mModelShaderName = SystemConst::SHADER_STANDARD_Alpha_Test;
    SetModelShader(mModelShaderName);
    releaseModel();
    curShowPetType = 0;
}

// Needs a held pet, which both callers check. It leaves curShowPetType alone: HideModel clears it,
// while ChangePet has already set the new type.
void PetDialog::releaseModel() {
    // The model goes back to a pool, and must not call this tab once another owner has it.
    _pet->RemoveListener(EntityEvent::ANIMATION_READY, {this, &PetDialog::OnModelLoadedReady});
    RolePet::Release(_pet);
    _pet.reset();
    mCurPetMesh.reset();
}

void PetDialog::SetModelShader(const std::string& shaderName) {
    const Ref<Node> mesh = mCurPetMesh.lock();
    // Before the mesh has loaded this returns without effect; the name kept in mModelShaderName is
    // applied when it arrives.
    if (!mesh || !_pet || shaderName.empty()) return;
    const Ref<SkinnedMeshRenderer> renderer = mesh->getInChildren<SkinnedMeshRenderer>();
    if (!renderer) return;
    _pet->SetShader(shaderName);
    const Ref<Material> material = renderer->material();
    if (!material) return;
    if (shaderName == PetConst::SHADER_PET_AWAKE) {
        material->setColor("_Diffuse", AWAKE_DIFFUSE);
        material->setColor("_RimColor", AWAKE_RIM);
        material->setFloat("_RimPower", AWAKE_RIM_POWER);
    } else {
        material->setColor("_RimColor", PLAIN_RIM);
        material->setFloat("_RimPower", PLAIN_RIM_POWER);
    }
}

void PetDialog::OnModelLoadedReady(const Ref<EventDispatcher>& payload) {
    const Ref<Entity> entity = payload.as<Entity>();
    // Ignores an event from an actor that is no longer the one shown.
    if (!entity || entity != _pet) return;
    mCurPetMesh = entity->GetMesh();
    if (!mCurPetMesh.lock() || !_pet) return;
    SetModelShader(mModelShaderName);
    if (onModelNodeLoadCallBack) onModelNodeLoadCallBack(GetModelNodes());
}

std::vector<Ref<Node>> PetDialog::GetModelNodes() const {
    std::vector<Ref<Node>> nodes;
    const Ref<Node> mesh = mCurPetMesh.lock();
    if (!mesh) return nodes;
    const std::vector<std::string>* names = PetUtils::GetPetAwakenUIData(curShowPetType);
    if (!names) return nodes;
    for (const std::string& name : *names) {
        // Names not found in the mesh are skipped, so positions can shift: with three names and
        // the second missing, the third node stands at index 1.
        if (const Ref<Node> found = findNode(mesh, name)) nodes.push_back(found);
    }
    return nodes;
}

void PetDialog::onDragModel(Vec2 delta) {
    const Ref<Node> mesh = mCurPetMesh.lock();
    if (!_pet || !mesh) return;
    // Turns the mesh, not the actor, so _curRotation keeps the angle from the pet's row.
    // Multiplying onto the present rotation adds each drag to the earlier ones.
    mesh->setLocalRotation(fromEuler({0, delta.x * DRAG_DEGREES_PER_PIXEL, 0}) * mesh->localRotation());
}

}  // namespace jade
