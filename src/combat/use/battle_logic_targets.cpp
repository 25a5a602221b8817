// The selected enemy, and what follows kills.

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/auto/hook_logic.h"
#include "combat/fighters/fighter_logic.h"
#include "combat/fighters/reborn_panel.h"
#include "combat/status/status_logic.h"
#include "combat/target/target_info_logic.h"
#include "combat/use/battle_logic.h"
#include "combat/use/magic_logic.h"
#include "core/map/map_id_const.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_battle_logic.h"
#include "hud/main/world_logic.h"
#include "net/messages/action_info.h"
#include "quests/tasks/task_logic.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/map/map_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

// Shared by both searches in AutoSelectTarget, so putting players first changes the order of
// choice but not the reach.
constexpr int AUTO_SELECT_RANGE = 25;

}  // namespace

Ref<Role> BattleLogic::GetTargetEnemy() const {
    return targetEnemy_;
}

// The old role loses its mark before the handle is replaced, because afterwards nothing here could
// reach it and it would stay marked. RefreshTargetEnemy then marks the new one; with null it has
// no role to mark but still tells the god weapon.
void BattleLogic::select(const Ref<Role>& role) {
    if (targetEnemy_) targetEnemy_->setSelected(Role::UNSELECTED);
    targetEnemy_ = role;
    RefreshTargetEnemy();
}

void BattleLogic::SetTargetEnemy(const Ref<Role>& role) {
    if (targetEnemy_ != role) {
        select(role);
        // Only players change targetID_; picking a monster or null leaves the last value. During
        // auto fight a player is stored as 0, so scripts do not take the loop's pick for the
        // user's own.
        if (role && role->roleType == RoleType::ROLE) targetID_ = AutoFightLogic::isAutoFighting() ? 0 : role->id;
    }
    // Runs even when the same role is selected again, so a second tap can bring its frame back.
    TargetInfoLogic::CheckAndShow(role);
}

// With 7 selected, an id of 9 changes nothing, 7 closes that role's panel, and 0 closes every
// target panel. With nothing selected, any id takes the last path.
void BattleLogic::ClearTargetEnemy(uint64_t id) {
    if (targetEnemy_ && targetEnemy_->id == id) {
        TargetInfoLogic::CheckAndClose(id);
    } else if (targetEnemy_ && id != 0) {
        return;
    } else {
        TargetInfoLogic::CloseAllTargetPanel();
    }
    select(nullptr);
}

void BattleLogic::RefreshTargetEnemy() {
    const Ref<Role> enemy = targetEnemy_;
    const bool attackable = enemy && FighterLogic::CheckFighter(enemy, false);
    if (enemy) enemy->setSelected(attackable ? Role::CAN_ATTACK : Role::CANNOT_ATTACK);
    // An enemy that may not be attacked is not passed on. Null is, so that clearing the selection
    // also reaches the god weapon.
    if (GodWeaponBattleLogic::instance && (attackable || !enemy)) GodWeaponBattleLogic::instance->SetNextTarget(enemy);
}

// Both searches share `excluded`, and the general one runs only if no player was found. When
// neither finds anybody, the present selection stays.
void BattleLogic::AutoSelectTarget(std::vector<uint64_t>& excluded, bool playersFirst) {
    if (!GameMain::player) return;
    Ref<Role> found = playersFirst ? FighterLogic::GetPlayerFighterPrior(AUTO_SELECT_RANGE, &excluded) : nullptr;
    if (!found) found = FighterLogic::GetFighterInRange(AUTO_SELECT_RANGE, &excluded);
    if (found) SetTargetEnemy(found);
}

void BattleLogic::onKilled(uint64_t killerID, uint64_t killedID) {
    // The order matters: the role is told to die and is unselected before checkUseMagic looks for
    // the next enemy, whose selection then stands.
    MagicLogic::OnKilled(killerID, killedID);
    ClearTargetEnemy(killedID);
    checkUseMagic();
}

/// During a skill that is cast on the move, sends the hero after the next enemy as soon as it stands.
void BattleLogic::checkUseMagic() {
    // Each run first drops the wait that an earlier one left, so several kills during one walk
    // still lead to a single search.
    stopAwaitingMoveEnd();
    if (!GameMain::player || MapLogic::instance->isAutoRuning()) return;
    if (GameMain::player->isMoving())
        return evtMgr->listen(PlayerEvents::PLAYER_MOVE_END, this, &BattleLogic::checkUseMagic);

    // Asked only once the hero stands, so a skill that ended during the walk gives null here and
    // no chase begins.
    const Ref<Role> next =
        MagicLogic::isCastingOnTheMove() ? FighterLogic::GetFighterInRange(HookLogic::hookRang) : nullptr;
    if (!next) return;
    SetTargetEnemy(next);
    WalkLogic::instance->runPlayerTo(next->nodeX, next->nodeY);
    skillMoving = true;
}

void BattleLogic::stopAwaitingMoveEnd() {
    evtMgr->cancel(PlayerEvents::PLAYER_MOVE_END, this, &BattleLogic::checkUseMagic);
}

void BattleLogic::OnTaskComplete() {
    AutoFightLogic::StopIfFighting();
    const Ref<Role> enemy = targetEnemy_;
    // A selected player is kept when a task completes; only monsters and simulators are dropped.
    if (enemy && (enemy->roleType == RoleType::MONSTER || enemy->roleType == RoleType::SIMULATOR)) ClearTargetEnemy();
}

/// "killer|time|?|show", of which all but the first may be missing.
void BattleLogic::onKilledNotice(const std::string& text) {
    if (text.empty() || StatusLogic::heroHas(StatusTypes::STATUS_ESCORTBEAUTY)) return;
    if (MapLogic::instance->pMapID() == MapIDConst::ARENA_MAP) return;
    const std::vector<std::string> fields = split(text, '|');
    // Fewer than four fields count as a request to show: "A|12:00" opens the panel, while
    // "A|12:00|x|0" does not, its fourth field not being 1. The tracker below is reset in both
    // cases.
    if (fields.size() < 4 || tryParseNumber(fields[3]) == 1) ShowReborn(fields[0], fields.size() > 1 ? fields[1] : "");
    if (TaskLogic::instance) TaskLogic::instance->selectTrackerSort(0);
}

void BattleLogic::ShowReborn(const std::string& killerName, const std::string& killedTime) {
    // Comes before the checks, so the auto task stops even where no panel opens.
    if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
    if (StatusLogic::heroHas(StatusTypes::STATUS_CHALLTASKBOSS)) return;
    const int type = MyJson::GetInt(MapLogic::instance->GetMapData(), "reborntype");
    if (type != RebornPanel::REBORN_AT_POINT && type != RebornPanel::REBORN_ANYWHERE) return;
    RebornPanel::instance()->Show(killerName, killedTime, type, 0, 0, true);
}

/// The first parameter is the penalty and the second the wait before the hero rises by itself, in seconds.
void BattleLogic::onKilledInfo(const ActionInfo& action) {
    if ((action.param1 == 0 && action.param2 == 0) || MapLogic::instance->pMapID() == MapIDConst::ARENA_MAP) return;
    const Ref<Row> map = MapLogic::instance->GetMapData();
    // Where the map has a row, its value wins over the server's: with 10 in the row and 30 in
    // param2 the wait is 10.
    const int wait = map ? MyJson::GetInt(map, "autorevive") : static_cast<int>(action.param2);
    RebornPanel::instance()->Show({}, {}, MyJson::GetInt(map, "reborntype"), wait, static_cast<int>(action.param1),
                                  true);
    WorldLogic::RemoveAllAttakEnemyDelay();
}

}  // namespace jade
