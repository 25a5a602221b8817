/*
 * Keeps a group of client-made monsters filled up to the amount in its table row, and puts them on
 * the map as the hero comes near. A refill timer adds missing records and sends idle ones along
 * the route, if there is one. A separate timer runs the visibility check, which shows one monster
 * at a time. Records leave the list through `onKill`, and `Dispose` ends the group once its part
 * of the story is over.
 */
#include "quests/simulator/simulator.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_events.h"
#include "combat/use/battle_logic.h"
#include "core/constants/actor_enum.h"
#include "core/events/event_mgr.h"
#include "core/map/map_node.h"
#include "core/map/point2d_utils.h"
#include "core/numbers.h"
#include "quests/simulator/simulator_ai.h"
#include "quests/simulator/simulator_utils.h"
#include "quests/story/situation_logic.h"
#include "scene/entity.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_info.h"
#include "world/map/actor_records.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

constexpr int CHECK_DELAY_MS = 500;
constexpr int CORPSE_MS = 2000;
/// In nodes: how near a monster shows unless its row says otherwise, and how far away it stays the hero's target.
constexpr int VIEW_RANGE = 50;
constexpr int TARGET_RANGE = 40;

int millisecondsOf(const Ref<Row>& row, std::string_view column) {
    // Table times are in seconds: 2.5 becomes 2500, and fractions of a millisecond are dropped.
    return truncateTo(MyJson::GetFloat(row, column) * 1000);
}

int randomSign() {
    return MathUtils::RandInt(100) > 50 ? -1 : 1;
}

bool isHeroWithin(int range, const MsgSimulatorMonsterInfo& record) {
    const PlayerInfo& hero = *GameMain::playerInfo;
    return Point2DUtils::IsInRangeNode(hero.nodeX, hero.nodeY, record.nodeX, record.nodeY, range);
}

}  // namespace

Simulator::Simulator(Ref<Row> row) : simulatorData_(std::move(row)) {}
Simulator::~Simulator() = default;

uint64_t Simulator::simulatorID() const {
    return MyJson::GetULong(simulatorData_, "id");
}

void Simulator::Start() {
    if (MyJson::GetInt(simulatorData_, "type") == SimulatorFactory::SIMULATOR_AI_TYPE_MOVE_ALWALYS) {
        movePosition_ = SimulatorUtils::routeOf(simulatorData_);
        std::reverse(movePosition_.begin(), movePosition_.end());
    }
    const int delay = millisecondsOf(simulatorData_, "flashsecsdelay");
    // Without a delay the first group is made within this call.
    if (delay <= 0) return delayCreateSimulatorMonster();
    refillTimer_.setTimeout({this, &Simulator::delayCreateSimulatorMonster}, delay);
}

void Simulator::delayCreateSimulatorMonster() {
    // The same timer that waited for the start now repeats. Its first tick is a whole interval
    // away, so the group is also filled right here.
    refillTimer_.setInterval({this, &Simulator::createSimulatorMonster}, millisecondsOf(simulatorData_, "flashsecs"));
    createSimulatorMonster();
}

void Simulator::createSimulatorMonster() {
    // One pair of signs serves the whole refill, so monsters made together lie on the same side of
    // the centre: with (-1, 1) and a "posx" of 100, none gets an x above 100.
    const glm::ivec2 side{randomSign(), randomSign()};
    // Tops up what is missing: with a maximum of 5 and 3 left, two are made.
    while (std::ssize(createList_) < MyJson::GetInt(simulatorData_, "maxamount"))
        createList_.push_back(makeRecord(side));
    if (!movePosition_.empty()) simulatorMoveTo();
    checkIsNeedShow();
}

// The id is the row's id times `SimulatorIdConst::ID` plus a running number from 1 to one below
// that factor. If the factor were 1000, 999 would be followed by 1, and row 7 would own 7001 to
// 7999.
Simulator::Record Simulator::makeRecord(glm::ivec2 side) {
    const Ref<Row>& row = simulatorData_;
    // The numbers begin again before they would run into those of the next row.
    lastNumber_ = lastNumber_ % (SimulatorIdConst::ID - 1) + 1;
    const Record record = make<MsgSimulatorMonsterInfo>();
    record->init(simulatorID() * SimulatorIdConst::ID + lastNumber_, ActorEnum::OBJ_SIMULATION, simulatorID());
    record->nodeX = MyJson::GetUShort(row, "posx") + MathUtils::RandInt(MyJson::GetUShort(row, "cx")) * side.x;
    record->nodeY = MyJson::GetUShort(row, "posy") + MathUtils::RandInt(MyJson::GetUShort(row, "cy")) * side.y;
    record->life = record->maxLife = MyJson::GetInt(row, "life");
    record->name = MyJson::GetString(MonsterUtils::getMonsterData(MyJson::GetUInt(row, "rid")), "name");
    return record;
}

