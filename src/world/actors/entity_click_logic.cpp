#include "world/actors/entity_click_logic.h"

#include "assets/data/my_json.h"
#include "combat/use/battle_logic.h"
#include "quests/tasks/task_logic.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role.h"

namespace jade {
namespace {

/// The first tap chooses a player, and the second attacks.
void onPlayerClick(const Ref<Role>& player) {
    if (player->id == GameMain::heroId()) return;
    if (BattleLogic::instance->GetTargetEnemy() != player) return BattleLogic::instance->SetTargetEnemy(player);
    // TODO(auto_fight): when the player's selected() is CAN_ATTACK and no auto fight runs, StartFight(0, false).
}

void onMonsterClick(const Ref<Role>& monster) {
    if (monster->selected() == Role::CAN_ATTACK) {
        if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
        // TODO(auto_fight): AutoFightLogic::StartFight(monster->typeID, false).
    }
    BattleLogic::instance->SetTargetEnemy(monster);
}

bool isSealMonster(const Entity& monster) {
    return MyJson::GetInt(MonsterUtils::getMonsterData(monster.typeID), "sort") == MonsterUtils::MONSTERSORT_SEAL;
}

}  // namespace

void EntityClickLogic::OnEntityClick(const Ref<Entity>& entity) {
    if (entity->roleType == RoleType::ROLE) onPlayerClick(entity.as<Role>());
    if (entity->roleType == RoleType::MONSTER) {
        // TODO(bosses): a seal monster goes to SealMonsterLogic::OnClickSealMonster, and nowhere else.
        if (isSealMonster(*entity)) return;
        onMonsterClick(entity.as<Role>());
    }
    luaOnEntityClick_(entity);
}

}  // namespace jade
