#include <chrono>

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/status/status_logic.h"
#include "combat/use/battle_logic.h"
#include "core/constants/system_strings.h"
#include "core/lua/lua_hook.h"
#include "core/map/map_const.h"
#include "core/map/map_id_const.h"
#include "core/map/point2d_utils.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/main/world_logic.h"
#include "hud/notices/transfer_progressbar_tips.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/task_logic.h"
#include "social/messages/message_logic.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/path/astar.h"
#include "world/path/map_finder.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

/// How many nodes in front of an NPC the hero stops.
constexpr int NPC_STAND_DISTANCE = 10;
/// How many nodes from its boss a run turns into a fight.
constexpr int BOSS_ATTACK_RANGE = 20;

const Ref<MapMask>& walkMask() {
    return GameMain::astar->getMapMasks();
}

glm::u16vec2 landingOf(int64_t mapID) {
    const Ref<Row> map = MapUtils::GetMapData(mapID);
    return {MyJson::GetUShort(map, "happyflyx"), MyJson::GetUShort(map, "happyflyy")};
}

void buildTimed(MapFinder& finder) {
    const auto start = std::chrono::steady_clock::now();
    finder.build();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    logError("构建世界地图寻路耗时:{}", took.count());
}

/// The NPC to whom the auto task's run leads, or 0.
uint64_t runStepNPC() {
    return TaskLogic::instance ? TaskLogic::instance->getAutoTask()->currentStepNPCID() : 0;
}

/// To the target or, when an NPC stands there, to a node in front of it. False when the hero stands there already,
/// where no walk starts and so none ends.
bool walkUpTo(Ref<MapNode> target, uint64_t npcID, bool isCheckMount) {
    if (npcID != 0) {
        const int facing = MyJson::GetInt(MonsterUtils::getNPCData(npcID), "dir");
        target = Point2DUtils::GetNodeInCircle(target->column(), target->row(), NPC_STAND_DISTANCE, facing);
    }
    const RolePlayer& hero = *GameMain::player;
    if (hero.nodeX == target->column() && hero.nodeY == target->row()) return false;
    MapLogic& map = *MapLogic::instance;
    // Nobody can stand there (a roof tapped on the small map): no walk would start, and the run would stay shown
    // over a hero who never sets out.
    if (map.IsBlocked(target->column(), target->row())) {
        if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
        map.StopAutoRun();
        MessageLogic::ShowErrorMessage(SystemStrings::MAP_POS_INVALID);
        return true;
    }
    WalkLogic::instance->runPlayerTo(target->column(), target->row(), isCheckMount);
    return true;
}

Ref<Row> transportBetween(int64_t mapID, int64_t nextMapID) {
    for (const Ref<Row>& transport : MapUtils::GetMapTransPoint(mapID)) {
        if (MyJson::GetLong(transport, "targetmap") == nextMapID) return transport;
    }
    return nullptr;
}

/// Why the hero's state forbids flying, with "{0}" for the action; null when it does not.
const char* flightRefusal() {
    using Status = StatusCellInfo;
    constexpr auto& TEXTS = SystemStrings::CANNOT_FLY_ERROR_STRINGS;
    constexpr auto JUMPING_TEXT = TEXTS[11];
    constexpr std::pair<uint32_t, const char*> REFUSALS[]{
        {Status::STATUS_DIZZINESS, TEXTS[0]},
        {Status::STATUS_IMMOBILIZED, TEXTS[1]},
        {Status::STATUS_FIGHT, TEXTS[2]},
        {Status::STATUS_QTEBEATTACK, TEXTS[4]},
        {Status::STATUS_COUPLE_SHUANGXIU, TEXTS[5]},
        {Status::STATUS_CRUISE, TEXTS[6]},
        {Status::STATUS_SWORNBROTHER, TEXTS[7]},
        {Status::STATUS_DIE, TEXTS[8]},
        {Status::STATUS_ESCORTBEAUTY, "护送状态下无法飞行"},
        {Status::STATUS_SINGLE_CROSSBATTLE_MATCHING, "跨服竞技匹配中，无法飞行 "},
        {Status::STATUS_ESCORT, TEXTS[10]},
        {Status::STATUS_FOLLOW, TEXTS[13]},
    };

    if (GameMain::player && GameMain::player->isJumping()) return JUMPING_TEXT;
    for (const auto& [status, text] : REFUSALS) {
        if (StatusLogic::heroHas(status)) return text;
    }
    return nullptr;
}

