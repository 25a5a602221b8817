// The first map's jump: onto the phoenix, across the sky on its back, and down again.

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/status/status_types.h"
#include "core/map/map_id_const.h"
#include "core/map/map_node.h"
#include "core/map/point2d_utils.h"
#include "growth/mounts/ride_utils.h"
#include "quests/story/situation_logic.h"
#include "quests/story/special_expression_logic.h"
#include "quests/tasks/task_logic.h"
#include "world/actors/gear/attached_models.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using Cell = glm::u16vec2;

constexpr int PHOENIX_TYPE = 12;
constexpr auto MOUNT_SOUND = "shenfeng";
constexpr Cell PHOENIX_AT{235, 281};
constexpr float PHOENIX_YAW = -65;
/// It is shown to a hero who is within so many nodes of this one.
constexpr Cell PHOENIX_SEEN_FROM{229, 276};
constexpr int PHOENIX_SEEN_RANGE = 50;

// A jump whose row names this node is the one the flight replaces; jumps from other nodes run as
// usual.
constexpr Cell TAKEOFF{217, 266};
// The hop ends four nodes short of the waiting phoenix on both axes: (231, 277) against (235,
// 281). The path then starts between the two, at (233, 279).
constexpr Cell BOARDING{231, 277};
constexpr float FLIGHT_YAW = -57;
constexpr int FLIGHT_SPEED = 500;
// Walked in this order. The last cell is not the landing place: that comes from the server's
// report, and a second jump leads there.
constexpr Cell FLIGHT_PATH[] = {{233, 279}, {244, 275}, {254, 269}, {261, 263}, {267, 255}, {271, 246},
                                {274, 234}, {275, 222}, {274, 212}, {271, 199}, {266, 186}};
constexpr int LANDING_DELAY_MS = 100;

constexpr uint64_t SHOWCASE_KEEP_MS = 999999;
constexpr uint64_t RIDE_KEEP_MS = 9999;

void jumpTo(Cell cell) {
    GameMain::player->StartJump(MapNode::request(cell.x, cell.y));
}

void dismount() {
    // The status is taken off by the hero's id, so it goes even when there is no hero object to
    // dismount.
    if (GameMain::player) {
        GameMain::player->addSpeed = 0;
        GameMain::player->ChangeMount(0, 0);
    }
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_RIDE, GameMain::heroId());
}

}  // namespace

void SpecialExpressionLogic::firstEnterMapShowFenghuangMount() {
    const Ref<RolePlayer> hero = GameMain::player;
    // A set mount_ means that the phoenix is already out, so repeated calls add no second one.
    if (mount_ || !hero) return;
    if (!Point2DUtils::IsInRangeNode(hero->nodeX, hero->nodeY, PHOENIX_SEEN_FROM.x, PHOENIX_SEEN_FROM.y,
                                     PHOENIX_SEEN_RANGE)) {
        return;
    }
    mount_ = Mount::Request({}, MyJson::GetString(RideUtils::GetRideTypeData(PHOENIX_TYPE), "rid3d"));
    mount_->typeID = PHOENIX_TYPE;
    mount_->nodeX = PHOENIX_AT.x;
    mount_->nodeY = PHOENIX_AT.y;
    mount_->setRotationY(PHOENIX_YAW);
    mount_->AddTo(nullptr, GameMain::RootNPC);
    mount_->doLoad();
}

void SpecialExpressionLogic::removePhoenix() {
    Mount::Release(std::exchange(mount_, nullptr));
}

bool SpecialExpressionLogic::IsSpecialJumpTo(const Ref<Row>& jump, uint16_t nodeX, uint16_t nodeY) {
    if (MapLogic::instance->pMapID() != MapIDConst::FIRST_MAP) return false;
    if (Cell(MyJson::GetUShort(jump, "x"), MyJson::GetUShort(jump, "y")) != TAKEOFF) return false;
    // The first report finds isJump_ false, sets it and returns here with nothing started. The
    // second finds it true while flight_ is None, and goes on to board. Further reports during the
    // flight return here too. The answer is true in each case, since the ordinary jump must not
    // run beside the flight.
    if (!std::exchange(isJump_, true) || flight_ != Flight::None) return true;

    flight_ = Flight::Boarding;
    SituationLogic::IsSpecialExpression = isSpecialMove = true;
    // Kept from the report that starts the flight, because onFlightEnd and the landing jump need
    // it much later.
    firstJump_ = {nodeX, nodeY};
    jumpTo(BOARDING);
    StatusSimulatorLogic::AddStatus(GameMain::heroId(), StatusTypes::STATUS_SPECIAL_EXPRESSION, SHOWCASE_KEEP_MS);
    return true;
}

void SpecialExpressionLogic::onJumpEnd() {
    // Both jumps of the flight end here, and flight_ tells them apart: the hop onto the rock leads
    // to the flight, the landing closes it. The end of an ordinary jump finds None and is ignored.
    if (flight_ == Flight::Boarding) return fly();
    if (flight_ != Flight::Landing) return;
    // Comes before the situation and the task start, so that they begin with the showcase flags
    // and the status already cleared.
    endFlight();
    SituationLogic::instance->StartSituation(SituationsConst::SITUAITON_RIDE_FENGHUANG_END);
    TaskLogic::instance->AutoFindTaskToDo();
}

void SpecialExpressionLogic::fly() {
    flight_ = Flight::Flying;
    // The waiting phoenix has to go before the hero mounts one of the same type, or two would be
    // seen.
    removePhoenix();
    RolePlayer& hero = *GameMain::player;
    StatusSimulatorLogic::AddStatus(hero.id, StatusTypes::STATUS_RIDE, RIDE_KEEP_MS);
    hero.ChangeMount(PHOENIX_TYPE, 0);
    hero.TurnTo(FLIGHT_YAW, true);
    SoundMgr::instance->Play(MOUNT_SOUND);
    hero.addSpeed = FLIGHT_SPEED;

    std::vector<Ref<MapNode>> path;
    for (const Cell& cell : FLIGHT_PATH) path.push_back(MapNode::request(cell.x, cell.y));
    hero.WalkWithPath(path);
    MapNode::releaseVector(path);
}

void SpecialExpressionLogic::onFlightEnd() {
    // Other walks end as well; only the one along the flight path may bring the hero down.
    if (flight_ != Flight::Flying) return;
    flight_ = Flight::Landing;
    dismount();
    // The flight was a walk the server was not told of, so the actor and the player info are both
    // put back on the node that the server holds for the hero.
    GameMain::player->nodeX = GameMain::playerInfo->nodeX = firstJump_.x;
    GameMain::player->nodeY = GameMain::playerInfo->nodeY = firstJump_.y;
    // The jump is a member timer's work so that endFlight can cancel it when the flight is cut
    // short.
    delayJumpTimer_.setTimeout({this, [this] { jumpTo(firstJump_); }}, LANDING_DELAY_MS);
}

void SpecialExpressionLogic::endFlight() {
    // Only a hero in mid-flight is still mounted: while boarding he has no mount yet, and for the
    // landing onFlightEnd has already taken it away.
    if (std::exchange(flight_, Flight::None) == Flight::Flying) dismount();
    delayJumpTimer_.clear();
    SituationLogic::IsSpecialExpression = isSpecialMove = false;
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_SPECIAL_EXPRESSION, GameMain::heroId());
}

}  // namespace jade
