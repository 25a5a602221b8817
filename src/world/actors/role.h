#pragma once

#include <optional>

#include "core/map/map_node.h"
#include "world/actors/damage_effect.h"
#include "world/actors/role_base.h"

namespace jade {

class LifeBar;
class PlayerShadow;

/// A call that is due when a moving actor comes near a node; see `Role::rangeTrigger`.
class RangeTrigger final : public Object {
public:
    using Handler = Callback<void(const ValueList&)>;

    static constexpr int TYPE_NONE = 0;
    /// The target is wherever `targetRole` stands.
    static constexpr int TYPE_KILL_BOSS = 1;

    Handler handler;
    ValueList param;
    uint16_t targetNodeX = 0;
    uint16_t targetNodeY = 0;
    int range = 0;  ///< In nodes, along each axis.
    int times = 1;  ///< The firings left; arming does not reset it, and each arming fires at least once.
    int type = TYPE_NONE;
    Handle<Role> targetRole;
    bool isUsing = true;

    void Clear();
};

/// A living actor: it has life and a shadow, can be selected, hit and killed, and moves over the map's grid.
/// Speeds are map pixels a second.
class Role : public RoleBase {
public:
    // The states of `selected`
    static constexpr uint32_t UNSELECTED = 0;
    static constexpr uint32_t CAN_ATTACK = 1;
    static constexpr uint32_t CANNOT_ATTACK = 2;

    using RoleBase::RoleBase;

    uint32_t country = 0;  ///< The camp.
    uint64_t gangID = 0;
    bool isMirror = false;  ///< A copy of the player `mirrorID`.
    uint64_t mirrorID = 0;
    bool isNeedShadow = true;
    /// The next in the chain that a search for targets builds.
    Handle<Role> nextFighter;

    // Life

    int life() const { return life_; }
    void setLife(int life);
    int maxLife() const { return maxLife_; }
    void setMaxLife(int maxLife);
    /// Gets the id and the life at every `setLife`.
    Callback<void(uint64_t, int)> updateLife;
    /// Gets the id of a simulated monster, once, when a hit takes its last life.
    Callback<void(uint64_t)> dieToCall;

    /// An actor without life gets no bar.
    void ShowLifeBar(bool isShow);
    /// What shows over an actor that has been attacked.
    virtual void AttackedShow() { ShowLifeBar(true); }
    /// Null until it is first shown.
    const Ref<LifeBar>& lifeBar() const { return lifeBar_; }

    uint32_t selected() const { return selected_; }
    /// Shows or removes the ring under a player or a monster.
    void setSelected(uint32_t state);

    // Fighting

    void Prepare() { PlayAction(AnimationType::PREPARE); }
    /// Plays a skill's `actionType`; "0" is none.
    void Attack(const std::string& actionType);
    void Abort() { PlayAction(AnimationType::STAND); }

    /// Flinches, and shows the number if it concerns the hero. `direction` is in degrees.
    void Hurt(const DamageEffect& damage, int direction, uint64_t attackerID, int skillType);
    /// `Hurt` after that many animation frames. A death that `isDelayDie` held back plays now.
    void HurtByFrame(int frame, const DamageEffect& damage, int direction, uint64_t attackerID, int skillType);
    /// Floats a change of life: negative for damage, 0 for a miss.
    void ShowPopText(int type, int number, int direction, int skillType);

    bool isAliving() const { return isAliving_; }
    /// Holds the death action back until the next `HurtByFrame`.
    bool isDelayDie = false;
    /// `sponsor` is the killer, or null.
    virtual void Die(const Ref<Entity>& sponsor, bool rightNow);
    virtual void Alive();

    /// Grows or shrinks over `duration` seconds.
    void ScaleTo(float scale, float duration);

    // Moving. Of each pair of hooks, that of the scripts is called only when the other is not set.

    /// Gets the position, at each step of a move or jump and when the actor is placed.
    Callback<void(Vec3)> onMovingHandler, onMovingHandlerLua;
    /// Gets the node for which a move, or one straight stretch of a path, sets out.
    Callback<void(uint16_t, uint16_t)> onOverNodeHandler, onOverNodeHandlerLua;
    /// The actor has arrived. Not called for a move that was stopped or replaced.
    Callback<void(const Ref<Role>&)> onMoveEndHandler, onMoveEndHandlerLua;
    /// Gets true when a jump starts; the first also gets false when it is over.
    Callback<void(bool)> onJumpHandler, onJumpHandlerLua;

    int addSpeed = 0;
    /// On its way to talk to an NPC; the end of the move clears it.
    bool isMovingTalkNpc = false;

