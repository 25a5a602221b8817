/*
 * Looks up where a monster or an NPC stands and hands the journey to MapLogic's auto-run. Both
 * ways of starting return before they touch anything when the table has no row; otherwise the auto
 * fight stops before the run is asked for.
 */
#include "world/walk/auto_running_logic.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/auto/hook_earning_logic.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

void AutoRunningLogic::StartFindMonsterAndHook(int inputID) {
    // SUITED_MONSTER is replaced by the monster that the table gives for the hero's level; another
    // input is taken as the monster's id.
    const uint32_t monster =
        inputID == SUITED_MONSTER
            ? MyJson::GetUInt(MonsterUtils::getHangMonsterData(GameMain::playerInfo->level()), "monster")
            : inputID;
    const Ref<Row> spawn = MonsterUtils::GetMonsterGeneratorDataByMonster(monster);
    if (!spawn) return;
    AutoFightLogic::Stop();
    MapLogic::instance->AutoRunToMpos(MyJson::GetLong(spawn, "mapid"), MyJson::GetUShort(spawn, "x"),
                                      MyJson::GetUShort(spawn, "y"), true, 0, true, true, monster);
}

void AutoRunningLogic::GoToNPCAndHook(int npcID) {
    const Ref<Row> npc = MonsterUtils::getNPCData(npcID);
    if (!npc) return;
    AutoFightLogic::Stop();
    MapLogic::instance->AutoRunToMpos(MyJson::GetLong(npc, "mapid"), MyJson::GetUShort(npc, "posx"),
                                      MyJson::GetUShort(npc, "posy"), true, npcID, true);
}

void AutoRunningLogic::StopFindMonsterAndHook() {
    AutoFightLogic::Stop();
    MapLogic::instance->StopAutoRun();
    // The hero may be absent; the other steps are carried out all the same.
    if (GameMain::player) GameMain::player->stopMoving(true, true);
    HookEarningLogic::Clear();
}

}  // namespace jade
