#pragma once

#include <optional>
#include <span>

#include "core/time/timer_mgr.h"
#include "core/value.h"
#include "engine/base/math.h"

namespace jade {

class Animation;
class Effect;
class RoleNPC;
class Skybox;

/// A camera scene plays once, when a hero who has accepted its task steps on one of its points.
struct CameraSceneCue {
    int64_t mapID;
    uint64_t taskID;
    int situationID;
    const char* bossEffectID;
    /// Of the camera, above the node that the scene moves.
    float cameraHeight;
    std::span<const glm::u16vec2> points;
};

/// The entrance of a boss on a stage of its own, which covers the game between two black fades. The situation's row
/// names the stage, the figure and its action. It starts as it is made.
class CameraScene final : public Object {
public:
    CameraScene(const CameraSceneCue& cue, Ref<Row> situation);
    ~CameraScene() override;

    Action onBegun;
    /// It has played, failed, or taken too long, and is to be disposed.
    Action onOver;

    void Dispose();

private:
    void constructed() override;
    void delayPlayAnimation();
    void loadStage();
    void loadModel();
    void onStageLoaded();
    void onModelReady();
    void startPlaySceneAnim();
    void endSoon();

    const CameraSceneCue& cue_;
    Ref<Row> situation_;
    Handle<Effect> create3DScene_;
    Handle<Effect> bossEffect_;
    Handle<Animation> cameraAnimation_;
    Handle<Skybox> skybox_;
    Ref<RoleNPC> monsterModel_;
    /// Those of the game's cameras for the stage and the fades, once this scene has taken them.
    std::optional<std::pair<float, float>> restingDepths_;
    bool isPlaying_ = false;
    /// First the time allowed for loading, then the length of the camera's clip.
    Timer endTimer_;
};

}  // namespace jade
