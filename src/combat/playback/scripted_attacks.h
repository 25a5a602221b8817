#pragma once

#include <vector>

#include "combat/playback/magic_attack_basic.h"

namespace jade {

class LuaTable;

/// An attack whose steps a script may take over, in the global table "magicAttack" + skill type. Its functions are
/// named like the steps and get the performer; one that calls its own step gets the built-in one. See docs/combat.md.
class ScriptedAttack : public MagicAttackBasic {
public:
    void Play() override;
    void moveTo() override;
    void playPrepare() override;
    void matchHurt() override;
    void playAttack() override { playAttackByFlags(true); }
    void playEffect() override;

protected:
    void onDispose() override;

    void findScript();
    void callBegin();
    /// False when the built-in step is to run.
    bool runScripted(const char* step);
    void playAttackByFlags(bool animatesByDefault);

private:
    bool flag(const char* name, bool withoutScript) const;

    Ref<LuaTable> luaAttack_;
    std::vector<std::string_view> runningSteps_;
};

/// Plays every skill that has no kind of its own.
class LuaMagicAttack final : public Pooled<LuaMagicAttack, ScriptedAttack, 20> {
    void onBegin() override;
};

/// A pet's skill. The pet first leaps to an aim that is far away.
class MagicPetAttackBasic final : public Pooled<MagicPetAttackBasic, ScriptedAttack, 10> {
public:
    static constexpr int FLASH_RANGE = 8;

    void playPrepare() override;
    void playEffect() override;

private:
    void onBegin() override;
};

}  // namespace jade
