#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "widgets/tween/ease.h"

namespace jade {

/// A tween that is part of a node, usually from a layout's `<tween>`: it goes between two fixed values, either way, as
/// often as it is asked to. It plays while it is enabled, and disables itself at the end.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    /// In seconds. The value is left alone during the delay.
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    /// At either end; never for one that loops.
    Signal<> onFinished;

    /// Goes on from where it stands, towards `to` or back towards `from`.
    void play(bool forward);
    void playForward() { play(true); }
    void playReverse() { play(false); }
    /// Jumps to the end that the current direction sets out from, with the delay ahead again.
    void resetToBeginning();
    /// Plays forward from `from`.
    void restart();

    /// How far it is from `from`, in time, from 0 to 1.
    float factor() const { return factor_; }
    /// Jumps there.
    void setFactor(float factor);

protected:
    virtual void show(float progress) = 0;

    void start() override;
    void onDisable() override { waited_ = 0; }

private:
    void update() override;

    float factor_ = 0;
    float waited_ = 0;
    bool forward_ = true;
};

template <class T>
class TweenerOf : public Tweener {
public:
    T from{};
    T to{};

protected:
    virtual void apply(T value) = 0;

private:
    void show(float progress) final { apply(progress == 1 ? to : from + (to - from) * progress); }
};

/// Of the node's local position, local scale and local Euler angles.
class PositionTween final : public Cloned<PositionTween, TweenerOf<Vec3>> {
    void apply(Vec3 position) override;
};
class ScaleTween final : public Cloned<ScaleTween, TweenerOf<Vec3>> {
    void apply(Vec3 scale) override;
};
class RotationTween final : public Cloned<RotationTween, TweenerOf<Vec3>> {
    void apply(Vec3 degrees) override;
};

/// Of the node's widget or, when it has none, its panel.
class AlphaTween final : public Cloned<AlphaTween, TweenerOf<float>> {
    void apply(float alpha) override;
};

/// Of the node's widget.
class WidthTween final : public Cloned<WidthTween, TweenerOf<float>> {
    void apply(float width) override;
};

}  // namespace jade
