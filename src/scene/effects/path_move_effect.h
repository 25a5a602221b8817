#pragma once

#include <array>

#include "core/pool/keep_alive.h"
#include "scene/entity.h"

namespace jade {

/// An effect that flies along a cubic Bézier curve, a point every 20 ms, and then returns to its pool; keep it in a
/// `Handle`. Call `Request`, set `resourceID` and the fields below, then `Init`, `doLoad` and `Play`.
class PathMoveEffect final : public Entity {
public:
    static constexpr int DEFALUT_POINT_COUNT = 30;
    /// The `destroyDelayTime` of an effect that goes as it arrives.
    static constexpr int AT_ONCE = -1;

    static Ref<PathMoveEffect> Request(bool isNeedCache = false);
    static void Release(const Ref<PathMoveEffect>& effect);
    static std::string EffectCount();

    PathMoveEffect() : Entity(RoleType::EFFECT) {}

    /// The steps of the flight.
    int pointCount = DEFALUT_POINT_COUNT;
    /// Faced until the last ten points.
    Handle<Node> lookTarget;
    /// Runs when it arrives, or when its model cannot be loaded.
    Action completeHandler;

    /// With a `targetObject` the curve ends there, wherever that moves. It stays at the end for `destroyDelayTime` ms.
    void Init(const std::array<Vec3, 4>& controlPoints, int destroyDelayTime = AT_ONCE,
              const Ref<Node>& targetObject = nullptr);
    /// The flight begins once the model is ready.
    void Play();

    void Reset() override;
    void Dispose() override;

protected:
    void ready() override;
    void loadError() override;

private:
    /// The `index`th of the curve's points, from 0 to `steps_`.
    Vec3 pointAt(int index) const;
    void onTimerUpdate();
    void complete(int delay);
    void finish();

    /// Keeps it alive from `Request` to its release.
    KeepAlive self_;
    std::array<Vec3, 4> pointTranList_;
    Handle<Node> targetObject_;
    Timer timerPlay_;
    Timer releaseTimer_;
    int steps_ = 1;
    int itemIndex_ = 1;
    int destroyDelayTime_ = AT_ONCE;
    bool isNeedCache_ = false;
};

}  // namespace jade
