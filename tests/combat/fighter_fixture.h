/*
 * Registers the panel logic these tests need and offers shortcuts that push a change in and let
 * the interface settle, so that a test can read the panels straight afterwards.
 */
#pragma once

// Target frames, buff icons, PK modes and the revive panel, for a hero on a small map.

#include "combat/status/status_logic.h"
#include "combat/target/target_boss_panel.h"
#include "combat/target/target_info_logic.h"
#include "combat/use/battle_logic.h"
#include "core/events/common_event.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "meta/profile/profile_logic.h"
#include "support/combat.h"

namespace jade::test {

class FighterPanels : public CombatTest {
protected:
    static constexpr int ARENA = 1901;

    FighterPanels() {
        addLogic<WorldLogic>();
        addLogic<DistributeLogic>();
        addLogic<TargetInfoLogic>();
        addLogic<ProfileLogic>();
    }

    static void select(const Ref<Role>& role) {
        BattleLogic::instance->SetTargetEnemy(role);
        settle();
    }
    // Fill of each boss bar in rounded percent. The boss panel must be open.
    static std::vector<int> bossBars() {
        std::vector<int> percent;
        for (const auto& bar : TargetBossPanel::opened()->fields->bars)
            percent.push_back(std::lround(bar->value() * 100));
        return percent;
    }
    // Sends the status as an event, not over the network, with the full time still to run.
    static void attachFor(uint64_t roleID, uint32_t type, uint64_t milliseconds, uint32_t value = 0) {
        const auto cell = make<StatusCellInfo>();
        cell->type = type;
        cell->value = value;
        cell->keep = cell->duration = milliseconds;
        GameMain::evtMgr->dispatch(CommonEvent::ACTOR_STATUS,
                                   StatusActionInfo{StatusActionInfo::ACT_STATUS_ATTACH, roleID, {cell}});
        settle();
    }
    // Requests sent up to the death are dropped first, so that a test sees only those that follow
    // it.
    void die(int penalty) {
        attachStatus(HERO_ID, StatusTypes::STATUS_DIE);
        net.takeSent();
        net.receiveAction(43, {penalty, 10});
        settle();
    }
};

}  // namespace jade::test
