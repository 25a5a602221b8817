/*
 * Runs queued animation steps one after another on pooled objects. A requested line is filled by
 * AddTween and set going by start; from then on each step's tween calls back into completeStep,
 * which begins the next one, until finish runs the completion handler and disposes the line.
 * Handlers may dispose the line at nearly every point, so the code holds a handle or reference to
 * itself across such calls and checks it before going on. Every ending goes through dispose, which
 * returns the line and its remaining steps to their pools.
 */
#include "ui/controls/tween_line.h"

#include "core/pool/object_pool.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

ObjectPool<TweenData> stepPool(200);
ObjectPool<TweenLine> linePool(500);
/// Keeps the lines that are handed out, since their owners only observe them.
std::vector<Ref<TweenLine>> linesInUse;

}  // namespace

Ref<TweenData> TweenData::Request() {
    return stepPool.request();
}

void TweenData::Release(const Ref<TweenData>& step) {
    stepPool.release(step);
}

std::string TweenData::EffectCount() {
    return stepPool.EffectCount();
}

void TweenData::Reset() {
    *this = TweenData();
    // The member's own default is Vec3{1}, so the assignment above is not enough to clear it.
    position = {};
}

Ref<TweenLine> TweenLine::Request(Action completeFunc, const Object* pOwner) {
    if (!pOwner) throw Error("Owner can't be null");
    // Looks for abandoned lines only when the pool has none left to give.
    if (linePool.Empty()) disposeOrphans();
    const Ref<TweenLine> line = linePool.request();
    // The handle shows whether the owner still lives; the plain pointer is only compared, to tell
    // who may dispose the line.
    line->owner_ = const_cast<Object*>(pOwner);
    line->ownerIdentity_ = pOwner;
    line->completeHandler_ = std::move(completeFunc);
    linesInUse.push_back(line);
    return line;
}

// The tweens of a dead owner end without a word, so their lines would never come back.
void TweenLine::disposeOrphans() {
    // Goes backwards because disposeL erases the entry. The index is tested again since destroying
    // a line's callbacks may dispose further lines: if three entries vanish at once, the next
    // index can lie past the end.
    for (size_t i = linesInUse.size(); i-- > 0;) {
        if (i < linesInUse.size() && !linesInUse[i]->owner_) linesInUse[i]->disposeL();
    }
}

void TweenLine::stop(const Handle<TweenLine>& line) {
    if (line) line->disposeL();
}

std::string TweenLine::EffectCount() {
    return linePool.EffectCount();
}

Ref<TweenData> TweenLine::AddTween(const Ref<Node>& target, double duration, Ease ease, TweenData::Handler onComplete,
                                   TweenData::Handler onStart, Action onUpdate) {
    if (!alive()) throw Error("a step was added to a tween line that has ended");
    const Ref<TweenData> step = TweenData::Request();
    step->target = target;
    step->duration = duration;
    step->ease = ease;
    step->onCompleteHandler = std::move(onComplete);
    step->onStartHandler = std::move(onStart);
    step->onUpdateHandler = std::move(onUpdate);
    // A step added to a running line goes behind those still waiting. One added by the last step's
    // completion handler still runs, because the queue is checked after that handler.
    datas_.push_back(step);
    return step;
}

Ref<TweenData> TweenLine::AddTween(const Ref<Node>& target, double duration, TweenData::Handler onStart) {
    return AddTween(target, duration, Ease::Linear, {}, std::move(onStart));
}

Ref<TweenData> TweenLine::AddValueTween(Callback<double()> get, Callback<void(double)> set, double endValue,
                                        float duration, TweenData::Handler onComplete) {
    const Ref<TweenData> step = AddTween(nullptr, duration, Ease::Linear, std::move(onComplete));
    step->tweenType = TweenType::Value;
    step->OnGetValueChange = std::move(get);
    step->OnSetValueChange = std::move(set);
    step->endValue = endValue;
    return step;
}

void TweenLine::start() {
    if (running_ || !alive()) return;
    // Keeps the object alive through the first step, whose handlers may dispose it. The flag set
    // next makes a nested start do nothing.
    const Ref<TweenLine> self = this;
    running_ = true;
    beginStep();
}

