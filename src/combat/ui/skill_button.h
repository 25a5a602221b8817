#pragma once

#include "engine/base/callback.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class Tween;

/// Drains a sprite's fill, or tops it up, at an even pace.
class FillAnimation {
public:
    /// Stops the one before. `onStep` runs after each change of the fill; with no seconds only `onEnd` runs, at once.
    void start(const Ref<Sprite>& sprite, float from, float to, float seconds, Action onEnd = {}, Action onStep = {});
    void stop();

private:
    Handle<Tween> tween_;
};

/// What the round buttons of the skill bar share: a lock while empty, else an icon under a cooldown mask. Its look is
/// the theme's component "skill-button".
class SkillButton : public Fields {
public:
    /// 0 while it is empty.
    int32_t magicType() const { return magicType_; }
    Ref<TextureWidget> GetIcon() const { return icon_; }
    void SetActive(bool isActive) { node()->setActive(isActive); }

    void UpdateMagicType(int32_t magicType);
    /// Starts from a full mask; 0 only clears it.
    void UpdateColdTime(int32_t seconds);
    virtual void Reset() { UpdateMagicType(0); }

protected:
    /// Takes the type, but shows nothing of it until `setSkillIcon`.
    void hold(int32_t magicType);
    void setSkillIcon();
    /// Says so when the skill is cooling.
    bool refusesForCooldown() const;

    Field<Widget> widget_{this, ""};

private:
    void showCooling(bool isCooling);

    Field<Node> imgLock_{this, "lock"};
    Field<Node> skillBg_{this, "bg"};
    Field<TextureWidget> icon_{this, "icon"};
    Field<Sprite> imgMask_{this, "mask"};
    Field<Label> txtColdTime_{this, "txtColdTime"};

    int32_t magicType_ = 0;
    FillAnimation cooling_;
};

}  // namespace jade
