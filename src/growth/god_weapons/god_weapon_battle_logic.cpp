/*
 * Carries a request to cast through a chain of checks to MagicLogic::UseMagic. The equipped
 * weapon's skill is picked first; attack then chooses between a cast without a target, one at once
 * and one after a walk into range, and attackNow tests the target again right before casting. The
 * target is held weakly between requests, so one that is gone reads as null. During auto fight the
 * messages for cooldown and a missing target are held back.
 */
#include "growth/god_weapons/god_weapon_battle_logic.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/fighters/fighter_logic.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_logic.h"
#include "combat/use/magic_logic.h"
#include "core/game_main.h"
#include "core/map/map_id_const.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "quests/story/special_expression_logic.h"
#include "social/messages/message_logic.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

constexpr auto SKILL_COOLING = "[FF0000]技能冷却中...[-]";
constexpr auto SKILL_BLOCKED = "[FF0000]当前状态下无法释放该技能[-]";
constexpr auto NEEDS_TARGET = "[FF0000]需要选择一个目标[-]";
constexpr uint32_t STATUS_DEAD = 201;

bool usable(const Ref<Role>& role) {
    return role && role->IsUseable();
}

bool within(uint16_t a, uint16_t b, int range) {
    return std::abs(int{a} - int{b}) <= range;
}

}  // namespace

GodWeaponBattleLogic::GodWeaponBattleLogic() = default;
GodWeaponBattleLogic::~GodWeaponBattleLogic() = default;

Ref<Role> GodWeaponBattleLogic::lastTarget() const {
    return _lastTarget.lock();
}

void GodWeaponBattleLogic::init() {
    instance = this;
}

void GodWeaponBattleLogic::onRelogin() {
    _lastTarget.reset();
}

void GodWeaponBattleLogic::SetNextTarget(const Ref<Role>& target) {
    if (!target) return _lastTarget.reset();
    // Selecting the hero leaves the former target in place, unlike null, which clears it.
    if (target->id == GameMain::heroId()) return;
    _lastTarget = target;
}

void GodWeaponBattleLogic::UseMagic(bool showTips) {
    const Ref<MapLogic> map = MapLogic::instance.lock();
    // The story's show does not end the call: with a weapon equipped, the ordinary cast below is
    // tried as well.
    if (map && map->pMapID() == MapIDConst::FIRST_MAP) {
        if (const Ref<SpecialExpressionLogic> showcase = SpecialExpressionLogic::instance.lock()) {
            showcase->simulatorUseGodWeaponSkill();
        }
    }
    const Ref<GodWeaponLogic> logic = GodWeaponLogic::instance.lock();
    if (!logic || logic->equipedWeaponId == 0) return;
    if (const Ref<MagicInfo> skill = getSkill()) attack(_lastTarget.lock(), skill, showTips);
}

Ref<MagicInfo> GodWeaponBattleLogic::getSkill() const {
    const Ref<GodWeaponLogic> logic = GodWeaponLogic::instance.lock();
    const Ref<GodWeaponData> equipped = logic ? logic->equipedWeapon() : nullptr;
    const Ref<MagicInfo> skill = equipped ? equipped->magic1() : nullptr;
    if (!skill) return nullptr;
    const int32_t type = MyJson::GetInt(skill->oskill(), "type");
    // Only a skill whose effect data has usetype 0 is cast from here; another kind ends the
    // request without a message.
    if (MyJson::GetInt(SkillUtils::GetSkillEffectData(type), "usetype") != 0) return nullptr;
    // Asking has a side effect: outside auto fight, a skill in cooldown also puts up a message, so
    // this is no silent test.
    if (MagicLogic::instance->IsInCD(type, true)) {
        if (!AutoFightLogic::isAutoFighting()) MessageLogic::ShowErrorMessage(SKILL_COOLING);
        return nullptr;
    }
    return skill;
}

void GodWeaponBattleLogic::attack(const Ref<Role>& target, const Ref<MagicInfo>& magicInfo, bool showTips) {
    // This message hangs on showTips, while the one for a missing target below hangs on auto
    // fight.
    if (MagicLogic::ignoreSkill()) {
        if (showTips) MessageLogic::ShowErrorMessage(SKILL_BLOCKED);
        return;
    }
    if (!magicInfo) return;
    const Ref<Row> skill = magicInfo->oskill();
    const Ref<RolePlayer> hero = GameMain::player;
    if (!hero) return;
    if (SkillUtils::GetIsWithTarget(skill)) {
        if (!usable(target)) {
            if (!AutoFightLogic::isAutoFighting()) MessageLogic::ShowErrorMessage(NEEDS_TARGET);
            return;
        }
    } else if (!usable(target) || !target->isReady()) {
        // A skill that needs no target is still aimed at one that is ready. Without one, a manual
        // request casts it on the hero's own node, while auto fight keeps it back.
        if (AutoFightLogic::isAutoFighting()) return;
        stopGodWeapon();
        MagicLogic::instance->UseMagic(0, skill, nullptr, hero->nodeX, hero->nodeY);
        return;
    }
    const int range = MyJson::GetInt(skill, "distance") - 1;
    // Each axis is tested alone, so the reach is a square: a distance of 5 gives range 4, and a
    // target 4 columns and 4 rows away is still hit at once.
    if (within(hero->nodeX, target->nodeX, range) && within(hero->nodeY, target->nodeY, range)) {
        return attackNow(target, skill, target->nodeX, target->nodeY);
    }
    const Handle<Role> aimed = target;
    // The target is held weakly and its node by value. If it is gone on arrival nothing is cast;
    // if it has moved, the cast still goes to the node it had when the request was made.
    const uint16_t column = target->nodeX, row = target->nodeY;
    hero->rangeTrigger({this,
                        [this, aimed, skill, column, row](const ValueList&) {
                            if (const Ref<Role> still = aimed.lock()) attackNow(still, skill, column, row);
                        }},
                       range, column, row);
    // The trigger is set before the walk starts. A hero already moving gets no new path, and the
    // trigger waits on the one it is following.
    if (!hero->isMoving()) WalkLogic::instance->runPlayerTo(column, row, true, true, false);
}

void GodWeaponBattleLogic::attackNow(const Ref<Role>& target, const Ref<Row>& skillData, uint16_t nodeX,
                                     uint16_t nodeY) {
    if (!FighterLogic::CheckFighter(target, false)) return;
    const Ref<MapLogic> map = MapLogic::instance.lock();
    // Repeated at the last moment because a walk may lie between request and cast, in which the
    // target can leave the map or die.
    if (!map || !map->getActor(target->id) || StatusLogic::hasStatus(target->id, STATUS_DEAD)) return;
    // The weapon's own movement is halted only once the target has passed, so a refused cast does
    // not disturb it.
    stopGodWeapon();
    if (skillData) MagicLogic::instance->UseMagic(0, skillData, target, nodeX, nodeY);
}

void GodWeaponBattleLogic::stopGodWeapon() {
    const Ref<RolePlayer> hero = GameMain::player;
    if (!hero || !hero->HasGodWeapon()) return;
    hero->godWeapon()->stopMoving(false, true);
}

}  // namespace jade
