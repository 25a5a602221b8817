/*
 * Lets a Lua table named after the skill type replace single steps of an attack. Each overridden
 * step tries the script first and falls back on the built-in one when the table or the function is
 * missing.
 */
#include "combat/playback/scripted_attacks.h"

#include <algorithm>

#include "combat/use/combat_actors.h"
#include "core/lua/lua_env.h"
#include "core/lua/lua_hook.h"
#include "core/lua/lua_mgr.h"

namespace jade {

void ScriptedAttack::findScript() {
    // Type 3001, for instance, would look up "magicAttack3001".
    luaAttack_ = LuaMgr::GetEnv()->table("magicAttack" + std::to_string(data_->type()));
}

void ScriptedAttack::callBegin() {
    if (luaAttack_) LuaHook(luaAttack_, "begin")(this, sponsor_, effect_.get(), data_);
}

bool ScriptedAttack::runScripted(const char* step) {
    // A step that is already running is refused, so a script's "play" that calls Play gets the
    // built-in version and not endless recursion.
    if (!luaAttack_ || std::find(runningSteps_.begin(), runningSteps_.end(), step) != runningSteps_.end()) return false;
    const LuaHook hook(luaAttack_, step);
    if (!hook) return false;
    runningSteps_.push_back(step);
    hook(this);
    runningSteps_.pop_back();
    return true;
}

bool ScriptedAttack::flag(const char* name, bool withoutScript) const {
    return luaAttack_ ? luaAttack_->get(name).truthy() : withoutScript;
}

void ScriptedAttack::onDispose() {
    MagicAttackBasic::onDispose();
    // The script's turn comes before the table is dropped and while the records still exist.
    runScripted("Dispose");
    luaAttack_.reset();
}

void ScriptedAttack::Play() {
    if (!runScripted("play")) MagicAttackBasic::Play();
}

void ScriptedAttack::moveTo() {
    if (!runScripted("moveTo")) MagicAttackBasic::moveTo();
}

void ScriptedAttack::playPrepare() {
    if (!runScripted("playPrepare")) MagicAttackBasic::playPrepare();
}

void ScriptedAttack::matchHurt() {
    if (!runScripted("matchHurt")) MagicAttackBasic::matchHurt();
}

void ScriptedAttack::playEffect() {
    if (!runScripted("playEffect")) MagicAttackBasic::playEffect();
}

void ScriptedAttack::playAttackByFlags(bool animatesByDefault) {
    if (flag("isNeedPlayAnimation", animatesByDefault)) playAction();
    playEffect();
    if (flag("isNeedShake", true)) playShake();
    // By default a pending shake puts off the end; isDirectPlayEnd ends the performer regardless.
    if (flag("isNeedPlayEnd", true) && (flag("isDirectPlayEnd", false) || !isShakePending())) playEnd();
    // Reaches the script only if the performer is still running, since its end drops the table.
    runScripted("playAttack");
}

void LuaMagicAttack::onBegin() {
    findScript();
    callBegin();
    // The script's begin runs first here and may already have ended the performer.
    if (!disposed()) MagicAttackBasic::onBegin();
}

void MagicPetAttackBasic::onBegin() {
    findScript();
    MagicAttackBasic::onBegin();
    // Here begin follows the built-in start, and does nothing if that has ended the performer.
    callBegin();
}

void MagicPetAttackBasic::playPrepare() {
    // A pet too far from the aim jumps there before it turns to face it.
    if (!disposed() && !isWithin(nodeOf(*sponsor_), aim(), FLASH_RANGE)) sponsor_->FlashTo(aim().x, aim().y);
    ScriptedAttack::playPrepare();
}

void MagicPetAttackBasic::playEffect() {
    if (!disposed() && showsEffects()) ScriptedAttack::playEffect();
}

}  // namespace jade
