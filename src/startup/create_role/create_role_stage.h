#pragma once

#include <map>
#include <string>

#include "core/time/timer_mgr.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace jade {

class Animation;
class CameraShake;
class Effect;
class Material;
class Node;
class RadialBlurEffect;
class RolePlayer;
class Skybox;
class Tween;

/// The three-dimensional half of role creation: the terrace, its camera and sky, and one profession's figure.
class CreateRoleStage final : public Object {
public:
    CreateRoleStage();
    ~CreateRoleStage() override;

    /// Changes sky and weather, sweeps the camera in, and has the profession's figure make its entrance.
    void show(uint32_t profession);
    /// Turns the figure with its pedestal.
    void turn(float degrees);
    void Dispose();

private:
    void constructed() override;
    void on3DSceneLoaded();
    void changeSkyBox();
    void ChangeModel();
    void onModelLoaded();
    /// Replaces the effect in `slot`; with a spot, it rides on the figure.
    void PlayEffect(Handle<Effect>& slot, const std::string& name, const char* spot = nullptr);
    void startRadiaBlurEffectShake(float riseSeconds, float fallSeconds, bool flickers);
    /// Jolts the stage's camera; `maxShake` is how far it first swings.
    void playActionShake(Vec2 maxShake);
    /// Ends both pulses, and what waits to start them.
    void clearShakeEffect();
    void onCompleteBlurShake();

    uint32_t profession_ = 0;
    Handle<Effect> create3DScene_;
    Handle<Animation> cameraAnimation_;
    Handle<Node> stoneBase_;
    Handle<Skybox> skybox_;
    std::map<uint32_t, Ref<Material>> skyMaterials_;

    Ref<RolePlayer> roleModel_;
    Handle<Effect> sceneEffect_;
    Handle<Effect> skillEffect_;
    Handle<Effect> roleRightEffect_;
    Handle<Effect> roleLeftEffect_;

    Handle<RadialBlurEffect> blurEffect_;
    Handle<Tween> blurPulse_;
    Ref<CameraShake> cameraShake_;
    Timer shakeTimer_;
};

}  // namespace jade
