#pragma once

#include <vector>

#include "combat/use/magic_records.h"
#include "core/logic/logic_base.h"

namespace jade {

class Role;

/// Decides who works out a use of the hero's: the server, or the client. The client does for monsters whose
/// "battletype" says so, and reports the result; and for simulated fighters, of which the server knows nothing.
class MagicTypeLogic final : public LogicBase {
public:
    using Targets = std::vector<Ref<Role>>;

    // A monster's "battletype"
    static constexpr int BATTLE_TYPE_SERVER = 0;
    static constexpr int BATTLE_TYPE_NONE_CD = 1;
    static constexpr int BATTLE_TYPE_CD = 2;

    static inline Handle<MagicTypeLogic> instance;

    /// Whether the skill goes on hitting after it is cast.
    static bool isContinueHurtSkill(int32_t type);

    /// Shows the attack ahead of the server, where that is done, and then `UseMagicAction`.
    void UseMagicDirect(const MagicActionInfo& action, const Ref<Row>& skill);
    void UseMagicAction(MagicActionInfo action, const Ref<Row>& skill);

    /// Whom the use hits, the target first: only the simulated fighters, or only the others.
    static Targets getMagicTargetBySkill(const MagicActionInfo& action, const Ref<Role>& target, const Ref<Row>& skill,
                                         bool needSimulator);
    /// Who works out a use on these. One player or one of the server's monsters among them leaves it to the server.
    static int checkRoleBattleType(const Targets& targets);
    /// A new record with the damage on each of `targets`. Unless `isSimulator`, a dash gets its landing.
    static Ref<MagicEffectInfo> getMagicEffect(const MagicActionInfo& action, const Ref<Row>& skill,
                                               const Targets& targets, bool isSimulator);
    static Ref<MagicDamageInfo> getMagicDamage(const Role& role, const Ref<Row>& skill);
    /// The server must come to the same number, so the steps and their precision are fixed.
    static int32_t damageOf(int64_t attack, int32_t defence, int32_t power, int32_t constDamage);

private:
    void init() override { instance = this; }
    void onRelogin() override { action_ = {}; }

    bool playOnSimulators(MagicActionInfo& action, const Ref<Role>& target, const Ref<Row>& skill);
    void useMagicToSimulator(const MagicActionInfo& action, const Ref<Row>& skill, bool toServer);
    Ref<Role> summonWisp();
    void simulatorHurt(const Ref<Row>& skill, int phase, bool toServer);

    /// The latest use of a lasting skill, which its local hits follow.
    MagicActionInfo action_;
};

}  // namespace jade
