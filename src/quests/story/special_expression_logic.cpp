/*
 * Runs the showcases around the early story: things lent to the hero for a while, the first change
 * of map and a guided blink. Ended situations, map changes and logins start them or take them
 * back. While a showcase holds the hero it raises SituationLogic::IsSpecialExpression, which
 * blocks walking and skills. Timers carry the steps that follow one another, and releaseHero
 * undoes a blink or flight that is cut short.
 */
#include "quests/story/special_expression_logic.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/status/status_types.h"
#include "combat/use/battle_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/map/map_id_const.h"
#include "quests/story/first_change_map_dialog.h"
#include "quests/story/situation_logic.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/task_logic.h"
#include "startup/create_role/create_role_assets.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/gear/attached_models.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace SituationsConst;

constexpr int LEND_DELAY_MS = 4000;
constexpr int AUTO_TASK_DELAY_MS = 7000;

/// The monster whose defeat the last task of the first map asks for.
constexpr uint32_t FIRST_BOSS_TYPE = 10043;

constexpr glm::u16vec2 BLINK_TARGET{211, 149};
// Nearly 17 minutes, far longer than the blink takes, so the status does not run out by itself;
// endTeleport takes it off.
constexpr uint64_t BLINK_HOLD_KEEP_MS = 999999;
constexpr int BLINK_DELAY_MS = 4000;
constexpr int AFTER_BLINK_MS = 1000;

}  // namespace

SpecialExpressionLogic::SpecialExpressionLogic() = default;
SpecialExpressionLogic::~SpecialExpressionLogic() = default;

void SpecialExpressionLogic::init() {
    instance = this;
    DialogUtils::Register<FirstChangeMapDialog>(GameFunID::FIRST_CHANGE_MAP_DIALOG);
    evtMgr->listen(SituationsEvent::SITUATIONS_END, this, &SpecialExpressionLogic::onSituationEnd);
    evtMgr->listen(PlayerEvents::PLAYER_JUMP_END, this, &SpecialExpressionLogic::onJumpEnd);
    evtMgr->listen(PlayerEvents::PLAYER_MOVE_END, this, &SpecialExpressionLogic::onFlightEnd);
}

void SpecialExpressionLogic::LoginOK() {
    // Both checks look at how far the story has come, so a login in the middle of it gets back
    // what was lent.
    checkPet();
    // The first map of a login is on show before the tasks have told how far the story has come.
    if (MapLogic::instance && MapLogic::instance->pMapID() == MapIDConst::FIRST_MAP && isGodWeaponDue()) {
        simulatorUseGodWeapon();
    }
}

void SpecialExpressionLogic::onRelogin() {
    GameMain::firstLogin = false;
    // The hero is released before the timers are dropped, because endTeleport judges by a pending
    // timer whether the special expression has to be lifted.
    releaseHero();
    timerMgr->clearOwner(this);
    removePhoenix();
    clearSimulatorUseGodWeapon();
    clearSimulatorPet();
    lastSimulatorUseGodWeaponSkill_ = 0;
    isJump_ = false;
}

void SpecialExpressionLogic::onMapChanged(int64_t, int64_t pMapID, int64_t) {
    // A flight does not outlast a change of map, whichever map comes next.
    if (flight_ != Flight::None) releaseHero();
    // Beyond the first map just the phoenix has to go; the rest of this method dresses and equips
    // the hero for the first map.
    if (pMapID != MapIDConst::FIRST_MAP) return removePhoenix();
    firstEnterMapShowFenghuangMount();
    if (isGodWeaponDue()) simulatorUseGodWeapon();
    changePlayerClothes();
}

void SpecialExpressionLogic::onSituationEnd(int id) {
    // Ids without a case are ignored; this is called for the end of every situation, including
    // those without a narration.
    switch (id) {
        case SITUAITON_FIRST_ENTERMAP: return firstEnterMapShowFenghuangMount();
        case SITUATION_XIANZUDIZI:
            return lendTimer_.setTimeout({this, &SpecialExpressionLogic::simulatorUseGodWeapon}, LEND_DELAY_MS);
        // This id, 4008003, is also the one that opens the transport out of the first map.
        case SITUATION_HIDE_GODWEAPON: return clearSimulatorUseGodWeapon();
        case SITUATION_SHOW_PET1: return checkPet();
        case SITUATION_HIDE_PET1: return clearSimulatorPet();
    }
}

