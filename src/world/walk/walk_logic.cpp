#include "world/walk/walk_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "combat/use/magic_logic.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/map/map_id_const.h"
#include "core/map/point2d_utils.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "hud/main/world_logic.h"
#include "net/messages/msg_action.h"
#include "quests/story/situation_logic.h"
#include "quests/story/special_expression_logic.h"
#include "social/messages/message_logic.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/path/jump_finder.h"
#include "world/path/path_utils.h"
#include "world/walk/msg_walk.h"

namespace jade {
namespace {

/// A server that refuses a jump says nothing.
constexpr int JUMP_ANSWER_MS = 5000;
/// A walk longer than this, in nodes, mounts the hero, except on the map where walks stay on foot.
constexpr double MOUNT_WALK_NODES = 60;
constexpr int64_t NO_MOUNT_WALK_MAP = 40000;

constexpr auto LEVEL_TOO_LOW_TEXT = SystemStrings::TRANSFER_TEXTS[10];
constexpr auto IN_A_FIGHT_TEXT = SystemStrings::TRANSFER_TEXTS[11];
/// How often a hero held on a transport by a fight looks whether it is over.
constexpr int FIGHT_OVER_CHECK_MS = 500;

/// The hero's `nodeX` and `nodeY` run ahead of this at the start of a stretch.
glm::u16vec2 cellUnderHero() {
    const Ref<MapNode> node = MapNode::from3DPoint(GameMain::player->position());
    const glm::u16vec2 cell{node->column(), node->row()};
    MapNode::release(node);
    return cell;
}

/// Whether something that rules out both walking and the auto fight is going on.
bool isHeld() {
    return !MagicLogic::CanMove() || SituationLogic::IgnoreWalking() || MapLogic::instance->isChangingMap;
}

void stopForNewWalk() {
    if (GameMain::player->isMoving()) GameMain::player->stopMoving(true, false);
}

}  // namespace

void WalkLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgWalk>();
    evtMgr->listen(CommonEvent::USER_KICKBACK, this, &WalkLogic::onKickBack);
    evtMgr->listen(CommonEvent::ACTOR_WALKING, this, &WalkLogic::onActorWalk);
    evtMgr->listen(CommonEvent::USER_JUMP, this, &WalkLogic::onActorJump);
}

void WalkLogic::LoginOK() {
    checkStaticNPC();
}

void WalkLogic::onRelogin() {
    resetJumpStatus();
    clearCacheData();
    forgetLastSent();
    setTarget({0, 0});
    checkingNPCTimer_.clear();
    delayCheckMovingTimer_.clear();
}

void WalkLogic::onMapChanged(int64_t, int64_t, int64_t) {
    resetJumpStatus();
    clearCacheData();
    forgetLastSent();
    // The check that placing the hero began is void when the scene took longer to load.
    checkStaticNPC();
}

void WalkLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) {
    if (roleID != GameMain::heroId() || !GameMain::player) return;
    const auto holds = [](uint32_t status) {
        return StatusLogic::IsCantMoveStatus(status) && StatusLogic::heroHas(status);
    };
    if (std::any_of(changedIDs.begin(), changedIDs.end(), holds)) {
        GameMain::player->stopMoving(true, true);
        return resetJumpStatus();
    }

    const auto hasEnded = [&](uint32_t status) {
        return std::count(changedIDs.begin(), changedIDs.end(), status) > 0 && !StatusLogic::heroHas(status);
    };
    if (hasEnded(StatusCellInfo::STATUS_USEMAGIC)) {
        if (RideLogic::instance) RideLogic::instance->applyCachedRide();
        doCacheRun(roleID);
    }
    // A run that a stun or a root stopped, or met at its start, goes on once the hero may walk again; else it stood
    // for good under 自动寻路中. A fall is no such hold: the revival decides what comes after it.
    const auto hasFreed = [&](uint32_t status) {
        return status != StatusCellInfo::STATUS_DIE && StatusLogic::IsCantMoveStatus(status) && hasEnded(status);
    };
    if (std::any_of(changedIDs.begin(), changedIDs.end(), hasFreed) && !ignoreWalking()) {
        MapLogic::instance->ChangeSpeed();
    }
    // A flash has taken the hero elsewhere.
    if (hasEnded(StatusCellInfo::STATUS_USEMAGIC_FLASH)) clearCacheData();
}

