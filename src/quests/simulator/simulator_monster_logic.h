#pragma once

#include <vector>

#include "core/logic/logic_base.h"
#include "core/value.h"

namespace jade {

class Simulator;

/// Runs the groups of client_simulator that belong to the current map: the fights of the story, of which the server
/// hears only when their task is done.
class SimulatorMonsterLogic final : public LogicBase {
public:
    static inline Handle<SimulatorMonsterLogic> instance;

    SimulatorMonsterLogic();
    ~SimulatorMonsterLogic() override;

    /// A simulated monster has lost its last life.
    void onKill(uint64_t actorID);

private:
    void init() override;
    void onRelogin() override { disposeAll(); }
    void onPreChangeMap() override { disposeAll(); }
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    void playerMoving();
    void onSituationEnd();
    void dropDisposed();
    void disposeAll();

    std::vector<Ref<Simulator>> simulators_;
};

}  // namespace jade
