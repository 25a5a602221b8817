// The god weapon and the pet that the story lends the hero.

#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "combat/fighters/fighter_logic.h"
#include "combat/skills/magic_events.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_const.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/use/magic_records.h"
#include "core/events/event_mgr.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/pets/pet_battle_logic.h"
#include "growth/pets/pet_logic.h"
#include "hud/main/world_logic.h"
#include "quests/story/situation_logic.h"
#include "quests/story/special_expression_logic.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace SituationsConst;

using GodWeaponConst::FIRST_GODWEAPOM_TYPEID;

constexpr double STRIKE_PAUSE_MS = 1000;
constexpr int32_t STRIKE_DAMAGE = 10000;
constexpr int PET_TYPE = 101;
/// How often the lent pet casts its big skill.
constexpr int PET_SKILL_INTERVAL_MS = 500;

// Read from the weapon's row for star 1. The loan and the strike both take the id from here, so
// they cannot name different skills.
uint64_t godWeaponSkillID() {
    return MyJson::GetULong(
        GodWeaponUtils::GetGodWeaponStar(GodWeaponLogic::GenGodWeaponStarId(FIRST_GODWEAPOM_TYPEID, 1)), "skill");
}

Ref<MagicInfo> lentSkill(uint64_t skillID) {
    // The mark is set before anyone else gets the skill, so the lent skills of weapon and pet both
    // arrive marked as simulated.
    const Ref<MagicInfo> skill = MagicInfo::fromSkill(skillID);
    skill->isSimulatorMagic = true;
    return skill;
}

// True from the end of the first situation until the end of the second. With only the first
// complete it holds; with neither, or with both, it does not.
bool isBetween(int pastSituation, int comingSituation) {
    return SituationLogic::checkSituationIsComplete(pastSituation) &&
           !SituationLogic::checkSituationIsComplete(comingSituation);
}

Ref<Entity> findStoryMonster() {
    using namespace MonsterUtils;
    // The order is a priority: the first type that has an actor on the map gives the target, and
    // the later ones are not looked up.
    for (const uint32_t type :
         {SPECIAL_MONSTER_IN_JIANGZIYA1, SPECIAL_MONSTER_IN_JIANGZIYA2, SPECIAL_MONSTER_IN_JIANGZIYA3}) {
        if (const Ref<Entity> monster = MapLogic::instance->GetActorByType(type)) return monster;
    }
    return nullptr;
}

}  // namespace

bool SpecialExpressionLogic::isGodWeaponDue() {
    return isBetween(SITUATION_SHOW_GODWEAPON, SITUATION_HIDE_GODWEAPON);
}

void SpecialExpressionLogic::simulatorUseGodWeapon() {
    const Ref<RolePlayer> hero = GameMain::player;
    if (!hero) return;
    const Ref<MagicInfo> skill = lentSkill(godWeaponSkillID());
    // Remembers the key for the way back; clearSimulatorUseGodWeapon takes its being set as the
    // sign that a loan is running.
    lentSkillType_ = skill->type;
    if (GodWeaponLogic::instance) GodWeaponLogic::instance->lend(skill);
    SkillLogic::instance->godWeaponSkills[skill->type] = skill;
    hero->ChangeGodWeapon(MyJson::GetString(GodWeaponUtils::GetGodWeaponData(FIRST_GODWEAPOM_TYPEID), "rid"),
                          FIRST_GODWEAPOM_TYPEID);
    // Asked after the change above, since godWeapon() is of use only once the hero carries one.
    if (hero->HasGodWeapon()) hero->godWeapon()->ChangePosition(true);
    WorldLogic::SetGodWeaponSkillUse(skill->type);
}

void SpecialExpressionLogic::clearSimulatorUseGodWeapon() {
    // Comes before the check below, so that a loan still waiting on its timer is called off even
    // though nothing has been lent yet.
    lendTimer_.clear();
    // Without a loan the rest must not run: it would strip the hero of a weapon that did not come
    // from here.
    if (!lentSkillType_) return;
    if (GameMain::player) GameMain::player->ChangeGodWeapon("", 0);
    WorldLogic::SetGodWeaponSkillUse(0);
    if (GodWeaponLogic::instance) GodWeaponLogic::instance->takeBackLoan();
    // Reads the key and empties the field in one step, so a second call ends at the check above.
    SkillLogic::instance->godWeaponSkills.erase(*std::exchange(lentSkillType_, std::nullopt));
}