void WalkLogic::drive(RolePlayer& hero) {
    hero.onOverNodeHandler = {this, &WalkLogic::onPlayerOverNode};
    hero.onMovingHandler = {this, &WalkLogic::onPlayerMoving};
    hero.onMoveEndHandler = {this, &WalkLogic::onPlayerMoveEnd};
    hero.onJumpHandler = {this, &WalkLogic::onJumpHandler};
}

bool WalkLogic::ignoreWalking() const {
    return isHeld() || jumping_ || StatusLogic::HasCantMoveStatus(GameMain::heroId());
}

bool WalkLogic::NeedStopAutoFight() const {
    if (!GameMain::playerInfo) return false;
    return isHeld() || (GameMain::player && GameMain::player->isJumping()) ||
           StatusLogic::HasPauseAutoFightStatus(GameMain::heroId());
}

void WalkLogic::runPlayerTo(const Ref<MapNode>& targetNode) {
    runPlayerTo(targetNode->column(), targetNode->row());
}

void WalkLogic::runPlayerTo(uint16_t nodeX, uint16_t nodeY, bool isCheckMount, bool checkIgnoreWalking,
                            bool isAnswerNpcWalking) {
    const Cell target{nodeX, nodeY};
    if (!GameMain::player || !isReachable(target)) return;
    if (checkIgnoreWalking && ignoreWalking()) {
        if (!MagicLogic::CanMove()) heldBack_ = target;
        return;
    }
    const Cell start = cellUnderHero();
    if (!scriptsAllow(start, target)) return;

    const Cell goal = firstGoal(start, target);
    if (beyondJump_ && goal == start) {
        setTarget(goal);
        doCheckChangeMap(GameMain::player->nodeX, GameMain::player->nodeY);
    } else {
        walk(start, goal, isCheckMount, isAnswerNpcWalking);
    }
}

bool WalkLogic::isReachable(Cell target) {
    if (!MapLogic::instance->IsBlocked(target.x, target.y)) return true;
    D::L(SystemStrings::MAP_POS_INVALID, target.x, target.y);
    return false;
}

bool WalkLogic::scriptsAllow(Cell start, Cell target) const {
    return walkMaskCheckLua_.ask<int64_t>(0, start.x, start.y, target.x, target.y) == 0;
}

/// The target itself or, when that lies in another region, the takeoff towards it.
WalkLogic::Cell WalkLogic::firstGoal(Cell start, Cell target) {
    const MapLogic& map = *MapLogic::instance;
    if (!map.IsDifferenceMask(start.x, start.y, target.x, target.y)) {
        beyondJump_.reset();
        return target;
    }
    beyondJump_ = target;
    const Ref<MapNode> takeoff = map.GetJumpFinder()->findJump(start.x, start.y, target.x, target.y);
    return {takeoff->column(), takeoff->row()};
}

void WalkLogic::walk(Cell start, Cell goal, bool isCheckMount, bool isAnswerNpcWalking) {
    NodePath path = GameMain::astar->findPath(start.x, start.y, goal.x, goal.y);
    if (path.empty()) return D::L("找不到路径, 目标点：", goal.x, goal.y);
    PathUtils::compact(path, *GameMain::astar->getMapMasks());

    const bool isMounting = isCheckMount && mountsFor(start, goal);
    setTarget(goal);
    evtMgr->dispatch(PlayerEvents::PLAYER_PATH_FOUND, path);
    stopForNewWalk();
    // The mount's speed plans the run again once the hero sits on it.
    if (isMounting && MapLogic::instance->isAutoRuning()) return MapNode::releaseVector(path);
    if (isAnswerNpcWalking) GameMain::player->isMovingTalkNpc = true;
    GameMain::player->WalkWithPath(path);
    MapNode::releaseVector(path);
}

