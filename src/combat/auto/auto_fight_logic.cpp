// Starting and stopping, on request and by itself.

#include "combat/auto/auto_fight_logic.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_logic.h"
#include "combat/use/battle_logic.h"
#include "combat/use/magic_logic.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/map/map_id_const.h"
#include "core/text/text.h"
#include "hud/main/world_logic.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/task_logic.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "social/team/team_logic.h"
#include "startup/reconnect/error_logic.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/walk/auto_running_logic.h"

namespace jade {
namespace {

// The period of a fight pass. The two below are how often the waits are checked, so an automatic
// start can come up to about half a second after its wait ends.
constexpr int LOOP_MS = 150;
constexpr int AUTO_START_CHECK_MS = 500;
constexpr int AUTO_RUNNING_CHECK_MS = 2000;
/// The wait in the main city, in every login but the first.
constexpr int LATER_AUTO_RUNNING_MS = 60'000;
/// The boss of the opening story, whose fight the telemetry follows.
constexpr uint64_t REPORTED_MONSTER = 10043;

/// A hero in a dungeon's room waits there for its start, which cannot fly him in from a fight. Inside a dungeon (the
/// room's own run, or another entered while it waits) that start cannot reach him anyway, and its monsters wait.
bool waitsInRoom() {
    return RoomLogic::instance && RoomLogic::instance->hasRoom() && !MapLogic::instance->IsDuplicate();
}

// With the limit at 40, a hero of level 39 sees no message and one of level 40 does.
void announce(const char* text) {
    if (GameMain::playerInfo->level() >= AutoFightLogic::AUTO_FIGHT_REMIND_LEVEL)
        MessageLogic::ShowUserInfoMessage(text);
}

void reportStart(uint64_t monsterType) {
    using namespace ReportPlayerActionPointUtils;
    // Tells whether the monster is on the map at the moment of starting, giving for example
    // "targetID10043-hasBosstrue".
    const char* isThere = MapLogic::instance->GetActorByType(monsterType) ? "true" : "false";
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__START_AUTO_FIGHT,
                            formatText("targetID{0}-hasBoss{1}", monsterType, isThere));
}

void haltHero() {
    if (GameMain::player && GameMain::player->isMoving()) GameMain::player->stopMoving(true, true);
}

}  // namespace

// The pending timer is the whole running state; there is no separate flag. Setting or clearing it
// is what starts or stops auto fight for every caller of this method.
bool AutoFightLogic::isAutoFighting() {
    return instance && instance->autoFightTimer_.pending();
}

void AutoFightLogic::StartFight(uint64_t targetID, bool runBack) {
    // A refused start returns before the target is stored, so the earlier target and run-back
    // values stay.
    if (!instance || !GameMain::player || StatusLogic::HasCantAutoFightStatus(GameMain::heroId())) return;
    if (targetID == REPORTED_MONSTER) reportStart(targetID);
    autoFightTargetID = targetID;
    autoFightNoTargetRunBack = runBack;
    if (!isAutoFighting()) instance->beginFight();
}

void AutoFightLogic::beginFight() {
    // Outside the attack mode a pass does nothing while the hero walks, so he is halted to let the
    // first pass act on the enemy.
    if (BattleLogic::instance->GetTargetEnemy()) haltHero();
    // stop leaves a requested skill in place, so one left over from an earlier run is dropped
    // here.
    userSkillID_ = 0;
    noteAction();
    // Set before the first pass, because isAutoFighting reads this timer and the check below
    // relies on it.
    autoFightTimer_.setInterval({this, &AutoFightLogic::doFightLoop}, LOOP_MS);
    doFightLoop();
    // What the first pass set off may have stopped the loop again.
    if (!isAutoFighting()) return;
    announce(SystemStrings::START_AUTOFIGHTING_MESSAGE);
    evtMgr->dispatch(CommonEvent::AUTO_FIGHT_STAR);
    WorldLogic::SetAutoFightState(true);
}

void AutoFightLogic::Stop() {
    if (instance) instance->stop();
}

void AutoFightLogic::StopIfFighting() {
    if (isAutoFighting()) Stop();
}

// Clears the target, mode and position even when no loop runs; the message and the event go out
// only if one did.
void AutoFightLogic::stop() {
    autoFightTargetID = 0;
    autoFightNoTargetRunBack = false;
    if (isAutoFighting()) {
        // Cleared before the dispatch, so listeners see auto fight as ended and a nested Stop does
        // not announce it again.
        autoFightTimer_.clear();
        announce(SystemStrings::STOP_AUTOFIGHTING_MESSAGE);
        evtMgr->dispatch(CommonEvent::AUTO_FIGHT_END);
        WorldLogic::SetAutoFightState(false);
    }
    mode_ = AUTO_FIGHT_MODE_NORMAL;
    position_ = {};
    // Restarts the wait that autoStart measures. Without this, a hero who has stood long enough
    // would be set fighting again at its next check.
    ResetAutoFightTime();
    if (GameMain::player) GameMain::player->ClearRangeTrigger();
}

void AutoFightLogic::SetUseSkillID(int32_t skillID) {
    // Without a running loop the record is null and the request is dropped. An accepted one is
    // kept until findTargetAndMagicToAttck takes it, and a later one replaces it.
    const Ref<Row> skill = isAutoFighting() ? SkillUtils::GetSkillRecord(skillID) : nullptr;
    if (skill && MagicLogic::instance->CheckUseSkillCondition(skill, true)) instance->userSkillID_ = skillID;
}

