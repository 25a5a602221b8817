/*
 * Turns a held knob into steps for the hero. In each update the knob follows the pointer, and when
 * a step is due the stick's offset becomes a heading of two directions. The first of these that
 * leads to an unblocked node gives the walk its target; if neither does, the hero is stopped.
 * Presses switch the whole of this on and off through isPress, and a click outside a press goes to
 * the mount.
 */
#include "hud/panels/joystick_ctrl.h"

#include "combat/auto/auto_fight_logic.h"
#include "core/events/common_event.h"
#include "core/map/map_node.h"
#include "engine/loop/clock.h"
#include "engine/scene/node.h"
#include "growth/mounts/ride_logic.h"
#include "hud/gate/distribute_logic.h"
#include "quests/story/situation_logic.h"
#include "quests/tasks/task_logic.h"
#include "widgets/sprite.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

constexpr float STEP_SECONDS = 0.2f;
constexpr float REST_ALPHA = 100 / 255.0f;
/// Of the base's radius. A finger that merely rests is never quite still.
constexpr float DEAD_ZONE = 0.05f;
constexpr int MOUNT_CHECK_PERIOD = 500;

}  // namespace

JoystickCtrl::JoystickCtrl(const Ref<Sprite>& base) : base_(base) {}

void JoystickCtrl::awake() {
    Instance = this;
    base_->setAlpha(REST_ALPHA);
    checkShowImgMount();
    GameMain::evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &JoystickCtrl::checkShowImgMount);
    // The gate announces nothing at a login, whether this hero's or the next one's.
    checkTimer_.setInterval({this, &JoystickCtrl::checkShowImgMount}, MOUNT_CHECK_PERIOD);
}

void JoystickCtrl::checkShowImgMount() {
    node()->at("imgMT")->setActive(DistributeLogic::IsOpen(GameFunID::RIDE_BASE));
}

void JoystickCtrl::OnPress(bool isDown) {
    isPress = isDown;
    base_->setAlpha(isDown ? 1 : REST_ALPHA);
    if (!isDown) node()->setLocalPosition({});
    // Taking the stick ends the auto fight; letting go does not start it again.
    if (isDown) AutoFightLogic::Stop();
}

void JoystickCtrl::OnClick() {
    // A click is ignored while the knob still counts as held, and while riding is not open yet.
    if (isPress || !DistributeLogic::IsOpen(GameFunID::RIDE_BASE)) return;
    if (!GameMain::player || GameMain::player->isJumping()) return;
    if (RideLogic::instance) RideLogic::instance->DoMount();
}

void JoystickCtrl::update() {
    if (!isPress) return;
    // Sent in each update of a hold, not just when a step is due.
    GameMain::evtMgr->dispatch(CommonEvent::ON_JOYSTICK_CTRL);
    if (TaskLogic::instance) TaskLogic::instance->yieldToPlayer();
    const Vec2 stick = followPointer();
    // The time is tested before it is added to: at 0.016 seconds a frame the sum reaches 0.208 in
    // the 13th, and the 14th takes the step. A release does not clear it, so the next press goes
    // on from there.
    if (time_ < STEP_SECONDS) {
        time_ += Clock::deltaTime();
        return;
    }
    time_ = 0;
    // walk and nodeTowards use the player unchecked, so this test has to come first.
    if (const auto heading = FormatHV(stick); heading && GameMain::player) walk(*heading);
}

Vec2 JoystickCtrl::followPointer() {
    const float radius = static_cast<float>(base_->width()) / 2;
    Vec2 stick = Pointer::toLocal(*node()->parent(), Pointer::lastEventPosition()) / radius;
    // Beyond the ring only the direction counts: with a radius of 100, a pointer 150 to the right
    // gives a stick of 1 and a knob at 100.
    if (glm::length(stick) > 1) stick = glm::normalize(stick);
    node()->setLocalPosition({stick * radius, 0});
    return stick;
}

std::optional<JoystickCtrl::Heading> JoystickCtrl::FormatHV(Vec2 stick) {
    if (glm::length(stick) < DEAD_ZONE) return std::nullopt;
    // An exact 0 counts as negative, so a stick held straight up has up-left as its fallback.
    const glm::ivec2 diagonal(stick.x > 0 ? 1 : -1, stick.y > 0 ? 1 : -1);
    const glm::ivec2 level(diagonal.x, 0);
    const glm::ivec2 upright(0, diagonal.y);

    // The absolute values fold all four quadrants into 0 to 90 degrees; the signs are kept in
    // `diagonal`. A stick at (0.8, 0.3) lies at about 21 degrees and gives right, then up-right.
    // One at (-0.5, 0.6) lies at about 50 and gives up-left, then up.
    const float degrees = glm::degrees(std::atan2(std::abs(stick.y), std::abs(stick.x)));
    if (degrees < 30) return Heading{level, diagonal};
    if (degrees > 60) return Heading{upright, diagonal};
    return Heading{diagonal, degrees < 45 ? level : upright};
}

void JoystickCtrl::walk(const Heading& heading) const {
    Ref<MapNode> target = nodeTowards(heading.direction);
    if (!target) target = nodeTowards(heading.fallback);
    if (target) return WalkLogic::instance->JoystickRunPlayerTo(target);

    // Both ways are blocked. The hero stops where he is, unless a special expression is on or he
    // is in a jump.
    if (SituationLogic::IsSpecialExpression) return;
    if (GameMain::player->isMoving() && !GameMain::player->isJumping()) GameMain::player->stopMoving(true, true);
}

Ref<MapNode> JoystickCtrl::nodeTowards(glm::ivec2 direction) const {
    // The camera looks along -z, so the screen's right and up are the world's -x and -z.
    const Vec3 way = Vec3(-direction.x, 0, -direction.y) * moveRange;
    // A diagonal is not shortened: at a range of 1.5 its target lies about 2.1 units away.
    const Ref<MapNode> node = MapNode::from3DPoint(GameMain::player->position() + way);
    if (!MapLogic::instance->IsBlocked(node->column(), node->row())) return node;
    // No caller gets to see a blocked node, so it is given back here.
    MapNode::release(node);
    return nullptr;
}

}  // namespace jade