bool WalkLogic::mountsFor(Cell start, Cell goal) {
    const Ref<RideLogic> ride = RideLogic::instance.lock();
    if (!ride || MapLogic::instance->pMapID() == NO_MOUNT_WALK_MAP || !ride->hasMount) return false;
    if (StatusLogic::heroHas(StatusCellInfo::STATUS_RIDE)) return false;
    if (Point2DUtils::getDistance(start.x, start.y, goal.x, goal.y) <= MOUNT_WALK_NODES) return false;
    // Where the map refuses riding, or a fight just fought, the hero walks on foot, without a refusal that the player
    // did not ask for.
    if (ride->refusesRiding()) return false;
    return ride->SendRideAction(RideAction::MRD_ACT_MOUNT, false);
}

void WalkLogic::setTarget(Cell target) {
    targetNodeX = target.x;
    targetNodeY = target.y;
}

void WalkLogic::JoystickRunPlayerTo(const Ref<MapNode>& targetNode) {
    if (!GameMain::player || ignoreWalking()) return;
    WorldLogic::SetAutoTransferInfoAndActive(false);
    const Cell target{targetNode->column(), targetNode->row()};
    const Cell start = cellUnderHero();
    if (!isReachable(target) || !scriptsAllow(start, target)) return;

    setTarget(target);
    stopForNewWalk();
    GameMain::player->WalkWithPath({MapNode::request(start.x, start.y), targetNode});
}

void WalkLogic::ChangeSpeed() {
    if (GameMain::player && GameMain::player->isMoving()) walkOn(false);
}

/// Sets out again for where the latest walk was going, if there was one.
void WalkLogic::walkOn(bool isCheckMount) {
    const Cell target = beyondJump_.value_or(Cell{targetNodeX, targetNodeY});
    if (target != Cell(0)) runPlayerTo(target.x, target.y, isCheckMount);
}

void WalkLogic::doCacheRun(uint64_t roleId) {
    if (roleId != GameMain::heroId() || !heldBack_) return;
    const Cell target = *std::exchange(heldBack_, std::nullopt);
    // A run plans its way again from where the hero stands: its leg may lead to a jump or a transport.
    if (!MapLogic::instance->ChangeSpeed()) runPlayerTo(target.x, target.y);
}

void WalkLogic::holdForPose() {
    if (GameMain::player && GameMain::player->isMoving()) heldBack_ = Cell{targetNodeX, targetNodeY};
}

/// False for a repeat of the node last sent.
bool WalkLogic::sendStep(Cell node, uint8_t updateMode) {
    if (glm::ivec2(node) == lastSend_) return false;
    lastSend_ = node;
    MsgWalk::movePlayer(GameMain::heroId(), node.x, node.y, 0, updateMode);
    return true;
}

void WalkLogic::onPlayerOverNode(uint16_t nodeX, uint16_t nodeY) {
    if (SpecialExpressionLogic::isSpecialMove) return;
    if (sendStep({nodeX, nodeY}, UPDATE_MODE_FULL)) delayCheckMoving();
}

void WalkLogic::runBackToServer() {
    if (lastSend_.x > 0 && lastSend_.y > 0) sendStep(cellUnderHero(), UPDATE_MODE_CANCEL);
}

void WalkLogic::onPlayerMoveEnd(const Ref<Role>& role) {
    checkingNPCTimer_.clear();
    doCheckChangeMap(role->nodeX, role->nodeY);
    MapLogic::instance->onPlayerMoveEnd(WalkEndType::NORMAL);
    evtMgr->dispatch(PlayerEvents::PLAYER_MOVE_END);
}

bool WalkLogic::isTargetPosition(uint16_t nodeX, uint16_t nodeY) const {
    const Handle<RolePlayer>& hero = GameMain::player;
    return nodeX == targetNodeX && nodeY == targetNodeY && hero && nodeX == hero->nodeX && nodeY == hero->nodeY;
}

