#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "core/time/timer_mgr.h"
#include "engine/base/math.h"
#include "scene/role_type.h"

namespace jade {

class Effect;
class FlowLightTextures;
class KMesh;
class Node;
class SkinnedMeshRenderer;
class SMesh;
struct Shader;

/// What an entity dispatches on itself.
namespace EntityEvent {
/// At the start of `Reset` and `Dispose`.
inline constexpr const char* ENTITY_DEACTIVATE = "entity_deactivate";
inline constexpr const char* CHANGE_ROTATION_COMPLETE = "changeRotationComplete";
inline constexpr const char* MESH_READY = "meshReady";
inline constexpr const char* MESH_AFTER_READY = "meshAfterReady";
inline constexpr const char* MESH_LOAD_ERROR = "meshLoadError";
inline constexpr const char* ANIMATION_READY = "animationReady";
}  // namespace EntityEvent

/// Base of everything that stands on a map or in a model view: actors, their gear, items on the ground, effects. It
/// owns a root node, and hangs a clone of its model under it once that has loaded:
///
///     entity->resourceID = "wolf";
///     entity->nodeX = 20, entity->nodeY = 31;      // or isUI = true and setPosition(...)
///     entity->doLoad();                            // a cached model arrives inside this call
///
/// Subclasses are pooled with `ObjectPool::release`, which ends the life of the object (its handles, timers and
/// callbacks) and then calls `Reset` or `Dispose`.
class Entity : public EventDispatcher {
public:
    using FrameHandler = Callback<void(const ValueList&)>;
    /// The length of an animation frame.
    static constexpr int FRAME_MS = 33;

    explicit Entity(RoleType kind);
    ~Entity() override;

    uint64_t id = 0;      ///< The server's.
    uint32_t typeID = 0;  ///< The row of its kind's table.
    uint16_t nodeX = 0;
    uint16_t nodeY = 0;
    std::string resourceID = "012";
    RoleType roleType;
    bool mouseEnable = true;

    // Where it shows; set these before `doLoad`.
    bool isUI = false;       ///< In a panel's model view.
    bool is3DScene = false;  ///< On the stage of a cut scene.
    bool isCoverUI = false;  ///< Over all widgets.
    bool isSpot = false;     ///< Placed by its position, not by its map node.
    /// What the root goes under when the model arrives.
    Handle<Node> parent;

    RoleType getRoleType() const { return roleType; }
    virtual std::string getName() const;
    virtual std::string ToString() const { return getName(); }

    // Loading

    /// Loads `resourceID`, unless that is shown or on its way. An earlier model stays until the new one is there.
    void doLoad();
    bool isReady() const { return isReady_; }
    bool isLoading() const { return isLoading_; }
    virtual void ChangeModel(const std::string& /*resourceID*/) {}

    /// For the loaders. A null `KMesh` means that the load failed.
    virtual void onSMeshReady(const Ref<SMesh>& clone);
    void OnMeshReady(const Ref<KMesh>& clone);

    // The end of its life

    void Reset() override;
    void Dispose() override;
    bool isDisposed() const { return isDisposed_; }
    /// Whether it waits in a pool.
    bool isReset() const { return !alive() && !isDisposed_; }
    bool IsUseable() const { return alive() && !isDisposed_; }

    // Nodes

    /// Null once disposed.
    const Ref<Node>& GetRoot() const { return root; }
    /// The node that carries its position, rotation and scale.
    virtual Ref<Node> GetMesh() const { return root; }
    virtual Ref<Node> GetSpot(std::string_view /*name*/) const { return GetMesh(); }
    /// The instance of its model, under the root; null until ready.
    const Ref<Node>& mesh() const { return mesh_; }
    const Ref<SMesh>& sMesh() const { return sMesh_; }
    const Ref<KMesh>& kMesh() const { return kMesh_; }

    bool Active() const;
    void setActive(bool active);
    /// Hides the model only.
    bool Hide() const { return isHide_; }
    virtual void setHide(bool hide);
    virtual void ShowModel() {}
    virtual void HideModel() {}
    /// Plays an action once; an entity without actions does nothing.
    virtual void PlayAction(const std::string& /*action*/) {}

    // Its transform, relative to its parent

