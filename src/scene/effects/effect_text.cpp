/*
 * Shows words and numbers that float away and fade. Request takes a text from the pool and
 * switches its node on; Show sets its sprites side by side, builds a tween sequence for the chosen
 * motion, and lets the end of that sequence release the text. Apart from this, GetSeperateAngle
 * and SetSeperateAngle share a table of times that keeps simultaneous numbers on different angles.
 */
#include "scene/effects/effect_text.h"

#include "assets/ui_resource.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "core/pool/object_pool.h"
#include "core/time/timer_mgr.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

constexpr float ANGLE_SECONDS = 0.4f;
constexpr int ANGLE_STEP = 10;
constexpr int FULL_TURN = 360;

ObjectPool<EffectText> pools(50);
/// The server time until which each angle is taken.
std::map<int, double> takenAngles;

/// The two points that a text passes, starting from `start`.
std::pair<Vec3, Vec3> pathOf(int dir, Vec3 start) {
    // Both legs are measured from the start, so the second adds 90 to the first 180. SHORT_DROP
    // scales them to 100 and 150 downwards. Diagonal headings are not normalised: up right moves
    // 180 on each axis in the first leg.
    constexpr float FIRST_LEG = 180, BOTH_LEGS = 270, SHORT_DROP = -100 / FIRST_LEG;
    static const Vec2 headings[] = {{1, 0},   {1, 1}, {0, -1}, {-1, 1}, {-1, 0},
                                    {-1, -1}, {0, 1}, {1, -1}, {1, 0},  {0, SHORT_DROP}};
    if (dir < 0 || dir >= std::ssize(headings)) return {};
    const Vec3 heading(headings[dir], 0);
    return {start + heading * FIRST_LEG, start + heading * BOTH_LEGS};
}

/// One of the motions that go in a direction: a first leg, then a second in which the text fades.
struct Timing {
    float firstSeconds;
    float pause;
    float secondSeconds;
    float endAlpha;
};

Timing timingOf(int motion) {
    if (motion == EffectText::FAST) return {0.5f, 0, 0.2f, 0.1f};
    if (motion == EffectText::SLOW) return {0.8f, 0, 0.2f, 0.1f};
    // The random share varies the first leg: a roll of 50 gives 0.5 + 0.3 * 0.5 = 0.65 seconds, so
    // texts shown together do not all move in step.
    return {0.5f + 0.3f * static_cast<float>(MathUtils::RandInt(100)) / 100, 0.1f, 0.3f, 0.3f};
}

}  // namespace

Ref<EffectText> EffectText::Request() {
    const Ref<EffectText> text = pools.request([] {
        const Ref<Node> node = UIResource::effectText->clone(GameMain::GameActorUI);
        node->setLocalScale(Vec3(1));
        node->setLayerRecursively(GameMain::GameActorUI->layer());
        return bindFields<EffectText>(node);
    });
    // Reset switches the node off when a text goes back, so a reused one has to be switched on
    // again here.
    text->node()->setActive(true);
    return text;
}

void EffectText::Release(const Ref<EffectText>& text) {
    if (pools.release(text) == PoolPushRet::FULL) logError("特效文字已满");
}

std::string EffectText::EffectCount() {
    return pools.EffectCount();
}

void EffectText::Reset() {
    Tween::stop(std::exchange(tweenLine_, nullptr));
    node()->setActive(false);
}

void EffectText::Dispose() {
    Reset();
    node()->destroy();
}

int EffectText::GetSeperateAngle(int angle) {
    const double now = GameMain::timerMgr->serverTime();
    // An angle not seen before is entered with time 0 and so counts as free. The search wraps from
    // 350 to 0 and takes at most 36 steps; if all the multiples of 10 are taken, a search that
    // began on one of them ends where it began.
    for (int step = 0; step < FULL_TURN / ANGLE_STEP && now < takenAngles[angle]; ++step) {
        angle = angle + ANGLE_STEP >= FULL_TURN ? 0 : angle + ANGLE_STEP;
    }
    // Choosing an angle does not reserve it. Until SetSeperateAngle is called for it, the next
    // search from the same angle finds it again.
    takenAngles[angle] = 0;
    return angle;
}

void EffectText::SetSeperateAngle(int angle, double useTime) {
    constexpr double TRAVEL_MS = 400, MARGIN_MS = 300;
    // A longer way means a faster text, which clears the angle sooner: a moveLength of 150 needs
    // 400 ms, 300 needs 200 ms. Zero or less counts as 150, which also avoids a division by zero.
    // With the margin and a useTime of 0, the first case blocks the angle for 700 ms.
    const double clearingMs = TRAVEL_MS * MOVELENGTH / (moveLength > 0 ? moveLength : MOVELENGTH);
    takenAngles[angle] = GameMain::timerMgr->serverTime() + clearingMs + MARGIN_MS + useTime;
}

