#pragma once

#include <string>
#include <vector>

#include "combat/use/magic_records.h"
#include "core/logic/logic_base.h"

namespace jade {

class Role;
struct ActionInfo;

/// Where every use of a skill begins, and the owner of the selected enemy. It checks the press, finds a target or a
/// direction, walks the hero into range, and hands over to MagicLogic::UseMagic.
class BattleLogic final : public LogicBase {
public:
    static inline Handle<BattleLogic> instance;

    /// The hero is chasing an enemy during a skill that is cast on the move.
    bool skillMoving = false;

    /// A normal attack becomes its next phase unless `directyUse`. With `isAutoFight` a refusal shows no message.
    void PlaySkill(uint64_t skillID, bool directyUse = false, bool isAutoFight = false);
    /// Advances the normal attack whose first phase has this type, and gives the new phase's row, or null.
    Ref<Row> usePharseSkill(int32_t firstType, int32_t level);
    /// The node at the skill's distance in front of the hero.
    static PackedNode getMouseDirectionNode(const Ref<Row>& skill);
    /// Whether this is a blink, and the hero in the middle of a skill that is cast on the move.
    static bool IsFlashMoveInSpecialState(uint64_t skillID);

    /// Null when none is selected.
    Ref<Role> GetTargetEnemy() const;
    /// The id of the enemy player selected last, for scripts.
    uint64_t targetID() const { return targetID_; }
    /// Selects a role, or with null none, and shows its frame.
    void SetTargetEnemy(const Ref<Role>& role);
    /// Clears the selection if it is this actor; for 0, whatever it is.
    void ClearTargetEnemy(uint64_t id = 0);
    /// Works out again whether the selected enemy may be attacked.
    void RefreshTargetEnemy();
    /// Selects a fighter near the hero that is not among `excluded`, which is emptied when all have had their turn.
    void AutoSelectTarget(std::vector<uint64_t>& excluded, bool playersFirst);

    /// The hero has died: opens the revive panel, where the map has one.
    static void ShowReborn(const std::string& killerName, const std::string& killedTime);

private:
    void init() override;
    void onRelogin() override;

    void needTargetPlaySkill(const Ref<Row>& skill);
    void noTargetPlaySkill(const Ref<Row>& skill);
    bool attackSelected(const Ref<Row>& skill);
    bool selectAndAttack(const Ref<Role>& fighter, const Ref<Row>& skill);
    void attackTarget(const Ref<Role>& fighter, const Ref<Row>& pressed, PackedNode aim);
    void approach(const Ref<Role>& fighter, uint64_t skillID, PackedNode aim, int range);

    void select(const Ref<Role>& role);
    void checkUseMagic();
    void OnTaskComplete();
    void onKilled(uint64_t killerID, uint64_t killedID);
    static void onKilledNotice(const std::string& text);
    static void onKilledInfo(const ActionInfo& action);
    void stopAwaitingMoveEnd();

    Handle<Role> targetEnemy_;
    uint64_t targetID_ = 0;
    double lastPhaseSkillTime_ = 0;
    int pharseSkillCount_ = 0;
};

}  // namespace jade
