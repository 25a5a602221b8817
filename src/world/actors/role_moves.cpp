// How a living actor walks, runs and flashes over the grid.

#include "core/constants/system_const.h"
#include "core/map/point2d_utils.h"
#include "engine/scene/node.h"
#include "hud/panels/joystick_ctrl.h"
#include "widgets/tween/tween.h"
#include "world/actors/role.h"
#include "world/map/map_logic.h"

namespace jade {

int Role::runSpeed() const {
    return addSpeed + SystemConst::SPEED_FATOR_RUN;
}

int Role::walkSpeed() const {
    return addSpeed + SystemConst::SPEED_FATOR_WALK;
}

Vec3 Role::groundAt(Cell cell) {
    const Vec2 pixel = MapNode::pixelOf(cell.x, cell.y);
    return MapNode::unprojectXZFromMap(pixel.x, pixel.y);
}

Role::Stretch Role::stretchBetween(Cell from, Cell to, int speed) {
    const Vec2 a = MapNode::pixelOf(from.x, from.y), b = MapNode::pixelOf(to.x, to.y);
    // Speed is in map pixels a second: 300 pixels at 150 take 2 seconds. A negative `addSpeed` can
    // bring the speed to 0 or less, so 1 is the least.
    const double seconds = Point2DUtils::getDistance(a.x, a.y, b.x, b.y) / std::max(speed, 1);
    return {to, std::trunc(Point2DUtils::getDirection(a.x, a.y, b.x, b.y)), static_cast<float>(seconds)};
}

void Role::WalkTo(uint16_t column, uint16_t row) {
    // In the air the move is only noted down, the latest replacing any before it, and
    // `continueJump` starts it after the last landing.
    if (!jumping_) return moveTo({column, row}, AnimationType::WALK, walkSpeed());
    moveAfterJump_ = Move{{column, row}, MoveKind::Walk};
}

void Role::RunTo(uint16_t column, uint16_t row) {
    if (!jumping_) return moveTo({column, row}, AnimationType::RUN, runSpeed());
    moveAfterJump_ = Move{{column, row}, MoveKind::Run};
}

void Role::moveTo(Cell to, const char* action, int speed) {
    const Cell from(nodeX, nodeY);
    if (to == from) return;
    if (isReady()) return startMove({stretchBetween(from, to, speed)}, action, false);
    // With no model ready there is nothing to glide: the target cell is simply recorded, and no
    // hook is called.
    killTween();
    nodeX = to.x;
    nodeY = to.y;
}

void Role::WalkWithPath(const std::vector<Ref<MapNode>>& path) {
    const auto cellOf = [](const Ref<MapNode>& node) { return Cell(node->column(), node->row()); };
    std::deque<Stretch> stretches;
    // The first node is the starting point, so 3 nodes give 2 stretches. An empty path or a single
    // node gives none, which `startMove` treats as arrived.
    for (size_t i = 1; i < path.size(); ++i) {
        stretches.push_back(stretchBetween(cellOf(path[i - 1]), cellOf(path[i]), runSpeed()));
    }
    startMove(std::move(stretches), AnimationType::RUN, true);
}

void Role::startMove(std::deque<Stretch> stretches, const char* action, bool isPath) {
    if (!IsUseable()) return;
    // Ends the former move and clears `moving_`, so it comes before the new state is set.
    killTween();
    moving_ = true;
    if (stretches.empty()) {
        // It has arrived. It says so in the next frame, like any other move, so that the hook may ask for another.
        move_ = glideTo(position(), 0)->onComplete({this, &Role::onMoveEnd});
        return;
    }
    stretches_ = std::move(stretches);
    walksPath_ = isPath;
    SwitchAction(action);
    startNextStretch();
}

void Role::startNextStretch() {
    const Stretch stretch = stretches_.front();
    stretches_.pop_front();
    // The tween is held before the hook below runs, so that a hook that sends the actor elsewhere
    // can stop it.
    move_ = glideTo(groundAt(stretch.to), stretch.seconds)->onComplete({this, [this, to = stretch.to] {
                                                                            onStretchEnd(to);
                                                                        }});
    // The cell ahead is taken at once; `onUpdate` then follows the cell under the actor until the
    // stretch ends.
    nodeX = stretch.to.x;
    nodeY = stretch.to.y;
    TurnTo(stretch.direction, false);
    (onOverNodeHandler ? onOverNodeHandler : onOverNodeHandlerLua)(nodeX, nodeY);
}

// Grid moves and jump arcs both come through here, so both report their steps to `onUpdate`.
Ref<Tween> Role::glideTo(Vec3 point, float seconds) {
    return Tween::vector({this, &Role::position}, {this, &Role::setPosition}, point, seconds)
        ->ease(Ease::Linear)
        ->onUpdate({this, &Role::onUpdate});
}

void Role::onUpdate() {
    if (!IsUseable() || !isReady()) return;
    // A hook may let go of the actor; this reference keeps it alive to the end of the method.
    // Readiness is asked again after each call that can run a hook or a handler.
    const Ref<Role> self = this;
    (onMovingHandler ? onMovingHandler : onMovingHandlerLua)(position());
    if (!isReady()) return;

    const Ref<MapNode> under = MapNode::from3DPoint(position());
    nodeX = under->column();
    nodeY = under->row();
    // The node goes back only after its column and row have been read.
    MapNode::release(under);
    onMoving(nodeX, nodeY);
    if (isReady()) MapLogic::CheckEntityIsNeedOverLapping(self, nodeX, nodeY);
}

void Role::onStretchEnd(Cell reached) {
    // `killTween` raises the serial, so a changed one means that the trigger's handler stopped
    // this move or began another, and the old path must not go on.
    const uint32_t serial = moveSerial_;
    nodeX = reached.x;
    nodeY = reached.y;
    if (walksPath_) checkCompleteThunk(nodeX, nodeY);
    if (serial != moveSerial_) return;
    stretches_.empty() ? onMoveEnd() : startNextStretch();
}

void Role::onMoveEnd() {
    // Cleared before the hook, so that a move which the hook starts is not marked as ended.
    isMovingTalkNpc = moving_ = false;
    const uint32_t serial = moveSerial_;
    (onMoveEndHandler ? onMoveEndHandler : onMoveEndHandlerLua)(this);
    // The hook may have sent it on, or off the map.
    if (serial != moveSerial_) return;
    // While the stick is held the hero keeps its action instead of dropping to a stand between two
    // moves.
    if (isHero() && JoystickCtrl::Instance && JoystickCtrl::Instance->isPress) return;
    SwitchAction(AnimationType::STAND, rotationY());
}

void Role::FlashTo(uint16_t column, uint16_t row) {
    if (jumping_) {
        moveAfterJump_ = Move{{column, row}, MoveKind::Flash};
        return;
    }
    killTween();
    SwitchAction(AnimationType::STAND);
    nodeX = column;
    nodeY = row;
    setPosition(groundAt({column, row}));
    // Tells the moving hook and the range trigger of the new place, as no tween will. The hook for
    // the end of a move is not called.
    onUpdate();
}

void Role::stopMoving(bool, bool isChangeAction) {
    isMovingTalkNpc = false;
    killTween();
    if (isChangeAction) SwitchAction(AnimationType::STAND);
}

void Role::killTween() {
    ++moveSerial_;
    moving_ = false;
    stretches_.clear();
    Tween::stop(move_);
}

// The range trigger

Ref<RangeTrigger> Role::rangeTrigger(RangeTrigger::Handler handler, int range, uint16_t column, uint16_t row,
                                     ValueList param) {
    // An actor has one trigger and reuses it: a new call overwrites the old target, and references
    // handed out before see the change. To follow a boss, the caller sets `type` and `targetRole`
    // on the result.
    if (!rangeTrigger_) rangeTrigger_ = make<RangeTrigger>();
    RangeTrigger& trigger = *rangeTrigger_;
    trigger.handler = std::move(handler);
    trigger.range = range;
    trigger.targetNodeX = column;
    trigger.targetNodeY = row;
    trigger.param = std::move(param);
    trigger.isUsing = true;
    trigger.type = RangeTrigger::TYPE_NONE;
    return rangeTrigger_;
}

void Role::ClearRangeTrigger() {
    if (rangeTrigger_) rangeTrigger_->Clear();
}

void Role::onMoving(uint16_t column, uint16_t row) {
    if (!rangeTrigger_) return;
    const Ref<Role> boss = rangeTrigger_->type == RangeTrigger::TYPE_KILL_BOSS ? rangeTrigger_->targetRole : nullptr;
    // The distance is to where the boss is now; while the boss is not ready, the fixed cell counts
    // instead.
    if (boss && boss->isReady()) return fireIfInRange({column, row}, {boss->nodeX, boss->nodeY});
    checkCompleteThunk(column, row);
}

void Role::checkCompleteThunk(uint16_t column, uint16_t row) {
    if (rangeTrigger_) fireIfInRange({column, row}, {rangeTrigger_->targetNodeX, rangeTrigger_->targetNodeY});
}

void Role::fireIfInRange(Cell at, Cell target) {
    RangeTrigger& trigger = *rangeTrigger_;
    if (!trigger.isUsing || !Point2DUtils::IsInRangeNode(at.x, at.y, target.x, target.y, trigger.range)) return;
    // Handler and parameters are copied and the trigger is cleared before the call, so a handler
    // may arm it afresh. With `times` at 2 the first firing leaves 1 and the second clears it; 0
    // or 1 fires once.
    const RangeTrigger::Handler handler = trigger.handler;
    const ValueList param = trigger.param;
    if (--trigger.times < 1) trigger.Clear();
    handler(param);
}

}  // namespace jade
