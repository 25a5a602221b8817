#pragma once

#include "core/logic/logic_base.h"

namespace jade {

/// Sends the hero off to grind, or to an NPC, on whichever map that is.
class AutoRunningLogic final : public LogicBase {
public:
    static inline Handle<AutoRunningLogic> instance;

    /// Stands for the monster that suits the hero's level.
    static constexpr int SUITED_MONSTER = -1;

    /// Runs to where that type of monster spawns, and starts the auto fight there.
    void StartFindMonsterAndHook(int inputID = SUITED_MONSTER);
    void GoToNPCAndHook(int npcID);
    void StopFindMonsterAndHook();

private:
    void init() override { instance = this; }
};

}  // namespace jade
