// Whether the hero may attack a role.

#include "assets/data/my_json.h"
#include "combat/fighters/fighter_logic.h"
#include "combat/status/status_logic.h"
#include "core/constants/system_strings.h"
#include "core/lua/lua_hook.h"
#include "core/map/map_id_const.h"
#include "modes/battlefield/battle_field_const.h"
#include "modes/battlefield/battle_field_logic.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "quests/simulator/simulator_monster.h"
#include "quests/simulator/simulator_utils.h"
#include "social/guild/xianmeng_logic.h"
#include "social/messages/message_logic.h"
#include "social/team/team_logic.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

using S = StatusTypes;

/// Entries of SystemStrings::ATTACK_WARNING.
enum Warning : size_t {
    // refuse uses these values as indices into the text list, so the two must change together.
    PEACE_MODE = 2,
    FRIENDLY = 3,
    UNATTACKABLE = 4,
    INNOCENT = 5,
    SAME_GUILD = 6,
    SAME_CAMP = 7,
    SAME_TEAM = 8,
    PROTECTED = 9,
    NEWCOMER = 11,
    BEING_BORN = 12,
    SAME_SERVER = 14,
};

// A player's `nameColorState`
constexpr int YELLOW_NAME = 1;
constexpr int RED_NAME = 100;

// Not const, because initLogin resets them.
LuaHook luaCheckFighter{"fighterlogicCheckFighter"};
LuaHook luaCheckIsMonster{"fighterlogicCheckIsMonster"};
LuaHook luaCheckIsNeedWarning{"fighterlogicCheckIsNeedWarning"};

// Returns false whatever happens, so that a rule can be written as a condition or a refusal.
// warned ends up true only when the text was shown.
bool refuse(Warning warning, bool needWarning) {
    if (needWarning) MessageLogic::ShowErrorMessage(SystemStrings::ATTACK_WARNING[warning]);
    FighterLogic::warned = needWarning;
    return false;
}

// True when both have the server status with different values. If either lacks it the answer is
// false, with no text; the text is for equal values.
bool isOfAnotherServer(const Role& player, bool needWarning) {
    const Ref<StatusCellInfo> ours = StatusLogic::getStatus(GameMain::heroId(), S::STATUS_CROSSBOSS_SERVER);
    const Ref<StatusCellInfo> theirs = StatusLogic::getStatus(player.id, S::STATUS_CROSSBOSS_SERVER);
    return ours && theirs && (ours->value != theirs->value || refuse(SAME_SERVER, needWarning));
}

}  // namespace

void FighterLogic::initLogin() {
    for (LuaHook* hook : {&luaCheckFighter, &luaCheckIsMonster, &luaCheckIsNeedWarning}) hook->reset();
}

bool FighterLogic::CheckFighter(const Ref<Role>& role, bool needWarning) {
    // Cleared first, since the silent refusals below do not touch it.
    warned = false;
    if (!role || !role->IsUseable() || !role->Active() || role->life() < 1) return false;
    if (StatusLogic::hasStatus(role->id, S::STATUS_DIE)) return false;
    // Scripts can silence a warning but not demand one: with needWarning false they are not even
    // asked.
    needWarning = needWarning && luaCheckIsNeedWarning.ask(true, true);
    // Monsters and simulators are judged by their own rules; the map, the PK mode and
    // luaCheckFighter play no part.
    if (role->roleType == RoleType::MONSTER || role->roleType == RoleType::SIMULATOR)
        return checkIsMonster(role, needWarning);
    // The first step to fail ends the test, so at most one refusal text comes from these steps.
    return checkInMap() && checkPKMode(role, needWarning) && checkBuff(role, needWarning) &&
           luaCheckFighter.ask(true, role, needWarning);
}

