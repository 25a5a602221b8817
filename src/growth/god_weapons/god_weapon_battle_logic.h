#pragma once

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"

namespace jade {

class MagicInfo;
class Role;

/// Casts the equipped god weapon's first skill for the hero, at the enemy last selected: at once when the hero is in
/// range, else once it has walked there. The range is measured from the hero, not from the weapon beside it.
class GodWeaponBattleLogic final : public LogicBase {
public:
    static inline Handle<GodWeaponBattleLogic> instance;

    GodWeaponBattleLogic();
    ~GodWeaponBattleLogic() override;

    /// The enemy the next cast aims at; null clears it, and the hero itself is ignored.
    void SetNextTarget(const Ref<Role>& target);
    /// The skill button asks with `showTips`, auto fight without.
    void UseMagic(bool showTips);
    /// Null unless the equipped weapon's first skill may be cast now.
    Ref<MagicInfo> getSkill() const;
    Ref<Role> lastTarget() const;

private:
    void init() override;
    void onRelogin() override;

    void attack(const Ref<Role>& target, const Ref<MagicInfo>& magicInfo, bool showTips);
    void attackNow(const Ref<Role>& target, const Ref<Row>& skillData, uint16_t nodeX, uint16_t nodeY);
    void stopGodWeapon();

    Handle<Role> _lastTarget;
};

}  // namespace jade