    virtual int runSpeed() const;
    virtual int walkSpeed() const;
    /// True during a jump too.
    bool isMoving() const { return moving_; }
    bool isJumping() const { return jumping_; }

    /// These three go in a straight line. During a jump, the last one asked for is made after the landing.
    void WalkTo(uint16_t column, uint16_t row);
    void RunTo(uint16_t column, uint16_t row);
    virtual void FlashTo(uint16_t column, uint16_t row);
    /// Runs from each node to the next; the first is where it starts. The nodes are not kept.
    void WalkWithPath(const std::vector<Ref<MapNode>>& path);
    /// With `isChangeAction` it stands afterwards. Only the hero heeds `stopMoveToServer`.
    virtual void stopMoving(bool stopMoveToServer, bool isChangeAction);

    /// Makes the arcs that a row of the jump table describes.
    void Jump(const Ref<Row>& jump);
    /// One arc. The node is not kept.
    void StartJump(const Ref<MapNode>& landing);
    /// Ends a jump where it is, without calling any hook.
    void StopJump();

    /// Arms the actor's one trigger, in place of what it was armed with.
    Ref<RangeTrigger> rangeTrigger(RangeTrigger::Handler handler, int range, uint16_t column, uint16_t row,
                                   ValueList param = {});
    void ClearRangeTrigger();

    void locateRole() override;
    /// Hides or shows the body; the shadow follows, as the picture quality asks.
    void setHide(bool hide) override;
    void SwitchAction(const std::string& action, float direction = 0) override;
    void Reset() override;
    void Dispose() override;

protected:
    void ready() override;
    void dropModel() override;

    virtual void dieAction(const Ref<Entity>& sponsor, bool rightNow);
    /// The effect that marks it as selected, and how it is put on and taken off. By default it has none.
    virtual std::string selectionEffect() const;
    virtual void showSelection(const std::string& effectID, bool shown);

    /// At each step, with the node under the actor.
    virtual void onMoving(uint16_t column, uint16_t row);
    /// At the end of each stretch of a path.
    virtual void checkCompleteThunk(uint16_t column, uint16_t row);
    virtual void onMoveEnd();
    /// At the start of each of the hero's arcs, and when any actor's whole jump is over.
    virtual void playJumpEffect() {}
    virtual void afterJump() {}

    bool isHero() const;
    /// Puts the shadow under the actor, shown or not as the picture quality asks.
    void onGameQulityChanged();
    void releaseShadow();

private:
    using Cell = glm::u16vec2;
    enum class MoveKind { Walk, Run, Flash };
    struct Move {
        Cell to;
        MoveKind kind;
    };
    /// A straight part of a move.
    struct Stretch {
        Cell to;
        float direction;
        float seconds;
    };

    static Vec3 groundAt(Cell cell);
    static Stretch stretchBetween(Cell from, Cell to, int speed);
    void moveTo(Cell to, const char* action, int speed);
    void startMove(std::deque<Stretch> stretches, const char* action, bool isPath);
    void startNextStretch();
    void onStretchEnd(Cell reached);
    Ref<Tween> glideTo(Vec3 point, float seconds);
    void onUpdate();
    void killTween();
    void fireIfInRange(Cell at, Cell target);

    void startArc(Cell landing);
    void onLanded();
    void continueJump();
    void endArc();
    void endJump();
    void SetRoleHigh(double height);

    void followHead();
    void endActivity();

    int life_ = 0;
    int maxLife_ = 0;
    Ref<LifeBar> lifeBar_;
    bool isShowLife_ = false;
    bool isAliving_ = true;
    Ref<PlayerShadow> shadow_;
    bool hearsQuality_ = false;
    uint32_t selected_ = UNSELECTED;
    /// The ring that is shown, if any.
    std::string effSelectedRid_;
    Handle<Tween> scaling_;

    bool moving_ = false;
    bool walksPath_ = false;
    /// Those that have not begun.
    std::deque<Stretch> stretches_;
    Handle<Tween> move_;
    /// Counts the moves that were ended, by which a move notices that one of its hooks has replaced it.
    uint32_t moveSerial_ = 0;
    Ref<RangeTrigger> rangeTrigger_;

    bool jumping_ = false;
    bool isCameraZoom_ = false;
    /// The landings that are still to come.
    std::deque<Cell> midJump_;
    std::optional<Move> moveAfterJump_;
    Handle<Tween> jumpMove_;
    Handle<Tween> jumpHeight_;
    Handle<Tween> cameraStretch_;
    Timer jumpTimer_;
    Handle<Effect> jumpEndEffect_;
};

}  // namespace jade