bool FighterLogic::checkIsMonster(const Ref<Role>& role, bool needWarning) {
    using namespace MonsterUtils;
    if (StatusLogic::hasStatus(role->id, S::STATUS_MONSTER_BORN)) return refuse(BEING_BORN, needWarning);
    if (const Ref<SimulatorMonster> simulated = role.as<SimulatorMonster>()) {
        const Ref<Row> group = SimulatorUtils::GetSimulatorData(simulated->simulatorID);
        // A simulator whose group has no row is treated as a friend.
        if (!group || MyJson::GetInt(group, "isfriend") != 0) return refuse(FRIENDLY, needWarning);
    }
    const Ref<Row> monster = getMonsterData(role->typeID);
    const int sort = MyJson::GetInt(monster, "sort");
    if (sort == MONSTERSORT_PROTECT || sort == MONSTERSORT_AUSPISIOUS) return refuse(FRIENDLY, needWarning);
    if (sort == MONSTERSORT_GODBATTLE_BOSS) return refuse(UNATTACKABLE, needWarning);
    // Refused without a text, also when the monster type has no row.
    if (!monster || (MyJson::GetInt(monster, "flag") & MONSTERFLAG_DADY)) return false;
    BattleFieldLogic* battleField = BattleFieldLogic::instance.get();
    const bool onBattleField = battleField && battleField->IsInMap();
    // The flag column is a set of bits, so a boss can carry other flags too. On the battlefield a
    // boss is refused below BOSS_NOT_DAMAGE_XIAMQI and passes at exactly that value. The reminder
    // is called whatever needWarning says, and warned stays false.
    if (onBattleField && (MyJson::GetInt(monster, "flag") & MONSTERFLAG_BOSS) &&
        battleField->Xianqi() < BattleFieldConst::BOSS_NOT_DAMAGE_XIAMQI) {
        battleField->CheckBossRemind();
        return false;
    }
    const Value answer = luaCheckIsMonster(role, needWarning);
    if (!answer.isNull() && onBattleField && battleField->Xianqi() < 0) {
        battleField->CheckMonsterRemind();
        return false;
    }
    if (!answer.isNull() && ChallengeBossLogic::Instance && ChallengeBossLogic::Instance->leftWildAtkNum <= 0 &&
        ChallengeBossUtils::IsWildBoss(role->typeID)) {
        ChallengeBossLogic::Instance->CheckWildRemind();
        return true;
    }
    // No answer from the scripts allows the attack; any other is taken by its truth.
    return answer.isNull() || answer.truthy();
}

bool FighterLogic::checkInMap() {
    return MapLogic::instance->IsPKMap();
}

bool FighterLogic::checkPKMode(const Ref<Role>& role, bool needWarning) {
    const Ref<RolePlayer> player = role.as<RolePlayer>();
    // Whatever is neither monster, simulator nor player is refused here.
    if (!player) return false;
    // The arena overrides the hero's mode; checkBuff still follows.
    if (MapLogic::instance->pMapID() == MapIDConst::ARENA_MAP) return true;
    // The hero's own mode decides here, not the target's.
    switch (GameMain::playerInfo->pkMode) {
        case PlayerInfo::PK_MODE_PEACE: return refuse(PEACE_MODE, needWarning);
        case PlayerInfo::PK_MODE_CATCH:
            return player->nameColorState() == YELLOW_NAME || player->nameColorState() == RED_NAME ||
                   refuse(INNOCENT, needWarning);
        case PlayerInfo::PK_MODE_GANG:
            // Before XianmengLogic exists nobody counts as a member, so the attack passes; the
            // team case works alike.
            return !XianmengLogic::instance || !XianmengLogic::instance->IsXianmengMember(player->id) ||
                   refuse(SAME_GUILD, needWarning);
        case PlayerInfo::PKMODE_COUNTRY:
            return player->country != GameMain::playerInfo->country || refuse(SAME_CAMP, needWarning);
        case PlayerInfo::PK_MODE_TEAM:
            return !TeamLogic::instance || !TeamLogic::instance->isTeammate(player->id) ||
                   refuse(SAME_TEAM, needWarning);
        case PlayerInfo::PK_MODE_SERVER: return isOfAnotherServer(*player, needWarning);
        default: return true;
    }
}

bool FighterLogic::checkBuff(const Ref<Role>& role, bool needWarning) {
    const Ref<RolePlayer> player = role.as<RolePlayer>();
    const bool isShielded =
        StatusLogic::hasStatus(role->id, S::STATUS_PEACEPROTECT) || StatusLogic::hasStatus(role->id, S::STATUS_PROTECT);
    // The shield holds only while its bearer is in peace mode: after a change to another mode the
    // bearer can be attacked in spite of it. The newcomer's protection below does not depend on
    // the bearer's mode.
    if (isShielded && player && player->pkMode == PlayerInfo::PK_MODE_PEACE) return refuse(PROTECTED, needWarning);
    return !StatusLogic::hasStatus(role->id, S::STATUS_NEWPLAYERPROTECT) || refuse(NEWCOMER, needWarning);
}

}  // namespace jade
