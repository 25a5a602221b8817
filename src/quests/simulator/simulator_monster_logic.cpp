/*
 * Keeps the groups of the current map and passes them what happens there. A map change builds them
 * from the rows, the hero's steps and the end of a situation make them check what to show, and a
 * kill goes to its group and then to the tasks. Groups may end themselves during these calls, so
 * ended ones are dropped from the list apart from the loops.
 */
#include "quests/simulator/simulator_monster_logic.h"

#include "core/events/event_mgr.h"
#include "quests/simulator/simulator.h"
#include "quests/simulator/simulator_monster.h"
#include "quests/simulator/simulator_utils.h"
#include "quests/story/situation_logic.h"
#include "quests/tasks/task_logic.h"
#include "world/hero/player_events.h"
#include "world/map/map_logic.h"

namespace jade {

SimulatorMonsterLogic::SimulatorMonsterLogic() = default;
SimulatorMonsterLogic::~SimulatorMonsterLogic() = default;

void SimulatorMonsterLogic::init() {
    instance = this;
    evtMgr->listen(PlayerEvents::PLAYER_MOVING, this, &SimulatorMonsterLogic::playerMoving);
    evtMgr->listen(SituationsEvent::SITUATIONS_END, this, &SimulatorMonsterLogic::onSituationEnd);
}

void SimulatorMonsterLogic::onMapChanged(int64_t mapID, int64_t pMapID, int64_t) {
    const bool hasOwnRows = !SimulatorUtils::GetSimulatorDatas(mapID).empty();
    // A map without rows of its own uses those of pMapID.
    const RowList& rows = SimulatorUtils::GetSimulatorDatas(hasOwnRows ? mapID : pMapID);
    if (rows.size() == simulators_.size()) return;
    disposeAll();
    for (const Ref<Row>& row : rows) {
        if (SituationLogic::isGone(row)) continue;
        const Ref<Simulator> group = simulators_.emplace_back(make<Simulator>(row));
        group->Start();
    }
}

void SimulatorMonsterLogic::playerMoving() {
    // Each group merely sets its delay here, so the list can be walked without a copy.
    for (const Ref<Simulator>& group : simulators_) group->delayCheckIsNeedShow();
}

void SimulatorMonsterLogic::onSituationEnd() {
    // A copy, since a monster that appears may start and end another situation.
    const std::vector<Ref<Simulator>> groups(simulators_.rbegin(), simulators_.rend());
    for (const Ref<Simulator>& group : groups) group->checkIsNeedShow();
    dropDisposed();
}

void SimulatorMonsterLogic::onKill(uint64_t actorID) {
    const Ref<SimulatorMonster> monster = MapLogic::instance->getActor<SimulatorMonster>(actorID);
    if (!monster) return;
    // Both are read before the group hears of the kill, since it may release the monster, and
    // Reset sets simulatorID to 0.
    const uint32_t monsterType = monster->typeID;
    const uint64_t groupID = monster->simulatorID;
    dropDisposed();
    const auto group =
        std::ranges::find_if(simulators_, [&](const auto& each) { return each->simulatorID() == groupID; });
    if (group != simulators_.end()) Ref<Simulator>(*group)->onKill(actorID);
    // Runs even if the group has already gone, so the kill still counts for the task.
    if (TaskLogic::instance) TaskLogic::instance->UpdateTaskBySimulator(monsterType);
}

void SimulatorMonsterLogic::dropDisposed() {
    std::erase_if(simulators_, [](const Ref<Simulator>& group) { return group->isDisposed(); });
}

void SimulatorMonsterLogic::disposeAll() {
    // The list is emptied first, so a call that comes back during Dispose finds no groups.
    for (const Ref<Simulator>& group : std::exchange(simulators_, {})) group->Dispose();
}

}  // namespace jade
