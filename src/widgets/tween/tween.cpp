/*
 * Moves values over time: a factory such as Tween::move pairs a getter and a setter in a
 * ValueTween, which goes on runningTweens. Once a frame advanceAll adds the frame's time to the
 * tweens there that are not steps of a sequence and calls seek, which turns time into a round and
 * a share of it; showRound eases the share and show writes the value. A TweenSequence is such a
 * tween too, whose show seeks its steps, backwards as well. Callbacks run inside seek and may kill
 * the tween, so canRun is asked again before a value is shown.
 */
#include "widgets/tween/tween.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/node.h"
#include "widgets/widget.h"

namespace jade {
namespace {

/// Frame times and durations are single-precision: without this slack 25 frames of 20 ms fall short of half a second.
constexpr double TIME_SLACK = 1e-5;

// Keeps tweens in the order they were made, so of two that write one value the later has the last
// word. Entries are removed only at the end of advanceAll, which keeps indexes valid while
// callbacks run.
std::vector<Ref<Tween>> runningTweens;
Ease defaultEase = Ease::OutQuad;

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(const Ref<Node>& node, Callback<T()> get, Callback<void(T)> set, T to, float seconds)
        : Tween(seconds, node), get_(std::move(get)), set_(std::move(set)), to_(to) {}

private:
    void begin() override { from_ = get_(); }
    // At progress 1 the target itself is set, since the sum can miss it by a rounding error.
    void show(double progress) override { set_(progress == 1 ? to_ : from_ + (to_ - from_) * T(progress)); }
    bool canRun() const override { return set_ && Tween::canRun(); }

    Callback<T()> get_;
    Callback<void(T)> set_;
    T from_{};
    T to_;
};

class Pause final : public Tween {
public:
    explicit Pause(float seconds) : Tween(seconds) {}

private:
    void show(double) override {}
};

template <class Getter>
Ref<Tween> tweenTransform(const Ref<Node>& node, Getter get, void (Node::*set)(Vec3), Vec3 to, float seconds) {
    return make<ValueTween<Vec3>>(node, Callback<Vec3()>(&*node, get), Callback<void(Vec3)>(node, set), to, seconds);
}

Ref<Tween> moveAlong(int axis, const Ref<Node>& owner, float to, float seconds) {
    Node* node = &*owner;
    const Callback<float()> get(node, [node, axis] { return node->localPosition()[axis]; });
    // Reads the position afresh and changes one axis of it, so a moveX and a moveY can run on one
    // node together.
    const Callback<void(float)> set(node, [node, axis](float value) {
        Vec3 position = node->localPosition();
        position[axis] = value;
        node->setLocalPosition(position);
    });
    return make<ValueTween<float>>(owner, get, set, to, seconds);
}

}  // namespace

const bool Tween::registered_ = (FrameLoop::addSystem(FrameLoop::Stage::Animation, &Tween::advanceAll), true);

Ref<Tween> Tween::move(const Ref<Node>& node, Vec3 to, float seconds) {
    return tweenTransform(node, &Node::localPosition, &Node::setLocalPosition, to, seconds);
}

Ref<Tween> Tween::moveX(const Ref<Node>& node, float to, float seconds) {
    return moveAlong(0, node, to, seconds);
}

Ref<Tween> Tween::moveY(const Ref<Node>& node, float to, float seconds) {
    return moveAlong(1, node, to, seconds);
}

Ref<Tween> Tween::scale(const Ref<Node>& node, Vec3 to, float seconds) {
    return tweenTransform(node, &Node::localScale, &Node::setLocalScale, to, seconds);
}

Ref<Tween> Tween::rotate(const Ref<Node>& node, Vec3 toDegrees, float seconds) {
    return tweenTransform(node, &Node::localEulerAngles, &Node::setLocalEulerAngles, toDegrees, seconds);
}

Ref<Tween> Tween::fade(const Ref<Widget>& widget, float toAlpha, float seconds) {
    return make<ValueTween<float>>(widget->node(), Callback<float()>(widget, &Widget::alpha),
                                   Callback<void(float)>(widget, &Widget::setAlpha), toAlpha, seconds);
}

Ref<Tween> Tween::value(Callback<double()> get, Callback<void(double)> set, double to, float seconds) {
    return make<ValueTween<double>>(nullptr, std::move(get), std::move(set), to, seconds);
}

Ref<Tween> Tween::vector(Callback<Vec3()> get, Callback<void(Vec3)> set, Vec3 to, float seconds) {
    return make<ValueTween<Vec3>>(nullptr, std::move(get), std::move(set), to, seconds);
}

void Tween::setDefaultEase(Ease ease) {
    defaultEase = ease;
}

void Tween::stop(const Ref<Tween>& tween) {
    if (tween) tween->kill();
}

void Tween::stopAll(const Ref<Node>& node) {
    // A null node stops nothing; it could otherwise match the tweens that have no node.
    for (size_t i = 0; node && i < runningTweens.size(); ++i) {
        if (runningTweens[i]->node_ == node) runningTweens[i]->kill();
    }
}

// A negative duration counts as 0. The handle goes empty when the node is gone, so hasNode_ tells
// such a tween from one that never had a node.
Tween::Tween(float seconds, const Ref<Node>& node)
    : duration_(std::max(0.0f, seconds)), node_(node), hasNode_(node), ease_(defaultEase) {}

