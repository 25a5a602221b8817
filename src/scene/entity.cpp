/*
 * Takes an entity from the request for a model to the end of its life. doLoad notes the wanted
 * resource and asks the loader for its kind; the loader answers through onSMeshReady or
 * OnMeshReady, and both hand over to placeModel, which hangs the model under the root and runs the
 * ready steps. Reset and Dispose share tearDown, but Reset leaves a root for reuse and Dispose
 * gives it up. Position, rotation and scale are also kept in fields, so they can be set before the
 * model is there.
 */
#include "scene/entity.h"

#include "core/constants/game_layer.h"
#include "core/game_main.h"
#include "core/map/map_node.h"
#include "engine/base/log.h"
#include "engine/base/scope.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_mgr.h"
#include "scene/entity_root.h"
#include "scene/kmesh.h"
#include "scene/model_loader.h"
#include "scene/smesh.h"

namespace jade {
namespace {

constexpr float FACING_VIEWER = 180;
constexpr double FULL_TURN = 360;

}  // namespace

Entity::Entity(RoleType kind) : roleType(kind), root(EntityRoot::Request()) {}

Entity::~Entity() {
    // Dropped without `Dispose`: the scene would go on showing it.
    releaseModel();
    EntityRoot::Release(root);
}

std::string Entity::getName() const {
    return fmt::format("MapItem_{}_{}_ID{}", nameOf(roleType), resourceID, id);
}

void Entity::doLoad() {
    // Comes first, because it may change the resourceID that the next line compares.
    chooseResource();
    if (!IsUseable() || (currentResourceID_ == resourceID && (isReady_ || isLoading_))) return;
    if (isLoading_) {
        // The loaders file a waiting entity under the resource that it asked for.
        std::swap(resourceID, currentResourceID_);
        // If "wolf" is replaced by "bear" while loading, unLoad sees "wolf" in resourceID, and the
        // second swap brings "bear" back.
        unLoad();
        std::swap(resourceID, currentResourceID_);
    }
    currentResourceID_ = resourceID;
    // Set before load, since a cached model arrives inside that call and placeModel clears the
    // flag; set afterwards, it would stay true.
    isLoading_ = true;
    root->setActive(true);
    if (!isUI && !isCoverUI && !isSpot) locateRole();
    load();
}

void Entity::load() {
    if (roleType == RoleType::EFFECT) return EffectMgr::instance->Load(*this);
    if (roleType == RoleType::ROLE) return ModelLoader::instance->loadPlayer(*this, getProfession());
    ModelLoader::instance->loadNPC(*this);
}

void Entity::unLoad() {
    if (roleType == RoleType::EFFECT) return EffectMgr::instance->UnLoad(*this);
    ModelLoader::instance->UnLoad(*this);
}

void Entity::loadError() {
    dispatch(EntityEvent::MESH_LOAD_ERROR);
}

void Entity::onSMeshReady(const Ref<SMesh>& clone) {
    // A clone of a resource that is no longer wanted goes back, while the standard mesh is
    // accepted whatever the resource.
    if (!IsUseable() || (clone->url() != resourceID && clone->url() != SMesh::STANDARD_MESH)) return clone->Release();
    const Handle<Entity> life = this;
    releaseModel();
    sMesh_ = clone;
    if (isUI || isCoverUI) clone->SetMaterialRimEnable(true);
    clone->entityBindScript()->entity = this;
    clone->mesh()->setActive(isActive_ && !isHide_);
    placeModel(clone->mesh(), "");
    // The new model comes with its own shader, so the see-through look is applied again. The
    // handle is tested because listeners ran inside placeModel.
    if (life && isOverLapping_) setOverLapping(true);
}

void Entity::OnMeshReady(const Ref<KMesh>& clone) {
    if (!clone || !clone->mesh()) return loadError();
    if (!IsUseable()) return clone->Release();
    releaseModel();
    kMesh_ = clone;
    clone->mesh()->setActive(isActive_);
    placeModel(clone->mesh(), fmt::format(" KMesh:{}", clone->id()));
}

void Entity::placeModel(const Ref<Node>& instance, const std::string& nameSuffix) {
    mesh_ = instance;
    meshRender_ = instance->getInChildren<SkinnedMeshRenderer>();
    const std::string name = getName();
    instance->setName(name + nameSuffix);
    root->setName(name + "Root");
    root->setActive(isActive_);
    instance->setParent(root);
    isReady_ = true;
    isLoading_ = false;

    // A listener may release this entity, or give it another model, at any step.
    const Ref<Entity> self = this;
    // The Ref above keeps the memory valid to the end of this method; this handle tells whether
    // the entity's life still goes on.
    const Handle<Entity> life = this;
    const auto goesOn = [&] { return life && mesh_ == instance; };
    dispatch(EntityEvent::MESH_READY);
    if (goesOn()) beforeReady();
    if (goesOn()) locateRole();
    if (goesOn()) ready();
    if (goesOn()) afterReady();
}

void Entity::beforeReady() {
    if (isUI && (!parent || parent == GameMain::RootUIActor)) {
        root->setParent(GameMain::RootUIActor);
        // An angle of exactly 0 counts as not set and becomes 180; any other angle is kept.
        if (rotation_.y == 0) rotation_.y = FACING_VIEWER;
    } else if (parent) {
        root->setParent(parent);
    }
    setTransform();
    int layer = is3DScene ? GameLayer::Scene3D : GameLayer::DEFAULT;
    // The later test wins: isCoverUI over isUI, and isUI over is3DScene.
    if (isUI) layer = GameLayer::UI3D;
    if (isCoverUI) layer = GameLayer::UIEffect;
    root->setLayerRecursively(layer);
}

void Entity::afterReady() {
    setFlowLightID();
    dispatch(EntityEvent::MESH_AFTER_READY);
}

void Entity::releaseModel() {
    if (!mesh_) return;
    // Must happen before the model is given back, or children hanging on its nodes would go with
    // it.
    for (const Ref<Entity>& child : childrenEntity()) {
        if (child->root->isInside(mesh_.get())) child->root->setParent(root);
    }
    if (kMesh_) kMesh_->Release();
    if (sMesh_) sMesh_->Release();
    kMesh_.reset();
    sMesh_.reset();
    mesh_.reset();
    meshRender_.reset();
    sourceShader_ = nullptr;
    isReady_ = false;
}

// The order matters. Listeners hear of the end while the entity is still whole, and are then
// removed so that later steps reach none of them.
void Entity::tearDown() {
    guarded(EntityEvent::ENTITY_DEACTIVATE, [this] { dispatch(EntityEvent::ENTITY_DEACTIVATE); });
    RemoveAllListener();
    if (isLoading_) {
        // resourceID may have changed since the last doLoad, but the pending request is filed
        // under the earlier one.
        resourceID = currentResourceID_;
        unLoad();
    }
    // Before releaseModel, which forgets the renderer and the original shader; the model would
    // otherwise go back with the see-through one.
    setOverLapping(false);
    removeParentAndChildren();
    // The map is emptied first, so nothing that a release sets off can change it during the loop.
    for (const auto& [effectID, effect] : std::exchange(effects_, {})) Effect::Release(effect);
    releaseModel();
    RemoveAllFrameTrigger();
    flowLight_.reset();
    flowLightID_ = -1;
    typeID = 0;
    isLoading_ = false;
}

void Entity::Reset() {
    // A listener of the deactivate event may call Reset or Dispose again; the flag turns that
    // inner call into a no-op.
    if (isDisposed_ || std::exchange(isTearingDown_, true)) return;
    const Ref<Entity> self = this;
    // Declared after self, so it runs first on leaving, while the entity is still held.
    const ScopeExit done([this] { isTearingDown_ = false; });
    tearDown();
    // The root is destroyed along with a panel or a model that it was attached to.
    if (root->isDestroyed()) root = EntityRoot::Request();
    EntityRoot::park(*root, "RootPool");
    isUI = is3DScene = isCoverUI = isSpot = false;
    position_ = rotation_ = {};
    scale_ = Vec3(1);
    isActive_ = true;
    isHide_ = false;
    resourceID.clear();
    currentResourceID_.clear();
}

void Entity::Dispose() {
    if (isDisposed_ || std::exchange(isTearingDown_, true)) return;
    const Ref<Entity> self = this;
    retire();
    tearDown();
    // The root is null from here on, which is why setActive and others test it.
    EntityRoot::Release(std::exchange(root, nullptr));
    isDisposed_ = true;
}

bool Entity::Active() const {
    return root ? root->activeSelf() : isActive_;
}

void Entity::setActive(bool active) {
    isActive_ = active;
    if (root) root->setActive(active);
    if (mesh_) mesh_->setActive(active && !isHide_);
}

void Entity::setHide(bool hide) {
    isHide_ = hide;
    if (mesh_) mesh_->setActive(!hide);
}

void Entity::setPosition(Vec3 position) {
    position_ = position;
    if (const Ref<Node> node = GetMesh()) node->setLocalPosition(position);
}

void Entity::setRotation(Vec3 degrees) {
    rotation_ = degrees;
    if (const Ref<Node> node = GetMesh()) node->setLocalEulerAngles(degrees);
}

void Entity::setRotationY(double degrees) {
    // For example 450 becomes 90 and -450 becomes -90.
    setRotation({rotation_.x, std::fmod(degrees, FULL_TURN), rotation_.z});
}

void Entity::setScalev(Vec3 scale) {
    scale_ = scale;
    if (const Ref<Node> node = GetMesh()) node->setLocalScale(scale);
}

void Entity::setTransform() {
    if (!isReady_ || !IsUseable()) return;
    GetMesh()->setLocalTransform(position_, fromEuler(rotation_), scale_);
    // The node from GetMesh carries the transform, so the model below it adds none of its own.
    mesh_->resetLocalTransform();
}

void Entity::locateRole() {
    if (isUI || isSpot) return setPosition(position_);
    const Vec2 pixel = MapNode::pixelOf(nodeX, nodeY);
    setPosition(MapNode::unprojectXZFromMap(pixel.x, pixel.y));
}

}  // namespace jade
