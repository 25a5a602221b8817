/*
 * Plants four stakes round the aim, ties each one to the target with a chain once it has loaded,
 * and slows the target until the performer ends. target_ decides how that end comes: while it is
 * set, the performer outlives the damage numbers and waits for the timer that the last chain
 * starts. Without it, the performer ends as soon as the damage has been shown.
 */
#include "combat/playback/magic_hurt.h"
#include "combat/use/combat_actors.h"
#include "core/game_main.h"
#include "engine/scene/node.h"
#include "hud/main/world_logic.h"
#include "scene/effects/effect.h"
#include "scene/effects/link_effect.h"

namespace jade {
namespace {

/// From the aim to each stake, in nodes.
constexpr std::array<std::pair<int, int>, 4> CORNERS{{{8, 8}, {8, -8}, {-8, -8}, {-8, 8}}};
constexpr const char* CHAIN_TEXTURE = "simulatorJzy/chain_02";
/// By how much the chains, and the slowdown, fall short of the skill's "status1ms".
constexpr int CHAIN_SHORTER_MS = 1100;
constexpr int SLOWDOWN_SHORTER_MS = 1000;

}  // namespace

void MagicHurt1004::playMagicEffectInPoint() {
    target_ = target();
    // Clearing target_ turns this into a plain hit, with no slowdown to undo.
    if (!target_ || !MagicData::isSet(data_->pointEffect())) return target_.reset();
    status1ms_ = MyJson::GetInt(data_->oskillType(), "status1ms");
    target_->AddListener(EntityEvent::ENTITY_DEACTIVATE, {this, &MagicHurt1004::Dispose});
    setSlowdown(MyJson::GetInt(data_->oskillType(), "statuspercent1"));
    for (const auto& [columns, rows] : CORNERS) {
        // With the aim at (100, 50) the stakes stand at (108, 58), (108, 42), (92, 42) and (92,
        // 58).
        creatPointEffect({static_cast<uint16_t>(aim().x + columns), static_cast<uint16_t>(aim().y + rows)});
    }
}

void MagicHurt1004::creatPointEffect(PackedNode node) {
    const Ref<Effect> stake = Effect::Request(data_->pointEffect());
    stake->nodeX = node.x;
    stake->nodeY = node.y;
    stake->AddTo(nullptr, GameMain::effectScene);
    stake->AddListener(EntityEvent::MESH_AFTER_READY, {this, [this, effect = stake.get()] { loadReady(*effect); }});
    // Not at once: a load may fail inside `doLoad`, and the damage has yet to show.
    const auto giveUp = [this] { GameMain::timerMgr->setTimeout({this, &MagicHurt1004::Dispose}, 0); };
    stake->AddListener(EntityEvent::MESH_LOAD_ERROR, {this, giveUp});
    // Listed before the load starts, so that onDispose releases the stake however the load turns
    // out.
    stakes_.push_back(stake);
    stake->doLoad();
}

void MagicHurt1004::loadReady(const Effect& stake) {
    const Ref<Node> from = target_->GetSpot(SpotName::SPOT_EFFECT_HURT);
    const Ref<Node> top = stake.mesh()->find(SpotName::SPOT_HEADNAME);
    const Ref<LinkEffect> chain = LinkEffect::Request();
    linkList_.push_back(chain);
    // Runs from the target's hurt spot to the stake's head spot, and falls back on the whole mesh
    // where a spot is missing.
    chain->Start(CHAIN_TEXTURE, from ? from : target_->GetMesh(), top ? top : stake.mesh(),
                 static_cast<float>(status1ms_ - CHAIN_SHORTER_MS), 1, 1);
    // The countdown starts with the fourth chain. For a status1ms of 5000, each chain gets 3900 ms
    // and the performer ends 4000 ms after the last stake has loaded.
    if (linkList_.size() < CORNERS.size()) return;
    GameMain::timerMgr->setTimeout({this, &MagicHurt1004::Dispose}, status1ms_ - SLOWDOWN_SHORTER_MS);
}

void MagicHurt1004::setSlowdown(int speed) {
    // Overwrites the added speed and doesn't add to it, so 0 lifts the slowdown.
    target_->addSpeed = -speed;
    if (target_->id == GameMain::heroId()) WorldLogic::ChangeSpeed();
}

void MagicHurt1004::hurtEach(const DamageEffect& damage) {
    const Ref<Role> victim = damage.target;
    playHurtEffect(*victim);
    victim->HurtByFrame(data_->hurtActionFrame(), damage, getAttackDir(*victim), effect_->userID, effect_->type);
}

void MagicHurt1004::onDamageShown() {
    if (!target_) Dispose();
}

void MagicHurt1004::onDispose() {
    // The chains hang on nodes of the stakes, so they go first.
    for (const Handle<LinkEffect>& chain : linkList_) LinkEffect::Release(chain);
    for (const Handle<Effect>& stake : stakes_) Effect::Release(stake);
    if (target_) setSlowdown(0);
}

}  // namespace jade
