/*
 * Keeps the hero's book of learned skills and what follows from it. Skills that arrive go through
 * onMagicInfo, which sorts them by kind; level-ups go through onMagicAction, which changes the
 * held record in place. A profession skill is in both skillLearned and playerSkills as one shared
 * record, so the two must be filled and emptied together. On the first map the hero is lent skills
 * by the same path, marked with isSimulatorMagic so that they can be taken back.
 */
#include "combat/skills/skill_logic.h"

#include <algorithm>

#include "assets/data/table_cache.h"
#include "combat/skills/skill_const.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_dialog.h"
#include "combat/ui/skill_panel.h"
#include "combat/use/magic_logic.h"
#include "combat/use/msg_magic.h"
#include "core/constants/game_fun_id.h"
#include "core/lua/lua_logic.h"
#include "core/map/map_id_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/pets/pet_battle_logic.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/attributes/lua_attribute.h"
#include "social/guild/xianmeng_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int TYPES_PER_PROFESSION = 100;
constexpr int SLOTS_PER_PROFESSION = 8;
/// Skills and money change in bursts; the count waits for the end of one.
constexpr int CHECK_DELAY_MS = 300;

TableCache petTypes{"select * from client_zr_base_pet_type where id = ?"};

Ref<MagicInfo> find(const SkillLogic::Skills& skills, int32_t type) {
    const auto found = skills.find(type);
    return found == skills.end() ? nullptr : found->second;
}

// Puts a higher release order first and, among equals, the lower type. The orders are swapped
// between the pairs and the types are not: with orders 3 and 1, (1, type1) < (3, type2) holds, so
// type1 leads.
bool sortSkillRelease(int32_t type1, int32_t type2) {
    const auto order = [](int32_t type) {
        return MyJson::GetInt(SkillUtils::GetSkillEffectData(type), "releaseorder");
    };
    return std::pair(order(type2), type1) < std::pair(order(type1), type2);
}

/// Removes the lent skills from `skills`, and gives their types.
std::vector<int32_t> removeLent(SkillLogic::Skills& skills) {
    // Collected first, because erasing an entry inside the loop would invalidate its iterator.
    std::vector<int32_t> types;
    for (const auto& [type, skill] : skills) {
        if (skill->isSimulatorMagic) types.push_back(type);
    }
    for (const int32_t type : types) skills.erase(type);
    return types;
}

/// The nodes that sum up the skills are not their parents, and so must be told.
void attributesChanged(int32_t type) {
    if (LuaLogic::instance && LuaLogic::instance->luaAttribute) LuaLogic::instance->luaAttribute->DataChanged();
    if (SkillLogic::isXianmengSkill(type) && XianmengLogic::instance) XianmengLogic::instance->attributesChanged();
}

}  // namespace

void SkillLogic::init() {
    instance = this;
    evtMgr->listen(MagicEvents::MAGIC_INFO, this, &SkillLogic::onMagicInfo);
    evtMgr->listen(MagicEvents::MAGIC_ACTION, this, &SkillLogic::onMagicAction);
    DialogUtils::Register<SkillDialog>(GameFunID::SKILL_BASE);
    DialogUtils::RegisterPanel<SkillPanel>(GameFunID::SKILL_PERSON);
}

void SkillLogic::initLogin() {
    if (HintMiniLogic::Instance) hintInfo_ = HintMiniLogic::Instance->RegisterHint(GameFunID::SKILL_BASE);
    initReConnect();
    if (!WorldLogic::isSimplifyMode()) initSkillData();
    SkillUtils::InitSkillData();
}

void SkillLogic::initReConnect() {
    queryMagicSet();
}

void SkillLogic::LoginOK() {
    setNotify();
}

void SkillLogic::onRelogin() {
    for (Skills* skills : {&skillLearned, &playerSkills, &petSkills, &godWeaponSkills}) skills->clear();
    playerSkillTypeRelease_.clear();
    // Must be emptied too: initSkillData leaves a filled list alone, and the next hero may have
    // another profession.
    skillsProf.clear();
    upSkillTimer_.clear();
    hintInfo_.reset();
    canLevelUpNum_ = needHint_ = 0;
    query_ = isOnFirstMap_ = false;
}

