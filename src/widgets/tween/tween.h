#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "widgets/tween/ease.h"

namespace jade {

class Node;
class Widget;

enum class LoopType { Restart, Yoyo };

/// A value on its way somewhere. It runs from the moment it is made, whether or not anyone keeps it, and sets out from
/// the value that it finds when its delay is over:
///
///     slide_ = Tween::move(node, target, 0.25f)->ease(Ease::OutCubic)->onComplete({this, &Foo::onArrived});
///
/// It ends without completing when its node is destroyed, when the owner of its setter dies, or when a callback throws.
/// Handles to a tween that has ended are dead.
class Tween : public Object {
public:
    static constexpr int FOREVER = -1;

    /// Of the local position, scale and Euler angles. A rotation goes the whole way, so -1080 is three turns.
    static Ref<Tween> move(const Ref<Node>& node, Vec3 to, float seconds);
    static Ref<Tween> moveX(const Ref<Node>& node, float to, float seconds);
    static Ref<Tween> moveY(const Ref<Node>& node, float to, float seconds);
    static Ref<Tween> scale(const Ref<Node>& node, Vec3 to, float seconds);
    static Ref<Tween> rotate(const Ref<Node>& node, Vec3 toDegrees, float seconds);
    static Ref<Tween> fade(const Ref<Widget>& widget, float toAlpha, float seconds);
    static Ref<Tween> value(Callback<double()> get, Callback<void(double)> set, double to, float seconds);
    static Ref<Tween> vector(Callback<Vec3()> get, Callback<void(Vec3)> set, Vec3 to, float seconds);

    /// The ease of tweens made from now on; `OutQuad` at first.
    static void setDefaultEase(Ease ease);
    /// Kills the tween in a field, if it holds one that still runs.
    static void stop(const Ref<Tween>& tween);
    /// Kills every tween of this node's transform or widget.
    static void stopAll(const Ref<Node>& node);

    Ref<Tween> delay(float seconds);
    Ref<Tween> ease(Ease ease);
    /// How many times it runs in all, or `FOREVER`. The delay comes only before the first.
    Ref<Tween> loops(int count, LoopType type = LoopType::Restart);
    /// When the delay is over; after each change of the value; after the last.
    Ref<Tween> onStart(Action action);
    Ref<Tween> onUpdate(Action action);
    Ref<Tween> onComplete(Action action);

    /// True from its making, through the delay, until it completes or is killed.
    bool isPlaying() const { return alive() && !completed_; }
    /// Ends it where it stands, without completing. Safe at any time, also in its own callbacks.
    void kill();

protected:
    explicit Tween(float seconds, const Ref<Node>& node = nullptr);
    void constructed() override;

    /// Reads where to start from.
    virtual void begin() {}
    /// Shows an eased progress: 0 at the start, 1 at the end.
    virtual void show(double progress) = 0;
    virtual bool canRun() const;

    double duration_;

private:
    friend class TweenSequence;

    static void advanceAll();
    static const bool registered_;

    /// Goes to `time`, counted from the start of the delay.
    void seek(double time);
    void showRound(int64_t round, double share);
    double totalTime() const;

    Handle<Node> node_;
    bool hasNode_;
    Ease ease_;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Action onStart_;
    Action onUpdate_;
    Action onComplete_;

    double elapsed_ = 0;
    int64_t round_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool inSequence_ = false;
};

/// Tweens in a row, as one tween. It takes over those that are added, which must be fresh and must not loop for ever.
class TweenSequence final : public Tween {
public:
    TweenSequence();

    /// After everything added so far.
    Ref<TweenSequence> append(const Ref<Tween>& tween);
    /// Along with what was last appended.
    Ref<TweenSequence> join(const Ref<Tween>& tween);
    Ref<TweenSequence> appendInterval(float seconds);
    Ref<TweenSequence> appendCallback(Action action);

private:
    struct Step {
        double start;
        Ref<Tween> tween;
    };

    void show(double progress) override;

    std::vector<Step> steps_;
    double lastStart_ = 0;
    double shownTime_ = 0;
};

}  // namespace jade