void AutoFightLogic::SetLastUseMagicAttackTime() {
    if (isAutoFighting()) instance->noteAction();
}

void AutoFightLogic::ResetAutoFightPosition(uint16_t nodeX, uint16_t nodeY) {
    if (!isAutoFighting()) return;
    // Only the node changes. The id and count stay, so kills still count towards the same fight
    // point.
    instance->position_.nodeX = nodeX;
    instance->position_.nodeY = nodeY;
}

void AutoFightLogic::CommonStepDuplicateFightPositionChanged() {
    // Kept until a pass in a step dungeon consumes it, even if no loop runs now.
    if (instance) instance->hasStepPositionChanged_ = true;
}

void AutoFightLogic::ResetAutoFightTime() {
    if (instance) instance->recordTime_ = timerMgr->serverTime();
}

void AutoFightLogic::ResetAutoRunningTime() {
    if (instance) instance->autoRunningRecordTime_ = timerMgr->serverTime();
}

void AutoFightLogic::onRelogin() {
    // The timer is cleared directly rather than through stop, so no message or end event goes out.
    // From here on the wait in the main city is 60 seconds instead of the first login's 360.
    autoFightTimer_.clear();
    delayAutoFightTimer_.clear();
    isAutoFightingLastMap = autoFightNoTargetRunBack = hasStepPositionChanged_ = false;
    autoFightTargetID = 0;
    mode_ = AUTO_FIGHT_MODE_NORMAL;
    position_ = {};
    finishedGroups_.clear();
    autoRunningTime_ = LATER_AUTO_RUNNING_MS;
}

void AutoFightLogic::onPreChangeMap() {
    // Must be read before stop, which clears the timer that it looks at.
    isAutoFightingLastMap = isAutoFighting();
    stop();
}

void AutoFightLogic::onMapChanged(int64_t, int64_t pMapID, int64_t) {
    // Ends a loop begun since onPreChangeMap and leaves isAutoFightingLastMap as that set it. It
    // also restarts the wait for autoStart.
    stop();
    delayAutoFightTimer_.clear();
    finishedGroups_.clear();

    MapLogic& map = *MapLogic::instance;
    // A dungeon drops the quest task and any automatic run, at whatever level. Elsewhere a hero
    // below AUTO_TASK_LEVEL returns with the delay timer cleared, so nothing starts by itself.
    if (map.isDuplicate()) {
        haltHero();
        if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
        map.StopAutoRun();
    } else if (GameMain::playerInfo->level() < SystemConst::AUTO_TASK_LEVEL) {
        return;
    }

    // The map gives seconds: 3 becomes 3000 milliseconds. With 0 the map has no automatic start.
    autoFightTimeDelay_ = MyJson::GetInt(map.GetMapData(), "autofighttime") * 1000;
    ResetAutoRunningTime();
    // One timer serves both waits, so in the main city autoRunning is polled and autoStart is not,
    // whatever the map's autofighttime.
    if (pMapID == MapIDConst::MAINCITY_MAPID) {
        delayAutoFightTimer_.setInterval({this, &AutoFightLogic::autoRunning}, AUTO_RUNNING_CHECK_MS);
    } else if (autoFightTimeDelay_ != 0) {
        delayAutoFightTimer_.setInterval({this, &AutoFightLogic::autoStart}, AUTO_START_CHECK_MS);
    }
}

/// Whether that wait is over, and the hero stands with nothing to do.
bool AutoFightLogic::isIdleFor(double since, int milliseconds) const {
    // With since at 100000 and a wait of 3000, a check at 102500 fails and one at 103000 passes.
    if (timerMgr->serverTime() - since < milliseconds) return false;
    if (TaskLogic::instance && TaskLogic::instance->getAutoTask()->isProcessing()) return false;
    return GameMain::player && !GameMain::player->isMoving() && !isAutoFighting();
}

void AutoFightLogic::autoStart() {
    // Restarted at each check in the room, so the full wait begins only after he has left it.
    if (waitsInRoom()) return ResetAutoFightTime();
    // A reconnect holds the start back without restarting the wait, so the first check after it
    // may start the fight.
    const bool isReconnecting = ErrorLogic::instance && ErrorLogic::instance->isReConnect;
    if (isIdleFor(recordTime_, autoFightTimeDelay_) && !isReconnecting) StartFight();
}

void AutoFightLogic::autoRunning() {
    // Neither this return nor the next restarts the wait. Once it has run out, the first check
    // that finds the hero free goes on.
    if (!isIdleFor(autoRunningRecordTime_, autoRunningTime_) || MapLogic::instance->isAutoRuning()) return;
    if (StatusLogic::heroHas(StatusTypes::STATUS_SINGLE_CROSSBATTLE_MATCHING) ||
        StatusLogic::heroHas(StatusTypes::STATUS_ESCORTBEAUTY)) {
        return;
    }
    // A teammate goes where the team goes.
    if ((TeamLogic::instance && TeamLogic::instance->myTeam()) || waitsInRoom()) return ResetAutoRunningTime();
    AutoRunningLogic::instance->StartFindMonsterAndHook();
    ResetAutoFightTime();
}

}  // namespace jade