// Any handler may dispose the line, and even be handed the same object again: `life` tells.
void TweenLine::beginStep() {
    if (datas_.empty()) return finish();
    const Handle<TweenLine> life = this;
    const Ref<TweenData> step = tweenData_ = datas_.front();
    datas_.erase(datas_.begin());
    step->onStartHandler(*step);
    if (!life) return;
    // A step that cannot animate still gets its completion handler, and the line moves on.
    if (!startTweens(*step)) return completeStep();
    // Only the tween created last drives the step. For Transform with Scale that is the scale,
    // whose end completes the step.
    tweener_->onStart({this, &TweenLine::onTweenStarted})
        ->onUpdate({this, &TweenLine::onTweenUpdated})
        ->onComplete({this, &TweenLine::completeStep});
}

bool TweenLine::startTweens(const TweenData& step) {
    const Ref<Node> target = step.target.lock();
    const bool hasTarget = target && !target->isDestroyed();
    // Compares the whole value, not the flag: Value alone (4) needs no target, but Value with
    // Scale (6) does and ends at once without one.
    if (!hasTarget && step.tweenType != TweenType::Value) return false;

    const auto seconds = static_cast<float>(step.duration);
    // Forgets the previous step's tween, so a step with no known kind returns false instead of
    // hooking onto the old one.
    tweener_ = nullptr;
    if (step.tweenType & TweenType::Transform) {
        tweener_ = Tween::move(target, step.position, seconds)->delay(step.delay)->ease(step.ease);
    }
    if (step.tweenType & TweenType::Position) {
        tweener_ = Tween::vector(step.OnGetVector, step.OnSetVector, step.position, seconds);
        tweener_->delay(step.delay)->ease(step.ease);
    }
    if (step.tweenType & TweenType::Scale) tweener_ = Tween::scale(target, step.scale, seconds)->delay(step.delay);
    if (step.tweenType & TweenType::Value) {
        tweener_ =
            Tween::value(step.OnGetValueChange, step.OnSetValueChange, static_cast<float>(step.endValue), seconds);
        tweener_->delay(step.delay);
    }
    return static_cast<bool>(tweener_);
}

void TweenLine::onTweenStarted() {
    if (const Ref<TweenData> step = tweenData_) step->onStartHandler(*step);
}

void TweenLine::onTweenUpdated() {
    // A dead owner ends the line here, without the completion handler.
    if (!owner_) return disposeL();
    if (tweenData_) tweenData_->onUpdateHandler();
}

void TweenLine::completeStep() {
    const Handle<TweenLine> life = this;
    // The step stays in tweenData_ while its handler runs, so a dispose from there releases it. In
    // that case the check below returns early, and it is not released twice.
    const Ref<TweenData> step = tweenData_;
    step->onCompleteHandler(*step);
    if (!life) return;
    TweenData::Release(std::exchange(tweenData_, nullptr));
    beginStep();
}

void TweenLine::finish() {
    const Handle<TweenLine> life = this;
    // The handler is moved out before the call, so disposing the line from inside it does not
    // destroy the callback that is running. Steps it adds are not run, because the line is
    // disposed right after.
    std::exchange(completeHandler_, nullptr)();
    stop(life);
}

void TweenLine::dispose(const Object* pOwner) {
    // A caller that is not the current owner is ignored, so a former one cannot end a line that
    // now serves somebody else.
    if (!alive() || pOwner != ownerIdentity_) return;
    // Erasing the line from linesInUse may drop the last other reference, and the object is still
    // needed for the push.
    const Ref<TweenLine> self = this;
    Tween::stop(std::exchange(tweener_, nullptr));
    TweenData::Release(std::exchange(tweenData_, nullptr));
    for (const Ref<TweenData>& step : datas_) TweenData::Release(step);
    datas_.clear();
    completeHandler_.reset();
    owner_.reset();
    ownerIdentity_ = nullptr;
    running_ = false;
    std::erase(linesInUse, self);
    // Comes last, when all state is cleared, so the next request gets a line without old steps or
    // handlers.
    linePool.Push(self);
}

}  // namespace jade
