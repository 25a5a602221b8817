#pragma once

#include <deque>

#include "scene/animation_type.h"
#include "scene/entity.h"
#include "scene/spot_name.h"

namespace jade {

class Animation;
class Tween;

/// Whoever waits for a model that hangs on another: `{this, &Foo::OnModelLoadReady}`, or null.
using IEntityObserver = Callback<void(const Ref<Entity>&)>;

/// An entity whose model has named actions and spots to which other things attach. It loops its current action, can
/// play another once in between, turns on the spot, and wears the effects that the row of its kind names.
class RoleBase : public Entity {
public:
    using Entity::Entity;

    /// The action to which it returns. Setting it plays nothing: the model starts with it when it arrives.
    const std::string& action() const { return action_; }
    void setAction(std::string action) { action_ = std::move(action); }
    const std::string& playingAction() const { return playingAction_; }

    /// Makes this the current action and plays it, facing `direction` unless that is 0. Nothing before it is ready.
    virtual void SwitchAction(const std::string& action, float direction = 0);
    /// Plays an action once and then returns to the current one. Only a standing actor shows "hurt".
    void PlayAction(const std::string& action) override;
    /// Turns to a yaw in degrees, at once or the shorter way round; then dispatches `CHANGE_ROTATION_COMPLETE`.
    void TurnTo(double rotation, bool rightnow);

    /// A spot that the model lacks gives its root spot; null without that too, and before it is ready.
    Ref<Node> GetSpot(std::string_view name) const override;

    void ShowModel() override { setActive(true); }
    void HideModel() override { setActive(false); }
    void ChangeModel(const std::string& newResourceID) override;
    std::string getName() const override;

    void Reset() override;
    void Dispose() override;

protected:
    void ready() override;

    /// What to play in place of an action that the model lacks.
    virtual std::string actionFilter(const std::string& action) const;
    /// An action that was played once has run its length.
    virtual void onAnimationPlayEnd(const std::string& ended);
    virtual void onDead() {}
    /// The effects that it wears and their spots, each a list joined by "-".
    virtual std::string getEffectID(const Ref<Row>& effectData) const;
    virtual std::string getEffectSpot(const Ref<Row>& effectData) const;

    /// Gives the model back, and lets go of all that points into it.
    virtual void dropModel();
    void releaseBoundEffects();
    /// Starts an effect that follows `spot`.
    Handle<Effect> attachEffect(const std::string& effectID, const Ref<Node>& spot, bool isNeedCache = false);
    /// Null for a model without actions.
    const Handle<Animation>& animation() const { return animation_; }

private:
    struct BoundEffect {
        std::string effectID;
        std::string spot;
    };

    void findBones();
    void bindEffects();
    void showNextBoundEffect();
    void stopAnimating();

    std::string action_ = AnimationType::STAND;
    std::string playingAction_ = AnimationType::NONE;
    Handle<Animation> animation_;
    Timer playingActionEndTimer_;
    Handle<Tween> turn_;
    std::map<std::string, Handle<Node>, std::less<>> spots_;

    /// By the name of their spot.
    std::map<std::string, Handle<Effect>> boundEffects_;
    /// Shown one at a time, so that a crowd's effects do not all load in one frame.
    std::deque<BoundEffect> waitingEffects_;
    Timer showBindEffectTimer_;
};

}  // namespace jade
