#pragma once

#include "widgets/fields.h"
#include "widgets/sprite.h"

namespace jade {

class TweenSequence;

/// A word and a number, set from the sprites of an atlas, that float away from an actor and fade.
class EffectText final : public Fields {
public:
    /// How it moves. `ANGLE` takes its direction in degrees; the others take 0 to 9: right, up right, down, up left,
    /// left, down left, up, down right, right, and a short drop.
    enum Motion { ANGLE = 1, DRIFT, FAST, SLOW, SWELL };

    /// How far `ANGLE` travels, before callers add some chance to it.
    static constexpr int MOVELENGTH = 150;
    static inline int moveLength = 0;

    /// Switched on, under `GameMain::GameActorUI`. Place its node, then call `Show`.
    static Ref<EffectText> Request();
    static void Release(const Ref<EffectText>& text);
    static std::string EffectCount();

    /// Spread the numbers of hits that land together: the first angle from this one on, in steps of 10, that is free.
    static int GetSeperateAngle(int angle);
    /// Takes the angle for as long as a number needs to clear it, and `useTime` milliseconds more.
    static void SetSeperateAngle(int angle, double useTime);

    /// Shows the sprites `typeName` and `signName`, and `numPrefix` + each digit of a positive `num`, as far as the
    /// atlas has them. It returns to its pool when it has faded. Does nothing without an atlas.
    void Show(int64_t num, int dir, const Ref<Atlas>& atlas, const std::string& typeName, const std::string& signName,
              const std::string& numPrefix, int tweenType);

    /// For its pool.
    void Reset();
    void Dispose();

private:
    /// The width of what it laid out.
    int layOut(const std::vector<std::string>& names, const Ref<Atlas>& atlas);
    void moveAtAngle(int degrees, int width);
    void moveInDirection(int dir, int motion);

    Field<Widget> widget_{this, ""};
    FieldList<Sprite> sprits_{this, ""};
    Ref<TweenSequence> tweenLine_;
};
JADE_FIELDS(EffectText, "EffectText");

}  // namespace jade