/// Tells the telemetry of a new player who breaks off the run of the second task.
void reportCutRun() {
    constexpr uint64_t TASK = 4002;
    constexpr glm::u16vec2 GOAL{155, 147};
    const Handle<TaskLogic>& tasks = TaskLogic::instance;
    if (!tasks || !GameMain::player || tasks->trackedState(TASK) != TaskInfo::STATE_ACCEPT) return;
    if (glm::u16vec2(GameMain::player->nodeX, GameMain::player->nodeY) == GOAL) return;
    using namespace ReportPlayerActionPointUtils;
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__CUT_AUTO_RUN, tasks->describeForReport(TASK));
}

}  // namespace

bool MapLogic::IsBlocked(uint16_t nodeX, uint16_t nodeY) const {
    return !walkMask() || walkMask()->getMask(nodeX, nodeY) == MapMask::MASK_BLOCK;
}

bool MapLogic::IsJump(uint16_t nodeX, uint16_t nodeY) const {
    return !walkMask() || walkMask()->isJump(nodeX, nodeY);
}

bool MapLogic::IsTansport(uint16_t nodeX, uint16_t nodeY) const {
    return !walkMask() || walkMask()->isTransport(nodeX, nodeY);
}

Ref<Row> MapLogic::GetJump(uint16_t nodeX, uint16_t nodeY) const {
    return walkMask() ? walkMask()->getJump(nodeX, nodeY) : nullptr;
}

bool MapLogic::IsDifferenceMask(uint16_t nodeX, uint16_t nodeY, uint16_t nodeX1, uint16_t nodeY1) const {
    return !IsBlocked(nodeX, nodeY) && !IsBlocked(nodeX1, nodeY1) &&
           walkMask()->getMask(nodeX, nodeY) != walkMask()->getMask(nodeX1, nodeY1);
}

void MapLogic::AutoRunToMpos(int64_t mapID, uint16_t nodeX, uint16_t nodeY, bool checkMount, uint64_t npcID,
                             bool /*needShowEffect*/, bool autoFight, uint64_t autoFightTarget) {
    if (mapID == 0) mapID = pMapID_;
    if (!mapFinder_->isBuild()) buildTimed(*mapFinder_);
    WorldLogic::SetAutoTransferInfoAndActive(true, mapID, nodeX, nodeY);
    if (!walkMask() || !player) return;

    autoRunTargetNode = MapNode::request(nodeX, nodeY);
    autoRunTargetMapID = mapID;
    autoToNPCID = npcID;
    autoFightTargetID_ = autoFightTarget;
    doAutoFighting = autoFight;
    crossMaps.clear();

    if (mapID == pMapID_) {
        isAutoRun = true;
        if (player->nodeX == nodeX && player->nodeY == nodeY) return onPlayerMoveEnd(WalkEndType::NORMAL);
        // The task's run goes on here after a flight, and stops in front of its NPC as on foot across the maps.
        // A flight to an NPC lands the hero on the node in front of it.
        if (!walkUpTo(autoRunTargetNode, npcID != 0 ? npcID : runStepNPC(), checkMount)) {
            onPlayerMoveEnd(WalkEndType::NORMAL);
        }
        return;
    }
    // A flight to a landing is on its way (the wild boss's way there sends one first): its landing takes the run up,
    // where a wind-up of its own would fly the hero to the landing once more and lose the run.
    if (isFreeTransfer) return;
    const glm::u16vec2 landing = landingOf(mapID);
    // A dungeon's map is entered through the dungeon alone: flown to, it is an empty altar with no way out.
    const bool landable = landing.x != 0 && landing.y != 0 && !IsDuplicate(mapID);
    const bool flies = landable && GameMain::playerInfo->level() >= happyFlyLevel;
    if (flies && IsCanFly(false, {}, mapID)) {
        // The run is taken up after the landing.
        return TransferProgressbarTips::Instance()->Show(mapID, landing.x, landing.y);
    }
    isAutoRun = true;
    crossMaps = mapFinder_->GetMinPath(pMapID_, mapID);
    // No way leads there on foot (from the heavens, say), where the run would end with no word: say why. Either the
    // hero's state kept the flight back, or he is below the free flight's level (the seal monsters' fields).
    if (crossMaps.empty() && flies) IsCanFly(true, {}, mapID);
    if (crossMaps.empty() && landable && !flies) MessageLogic::ShowErrorMessage(SystemStrings::CAN_NOT_FIND_ROAD_TIPS);
    runToMap(checkMount);
}

/// The leg of the run that lies on this map; true when it leads to a transport.
bool MapLogic::runToMap(bool isCheckMount) {
    if (crossMaps.empty()) {
        if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
        return false;
    }
    const int64_t current = crossMaps.front();
    crossMaps.erase(crossMaps.begin());
    if (current == autoRunTargetMapID) {
        if (!walkUpTo(autoRunTargetNode, runStepNPC(), isCheckMount)) onPlayerMoveEnd(WalkEndType::NORMAL);
        return false;
    }
    const Ref<Row> transport = transportBetween(current, crossMaps.empty() ? autoRunTargetMapID : crossMaps.front());
    if (!transport) return false;
    WalkLogic::instance->runPlayerTo(MyJson::GetUShort(transport, "posx"), MyJson::GetUShort(transport, "posy"),
                                     isCheckMount);
    return true;
}

