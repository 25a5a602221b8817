#pragma once

#include <map>

#include "combat/skills/magic_cd.h"
#include "combat/use/magic_records.h"
#include "core/logic/logic_base.h"

namespace jade {

class MagicAttackBasic;
class Role;
struct ActionInfo;

/// The hero's cooldowns, the last step of using a skill, and the playback of the casts that the server reports: each
/// is split into an attack on the caster and a hit on the targets. A `skill` is a row of SkillUtils::GetSkillRecord.
class MagicLogic final : public LogicBase {
public:
    /// How long the hero counts as fighting after a blow.
    static constexpr int SIMULATOR_FIGHT_STATUS_TIMES = 5000;

    static inline Handle<MagicLogic> instance;

    // Cooldowns

    /// The type's row, if there is one, decides in place of `needPublicCD`.
    bool IsInCD(int32_t type, bool needPublicCD = true) const;
    /// Starts the public cooldown, if this type does.
    void coolingDownPublic(int32_t type);
    /// Starts the full cooldown of a learned skill, and shows it on the bar.
    void coolingDown(int32_t type);
    /// The same, when the server asks for it.
    void onCoolingDown(int32_t type) { coolingDown(type); }
    void SetCooldown(int32_t type, int32_t milliseconds);
    /// Ends the public cooldown.
    void magicAbort() { magicCD_->ClearCD(MagicCD::TYPE_PUBLIC_CD); }

    // Using a skill

    /// Whether the skill in progress, if any, lets the hero walk.
    static bool CanMove();
    /// Whether the hero is in the middle of a skill that is cast on the move.
    static bool isCastingOnTheMove();
    /// Whether a status or a story scene forbids skills.
    static bool ignoreSkill();
    /// Whether cooldown, anger and stamina allow the skill. The tips only go to the debug log.
    bool CheckUseSkillCondition(const Ref<Row>& skill, bool showTips) const;
    /// Uses a skill now, unchecked, at the node (param1, param2). False while the hero jumps.
    bool UseMagic(uint64_t userID, const Ref<Row>& skill, const Ref<Role>& target, int32_t param1, int32_t param2);
    /// The last profession skill, other than a dash or a blink, that came back from the server.
    int32_t lastUseSkillType() const { return lastUseSkillType_; }

    // Playback

    /// Starts an attack. `hurt` is the record of its hits, or null while the server has yet to send that.
    void OnMagicAttackEffect(const Ref<MagicEffectInfo>& effect, const Ref<Row>& skill,
                             const Ref<MagicEffectInfo>& hurt);
    static void onMagicHurtEffect(const Ref<MagicEffectInfo>& effect, const Ref<Row>& skill, const Ref<Role>& caster);
    /// For scripts: the plain hit, whatever the skill.
    static void onMagicHideCommonEffect(const Ref<MagicEffectInfo>& effect, const Ref<Row>& skill,
                                        const Ref<Role>& caster);
    /// A cast's damage is about to show: brings up life bars and the fighting state.
    static void CheckTarget(const MagicEffectInfo& effect);
    /// The hero's pet follows what the hero, or the pet itself, has just struck.
    static void aimPet(const MagicEffectInfo& effect, uint64_t casterID);
    static void OnKilled(uint64_t killerID, uint64_t killedID);

    /// Whether the hero's attack plays at the press, without waiting for the server.
    static bool NeedPreShowAction(int32_t type);
    /// Whether a cast with this `param` is a later hit of a lasting skill, and so has no attack.
    static bool isPlayHurtEffect(int32_t type, uint32_t tag);
    /// 1 for the hero, 2 for the hero's pet, otherwise -1.
    static int isMe(uint64_t id);
    /// Who performs a cast; null when that actor is not here.
    static Ref<Role> getAttacker(const MagicEffectInfo& effect);

private:
    void init() override;
    void LoginOK() override;
    void onRelogin() override;
    void onPreChangeMap() override { magicActorDie_.clear(); }

    void getMoveBuffStatus();
    void onMagicAction(const MagicActionInfo& action);
    void onMagicAbort(const MagicActionInfo& action);
    static void onMonsterAttack(const ActionInfo& action);
    static void onGodEquipMagicEffect(const ActionInfo& action);
    void onSplitMagicEffect(const Ref<MagicEffectInfo>& effect);
    void noteHeroCast(const MagicEffectInfo& effect);
    void play(const Ref<MagicEffectInfo>& effect, const Ref<Row>& skill, const Ref<Role>& attacker);
    void completePreShown(const Ref<MagicEffectInfo>& effect, const Ref<Row>& skill, const Ref<Role>& hero);
    void onDieEffect(uint64_t actorID);

    Ref<MagicCD> magicCD_;
    double lastUseMagicTime_ = 0;
    int32_t lastUseSkillType_ = 0;
    Timer moveBuffTimer_;
    /// Casts that play when their actor dies.
    std::map<uint64_t, MagicEffectLease> magicActorDie_;
    /// By skill type: the hero's latest attack that was shown ahead of the record of its hits.
    std::map<int32_t, Handle<MagicAttackBasic>> magicAttackStatus_;
};

}  // namespace jade
