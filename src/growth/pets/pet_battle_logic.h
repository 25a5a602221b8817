#pragma once

#include <vector>

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"

namespace jade {

class MagicInfo;
class Role;
class RolePet;

/// Makes the hero's fighting pet fight: every 300 ms it follows what the hero, or the pet itself, last struck, runs
/// into range and casts its first ready skill. Its big skill is cast only on request.
class PetBattleLogic final : public LogicBase {
public:
    static inline Handle<PetBattleLogic> instance;

    static constexpr int ATTACK_INTERVAL_MS = 300;
    /// A pet farther than this from its owner, in nodes along either axis, gives up the fight.
    static constexpr int LEASH_NODES = 20;

    PetBattleLogic();
    ~PetBattleLogic() override;

    /// The map has made the hero's pet actor. It may not yet be linked to the hero.
    void OnPetIn();
    /// The hero's pet actor has left the map.
    void OnPetOut();
    /// Takes the hero's pet actor and its learnt skills afresh.
    void UpdateSkills();
    /// A skill of the hero, or of the hero's pet, has struck `target`. The pet's own choice never replaces a held one.
    void SetNextTarget(uint64_t sponsorID, const Ref<Role>& target);
    /// The bar's button passes true; auto fight and scripted scenes pass false.
    void UseBigMagic(bool showTips);
    void BattleEnd();

    bool IsFighting() const { return isFighting_; }
    void setIsFighting(bool isFighting);

    Ref<RolePet> rolePet() const;
    Ref<Role> lastTarget() const;
    const std::vector<Ref<MagicInfo>>& petSkills() const { return petSkills_; }
    /// The first skill that the timer may cast now, or null.
    Ref<MagicInfo> getSkill() const;

private:
    void init() override;
    void onRelogin() override;

    void onTimerAttack();
    Ref<Role> getTarget();
    int32_t bigSkillType() const;
    void attack(const Ref<Role>& target, const Ref<MagicInfo>& skill, bool showTips);
    void attackNow(uint64_t petID, const Ref<Role>& target, const Ref<Row>& skill, uint16_t column, uint16_t row);
    void dropFight();

    Handle<RolePet> rolePet_;
    bool isFighting_ = false;
    Timer timer_;
    uint64_t sponsorID_ = 0;
    Handle<Role> lastTarget_;
    std::vector<Ref<MagicInfo>> petSkills_;
};

}  // namespace jade
