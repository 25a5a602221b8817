/*
 * Runs statuses on the client's side and raises each change as the ACTOR_STATUS event that
 * StatusLogic listens to. AddStatus records when the current period ends, and a repeating timer
 * looks for periods that are over, starting the next one or removing the status. The list and the
 * timer belong together: loop must run after an insert or erase, so that the timer ticks only
 * while statuses remain. Changes to the list come before the event, because listeners may call
 * back in here.
 */
#include "combat/status/status_simulator_logic.h"

#include <algorithm>

#include "combat/status/status_records.h"
#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/time/timer_mgr.h"

namespace jade::StatusSimulatorLogic {
namespace {

constexpr int TICK_MS = 20;

struct SimulatorStatus {
    uint64_t roleID;
    double endtime;  ///< Of the current period, on the server's clock.
    StatusCellInfo cell;

    /// Raises a copy: the listeners may add and remove statuses, this one included.
    void Dispatch(uint8_t action) const {
        const StatusActionInfo info{.id = action, .roleID = roleID, .infos = {make<StatusCellInfo>(cell)}};
        GameMain::evtMgr->dispatch(CommonEvent::ACTOR_STATUS, info);
    }
};

/// Newest first.
std::vector<SimulatorStatus> statuses;
Timer loopTimer;

// The type and the role together identify a status. The iterator holds only until the next insert
// or erase.
auto find(uint32_t type, uint64_t roleID) {
    return std::find_if(statuses.begin(), statuses.end(), [=](const SimulatorStatus& status) {
        return status.cell.type == type && status.roleID == roleID;
    });
}

void doloop() {
    const double now = GameMain::timerMgr->serverTime();
    const auto isDue = [now](const SimulatorStatus& status) { return status.endtime < now; };
    // Each turn takes one status out of the due ones: it is removed, or ends at `now` or later.
    for (auto due = statuses.begin();
         (due = std::find_if(statuses.begin(), statuses.end(), isDue)) != statuses.end();) {
        // With a keep of 1000 and 3 times, updates go out after about 1000 and 2000 ms, carrying 2
        // and 1 times, and the detach after about 3000.
        if (due->cell.times > 1) {
            --due->cell.times;
            // The new period counts from now, so a late tick delays the rest instead of making
            // several periods end at once. It is set before the event, after which `due` may no
            // longer be valid.
            due->endtime = now + static_cast<double>(due->cell.keep);
            due->Dispatch(StatusActionInfo::ACT_STATUS_UPDATE);
        } else {
            RemoveStatus(due->cell.type, due->roleID);
        }
    }
}

void loop() {
    if (statuses.empty()) {
        loopTimer.clear();
    } else if (!loopTimer.pending()) {
        loopTimer.setInterval(unowned(&doloop), TICK_MS);
    }
}

}  // namespace

void AddStatus(uint64_t roleID, uint32_t type, uint64_t keep, uint32_t times, uint32_t value, uint32_t level,
               uint32_t param) {
    SimulatorStatus status{roleID, GameMain::timerMgr->serverTime() + static_cast<double>(keep), {}};
    status.cell.type = type;
    status.cell.value = value;
    status.cell.keep = keep;
    status.cell.times = times;
    status.cell.level = level;
    status.cell.param = param;

    const auto held = find(type, roleID);
    const bool isNew = held == statuses.end();
    if (isNew) {
        statuses.insert(statuses.begin(), status);
    } else {
        *held = status;
    }
    loop();
    status.Dispatch(isNew ? StatusActionInfo::ACT_STATUS_ATTACH : StatusActionInfo::ACT_STATUS_UPDATE);
}

void RemoveStatus(uint32_t type, uint64_t roleID) {
    const auto held = find(type, roleID);
    if (held == statuses.end()) return;
    // Copied first, as the erase destroys the entry that the event still has to describe.
    const SimulatorStatus status = *held;
    statuses.erase(held);
    loop();
    status.Dispatch(StatusActionInfo::ACT_STATUS_DETACH);
}

}  // namespace jade::StatusSimulatorLogic