void SpecialExpressionLogic::changePlayerClothes() {
    const uint32_t profession = GameMain::playerInfo->profession;
    // The profession must have an entry in both tables, and the hero must exist by now.
    GameMain::player->ChangeClothes(CreateRoleAssets::getSuitIDBy(CreateRoleAssets::FASHION_DRESS_IDS.at(profession)));
    GameMain::player->ChangeWeapon(CreateRoleAssets::SCENE_WEAPON_RIDS.at(profession));
}

void SpecialExpressionLogic::releaseHero() {
    // The blink and the flight are undone separately, as either can be under way without the
    // other.
    if (useTelePort_) endTeleport();
    if (flight_ != Flight::None) {
        endFlight();
        if (const Ref<RolePlayer> hero = GameMain::player) {
            hero->StopJump();
            hero->stopMoving(false, true);
            // The hero goes back to the cell in the player's data, and locateRole moves the figure
            // there.
            hero->nodeX = GameMain::playerInfo->nodeX;
            hero->nodeY = GameMain::playerInfo->nodeY;
            hero->locateRole();
        }
    }
    isSpecialMove = false;
}

void SpecialExpressionLogic::ShowFirstChangeMap() {
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_DIZZINESS, GameMain::heroId());
    TaskLogic::instance->StopAutoTask();
    // Stays raised when this method returns, so the hero can neither walk nor use skills during
    // the dialog.
    SituationLogic::IsSpecialExpression = true;
    GameMain::player->stopMoving(false, true);
    GameMain::player->SwitchAction(AnimationType::DIE, GameMain::player->rotationY());
    DialogUtils::OpenDialog(GameFunID::FIRST_CHANGE_MAP_DIALOG, {}, true);
    // Reports the defeat of the boss to the tasks from here, by its type and without a real kill.
    TaskLogic::instance->UpdateTaskBySimulator(FIRST_BOSS_TYPE);
}

void SpecialExpressionLogic::AutoTaskAppear() {
    const auto setOut = [] {
        // All of this is checked when the delay is over, not when it starts: a hero who is gone,
        // on the move, talking to an NPC or already at a task is left alone.
        if (TaskLogic::instance->getAutoTask()->isProcessing() || !GameMain::player) return;
        if (GameMain::player->isMoving() || UIMgr::GetOpenedDialog(GameFunID::NPC_DIALOG)) return;
        TaskLogic::instance->AutoFindTaskToDo();
    };
    autoTaskTimer_.setTimeout({this, setOut}, AUTO_TASK_DELAY_MS);
}

// The guided blink

void SpecialExpressionLogic::guideUseTeleport() {
    // A second call during a running guide does nothing, until endTeleport lowers the flag again.
    if (std::exchange(useTelePort_, true)) return;
    SituationLogic::IsSpecialExpression = true;
    // The status holds the hero, and tells the skill where to go.
    StatusSimulatorLogic::AddStatus(GameMain::heroId(), StatusTypes::STATUS_DINGSHEN_BY_GUIDE, BLINK_HOLD_KEEP_MS, 1,
                                    BLINK_TARGET.x, BLINK_TARGET.y);
    telePortTimer_.setTimeout({this, &SpecialExpressionLogic::blink}, BLINK_DELAY_MS);
}

void SpecialExpressionLogic::blink() {
    // Must come before PlaySkill, since IgnoreSkill is true while the flag is up. The status stays
    // on, because the skill takes its target from it.
    SituationLogic::IsSpecialExpression = false;
    // Professions count from 1 and the table from 0, so profession 1 reads entry 0.
    const int32_t type = SkillUtils::PROF_FLASH_MAIGC.at(GameMain::playerInfo->profession - 1);
    if (const Ref<MagicInfo> skill = SkillLogic::instance->GetSkill(type)) {
        BattleLogic::instance->PlaySkill(MyJson::GetULong(skill->oskill(), "id"), false, false);
    }
    const auto goOn = [this] {
        endTeleport();
        TaskLogic::instance->AutoFindTaskToDo();
    };
    // Runs even when the hero lacks the skill, so the guide ends and the task goes on either way.
    telePortTimer_.setTimeout({this, goOn}, AFTER_BLINK_MS);
}

/// A blink takes the status off by itself, but one that was refused does not.
void SpecialExpressionLogic::endTeleport() {
    // A pending timer means the guide is being cut short, perhaps before blink has lowered the
    // flag. With none pending the flag is left alone, as another showcase may have raised it.
    if (telePortTimer_.pending()) SituationLogic::IsSpecialExpression = false;
    telePortTimer_.clear();
    useTelePort_ = false;
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_DINGSHEN_BY_GUIDE, GameMain::heroId());
}

}  // namespace jade
