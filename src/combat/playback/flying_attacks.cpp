/*
 * Plays attacks whose hit comes only after something has flown to the target. MagicRemoteAttack
 * works out the flight time and starts the hit from a timer. MagicPath launches real effects along
 * four-point curves, and each arrival calls back into reach. Its subclasses change only the
 * volley, that is the number, shape and timing of the curves. The attack ends when the count of
 * effects in flight falls to zero.
 */
#include "combat/playback/flying_attacks.h"

#include "combat/skills/skill_utils.h"
#include "combat/use/combat_actors.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "scene/effects/path_move_effect.h"

namespace jade {
namespace {

/// "pathspeed" counts map pixels for each of these frames.
constexpr float SPEED_FRAMES_PER_SECOND = 60;
/// How far a curve's middle control points lie from the caster.
constexpr float BEND = 10;
const Vec3 UP(0, 1, 0);

/// Turned a quarter about the vertical.
Vec3 toTheRight(Vec3 ahead) {
    // Straight ahead along z, (0, 0, 1), becomes (1, 0, 0); the height is kept.
    return {ahead.z, ahead.y, -ahead.x};
}

}  // namespace

void MagicRemoteAttack::Play() {
    if (disposed()) return;
    playPrepare();
    playAction();
    playEffect();
    playShake();
    // Without a ready caster no flight is measured, and the hit starts at once.
    if (!sponsor_->isReady()) return createEndHurt();
    flight_.setTimeout({this, &MagicRemoteAttack::createEndHurt}, calcHurtEffectDelay());
}

int MagicRemoteAttack::calcHurtEffectDelay() const {
    const Ref<Role> victim = target();
    const Vec3 from = MapNode::projectToMap(spotPosition(*sponsor_, data_->pathEffectSpot()));
    // With no victim to be found, the flight is measured to the aimed spot instead.
    const Vec3 to = MapNode::projectToMap(victim ? spotPosition(*victim, SpotName::SPOT_EFFECT_HURT) : worldOf(aim()));
    const auto speed = static_cast<float>(data_->pathSpeed());
    // 600 map pixels at a speed of 10 take 60 frames, which makes 1000 ms. A speed of 0 would
    // divide by zero, so it counts as no flight and leaves only the "effectframe" delay.
    const float flight = speed > 0 ? glm::distance(from, to) / speed * 1000 / SPEED_FRAMES_PER_SECOND : 0;
    return truncateTo(flight) + data_->number("effectframe") * SkillUtils::FRAME_MS;
}

// If a shake is still waiting, its callback ends the attack instead.
void MagicRemoteAttack::createEndHurt() {
    matchHurt();
    endUnlessShaking();
}

// Unlike the base Play, this does not call matchHurt: the hit belongs to the arrival.
void MagicPath::Play() {
    playPrepare();
    playAttack();
}

void MagicPath::playAttack() {
    playAction();
    playEffect();
    // With no path effect nothing would ever arrive to call reach, so the attack must end here.
    if (disposed() || !MagicData::isSet(data_->pathEffect())) return playEnd();
    if (data_->pathFrame() < 1) return playPathEffect();
    GameMain::timerMgr->setTimeout({this, &MagicPath::playPathEffect}, data_->pathFrame() * SkillUtils::FRAME_MS);
}

void MagicPath::playPathEffect() {
    const Ref<Role> victim = target();
    // Checked here because the launch may come frames after the cast, when either role may have
    // gone.
    if (!showsEffects() || !victim || !victim->isReady() || !sponsor_->isReady()) return playEnd();

    const Vec3 caster = sponsor_->position();
    const Vec3 way = victim->position() - caster;
    // Normalizing a zero vector would give NaN points, so a target on the caster's own position
    // keeps the zero.
    const Volley planned = volley(way == Vec3(0) ? way : glm::normalize(way));
    const Vec3 start = spotPosition(*sponsor_, data_->pathEffectSpot());
    const Vec3 end = spotPosition(*victim, SpotName::SPOT_EFFECT_HURT);
    // Counts the whole volley before the first launch, delayed paths included, so an early arrival
    // cannot end the attack while others have yet to start.
    flying_ = planned.paths.size();
    for (const Path& path : planned.paths) {
        const std::array points{start, caster + path.first, caster + path.second, end};
        // Copies what it needs, because the planned volley is gone by the time a delayed launch
        // runs. The end points are therefore those of the first launch, even if the roles move
        // meanwhile.
        const auto launch = [this, points, samples = planned.samples, stay = planned.destroyDelayMs] {
            createPathEffect(points, samples, stay);
        };
        if (path.delayMs == 0) {
            launch();
        } else {
            GameMain::timerMgr->setTimeout({this, launch}, path.delayMs);
        }
    }
}

void MagicPath::createPathEffect(const std::array<Vec3, 4>& points, int samples, int destroyDelayMs) {
    const Ref<PathMoveEffect> effect = PathMoveEffect::Request(effect_->userID == GameMain::heroId());
    const Handle<PathMoveEffect> life = effect;
    effect->resourceID = data_->pathEffect();
    effect->pointCount = samples;
    effect->completeHandler = {this, &MagicPath::reach};
    effect->Init(points, destroyDelayMs);
    effect->nodeX = sponsor_->nodeX;
    effect->nodeY = sponsor_->nodeY;
    effect->doLoad();
    // The handle is tested again because the effect may no longer be alive after loading.
    if (life) effect->Play();
}

// Runs once per arrival: a volley of three counts 2, 1, 0, and only the last one ends the attack.
void MagicPath::reach() {
    matchHurt();
    if (--flying_ == 0) playEnd();
}

MagicPath::Volley MagicPath::volley(Vec3 ahead) const {
    return {.paths = {{-BEND * ahead, BEND * UP, 0}}, .samples = 30, .destroyDelayMs = PathMoveEffect::AT_ONCE};
}

// The side paths start 150 and 300 ms after the one over the top, and all three first swing back
// behind the caster.
MagicPath::Volley MagicMultiStagePath::volley(Vec3 ahead) const {
    const Vec3 behind = -BEND * ahead;
    const Vec3 right = BEND * toTheRight(ahead);
    return {.paths = {{behind, BEND * UP, 0}, {behind, right, 150}, {behind, -right, 300}},
            .samples = 30,
            .destroyDelayMs = 500};
}

// The first control point is the caster's own position, so these curves do not swing back.
MagicPath::Volley MagicMultiStagePathYH::volley(Vec3 ahead) const {
    const Vec3 right = BEND * toTheRight(ahead);
    return {.paths = {{Vec3(0), right, 0}, {Vec3(0), -right, 50}},
            .samples = 10,
            .destroyDelayMs = PathMoveEffect::AT_ONCE};
}

}  // namespace jade