void SpecialExpressionLogic::simulatorUseGodWeaponSkill() {
    const Ref<RolePlayer> hero = GameMain::player;
    if (!hero || !hero->HasGodWeapon()) return;
    // Besides the span of the loan, strikes are allowed for good once SITUATION_XIANZUDIZI is
    // complete.
    if (!SituationLogic::checkSituationIsComplete(SITUATION_XIANZUDIZI) && !isGodWeaponDue()) return;
    // At exactly 1000 ms the strike still waits; at 1001 it goes.
    if (timerMgr->serverTime() - lastSimulatorUseGodWeaponSkill_ <= STRIKE_PAUSE_MS) return;
    // Noted before a target is looked for, so an attempt that finds nobody uses up the pause too.
    lastSimulatorUseGodWeaponSkill_ = timerMgr->serverTime();

    const Ref<Entity> target = findStoryMonster();
    const uint64_t skillID = godWeaponSkillID();
    const int range = MyJson::GetInt(SkillUtils::GetSkillRecord(skillID), "range");
    const FighterLogic::Fighters near =
        FighterLogic::GetFightersInRange(range, hero->nodeX, hero->nodeY, nullptr, true);
    // The two lookups differ: the target may stand anywhere on the map, while the fighters are
    // those within the skill's range of the hero. Either one missing calls the strike off.
    if (!target || near.empty()) return;

    const Ref<MagicEffectInfo> strike = MagicEffectInfo::Request();
    strike->targetID = target->id;
    strike->nodeX = target->nodeX;
    strike->nodeY = target->nodeY;
    strike->type = static_cast<uint16_t>(SkillUtils::GetSkillType(skillID));
    strike->level = static_cast<uint16_t>(SkillUtils::GetSkillLevel(skillID));
    // The strike aims at one target, but the damage goes to each of the story's monsters in range.
    // With two of them and a wolf nearby, two entries of 10000 are added and the wolf is passed
    // over.
    for (const Ref<Role>& fighter : near) {
        if (!MonsterUtils::isSpecialMonsterInJiangziya(fighter->typeID)) continue;
        strike->addDamage(BattleDamageType::BATTLE_CLIENT, fighter->id, STRIKE_DAMAGE);
    }
    evtMgr->dispatch(MagicEvents::MAGIC_EFFECT, strike);
}

void SpecialExpressionLogic::checkPet() {
    if (isBetween(SITUATION_SHOW_PET1, SITUATION_HIDE_PET1)) showSimulatorPetAndPetSkill();
}

void SpecialExpressionLogic::showSimulatorPetAndPetSkill() {
    // The flag is set and its old value tested at once, so checkPet may call this again and again
    // without a second pet or timer.
    if (std::exchange(isShowSimulatorPetAndPetSkill_, true)) return;
    if (PetLogic::instance) PetLogic::instance->ShowSimulatorPet(PET_TYPE);
    const Ref<Row> pet = PetUtils::GetPetTypeData(PET_TYPE);
    for (const char* column : {"skill", "skill1"}) {
        // A column that yields 0 names no skill and is passed over, so a pet with one skill sends
        // one event.
        if (const uint64_t skillID = MyJson::GetULong(pet, column)) {
            evtMgr->dispatch(MagicEvents::MAGIC_INFO, lentSkill(skillID));
        }
    }
    // The instance is looked up on each tick, twice a second, because the logic may be gone by
    // then.
    petSkillTimer_.setInterval({this,
                                [] {
                                    if (PetBattleLogic::instance) PetBattleLogic::instance->UseBigMagic(false);
                                }},
                               PET_SKILL_INTERVAL_MS);
}

void SpecialExpressionLogic::clearSimulatorPet() {
    // Nothing is packed or cleared unless the pet was lent here.
    if (!std::exchange(isShowSimulatorPetAndPetSkill_, false)) return;
    // Stopped first, so that no further cast is asked for once the pet is packed.
    petSkillTimer_.clear();
    if (PetLogic::instance) PetLogic::instance->PackSimulatorPet(PET_TYPE);
    SkillLogic::instance->ClearPetSimulatorMagic();
}

}  // namespace jade
