// One pass of the loop: what to pick up, which skill to use, and where to walk.

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/auto/hook_logic.h"
#include "combat/auto/hook_utils.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/use/battle_logic.h"
#include "combat/use/combat_actors.h"
#include "core/numbers.h"
#include "engine/base/log.h"
#include "growth/god_weapons/god_weapon_battle_logic.h"
#include "growth/pets/pet_battle_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "quests/pickup/drop_item_logic.h"
#include "quests/tasks/task_logic.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

/// A map's "hooktype". On any other map the hero fights round the spot where the loop began.
enum HookType { STEP_DUNGEON = 1, STAND_STILL = 2, FIGHT_POINTS = 3 };

/// How long the loop may do nothing before the hero walks to its position, or on to the next fight point.
constexpr int USER_MAGIC_INTERVAL = 10'000;
// Shorter than the limit above, so a hero at a fight point with nothing to do moves on after three
// seconds.
constexpr int FIGHT_POINT_INTERVAL = 3000;

void play(const Ref<MagicInfo>& skill) {
    BattleLogic::instance->PlaySkill(MyJson::GetULong(skill->oskill(), "id"));
}

/// Empty for null.
AutoFightInfo positionAt(const Ref<Row>& point) {
    // The count is left at 0, so taking a point starts its kills afresh.
    return {MyJson::GetUShort(point, "posx"), MyJson::GetUShort(point, "posy"), MyJson::GetLong(point, "id")};
}

}  // namespace

// One pass, run every LOOP_MS and once directly by beginFight. The attack mode picks up and fights
// before the walking check; the normal mode does both only once the hero stands, through the
// handler for the map's hooktype.
void AutoFightLogic::doFightLoop() {
    // The idle time is renewed while the loop is held up, so the pause does not count towards the
    // limits that send the hero walking.
    if (!GameMain::player || WalkLogic::instance->NeedStopAutoFight()) return noteAction();
    if (TaskLogic::isShowGather()) return;
    if (mode_ == AUTO_FIGHT_MODE_ATTACK) {
        if (picksUp()) return;
        findTargetAndMagicToAttck();
        // With an enemy targeted the pass ends here, so the hero is not sent on to his position in
        // the middle of a fight.
        if (BattleLogic::instance->GetTargetEnemy()) return noteAction();
    }
    // Walking counts as doing something, so the idle limits are measured from its end. A move made
    // by a skill does not hold the pass up.
    if (GameMain::player->isMoving() && !BattleLogic::instance->skillMoving) return noteAction();

    switch (MyJson::GetInt(MapLogic::instance->GetMapData(), "hooktype")) {
        case STEP_DUNGEON: return autoFightInCommonStepDuplicate();
        case STAND_STILL: return;
        case FIGHT_POINTS: return autoFightInDuplicate();
        default: return autoFightInFixedPosition();
    }
}

bool AutoFightLogic::findMapItemToPick(bool autoPick) {
    return DropItemLogic::PickUpAllMapItem(HookLogic::PickRang(), autoPick);
}

bool AutoFightLogic::picksUp() {
    if (!findMapItemToPick(true)) return false;
    // Setting off for an item renews the idle time. Callers end their pass on true, so that no
    // skill or other walk competes with it.
    noteAction();
    return true;
}

void AutoFightLogic::findTargetAndMagicToAttck() {
    // Taken and cleared in one step: a requested skill is tried in a single pass, and the next
    // goes back to HookLogic's choice.
    const int32_t wanted = std::exchange(userSkillID_, 0);
    const Ref<MagicInfo> skill =
        wanted != 0 ? SkillLogic::instance->GetSkill(MyJson::GetInt(SkillUtils::GetSkillRecord(wanted), "type"))
                    : HookLogic::FindSkill();
    // The pet, god weapon and hallow skills and the Lua hook come before the check for a main
    // skill, so they get their turn even when there is none. Using a skill does not renew the idle
    // time in this method; SetLastUseMagicAttackTime does that.
    if (HookLogic::FindPetSkill() && PetBattleLogic::instance) PetBattleLogic::instance->UseBigMagic(false);
    if (HookLogic::FindGodWeaponSkill() && GodWeaponBattleLogic::instance) {
        GodWeaponBattleLogic::instance->UseMagic(false);
    }
    if (const Ref<MagicInfo> hallows = HookLogic::FindHallowSkill()) play(hallows);
    autoPlaySkillLua_();
    if (!skill) return;

    play(skill);
    // Needs both values of StartFight: with a target of 0 the hero does not run back from here,
    // even if running back was asked for.
    if (autoFightTargetID != 0 && autoFightNoTargetRunBack && !BattleLogic::instance->GetTargetEnemy()) {
        runToAutoFightPosition();
    }
}

void AutoFightLogic::autoFightInFixedPosition() {
    // stop empties the position, so the first standing pass of a run takes the hero's own node as
    // the centre.
    if (position_.isEmpty()) position_ = {GameMain::player->nodeX, GameMain::player->nodeY};
    if (picksUp()) return;
    // Distance matters only when running back was asked for. Otherwise he may wander until more
    // than 10 seconds pass without action.
    const bool hasStrayed = autoFightNoTargetRunBack && autoFightOverDistance();
    hasStrayed || autoFightOverTime(USER_MAGIC_INTERVAL) ? runToAutoFightPosition() : findTargetAndMagicToAttck();
}