void SkillLogic::initSkillData() {
    if (!skillsProf.empty()) return;
    const auto base = static_cast<int32_t>(GameMain::playerInfo->profession) * TYPES_PER_PROFESSION;
    // Profession 2 gives 201 to 208.
    for (int slot = 1; slot <= SLOTS_PER_PROFESSION; ++slot) skillsProf.push_back(base + slot);
}

void SkillLogic::queryMagicSet() {
    MsgMagic::SendAction({.action = MagicActionInfo::MAGIC_ACT_QUERYMAGICSET, .userID = GameMain::heroId()});
}

void SkillLogic::OnQueryMagicSet(uint64_t roleID) {
    if (roleID != GameMain::heroId()) return;
    // From now on a new skill at level 1 can count as just learned; before, it may be part of the
    // book that is still arriving.
    query_ = true;
    checkCanSkillUp();
}

Ref<MagicInfo> SkillLogic::GetSkill(int32_t type) const {
    // playerSkills is not searched, since onHeroSkill puts those skills in skillLearned as well.
    for (const Skills* skills : {&skillLearned, &petSkills, &godWeaponSkills}) {
        if (Ref<MagicInfo> skill = find(*skills, type)) return skill;
    }
    return nullptr;
}

std::vector<Ref<MagicInfo>> SkillLogic::GetPetSkill(int32_t petType) const {
    const Ref<Row> pet = petTypes.row(petType);
    std::vector<Ref<MagicInfo>> skills;
    // The columns hold skill ids, which are turned into types for the lookup. Skills that are not
    // held are left out, so the result may be shorter than five.
    for (const char* column : {"skill", "skill1", "skill2", "skill3", "skill4"}) {
        const int32_t type = SkillUtils::GetSkillType(MyJson::GetULong(pet, column));
        if (Ref<MagicInfo> skill = find(petSkills, type)) skills.push_back(skill);
    }
    return skills;
}

void SkillLogic::CoolingDown(int32_t magicType, int32_t cdPublic) const {
    const Ref<MagicInfo> learned = GetSkill(magicType);
    if (!learned) return;
    const Ref<Row> skill = learned->oskill();
    // Whole seconds, rounded down: 1500 ms gives 1. With a cdPublic of 2, the longer 2 is shown.
    const int32_t seconds = MyJson::GetInt(skill, "cooldownsecs") / 1000;
    coolingShown(MyJson::GetULong(skill, "id"), std::max(seconds, cdPublic), cdPublic);
}

void SkillLogic::onMagicInfo(const Ref<MagicInfo>& info) {
    if (isPetSkill(info->type)) {
        onPetSkill(info);
    } else if (isRideSkill(info->type)) {
        onRideSkill(info);
    } else if (isWingSkill(info->type)) {
        skillLearned[info->type] = info;
    } else {
        MagicLogic::instance->SetCooldown(info->type, info->cooldownsecs);
        if (!isGodWeaponSkill(info->type)) onHeroSkill(info);
    }
}

void SkillLogic::onPetSkill(const Ref<MagicInfo>& info) {
    petSkills[info->type] = info;
    if (PetBattleLogic::instance) PetBattleLogic::instance->UpdateSkills();
    const Ref<PetInfo> fighting = GameMain::playerInfo ? GameMain::playerInfo->FightingPetInfo() : nullptr;
    const Ref<Row> pet = fighting ? petTypes.row(fighting->type) : nullptr;
    if (pet && SkillUtils::GetSkillType(MyJson::GetULong(pet, "skill1")) == info->type) {
        WorldLogic::SetPetSkillUse(info->type);
    }
    MagicLogic::instance->SetCooldown(info->type, info->cooldownsecs);
}

void SkillLogic::onRideSkill(const Ref<MagicInfo>& info) {
    skillLearned[info->type] = info;
    if (RideLogic::instance) RideLogic::instance->onRideMagicInfo(info);
}

void SkillLogic::onHeroSkill(const Ref<MagicInfo>& info) {
    // Storing comes first, so that listeners find the new record. A type seen for the first time
    // leaves held null.
    const Ref<MagicInfo> held = std::exchange(skillLearned[info->type], info);
    const bool isUpgraded = held && held->level < info->level;
    // A lent skill counts for nothing, so the real one that replaces it is a change even at the same level.
    if (!held || held->level != info->level || held->isSimulatorMagic) attributesChanged(info->type);
    evtMgr->dispatch(MagicEvents::MAGIC_UPDATE, info);
    if (isPlayerSkill(info->type)) onProfessionSkill(info, held != nullptr, isUpgraded);
    if (isUpgraded) upgraded(info->type);
}

