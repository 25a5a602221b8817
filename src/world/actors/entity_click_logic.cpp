/*
 * Turns a tap on an actor into a target choice or a fight, by the kind of actor. Players and
 * ordinary monsters then go on to the script hook, while seal monsters are handed to their own
 * logic and stop there.
 */
#include "world/actors/entity_click_logic.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/use/battle_logic.h"
#include "modes/challenges/seal_monster_logic.h"
#include "quests/tasks/task_logic.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role.h"
#include "world/actors/role_monster.h"

namespace jade {
namespace {

/// The first tap chooses a player, and the second attacks.
void onPlayerClick(const Ref<Role>& player) {
    if (player->id == GameMain::heroId()) return;
    // A new target ends the tap here, so only a second tap on the same player can reach the attack
    // below.
    if (BattleLogic::instance->GetTargetEnemy() != player) return BattleLogic::instance->SetTargetEnemy(player);
    if (player->selected() == Role::CAN_ATTACK && !AutoFightLogic::isAutoFighting()) AutoFightLogic::StartFight();
}

void onMonsterClick(const Ref<Role>& monster) {
    if (monster->selected() == Role::CAN_ATTACK) {
        // The quest's automatic run ends first, so that it does not compete with the fight.
        if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
        AutoFightLogic::StartFight(monster->typeID);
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
        if (isSealMonster(*entity)) {
            // The logic may be absent; the tap is then swallowed all the same.
            if (const Ref<SealMonsterLogic> seal = SealMonsterLogic::instance) {
                if (const Ref<RoleMonster> monster = entity.as<RoleMonster>()) seal->OnClickSealMonster(monster);
            }
            return;
        }
        onMonsterClick(entity.as<Role>());
    }
    luaOnEntityClick_(entity);
}

}  // namespace jade