void WalkLogic::doCheckChangeMap(uint16_t nodeX, uint16_t nodeY) {
    if (!isTargetPosition(nodeX, nodeY) || ignoreWalking()) return;
    if (MapLogic::instance->IsTansport(nodeX, nodeY)) {
        if (StatusLogic::heroHas(StatusCellInfo::STATUS_FIGHT)) {
            MessageLogic::ShowErrorMessage(IN_A_FIGHT_TEXT);
            // A run that the last blows of a fight follow onto the transport goes through it once they are over, as
            // long as the hero still stands there; else it stood on the transport for good, still 自动寻路中.
            fightOverTimer_.setInterval({this, [this, nodeX, nodeY] { transportAfterFight(nodeX, nodeY); }},
                                        FIGHT_OVER_CHECK_MS);
            return;
        }
        tryTransport(nodeX, nodeY);
    } else if (MapLogic::instance->IsJump(nodeX, nodeY)) {
        if (StatusLogic::heroHas(StatusCellInfo::STATUS_RIDE)) {
            if (RideLogic::instance) RideLogic::instance->SendRideAction(RideAction::MRD_ACT_DISMOUNT, true);
        }
        TryJump();
    }
}

void WalkLogic::transportAfterFight(uint16_t nodeX, uint16_t nodeY) {
    const Handle<RolePlayer>& hero = GameMain::player;
    // A blow that ends the fight by killing the hero ends the run: he lies where he fell.
    const bool fallen = StatusLogic::heroHas(StatusCellInfo::STATUS_DIE);
    if (!hero || fallen || hero->nodeX != nodeX || hero->nodeY != nodeY || MapLogic::instance->isChangingMap) {
        return fightOverTimer_.clear();
    }
    if (StatusLogic::heroHas(StatusCellInfo::STATUS_FIGHT) || hero->isMoving()) return;
    fightOverTimer_.clear();
    tryTransport(nodeX, nodeY);
}

bool WalkLogic::tryTransport(uint16_t nodeX, uint16_t nodeY) {
    const Ref<MapMask>& mask = GameMain::astar->getMapMasks();
    const int targetMapID = mask ? mask->getTransportTarget(nodeX, nodeY) : 0;
    const Ref<Row> targetMap = MapUtils::GetMapData(targetMapID);
    if (!targetMap) return false;
    if (GameMain::playerInfo->level() < MyJson::GetInt(targetMap, "level")) {
        MessageLogic::ShowErrorMessage(LEVEL_TOO_LOW_TEXT);
        return false;
    }
    if (!tryTranportLua_.ask(true, targetMapID, MapLogic::instance->pMapID())) return false;
    if (!SituationLogic::allowsTransport(MapLogic::instance->pMapID(), targetMapID)) return false;

    GameMain::player->stopMoving(false, true);
    checkingNPCTimer_.clear();
    MsgAction::ChangeMap();
    return true;
}

bool WalkLogic::TryJump() {
    const bool isOnFirstMap = MapLogic::instance->pMapID() == MapIDConst::FIRST_MAP;
    if (isOnFirstMap && !SituationLogic::checkSituationIsComplete(SituationsConst::SITUAITON_RIDE_MOUNT)) return false;
    if (jumping_) return false;
    jumping_ = true;
    GameMain::player->stopMoving(true, true);
    MsgAction::Jump();
    jumpAnswerTimer_.setTimeout({this, &WalkLogic::onJumpUnanswered}, JUMP_ANSWER_MS);
    return true;
}

void WalkLogic::onJumpHandler(bool isStart) {
    if (isStart) return evtMgr->dispatch(PlayerEvents::PLAYER_JUMP_STAR);
    jumping_ = false;
    if (beyondJump_) walkOn(true);
    evtMgr->dispatch(PlayerEvents::PLAYER_JUMP_END);
}

/// Frees the hero. A run sets out again for where it was going, and so asks for the jump anew: it would otherwise
/// stand at the takeoff for good, with its task still under way.
void WalkLogic::onJumpUnanswered() {
    const std::optional<Cell> beyond = beyondJump_;
    resetJumpStatus();
    if (beyond && MapLogic::instance->isAutoRuning()) runPlayerTo(beyond->x, beyond->y);
}

void WalkLogic::resetJumpStatus() {
    beyondJump_.reset();
    jumpAnswerTimer_.clear();
    if (std::exchange(jumping_, false) && GameMain::player) GameMain::player->StopJump();
}

}  // namespace jade