bool MapLogic::isInTargetRegion() const {
    return player && autoRunTargetNode && pMapID_ == autoRunTargetMapID &&
           !IsDifferenceMask(player->nodeX, player->nodeY, autoRunTargetNode->column(), autoRunTargetNode->row());
}

void MapLogic::onPlayerMoveEnd(WalkEndType type) {
    if (!isAutoRun || type != WalkEndType::NORMAL || !isInTargetRegion()) return;
    if (autoToNPCID != 0 && TaskLogic::instance) TaskLogic::TalkToRoleNPC(autoToNPCID);
    StopAutoRun();
    evtMgr->dispatch(CommonEvent::MAP_AUTORUN_END, type);
    if (doAutoFighting) startArrivalFight();
}

void MapLogic::startArrivalFight() {
    AutoFightLogic::StartFight(autoFightTargetID_);
    doAutoFighting = false;
    autoFightTargetID_ = 0;
}

void MapLogic::StopAutoRun() {
    if (isFreeTransfer || !isAutoRun) return;
    WorldLogic::SetAutoTransferInfoAndActive(false);
    isAutoRun = false;
    autoToNPCID = 0;
    autoRunTargetMapID = 0;
    autoRunTargetNode.reset();
    crossMaps.clear();
    if (pMapID_ == MapIDConst::FIRST_MAP) reportCutRun();
}

void MapLogic::forgetFlightRun() {
    if (isAutoRun || !autoRunTargetNode) return;
    autoToNPCID = 0;
    autoRunTargetMapID = 0;
    autoRunTargetNode.reset();
    doAutoFighting = false;
    autoFightTargetID_ = 0;
}

void MapLogic::CheckAttackOnMoving() {
    if (!doAutoFighting || autoFightTargetID_ == 0 || !isInTargetRegion()) return;
    if (!MonsterUtils::isBoss(static_cast<uint32_t>(autoFightTargetID_))) return;
    const Ref<Entity> boss = GetActorByType(autoFightTargetID_);
    if (!boss) return;
    const Ref<MapNode> at = MapNode::from3DPoint(player->position());
    if (!Point2DUtils::IsInRangeNode(at->column(), at->row(), boss->nodeX, boss->nodeY, BOSS_ATTACK_RANGE)) return;

    player->stopMoving(true, true);
    StopAutoRun();
    BattleLogic::instance->SetTargetEnemy(boss.as<Role>());
    startArrivalFight();
}

bool MapLogic::ChangeSpeed() {
    if (!isAutoRun) return false;
    AutoRunToMpos(autoRunTargetMapID, autoRunTargetNode->column(), autoRunTargetNode->row(), false, autoToNPCID, false,
                  doAutoFighting, autoFightTargetID_);
    return true;
}

bool MapLogic::IsCanFly(bool isNeedNotify, const std::string& actionString, int64_t /*targetMapID*/) const {
    if (const char* refusal = flightRefusal()) {
        const std::string action = actionString.empty() ? SystemStrings::FLY_ACTION_STRINGS : actionString;
        if (isNeedNotify) MessageLogic::ShowErrorMessage(formatText(refusal, action));
        return false;
    }
    static const LuaHook luaMapLogicIsCanFly{"maplogicIsCanFly"};
    const std::string answer = toText(luaMapLogicIsCanFly(isNeedNotify));
    return answer != "False" && answer != "false";
}

bool MapLogic::checkFreeFlyPos(int64_t mapID, uint16_t nodeX, uint16_t nodeY) {
    if (mapID > GameMapConst::LINE_MAP_MIN) mapID /= GameMapConst::LINE_MAP_VALUE;
    return landingOf(mapID) == glm::u16vec2(nodeX, nodeY);
}

Ref<MapNode> MapLogic::GetHookLocation(int64_t mapID) {
    glm::u16vec2 spot{0, 0};
    for (const Ref<Row>& spawn : MonsterUtils::GetMonsterIDInMap(mapID)) {
        const Ref<Row> monster = MonsterUtils::getMonsterData(MyJson::GetUInt(spawn, "monster"));
        const glm::u16vec2 cell{MyJson::GetUShort(spawn, "x"), MyJson::GetUShort(spawn, "y")};
        if (!monster || cell == glm::u16vec2(0) || MonsterUtils::IsBoss(monster)) continue;
        spot = cell;
        if (MyJson::GetInt(monster, "level") >= GameMain::playerInfo->level()) break;
    }
    return MapNode::request(spot.x, spot.y);
}

}  // namespace jade
