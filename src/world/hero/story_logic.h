#pragma once

#include "core/logic/logic_base.h"

namespace jade {

class Role;
class RolePlayer;

/// Shows what statuses do to an actor: a player's death and revival, its extra speed, and a monster's growth.
class StoryLogic final : public LogicBase {
private:
    void onRelogin() override;
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;

    static void resize(Role& monster);
    static void changeSpeed(RolePlayer& player);
    static void die(RolePlayer& player);
    static void revive(RolePlayer& player);
    /// Brings the colours back, and takes the revive panel away.
    static void endMourning();
};

}  // namespace jade
