#pragma once

#include "combat/target/target_panel.h"

namespace jade {

class RolePlayer;

/// The frame of a plain monster. It moves out of the way of the activities' icons.
class TargetMonsterPanel final : public TargetPanel, public SingleUI<TargetMonsterPanel> {
private:
    std::string getUIResource() override { return "TargetMonsterPanel"; }
    void onOpened() override;
    void place() override;
    std::string formatCostStr(int64_t life) const override;
};

/// The frame of a player, on which a tap opens the player's menu.
class TargetNormalPanel final : public TargetPanel, public SingleUI<TargetNormalPanel> {
private:
    std::string getUIResource() override { return "TargetNormalPanel"; }
    void onUIReady() override;
    void onOpened() override;
    void showName(const RolePlayer& player);
    void showIdentity(const Role& role) override;
    void place() override;
    std::string formatCostStr(int64_t life) const override;
    bool closesAtDeath() const override { return false; }

    void onClick();
};

}  // namespace jade
