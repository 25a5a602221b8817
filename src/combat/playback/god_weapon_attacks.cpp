/*
 * Plays the god weapon's skills on top of the scripted attack steps. Preparing a cast holds the
 * weapon still and may move it to a role; the effect step then shows on the weapon, beneath it or
 * on the caster. Both steps look the weapon up anew through godWeapon, and a null from it skips
 * the weapon's part without stopping the cast. The numbered attacks mostly choose among the shared
 * leap and show helpers.
 */
#include "combat/playback/god_weapon_attacks.h"

#include "combat/playback/skill_effects.h"
#include "combat/skills/magic_types.h"
#include "combat/use/combat_actors.h"
#include "core/map/point2d_utils.h"
#include "scene/effects/link_effect.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

/// The lasting skill over the caster shows its effect with this many casts.
constexpr uint32_t SHOWN_CASTS = 10;

constexpr float LINK_MS = 400;
constexpr float LINK_SPEED = 1.025f;
constexpr float LINK_WIDTH = 2;

void createLinkEffect(const GodWeapon& weapon, const Role& target, int32_t skillType) {
    const Ref<Node> from = weapon.GetSpot(SpotName::SPOT_WEAPON_RARM1);
    const Ref<Node> to = target.GetSpot(SpotName::SPOT_EFFECT_HURT);
    // A link needs both ends, so nothing is drawn if either model lacks its spot.
    if (!from || !to) return;
    const char* texture =
        skillType == MagicTypes::MAGICTYPE_TOWERSKILL1_FIRE ? "effects/shandian7" : "effects/shandian6";
    LinkEffect::Request()->Start(texture, from, to, LINK_MS, LINK_SPEED, LINK_WIDTH);
}

}  // namespace

// The script must be found first, because the base onBegin can run Play at once, and its steps
// already ask for scripted replacements.
void MagicGodWeaponAttackBasic::onBegin() {
    findScript();
    MagicAttackBasic::onBegin();
    callBegin();
}

// Null also for a disposed attack and for a caster that is not a RolePlayer.
Ref<GodWeapon> MagicGodWeaponAttackBasic::godWeapon() const {
    const Ref<RolePlayer> owner = disposed() ? nullptr : sponsor_.as<RolePlayer>();
    return owner && owner->godWeapon() && owner->godWeapon()->IsUseable() ? owner->godWeapon() : nullptr;
}

Ref<GodWeapon> MagicGodWeaponAttackBasic::freeze() {
    const Ref<GodWeapon> weapon = godWeapon();
    if (weapon) weapon->SetFreezeTime(data_->number("switchframe"));
    return weapon;
}

// Disposal is tested first, before the effect and the caster are consulted.
Ref<GodWeapon> MagicGodWeaponAttackBasic::weaponToShow() const {
    return !disposed() && showsEffects() && !isRepeatOfOngoing() && sponsor_->Active() ? godWeapon() : nullptr;
}

// A script that takes this step over also replaces the freeze.
void MagicGodWeaponAttackBasic::playPrepare() {
    if (!runScripted("playPrepare")) freeze();
}

void MagicGodWeaponAttackBasic::playEffect() {
    // The script is asked only when effects are to be shown, so it cannot rely on being called for
    // each cast.
    if (disposed() || !showsEffects() || runScripted("playEffect")) return;
    if (const Ref<GodWeapon> weapon = godWeapon()) SkillEffects::onSpot(data_->effect(), *weapon, data_->effectSpot());
}

// The weapon is frozen even when there is no role to leap to; it then stays where it is.
void MagicGodWeaponAttackBasic::leapTo(const Ref<Role>& role) {
    const Ref<GodWeapon> weapon = freeze();
    if (weapon && role) weapon->FlashTo(role->nodeX, role->nodeY);
}

void MagicGodWeaponAttackBasic::leapToCaster() {
    leapTo(sponsor_);
    // Looked up again because leapTo returns nothing, and without a second freeze.
    if (const Ref<GodWeapon> weapon = godWeapon()) {
        weapon->SetOwner(sponsor_);
        weapon->isToPlayerPosition = true;
    }
}

void MagicGodWeaponAttackBasic::showOnWeapon() {
    if (const Ref<GodWeapon> weapon = weaponToShow())
        SkillEffects::onSpot(data_->effect(), *weapon, data_->effectSpot());
}

void MagicGodWeaponAttackBasic::showUnderWeapon() {
    if (const Ref<GodWeapon> weapon = weaponToShow()) SkillEffects::onNode(data_->effect(), nodeOf(*weapon));
}

void MagicGodWeapon1004Attack::playEffect() {
    // The tenth cast still shows the effect, the eleventh does not.
    if (!disposed() && effect_->param <= SHOWN_CASTS) showUnderWeapon();
}

void MagicGodWeapon1005Attack::playAttack() {
    // The caster plays no action of its own here.
    playEffect();
    playShake();
    playEnd();
}

void MagicGodWeapon1006Attack::playPrepare() {
    // An empty hit list gives null, which freezes the weapon without moving it.
    leapTo(disposed() || effect_->effects.empty() ? nullptr : findRole(effect_->effects.front()->userID));
}

void MagicGodWeapon1008Attack::playEffect() {
    const Ref<GodWeapon> weapon = weaponToShow();
    if (!weapon) return;
    const Ref<Role> victim = target();
    // Without a target the effect keeps a heading of 0.
    const float heading = victim ? Point2DUtils::getDirection(weapon->position(), victim->position()) : 0;
    SkillEffects::onNode(data_->effect(), nodeOf(*weapon), {.heading = heading});
}

void MagicGodweapon1010Attack::playEffect() {
    // The weapon decides for both parts: without it, neither the caster's effect nor the links
    // appear.
    const Ref<GodWeapon> weapon = weaponToShow();
    if (!weapon) return;
    SkillEffects::onSpot(data_->effect(), *sponsor_, data_->effectSpot());
    for (const Ref<MagicDamageInfo>& item : effect_->effects) {
        // A victim who can no longer be found is skipped, and the others still get their link.
        if (const Ref<Role> victim = findRole(item->userID)) createLinkEffect(*weapon, *victim, data_->type());
    }
}

}  // namespace jade
