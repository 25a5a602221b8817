/*
 * Keeps the camera over the hero and the map's actors in step with what he is near. Each move
 * places the camera, tells the listeners and, after login, arms a timer whose check goes through
 * the map's NPC rows, removing those that are gone and placing those that have come near. A second
 * timer drops what is out of range. A call while its timer is pending changes nothing, so a run of
 * moves leads to one check.
 */
#include "assets/data/my_json.h"
#include "core/constants/actor_enum.h"
#include "core/map/map_const.h"
#include "core/map/point2d_utils.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "net/tcp_processor.h"
#include "quests/story/situation_logic.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/actor_records.h"
#include "world/map/map_logic.h"
#include "world/scene/map_effect_mgr.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

constexpr int CHECK_DELAY_MS = 500;
// An orthographic size of 10 puts the camera at height 4.
constexpr float CAMERA_HEIGHT_PER_SIZE = 2.0f / 5;

/// Where two limits cross, as on a map smaller than the view, the later one holds.
Vec3 withinBounds(Vec3 point, const CameraBounds& bounds) {
    // The order of min and max differs on purpose of the result: with minX 6 and maxX 4 an x of 5
    // ends at 6, while with minZ 6 and maxZ 4 a z of 5 ends at 4.
    return {std::max(std::min(point.x, bounds.maxX), bounds.minX), point.y,
            std::min(std::max(point.z, bounds.minZ), bounds.maxZ)};
}

Vec3 centreOf(const Ref<Row>& map) {
    return MapNode::unprojectXZFromMap(MyJson::GetFloat(map, "width") / 2, MyJson::GetFloat(map, "height") / 2);
}

uint64_t actorIdOf(const Ref<Row>& npc, int line) {
    const uint64_t id = MyJson::GetULong(npc, "id");
    return line < 2 ? id : id * 10 + GameMapConst::LINE_NPC_VALUE + line;
}

void placeIfNear(const Ref<Row>& npc, uint64_t actorID) {
    const uint16_t x = MyJson::GetUShort(npc, "posx");
    const uint16_t y = MyJson::GetUShort(npc, "posy");
    const PlayerInfo& hero = *GameMain::playerInfo;
    if (!Point2DUtils::IsInRangeNode(hero.nodeX, hero.nodeY, x, y, GameMapConst::VIEWPORT_NODE_WIDTH)) return;

    const auto info = make<MsgPlayerBaseInfo>();
    const bool isProp = MyJson::GetInt(npc, "isprops") == 1;
    // The actor's id may carry the line, but the last argument stays the id of the row.
    info->init(actorID, isProp ? ActorEnum::OBJ_PROPS : ActorEnum::OBJ_NPC, MyJson::GetUInt(npc, "id"));
    info->nodeX = x;
    info->nodeY = y;
    info->name = MyJson::GetString(npc, "name");
    MapLogic::instance->onActorAppear(info);
}

}  // namespace

void WalkLogic::onPlayerMoving(Vec3 pos) {
    MapLogic& map = *MapLogic::instance;
    const Ref<Row> data = map.GetMapData();
    Vec3 camera = MyJson::GetInt(data, "center") == 1 ? centreOf(data) : withinBounds(pos, map.cameraBounds);
    // Replaces the height that either branch above left in the point.
    camera.y = GameMain::mainCamera->orthographicSize * CAMERA_HEIGHT_PER_SIZE;
    GameMain::cameraRoot->setLocalPosition(camera);
    // Listeners get the camera's point, which the map's bounds may have held back from the hero's.
    evtMgr->dispatch(PlayerEvents::PLAYER_MOVING, camera);

    if (GameMain::isLoginOK) checkStaticNPC();
    map.CheckAttackOnMoving();
}

void WalkLogic::delayCheckMoving() {
    // Setting the timer anew on each call would put the check off for as long as the calls kept
    // coming.
    if (delayCheckMovingTimer_.pending()) return;
    delayCheckMovingTimer_.setTimeout({this, &WalkLogic::checkActorOut}, CHECK_DELAY_MS);
}

void WalkLogic::checkActorOut() {
    if (MapLogic::instance->isChangingMap) return;
    MapEffectMgr::PlayMapEffectWithDistance();
    MapLogic::instance->CheckAllDistance();
}

void WalkLogic::checkStaticNPC() {
    if (!checkingNPCTimer_.pending())
        checkingNPCTimer_.setTimeout({this, &WalkLogic::doCheckStaticNPC}, CHECK_DELAY_MS);
}

void WalkLogic::doCheckStaticNPC() {
    if (GameMain::server->pause()) return;
    MapLogic& map = *MapLogic::instance;
    for (const Ref<Row>& npc : MonsterUtils::GetNPCInMap(map.pMapID())) {
        const uint64_t actorID = actorIdOf(npc, map.line());
        if (SituationLogic::isGone(npc)) {
            map.OnActorDisappear(actorID);
        } else if (!map.getActor(actorID) && !SituationLogic::isYetToCome(npc)) {
            placeIfNear(npc, actorID);
        }
    }
}

}  // namespace jade