    const Vec3& position() const { return position_; }
    void setPosition(Vec3 position);
    void SetPosition(float x, float y, float z) { setPosition({x, y, z}); }
    const Vec3& rotation() const { return rotation_; }
    void setRotation(Vec3 degrees);
    void SetRotation(float x, float y, float z) { setRotation({x, y, z}); }
    float rotationY() const { return rotation_.y; }
    /// Modulo 360, keeping the sign.
    void setRotationY(double degrees);
    const Vec3& scalev() const { return scale_; }
    void setScalev(Vec3 scale);
    float scale() const { return scale_.x; }
    void setScale(float scale) { setScalev(Vec3(scale)); }
    /// Puts it on its map node; one in a view or at a spot goes back to its position.
    virtual void locateRole();

    // Attachment

    /// Hangs the root under `node` (null: the top of the scene), as a child of `entity` when that is given. False when
    /// that entity is no longer usable.
    bool AddTo(const Ref<Entity>& entity, const Ref<Node>& node);
    virtual void AddChild(const Ref<Entity>& child);
    /// Leaves `entity` for the pool's node, unless it has another parent.
    virtual void RemoveFrom(const Entity* entity);
    Ref<Entity> parentEntity() const { return parentEntity_; }
    std::vector<Ref<Entity>> childrenEntity() const;

    /// Plays an effect at `spot` (null: the entity itself), unless that effect still plays here. With `isSimulator` it
    /// stands on this entity's map node instead of following.
    void PlayEffect(const std::string& effectID, const Ref<Node>& spot = nullptr, bool isSimulator = false);
    void RemoveEffect(const std::string& effectID);

    // Frame triggers

    /// Calls `handler` after that many animation frames, unless this entity's life ends first.
    TimerId AddFrameTrigger(FrameHandler handler, int frame, ValueList param = {});
    void RemoveFrameTrigger(TimerId trigger);
    void RemoveAllFrameTrigger();

    // Looks

    void SetShader(std::string_view shaderName);
    /// The row of client_effectstreamer whose light flows over the model; -1 leaves the choice to `getEffectData`.
    int FlowLight() const { return flowLightID_; }
    void setFlowLight(int flowLightID);
    /// Whether it stands behind something on the map, and so is drawn see-through.
    bool isOverLapping() const { return isOverLapping_; }
    virtual void setOverLapping(bool overlapping);

protected:
    /// Runs once, after construction.
    virtual void init() {}
    /// At the start of `doLoad`, for an entity whose `resourceID` follows from its other fields.
    virtual void chooseResource() {}
    /// Ask the loader of this kind for the model, and take the request back.
    virtual void load();
    virtual void unLoad();
    /// Runs when the model is in place, between "meshReady" and "meshAfterReady".
    virtual void ready() {}
    virtual void loadError();
    virtual void setTransform();

    /// For a player: whose animations its body plays.
    virtual uint32_t getProfession() const { return 0; }
    /// The row of its kind's table.
    virtual Ref<Row> getEffectData() const { return nullptr; }
    virtual int getFlowLightID(const Ref<Row>& effectData) const;

    /// Gives the model back to its cache. Entities that hang on its spots move to the root.
    void releaseModel();
    /// Null for a model without a skin.
    const Handle<SkinnedMeshRenderer>& meshRender() const { return meshRender_; }

    Ref<Node> root;

private:
    void constructed() final { init(); }

    void placeModel(const Ref<Node>& instance, const std::string& nameSuffix);
    void beforeReady();
    void afterReady();
    void tearDown();
    void removeParentAndChildren();

    void setFlowLightID();
    void bindFlowLight();
    void applyFlowLight();

    Ref<Node> mesh_;
    Ref<SMesh> sMesh_;
    Ref<KMesh> kMesh_;
    Handle<SkinnedMeshRenderer> meshRender_;
    /// That of the last load started.
    std::string currentResourceID_;

    Handle<Entity> parentEntity_;
    std::vector<Handle<Entity>> childrenEntity_;
    std::map<std::string, Handle<Effect>> effects_;
    std::vector<TimerId> frameTriggers_;

    Vec3 position_;
    Vec3 rotation_;
    Vec3 scale_{1};

    int flowLightID_ = -1;
    Ref<FlowLightTextures> flowLight_;
    /// The model's own shader, while it is see-through.
    const Shader* sourceShader_ = nullptr;

    bool isReady_ = false;
    bool isLoading_ = false;
    bool isDisposed_ = false;
    bool isTearingDown_ = false;
    bool isActive_ = true;
    bool isHide_ = false;
    bool isOverLapping_ = false;
};

}  // namespace jade
