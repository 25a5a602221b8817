#pragma once

#include "core/logic/logic_base.h"
#include "net/messages/msg_utils.h"

namespace jade {

class PlayerLevelAttribute;

/// Follows the server's changes to the numbers of the hero and of other actors, tells the hero's gains, and keeps the
/// hero's looks current. Features hear of a change through `PlayerEvents`.
class PlayerLogic final : public LogicBase {
public:
    static inline Handle<PlayerLogic> instance;

    /// The average level of the server's players; 0 until it has answered.
    int WorldAverageLev() const { return worldAverageLev_; }
    void onWorldLevChanged(int level);

private:
    void init() override;
    void LoginOK() override;
    void onRelogin() override { worldAverageLev_ = 0; }

    void onPlayerAttributeChangeFromServer(uint64_t roleID, const AttributeChanges& changes);
    void onSelfAttributeChange(const AttributeChanges& changes);
    void onOtherAttributeChange(uint64_t roleID, const AttributeChanges& changes);
    void onLevelChanged();

    void onChangeWeapon();
    void onChangeClothes();
    /// The hero's actor takes the equipped god weapon's model.
    void onChangeGodWeapon();

    Ref<PlayerLevelAttribute> playerLevelAttribute_;
    int worldAverageLev_ = 0;
};

}  // namespace jade
