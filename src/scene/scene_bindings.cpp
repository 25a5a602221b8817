/*
 * Exposes entities, effects, camera effects and model rotation to Lua scripts. Each block binds
 * one type or namespace, and the macro chosen for a name decides what a script may do with it. The
 * names are the interface that scripts are written against, so renaming a bound member in C++ also
 * changes it for them.
 */
#include "core/lua/lua_binder.h"
#include "engine/scene/node.h"
#include "scene/camera/camera_resize.h"
#include "scene/camera/camera_shake.h"
#include "scene/camera/image_effects.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_2d_utils.h"
#include "scene/effects/effect_text.h"
#include "scene/effects/link_effect.h"
#include "scene/effects/path_move_effect.h"
#include "scene/rotate_model.h"
#include "widgets/sprite_animation.h"

namespace jade {

LUA_ENUM(RoleType) {
    // Names and values are paired by position, so ROLE_TYPE_NAMES must follow the order of the
    // enum: index 1 is "ROLE" and becomes RoleType::ROLE. The names come from literals, so data()
    // ends in a null as a C string must.
    for (size_t kind = 0; kind < std::size(ROLE_TYPE_NAMES); ++kind) {
        type.constant(ROLE_TYPE_NAMES[kind].data(), static_cast<RoleType>(kind));
    }
}

LUA_NAMESPACE(EntityEvent) {
    LUA_CONSTANT(ENTITY_DEACTIVATE);
    LUA_CONSTANT(CHANGE_ROTATION_COMPLETE);
    LUA_CONSTANT(MESH_READY);
    LUA_CONSTANT(MESH_AFTER_READY);
    LUA_CONSTANT(MESH_LOAD_ERROR);
    LUA_CONSTANT(ANIMATION_READY);
}

// LUA_MEMBER serves fields and methods alike, such as resourceID and PlayAction. Properties name
// their setter separately, so an assignment in a script runs that setter.
LUA_CLASS(Entity) {
    LUA_MEMBER(id);
    LUA_MEMBER(typeID);
    LUA_MEMBER(nodeX);
    LUA_MEMBER(nodeY);
    LUA_MEMBER(resourceID);
    // Scripts may read the kind but not change it, as it picks the folder and so the cache key of
    // the model.
    LUA_READONLY(roleType);
    LUA_MEMBER(mouseEnable);
    LUA_MEMBER(isUI);
    LUA_MEMBER(is3DScene);
    LUA_MEMBER(isCoverUI);
    LUA_MEMBER(isSpot);
    LUA_MEMBER(parent);
    LUA_MEMBER(getName);
    LUA_MEMBER(doLoad);
    LUA_MEMBER(ChangeModel);
    LUA_GETTER(isReady);
    LUA_GETTER(isLoading);
    LUA_GETTER(IsUseable);
    LUA_GETTER(GetRoot);
    LUA_MEMBER(GetMesh);
    LUA_MEMBER(GetSpot);
    LUA_PROPERTY(Active, setActive);
    LUA_PROPERTY(Hide, setHide);
    LUA_MEMBER(ShowModel);
    LUA_MEMBER(HideModel);
    LUA_MEMBER(PlayAction);
    LUA_PROPERTY(position, setPosition);
    LUA_PROPERTY(rotation, setRotation);
    LUA_PROPERTY(rotationY, setRotationY);
    LUA_PROPERTY(scale, setScale);
    LUA_PROPERTY(scalev, setScalev);
    LUA_MEMBER(SetPosition);
    LUA_MEMBER(SetRotation);
    LUA_MEMBER(locateRole);
    LUA_MEMBER(AddTo);
    LUA_GETTER(parentEntity);
    LUA_MEMBER(PlayEffect);
    LUA_MEMBER(RemoveEffect);
    LUA_MEMBER(AddFrameTrigger);
    LUA_MEMBER(RemoveFrameTrigger);
    LUA_MEMBER(SetShader);
    LUA_PROPERTY(FlowLight, setFlowLight);
    LUA_PROPERTY(isOverLapping, setOverLapping);
}

LUA_CLASS(RotateModel) {
    LUA_MEMBER(MakeModelCanRotate);
    LUA_MEMBER(ReleaseRotate);
}

LUA_CLASS(Effect) {
    // The two defaults stand for the last arguments when a script leaves them out.
    LUA_MEMBER(Request).defaults(true, false);
    LUA_MEMBER(Release);
    LUA_GETTER(duration);
}

LUA_CLASS(PathMoveEffect) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(pointCount);
    LUA_MEMBER(lookTarget);
    LUA_MEMBER(completeHandler);
    // Init takes exactly four points, so the script's list is unpacked by hand. With three points
    // at(3) throws, and a fifth would be ignored.
    type.function("Init", [](PathMoveEffect& effect, const std::vector<Vec3>& points, int delay, Ref<Node> target) {
        effect.Init({points.at(0), points.at(1), points.at(2), points.at(3)}, delay, target);
    });
    LUA_MEMBER(Play);
}

LUA_CLASS(LinkEffect) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(Start);
    // A second script name for the same method, so both spellings do the same.
    type.function("StartLua", &LinkEffect::Start);
    LUA_MEMBER(Stop);
}

LUA_CLASS(EffectText) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(moveLength);
    LUA_MEMBER(GetSeperateAngle);
    LUA_MEMBER(SetSeperateAngle);
    LUA_MEMBER(Show);
}

LUA_NAMESPACE(Effect2DUtils) {
    // CreateUIEffect has two forms, so the parameter types are spelled out to tell the binder
    // which one is meant.
    LUA_OVERLOAD(CreateUIEffect, const Ref<Node>&, Effect2DName);
    LUA_OVERLOAD(CreateUIEffect, const Ref<Node>&, const Ref<Atlas>&, const std::string&, int, int, float, float);
}

LUA_CLASS(CameraResize) {
    LUA_READONLY(orthographicSize);
}

LUA_CLASS(CameraShake) {
    LUA_GETTER(isShaking);
    LUA_MEMBER(StartShakeBy);
    LUA_MEMBER(ShakeOver);
}

LUA_CLASS(RadialBlurEffect) {
    LUA_MEMBER(blurFactor);
    LUA_MEMBER(blurCenter);
}

}  // namespace jade
