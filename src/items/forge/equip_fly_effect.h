#pragma once

#include <vector>

#include "core/time/timer_mgr.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace jade {

class Effect;

/// The flight of one extracted piece: a trail along a curve to the essence, and a burst where it lands. It ends, and
/// takes both effects with it, when it is disposed.
class EquipFlyEffect final : public Object {
public:
    static constexpr int POINT_COUNT = 30;
    static constexpr int STEP_MS = 20;
    static constexpr auto FLY_EFFECT = "fx_ui_cuiqutuowei";
    static constexpr auto END_EFFECT = "fx_ui_cuiqubaozha";

    /// Once, at disposal.
    Callback<void(const Ref<EquipFlyEffect>&)> onDisposeHandler;

    /// Both in world space.
    void Play(Vec3 start, Vec3 end);
    void Dispose();

    /// The sampled path: the curve's points, then the end three more times.
    const std::vector<Vec3>& flyPoints() const { return flyPoints_; }

private:
    void onMeshReady();
    void step(bool fromTimer);
    void stopFlight();
    void playEnd();

    std::vector<Vec3> flyPoints_;
    Vec3 end_{0};
    Ref<Effect> flyEffect_, endEffect_;
    Timer effectTime_;
    size_t flyIndex_ = 1;
    bool disposed_ = false;
};

}  // namespace jade
