#pragma once

#include "core/logic/logic_base.h"

namespace jade {

class Role;
class StatusCellInfo;

namespace CommonEvent {
/// For scripts: the boss frame has been given a boss.
inline constexpr Event<> ON_CHANGE_BOSS_SELECT{"ON_CHANGE_BOSS_SELECT"};
}  // namespace CommonEvent

/// Shows the hero's target in the frame that suits it, and feeds that frame. All of it is static, and no frame opens
/// where there is no such logic. To change the target, go through BattleLogic.
class TargetInfoLogic final : public LogicBase {
public:
    static inline Handle<TargetInfoLogic> Instance;

    /// Null when there is none.
    static Ref<Role> target();

    /// Null closes the frame.
    static void CheckAndShow(const Ref<Role>& role);
    /// Closes the frame if it shows this role; for 0, whatever it shows.
    static void CheckAndClose(uint64_t roleID);
    static void CloseAllTargetPanel();

    // These ignore every role but the target.
    static void UpdateCurLife(uint64_t roleID, int life);
    static void OnMonsterLifeCallback(uint64_t roleID, int life) { UpdateCurLife(roleID, life); }
    static void UpdateTargetBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell);
    static void DeleteTargetBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell);

    /// Selects the next fighter nearby: players at the first presses, then the nearest that has not had its turn.
    static void AutoSelectTarget();

private:
    void init() override { Instance = this; }
    void onRelogin() override { CloseAllTargetPanel(); }

    static bool isTarget(uint64_t roleID);

    static inline Handle<Role> target_;
    /// Those that have had their turn.
    static inline std::vector<uint64_t> exceptTarets_;
};

}  // namespace jade