void Simulator::simulatorMoveTo() {
    // The route must not be empty, or the remainder below would divide by zero; the caller checks
    // this. Each idle monster gets its next point, and on a route of three points position 3 wraps
    // to 0.
    for (const Record& record : createList_) {
        if (record->isMoving) continue;
        record->currentPosition %= static_cast<int32_t>(movePosition_.size());
        record->delayCheckIsNeedShow = {this, &Simulator::delayCheckIsNeedShow};
        const glm::u16vec2 point = movePosition_[record->currentPosition++];
        record->MoveTo(MapNode::request(point.x, point.y));
    }
}

void Simulator::delayCheckIsNeedShow() {
    // Calls made while a check is pending are dropped, so many moving monsters share a single
    // check.
    if (isDisposed() || checkingTimer_.pending()) return;
    checkingTimer_.setTimeout({this, &Simulator::checkIsNeedShow}, CHECK_DELAY_MS);
}

void Simulator::checkIsNeedShow() {
    if (isDisposed() || SituationLogic::IsInSituation) return;
    // A direct call replaces the pending check, and the cleared timer can be set again below.
    checkingTimer_.clear();
    if (SituationLogic::isGone(simulatorData_)) return Dispose();
    if (SituationLogic::isYetToCome(simulatorData_)) return;

    // Runs from the newest record down. With three hidden monsters in view, the last appears now,
    // the middle one after 500 ms and the first after another 500.
    for (size_t i = createList_.size(); i-- > 0;) {
        const Record record = createList_[i];
        // A monster already on the map just stops being the target once the hero is more than 40
        // nodes away.
        if (MapLogic::instance->getActor(record->id)) {
            if (!isHeroWithin(TARGET_RANGE, *record)) BattleLogic::instance->ClearTargetEnemy(record->id);
        } else if (isInView(*record)) {
            // One at a time, which spreads the loads of a large group.
            if (i > 0) delayCheckIsNeedShow();
            return MapLogic::instance->onActorAppear(record);
        }
    }
}

bool Simulator::isInView(const MsgSimulatorMonsterInfo& record) const {
    const int pixels = MyJson::GetInt(simulatorData_, "showindisntance");
    // Without a distance of its own the row falls back to nodes; otherwise the limit is in pixels
    // and a monster exactly on it stays hidden.
    if (pixels < 1) return isHeroWithin(VIEW_RANGE, record);
    const Vec2 hero = MapNode::pixelOf(GameMain::playerInfo->nodeX, GameMain::playerInfo->nodeY);
    return glm::distance(hero, MapNode::pixelOf(record.nodeX, record.nodeY)) < static_cast<float>(pixels);
}

void Simulator::onKill(uint64_t actorID) {
    // An id from another group, or a second report of the same kill, ends here. The record goes at
    // once, so the next refill already counts the gap while the corpse still lies there.
    if (std::erase_if(createList_, [&](const Record& record) { return record->id == actorID; }) == 0) return;
    // The corpse owns its timer: it outlasts the group, and a later group uses the same ids.
    if (const Ref<Entity> corpse = MapLogic::instance->getActor(actorID)) {
        const auto onKilledOut = [actorID] { MapLogic::instance->OnActorDisappear(actorID); };
        GameMain::timerMgr->setTimeout({corpse.get(), onKilledOut}, CORPSE_MS);
    }
    GameMain::evtMgr->dispatch(MagicEvents::KILLED, GameMain::heroId(), actorID);
}

void Simulator::Dispose() {
    if (isDisposed()) return;
    retire();
    // The list is emptied before the actors are removed, so nothing called from there finds the
    // old records.
    for (const Record& record : std::exchange(createList_, {})) MapLogic::instance->OnActorDisappear(record->id);
}

}  // namespace jade
