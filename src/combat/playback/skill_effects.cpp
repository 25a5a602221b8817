/*
 * Shows skill effects on a map node or on an actor's spot, and plays shake rows. Both kinds of
 * effect take the same path: the name is checked, the effect is requested and given its parent,
 * then loaded and returned as a handle. A shake row ends as a camera swing or as a pulse of the
 * radial blur, and all pulses share the one tween line in blurPulse.
 */
#include "combat/playback/skill_effects.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "core/game_main.h"
#include "engine/scene/node.h"
#include "scene/camera/camera_shake.h"
#include "scene/camera/image_effects.h"
#include "scene/effects/effect.h"
#include "ui/controls/tween_line.h"

namespace jade::SkillEffects {
namespace {

constexpr int SHAKE_SORT_BLUR = 1;
constexpr float BLUR_PEAK = 0.01f;
constexpr double BLUR_RISE_SECONDS = 0.3;
constexpr double BLUR_FALL_SECONDS = 0.05;

Handle<TweenLine> blurPulse;

// The tween's position channel carries the blur factor: the getter copies the factor into a Vec3
// and the setter takes x back. blurPulse must hold the new line by then.
void addBlurStep(double seconds, Ease ease, float factor) {
    const Ref<TweenData> step = blurPulse->AddTween(GameMain::radiaBlurEffect->node(), seconds, ease);
    step->position = Vec3(factor);
    step->OnGetVector = unowned([] { return Vec3(GameMain::radiaBlurEffect->blurFactor); });
    step->OnSetVector = unowned([](Vec3 value) { GameMain::radiaBlurEffect->blurFactor = value.x; });
}

/// The blur owns the pulse: the performer that starts it ends at once.
void startRadiaBlurEffectShake() {
    // Stopping comes first, so that whatever the old pulse does at its end cannot switch off or
    // reset the new blur.
    TweenLine::stop(blurPulse);
    switchBlur(true);
    blurPulse = TweenLine::Request(unowned([] { switchBlur(false); }), GameMain::radiaBlurEffect.get());
    // Up to 0.01 in 0.3 seconds, then back to 0 in 0.05.
    addBlurStep(BLUR_RISE_SECONDS, Ease::InOutBack, BLUR_PEAK);
    addBlurStep(BLUR_FALL_SECONDS, Ease::Linear, 0);
    blurPulse->start();
}

Handle<Effect> load(const Ref<Effect>& effect) {
    const Handle<Effect> handle = effect;
    effect->doLoad();
    return handle;
}

}  // namespace

Handle<Effect> onNode(const std::string& name, PackedNode node, Options options) {
    if (!Effect::isEffectID(name)) return nullptr;
    const Ref<Effect> effect = Effect::Request(name, options.withSound, options.cached);
    effect->nodeX = node.x;
    effect->nodeY = node.y;
    effect->setRotationY(options.heading);
    effect->AddTo(nullptr, GameMain::effectScene);
    return load(effect);
}

Handle<Effect> onSpot(const std::string& name, Entity& actor, std::string_view spot, Options options) {
    // An actor that is not useable is not asked for a spot; it counts as having none.
    const Ref<Node> place = actor.IsUseable() ? actor.GetSpot(spot) : nullptr;
    if (!Effect::isEffectID(name) || !place) return nullptr;
    const Ref<Effect> effect = Effect::Request(name, options.withSound, options.cached);
    effect->isSpot = true;
    effect->AddTo(&actor, place);
    return load(effect);
}

void switchBlur(bool on) {
    GameMain::radiaBlurEffect->setEnabled(on);
    GameMain::radiaBlurEffect->blurFactor = 0;
}

void shake(int32_t shakeID) {
    const Ref<Row> row = SkillUtils::GetShakeEffectData(shakeID);
    if (!row) return;
    if (MyJson::GetInt(row, "sort") == SHAKE_SORT_BLUR) return startRadiaBlurEffectShake();
    const Vec3 offset(MyJson::GetFloat(row, "maxShakeValue_x"), MyJson::GetFloat(row, "maxShakeValue_y"), 0);
    GameMain::cameraShake->StartShakeBy(offset, MyJson::GetFloat(row, "weakenValue"), MyJson::GetFloat(row, "time"),
                                        MyJson::GetInt(row, "shakeNum"));
}

}  // namespace jade::SkillEffects