void AutoFightLogic::autoFightInCommonStepDuplicate() {
    if (picksUp()) return;
    // The exchange stands first so that the flag is cleared even when the position is empty. In
    // the other order it would survive and cause a second lookup in the next pass.
    const bool needsPosition = std::exchange(hasStepPositionChanged_, false) || position_.isEmpty();
    if (!needsPosition && !autoFightOverDistance() && !autoFightOverTime(USER_MAGIC_INTERVAL)) {
        return findTargetAndMagicToAttck();
    }
    getNextCommonStepDuplicateFightPosition();
    runToAutoFightPosition();
}

void AutoFightLogic::getNextCommonStepDuplicateFightPosition() {
    // Emptied first: without a step dungeon logic there is nowhere to walk, and the next pass asks
    // again. The id stays 0 either way, so OnKillMonster ignores these positions.
    position_ = {};
    if (const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance) {
        const Vec2 node = steps->getNextCommonStepDuplicateFightPosition();
        position_ = {truncateTo<uint16_t>(node.x), truncateTo<uint16_t>(node.y)};
    }
    // Lets the following passes fight while he is still walking to the stage's position.
    mode_ = AUTO_FIGHT_MODE_ATTACK;
}

void AutoFightLogic::autoFightInDuplicate() {
    if (picksUp()) return;
    if (!position_.isEmpty() && !autoFightOverTime(FIGHT_POINT_INTERVAL)) return findTargetAndMagicToAttck();
    // The position is empty at the start and after a finished point. Otherwise the idle limit has
    // run out at the current point, and the hero goes on to the next.
    position_.isEmpty() ? findNearestFightPointInDuplicate() : findNextFightPointInDuplicate();
    runToAutoFightPosition();
}

bool AutoFightLogic::isFinished(const Ref<Row>& point) const {
    // Points that share an index1 are finished together, so completing one skips the rest of its
    // group.
    return finishedGroups_.contains(MyJson::GetInt(point, "index1"));
}

void AutoFightLogic::findNearestFightPointInDuplicate() {
    const int64_t mapID = MapLogic::instance->pMapID();
    const RowList& points = HookUtils::GetHookDataOfMap(mapID);
    if (points.empty()) return logError("Error:寻找一个副本杀怪进度点异常,mapID = {}", mapID);
    // Takes the first open point in the order of the list; distance is not measured. With all
    // groups finished the position stays empty, and runToAutoFightPosition then does nothing.
    const auto open = std::ranges::find_if(points, [this](const Ref<Row>& point) { return !isFinished(point); });
    if (open != points.end()) position_ = positionAt(*open);
}

void AutoFightLogic::findNextFightPointInDuplicate() {
    // Ids run on within a map's block. Were POINTS_PER_MAP 100 and the map's points 701 to 705,
    // going on from 705 gives 706, which has no row, and 706 - 6 + 1 leads back to 701.
    int64_t id = position_.id + 1;
    while (HookUtils::GetHookDataByID(id) && isFinished(HookUtils::GetHookDataByID(id))) ++id;
    if (!HookUtils::GetHookDataByID(id)) {
        // Past the last point: round again, fighting on the way.
        id = id - id % HookUtils::POINTS_PER_MAP + 1;
        mode_ = AUTO_FIGHT_MODE_ATTACK;
    }
    position_ = positionAt(HookUtils::GetHookDataByID(id));
}

void AutoFightLogic::OnKillMonster(int32_t monsterType) {
    // Positions that do not come from a hook row have id 0 and count no kills.
    if (!isAutoFighting() || instance->position_.id <= 0) return;
    AutoFightInfo& position = instance->position_;
    const Ref<Row> point = HookUtils::GetHookDataByID(position.id);
    if (!point) return;
    if (monsterType == MyJson::GetInt(point, "monstertype")) ++position.count;
    // With num at 5, the first four matching kills return here and the fifth closes the group.
    if (position.count != MyJson::GetInt(point, "num")) return;
    instance->finishedGroups_.insert(MyJson::GetInt(point, "index1"));
    // A reference to position_, so this empties it and the next pass looks for another open point.
    position = {};
}

void AutoFightLogic::runToAutoFightPosition() {
    if (position_.isEmpty()) return;
    WalkLogic& walk = *WalkLogic::instance;
    const bool isOnTheWay =
        GameMain::player->isMoving() && walk.targetNodeX == position_.nodeX && walk.targetNodeY == position_.nodeY;
    // Passes come every 150 milliseconds, so a walk already heading for this node is left alone
    // instead of being ordered anew.
    if (!isOnTheWay) walk.runPlayerTo(position_.nodeX, position_.nodeY);
    noteAction();
}

bool AutoFightLogic::autoFightOverDistance() const {
    // An empty position would be measured as node (0, 0), so callers make sure that one is set
    // first.
    return !isWithin(nodeOf(*GameMain::player), {position_.nodeX, position_.nodeY}, HookLogic::hookRang);
}

bool AutoFightLogic::autoFightOverTime(int limit) const {
    // Strictly more than the limit: at exactly 10000 milliseconds the hero still fights on.
    return timerMgr->serverTime() - nothingTodoTime_ > limit;
}

}  // namespace jade