void Tween::constructed() {
    runningTweens.push_back(this);
}

Ref<Tween> Tween::delay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return this;
}

Ref<Tween> Tween::ease(Ease ease) {
    ease_ = ease;
    return this;
}

Ref<Tween> Tween::loops(int count, LoopType type) {
    loops_ = count < 0 ? FOREVER : std::max(count, 1);
    loopType_ = type;
    return this;
}

Ref<Tween> Tween::onStart(Action action) {
    onStart_ = std::move(action);
    return this;
}

Ref<Tween> Tween::onUpdate(Action action) {
    onUpdate_ = std::move(action);
    return this;
}

Ref<Tween> Tween::onComplete(Action action) {
    onComplete_ = std::move(action);
    return this;
}

void Tween::kill() {
    retire();
    // A callback may hold a `Ref` to whoever holds this tween.
    for (Action* action : {&onStart_, &onUpdate_, &onComplete_}) action->reset();
}

bool Tween::canRun() const {
    return alive() && (!hasNode_ || (node_ && !node_->isDestroyed()));
}

double Tween::totalTime() const {
    // A tween without duration ends after its delay even with FOREVER. Otherwise a delay of 0.2
    // and 3 rounds of 0.5 give 1.7.
    if (loops_ == FOREVER && duration_ > 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

/// Tweens that callbacks make have their first step in the next frame.
void Tween::advanceAll() {
    for (size_t i = 0, count = runningTweens.size(); i < count; ++i) {
        // Held by a Ref of its own, as a callback may make tweens and so move the list's storage.
        const Ref<Tween> tween = runningTweens[i];
        if (tween->inSequence_) continue;
        tween->elapsed_ += Clock::deltaTime();
        const bool sound = guarded("tween", [&] { tween->seek(tween->elapsed_); });
        if (!sound || tween->completed_ || !tween->canRun()) tween->kill();
    }
    std::erase_if(runningTweens, [](const Ref<Tween>& tween) { return !tween->alive() || tween->inSequence_; });
}

void Tween::seek(double time) {
    const bool atEnd = time + TIME_SLACK >= totalTime();
    // A sequence may seek a step past its end again or to before its start: a completed step
    // ignores the first, one not yet started ignores the second, and one already started goes back
    // to its start value.
    if (!canRun() || (completed_ && atEnd) || (!started_ && time + TIME_SLACK < delay_)) return;
    if (!std::exchange(started_, true)) {
        onStart_();
        // The start is read after onStart_, which may have killed the tween or changed the value.
        if (canRun()) begin();
    }

    const double rounds = duration_ > 0 ? std::max(time - delay_, 0.0) / duration_ : 0;
    // With a delay of 0.2 and a duration of 0.5, time 1.45 gives 2.5 rounds: round 2, half done.
    const int64_t round = atEnd ? std::max(loops_, 1) - 1 : static_cast<int64_t>(rounds);
    // A frame seldom lands on the end of a round, so the round being left is shown at 1 first; a
    // sequence thereby reaches its last steps before it starts again.
    if (round > round_) showRound(round_, 1);
    round_ = round;
    showRound(round, atEnd ? 1 : rounds - static_cast<double>(round));
    onUpdate_();

    // Set before the callback, so isPlaying is false inside it. A seek back to before the end
    // clears it, and onComplete_ can run again.
    completed_ = atEnd;
    if (completed_) onComplete_();
}

void Tween::showRound(int64_t round, double share) {
    const bool backwards = loopType_ == LoopType::Yoyo && round % 2 == 1;
    if (canRun()) show(eased(ease_, backwards ? 1 - share : share));
}

TweenSequence::TweenSequence() : Tween(0) {
    ease_ = Ease::Linear;
}

Ref<TweenSequence> TweenSequence::append(const Ref<Tween>& tween) {
    lastStart_ = duration_;
    return join(tween);
}

Ref<TweenSequence> TweenSequence::join(const Ref<Tween>& tween) {
    if (tween == this || tween->inSequence_ || inSequence_ || std::isinf(tween->totalTime())) {
        throw Error("this tween cannot be added to the sequence");
    }
    tween->inSequence_ = true;
    steps_.push_back({lastStart_, tween});
    // Appending 0.5 and 0.3, then joining 1.0, gives starts 0, 0.5 and 0.5 and a duration of 1.5.
    // The step's length is read here, so its delay and loops have to be set before it is added.
    duration_ = std::max(duration_, lastStart_ + tween->totalTime());
    return this;
}

Ref<TweenSequence> TweenSequence::appendInterval(float seconds) {
    return append(make<Pause>(seconds));
}

Ref<TweenSequence> TweenSequence::appendCallback(Action action) {
    return append(make<Pause>(0)->onComplete(std::move(action)));
}

/// Going back, later steps are undone first, so that of two steps of one value the earlier has the last word.
void TweenSequence::show(double progress) {
    const double time = progress * duration_;
    const double previous = std::exchange(shownTime_, time);
    for (size_t i = 0, count = steps_.size(); i < count && alive(); ++i) {
        const Step step = steps_[time < previous ? count - 1 - i : i];
        // With starts 0 and 0.5, going from 0.9 back to 0.1 seeks the second step to -0.4, its
        // start value, and then the first to 0.1.
        if (step.start <= std::max(time, previous) + TIME_SLACK) step.tween->seek(time - step.start);
    }
}

}  // namespace jade
