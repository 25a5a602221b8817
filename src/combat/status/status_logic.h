#pragma once

#include <map>
#include <unordered_map>

#include "combat/status/status_records.h"
#include "core/logic/logic_base.h"

namespace jade {

/// The buffs, debuffs and states of every role, and what they forbid. Every logic hears of a change through its
/// `OnStatusChanged`. The questions are static: `StatusLogic::hasStatus(id, StatusCellInfo::STATUS_DIE)`.
class StatusLogic final : public LogicBase {
public:
    /// One role's statuses, by type.
    using Table = std::map<uint32_t, Ref<StatusCellInfo>>;
    /// The role's id, the stored cell, and the StatusActionInfo action.
    using CellSignal = Signal<uint64_t, Ref<StatusCellInfo>, int>;

    static inline Handle<StatusLogic> instance;

    /// A cell was attached or refreshed, even to the same values.
    static inline CellSignal cellStored;
    /// A cell is about to leave its table.
    static inline CellSignal cellLeaving;

    static bool hasStatus(uint64_t roleID, uint32_t type) { return getStatus(roleID, type) != nullptr; }
    static bool heroHas(uint32_t type) { return hasStatus(GameMain::heroId(), type); }
    /// Null when the role does not carry it.
    static Ref<StatusCellInfo> getStatus(uint64_t roleID, uint32_t type);
    static Table getUserAllStatus(uint64_t roleID);

    static bool HasCantPlayMagicStatus(uint64_t roleID);
    static bool HasCantMoveStatus(uint64_t roleID);
    static bool IsCantMoveStatus(uint32_t type);
    /// Auto fight must wait; and it may not even start.
    static bool HasPauseAutoFightStatus(uint64_t roleID);
    static bool HasCantAutoFightStatus(uint64_t roleID);
    static bool HasCantShowTimerBarStatus(uint64_t roleID);

    /// Forgets the statuses of a role that has left the scene, and tells nobody.
    static void onActorDisAppear(uint64_t roleID) { roleStatuses.erase(roleID); }
    /// Takes all of the hero's statuses off.
    static void ClearAllStates();
    /// Asks the server whether a role carries a status.
    static void QueryStatus(uint64_t roleID, uint32_t type);

private:
    void init() override;
    void onRelogin() override { roleStatuses.clear(); }
    void onCrossUserReady() override;

    static void onStatus(const StatusActionInfo& info);
    static bool store(uint64_t roleID, const Ref<StatusCellInfo>& cell, int action);
    static bool remove(uint64_t roleID, uint32_t type);

    static inline std::unordered_map<uint64_t, Table> roleStatuses;
};

}  // namespace jade