void SkillLogic::onProfessionSkill(const Ref<MagicInfo>& info, bool isHeld, bool isUpgraded) {
    playerSkills[info->type] = info;
    if (!SkillUtils::isAmong(info->type, playerSkillTypeRelease_)) {
        playerSkillTypeRelease_.push_back(info->type);
        std::stable_sort(playerSkillTypeRelease_.begin(), playerSkillTypeRelease_.end(), sortSkillRelease);
    }
    upSkillTimer_.setTimeout({this, &SkillLogic::checkCanSkillUp}, CHECK_DELAY_MS);

    const auto key = SkillConst::SKILL_TYPE_TO_KEYBOARD.find(info->type % 10);
    // 204 ends in 4 and goes to key 2; 202 ends in 2 and has no key. A held skill is placed again
    // only after an upgrade.
    if (key == SkillConst::SKILL_TYPE_TO_KEYBOARD.end() || (isHeld && !isUpgraded)) return;
    // The last argument marks a skill as just learned: not held before, at level 1, off the first
    // map and with query_ set.
    placedOnBar(info->type, key->second, !isHeld && !isOnFirstMap_ && info->level == 1 && query_);
}

void SkillLogic::onMagicAction(const MagicActionInfo& action) {
    if (action.action != MagicActionInfo::MAGIC_ACT_UPLEV) return;
    const Ref<MagicInfo> skill = find(skillLearned, action.type);
    if (skill && skill->level != action.param1) {
        // playerSkills shares this record, so it sees the level at once. The node must still be
        // told, since its fight power comes from the row of the level.
        skill->level = static_cast<uint16_t>(action.param1);
        skill->DataChanged();
        attributesChanged(action.type);
    }
    if (isPetSkill(action.type) && PetLogic::instance) {
        PetLogic::instance->onPetMagicInfo(action.type, action.param1, action.userID);
    }
    evtMgr->dispatch(MagicEvents::MAGIC_UPDATE, skill);
}

void SkillLogic::onSelfAttributeChange(int32_t key) {
    if (key != PlayerInfo::ATTRIB_LEV && key != PlayerInfo::ATTRIB_MONEY2) return;
    // A pending check is left alone, so a run of changes cannot keep pushing it back.
    if (!upSkillTimer_.pending()) upSkillTimer_.setTimeout({this, &SkillLogic::checkCanSkillUp}, CHECK_DELAY_MS);
}

void SkillLogic::onMapChanged(int64_t, int64_t pMapID, int64_t lastMapID) {
    // Set before lending, because onProfessionSkill reads it and must not treat lent skills as
    // just learned.
    isOnFirstMap_ = pMapID == MapIDConst::FIRST_MAP;
    if (isOnFirstMap_) {
        lendSkills();
    } else if (lastMapID == MapIDConst::FIRST_MAP) {
        takeSkillsBack();
    }
}

void SkillLogic::lendSkills() {
    const auto& types = SIMULATOR_PROF_NORMAL_MAIGC.at(GameMain::playerInfo->profession - 1);
    // Drops the first and the last type of the list: of seven, the middle five would remain.
    for (const int32_t type : std::span(types).subspan(1, types.size() - 2)) {
        if (playerSkills.contains(type)) continue;
        const Ref<MagicInfo> lent = MagicInfo::fromSkillType(type);
        // Must be set before onMagicInfo, which can make the attribute sums count the skills
        // again.
        lent->isSimulatorMagic = true;
        onMagicInfo(lent);
    }
}

void SkillLogic::takeSkillsBack() {
    // A real skill that arrived meanwhile has replaced the lent record and has no mark, so it
    // stays.
    for (const int32_t type : removeLent(playerSkills)) {
        std::erase(playerSkillTypeRelease_, type);
        skillLearned.erase(type);
    }
    loanEnded();
}

void SkillLogic::ClearPetSimulatorMagic() {
    // Leaves playerSkills and the release order alone.
    for (const int32_t type : removeLent(petSkills)) skillLearned.erase(type);
}

}  // namespace jade