void EffectText::Show(int64_t num, int dir, const Ref<Atlas>& atlas, const std::string& typeName,
                      const std::string& signName, const std::string& numPrefix, int tweenType) {
    if (!atlas) return;
    std::vector<std::string> names{typeName, signName};
    // For 57 with the prefix "n" this adds "n5" and "n7". Zero and negative numbers add nothing,
    // leaving just the word and the sign.
    if (num > 0) {
        for (const char digit : std::to_string(num)) names.push_back(numPrefix + digit);
    }
    const int width = layOut(names, atlas);
    // The last run left the text faint and perhaps shrunk, so scale and alpha are restored before
    // the new motion sets its own start values.
    node()->setLocalScale(Vec3(1));
    widget_->setAlpha(1);

    // If the text is shown again while it still moves, the old sequence has to stop, or its
    // completion would release the text in the middle of the new run.
    Tween::stop(tweenLine_);
    tweenLine_ = make<TweenSequence>();
    tweenType == ANGLE ? moveAtAngle(dir, width) : moveInDirection(dir, tweenType);
    tweenLine_->onComplete({this, [this] { Release(this); }});
}

int EffectText::layOut(const std::vector<std::string>& names, const Ref<Atlas>& atlas) {
    size_t count = 0;
    int maxHeight = 0;
    for (const std::string& name : names) {
        const AtlasSprite* picture = atlas->sprite(name);
        // A name that the atlas lacks takes up no slot and leaves no gap; names beyond the last
        // slot are dropped.
        if (!picture || count == sprits_.size()) continue;
        Sprite& slot = *sprits_[count++];
        slot.setAtlas(atlas);
        slot.setSpriteName(name);
        slot.setSize(picture->size);
        maxHeight = std::max(maxHeight, slot.height());
    }
    int allWidth = 0;
    // Placing needs a second pass because the greatest height is known only after the first.
    // Widths of 40 and 20 put the sprites at x 0 and 40 and return 60. Slots past count are
    // switched off, since a longer number may have used them before.
    for (size_t i = 0; i < sprits_.size(); ++i) {
        const Sprite& slot = *sprits_[i];
        slot.node()->setActive(i < count);
        if (i >= count) continue;
        slot.node()->setLocalPosition({allWidth, (slot.height() - maxHeight) / 2, 0});
        allWidth += slot.width();
    }
    return allWidth;
}

void EffectText::moveAtAngle(int degrees, int width) {
    constexpr float SECOND_LEG = 200, PAUSE = 0.2f, FAINT = 0.1f;
    const double radians = glm::radians(static_cast<double>(degrees));
    // Angles run clockwise, and a text that goes left leads with its right end.
    const bool descends = degrees > 0 && degrees < FULL_TURN / 2;
    // The sine gives only the steepness and descends gives the sign: 90 degrees heads straight
    // down, 270 straight up.
    const Vec3 heading(std::cos(radians), std::abs(std::sin(radians)) * (descends ? -1 : 1), 0);
    const Vec3 start = node()->localPosition() - Vec3(heading.x < 0 ? width : 0, 0, 0);
    const Vec3 first = start + heading * static_cast<float>(moveLength);
    node()->setLocalPosition(start);
    widget_->setAlpha(FAINT);
    // Each join runs alongside the append before it. The text moves and brightens for 0.4 seconds,
    // rests for 0.2, then moves 200 further while it fades for 0.4, one second in all.
    tweenLine_->append(Tween::move(node(), first, ANGLE_SECONDS)->ease(Ease::OutSine))
        ->join(Tween::fade(widget_, 1, ANGLE_SECONDS)->ease(Ease::OutSine))
        ->appendInterval(PAUSE)
        ->append(Tween::move(node(), first + heading * SECOND_LEG, ANGLE_SECONDS)->ease(Ease::Linear))
        ->join(Tween::fade(widget_, FAINT, ANGLE_SECONDS)->ease(Ease::Linear));
}

void EffectText::moveInDirection(int dir, int motion) {
    const Vec3 small(0.7f, 0.7f, 0), full(1, 1, 0);
    const auto [first, second] = pathOf(dir, node()->localPosition());
    const Timing timing = timingOf(motion);
    const bool swells = motion == SWELL;
    // The small scale is set before the sequence starts, so that the text grows from 0.7 to full
    // size on the first leg and shrinks back on the second.
    if (swells) node()->setLocalScale(small);

    tweenLine_->append(Tween::move(node(), first, timing.firstSeconds)->ease(Ease::Linear));
    if (swells) tweenLine_->join(Tween::scale(node(), full, timing.firstSeconds)->ease(Ease::Linear));
    // FAST and SLOW have a pause of 0, so their two legs follow each other directly and take 0.7
    // and 1 second.
    tweenLine_->appendInterval(timing.pause)
        ->append(Tween::move(node(), second, timing.secondSeconds)->ease(Ease::Linear))
        ->join(Tween::fade(widget_, timing.endAlpha, timing.secondSeconds)->ease(Ease::Linear));
    if (swells) tweenLine_->join(Tween::scale(node(), small, timing.secondSeconds)->ease(Ease::Linear));
}

}  // namespace jade
