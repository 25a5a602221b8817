#pragma once

#include <string>
#include <vector>

#include "core/value.h"
#include "engine/base/math.h"
#include "widgets/tween/ease.h"

namespace jade {

class Node;
class Tween;

/// What a step animates. The flags combine.
namespace TweenType {
inline constexpr int Position = 1;   ///< A vector, through `OnGetVector` and `OnSetVector`, to `position`.
inline constexpr int Scale = 2;      ///< The target's local scale, to `scale`.
inline constexpr int Value = 4;      ///< A number, through `OnGetValueChange` and `OnSetValueChange`, to `endValue`.
inline constexpr int Transform = 8;  ///< The target's local position, to `position`.
}  // namespace TweenType

/// One step of a `TweenLine`, which owns it. Fill it in before the line reaches it, and do not keep it.
class TweenData final : public Object {
public:
    using Handler = Callback<void(TweenData&)>;

    int tweenType = TweenType::Position;
    /// Without it, every kind but `Value` ends at once.
    Handle<Node> target;
    double duration = 0;
    float delay = 0;
    /// Of `Transform` and `Position`; the other kinds have the default ease of all tweens.
    Ease ease = Ease::Linear;

    Vec3 position{1};
    Vec3 scale{1};
    /// Is narrowed to single precision.
    double endValue = 0;
    Callback<Vec3()> OnGetVector;
    Callback<void(Vec3)> OnSetVector;
    Callback<double()> OnGetValueChange;
    Callback<void(double)> OnSetValueChange;

    /// Runs twice: when the step begins, and when its delay is over.
    Handler onStartHandler;
    Action onUpdateHandler;
    Handler onCompleteHandler;

    /// For the handlers of scripts; the line does not read them.
    Value startParam;
    Value updateParam;
    Value completeParam;
    Value completeParams;

    static Ref<TweenData> Request();
    static void Release(const Ref<TweenData>& step);
    static std::string EffectCount();
    void Reset();
    void Dispose() { Reset(); }
};

/// Runs steps one after another, and returns to its pool after the last. Keep it in a `Handle`, which then goes dead:
///
///     TweenLine::stop(slide_);
///     slide_ = TweenLine::Request({this, &Foo::onArrived}, this);
///     const Ref<TweenData> step = slide_->AddTween(node, 0.3);
///     step->tweenType = TweenType::Transform;
///     step->position = home;
///     slide_->start();
///
/// A line whose owner has died stops without completing.
class TweenLine final : public Object {
public:
    /// Throws without an owner.
    static Ref<TweenLine> Request(Action completeFunc, const Object* pOwner);
    /// Disposes the line that a field holds, if it still holds one.
    static void stop(const Handle<TweenLine>& line);
    static std::string EffectCount();

    /// A step of the kind `Position`, until the caller says otherwise. Steps may be added while the line runs.
    Ref<TweenData> AddTween(const Ref<Node>& target, double duration, Ease ease, TweenData::Handler onComplete = {},
                            TweenData::Handler onStart = {}, Action onUpdate = {});
    Ref<TweenData> AddTween(const Ref<Node>& target, double duration, TweenData::Handler onStart = {});
    Ref<TweenData> AddValueTween(Callback<double()> get, Callback<void(double)> set, double endValue, float duration,
                                 TweenData::Handler onComplete = {});

    void start();
    bool running() const { return running_; }

    /// Stops without completing, if `pOwner` is the owner. Of a step of several kinds, only the last kind's tween
    /// stops: `Transform`, `Position`, `Scale`, `Value` is their order.
    void dispose(const Object* pOwner);
    void disposeL() { dispose(ownerIdentity_); }
    /// Forgets the completion handler; the steps go on.
    void Reset() { completeHandler_.reset(); }

private:
    static void disposeOrphans();

    void beginStep();
    /// False when a kind lacks its target.
    bool startTweens(const TweenData& step);
    void onTweenStarted();
    void onTweenUpdated();
    void completeStep();
    void finish();

    Handle<Object> owner_;
    /// Never followed: an owner may dispose its line after its own handles have died.
    const Object* ownerIdentity_ = nullptr;
    Action completeHandler_;
    /// The steps not yet begun.
    std::vector<Ref<TweenData>> datas_;
    Ref<TweenData> tweenData_;
    Ref<Tween> tweener_;
    bool running_ = false;
};

}  // namespace jade
