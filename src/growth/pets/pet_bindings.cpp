/*
 * Registers the pet types, panels and lookup helpers with the Lua binder, so that scripts reach
 * them under their C++ names. Each block lists the members of one type: scripts are meant to read
 * state, while changes go through methods or through the few entries with a setter. PetLogic and
 * MsgPet carry most of the actions, and the panel blocks mainly offer state and redraw calls. The
 * battle header merely declares MagicInfo, Role and RolePet, so their own headers are included
 * here too. A member renamed in C++ must be renamed in its block and in the scripts that call it.
 */
#include "combat/skills/magic_info.h"
#include "core/lua/lua_binder.h"
#include "growth/common/talent_data.h"
#include "growth/pets/msg_pet.h"
#include "growth/pets/pet_awake_panel.h"
#include "growth/pets/pet_battle_logic.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_infomation_panel.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/pets/pet_skill_icon_render.h"
#include "growth/pets/pet_talent_panel.h"
#include "growth/pets/pet_tips.h"
#include "growth/pets/pet_utils.h"
#include "world/actors/role.h"
#include "world/actors/role_pet.h"

namespace jade {

LUA_CLASS(PetInfoAction) {
    LUA_READONLY(action);
    LUA_READONLY(id);
    LUA_READONLY(type);
    LUA_READONLY(name);
    LUA_READONLY(playerID);
    LUA_READONLY(position);
    LUA_READONLY(star);
    LUA_READONLY(skill1);
    LUA_READONLY(skill2);
    LUA_READONLY(skill3);
    LUA_READONLY(skill4);
    LUA_READONLY(awakeLevel);
    LUA_READONLY(awakeStar);
    LUA_READONLY(awakeBless);
    LUA_READONLY(starFragment);
    LUA_READONLY(pelletNum);
}

LUA_CLASS(PetInfo) {
    LUA_READONLY(id);
    LUA_READONLY(type);
    LUA_READONLY(name);
    LUA_READONLY(playerID);
    LUA_READONLY(position);
    LUA_READONLY(star);
    LUA_READONLY(starFragment);
    LUA_READONLY(pelletNum);
    // The four skill slots are magic1 to magic4 here but skill1 to skill4 on PetInfoAction, so a
    // script cannot use one set of names for both. Their number matches PetConst::MAX_PET_SKILL.
    LUA_READONLY(magic1);
    LUA_READONLY(magic2);
    LUA_READONLY(magic3);
    LUA_READONLY(magic4);
    LUA_READONLY(awakeLevel);
    LUA_READONLY(awakeStar);
    LUA_READONLY(awakeBless);
    LUA_MEMBER(Update);
    LUA_MEMBER(UpdateStarAndMagic);
    LUA_MEMBER(GetMagicInfo);
    LUA_MEMBER(isMaxStar);
    LUA_MEMBER(needAwakeMark);
}

LUA_CLASS(PetActiveItemInfo) {
    LUA_READONLY(petID);
    LUA_READONLY(itemID);
    LUA_READONLY(oldItemNum);
}

LUA_CLASS(PetProperty) {
    LUA_MEMBER(GetAwakeAttr);
}

LUA_CLASS(PetLogic) {
    LUA_READONLY(instance);
    LUA_READONLY(petProperty);
    LUA_READONLY(petTalents);
    LUA_READONLY(hasTalent);
    LUA_MEMBER(isShowResetTalentMB);
    LUA_MEMBER(isShowResetTalentEmony);
    LUA_READONLY(isNotify);
    // PetDialog::UpdatePanelRedPoints copies this flag and the next two onto the up-level, awake
    // and talent toggles.
    LUA_READONLY(isNotifyUpStar);
    LUA_READONLY(isNotifyAwake);
    LUA_READONLY(isNotifyTalent);
    // The up-level page opens on this pet type when selectTargetID is 0. PetDialog::Close sets it
    // back to 0, so it lasts for one opening of the tab.
    LUA_READONLY(toActivePetType);
    LUA_READONLY(uplevSkillType);
    LUA_MEMBER(fightPetTypeID);
    LUA_MEMBER(isSpecPetType);
    LUA_MEMBER(allPetStar);
    LUA_MEMBER(allTalentLevel);
    LUA_MEMBER(AwardPet);
    LUA_MEMBER(FightOrPackPet);
    LUA_MEMBER(UpStar);
    LUA_MEMBER(CheckCanUpStar);
    LUA_MEMBER(FeelPet);
    LUA_MEMBER(CheckCanUsePill);
    LUA_MEMBER(QueryAwake);
    LUA_MEMBER(UpSkillPet);
    LUA_MEMBER(QueryBreach);
    LUA_MEMBER(ShowPet);
    LUA_MEMBER(PackPet);
    LUA_MEMBER(ShowSimulatorPet);
    LUA_MEMBER(PackSimulatorPet);
    LUA_MEMBER(GetLuaAttribute);
    LUA_MEMBER(GetAllAttribute);
    LUA_MEMBER(OnToFight);
    LUA_MEMBER(OnToPack);
    LUA_MEMBER(OnUpStar);
    LUA_MEMBER(OnAwake);
    LUA_MEMBER(OnBreach);
    LUA_MEMBER(OnFeelPet);
    LUA_MEMBER(onPetMagicInfo);
    LUA_MEMBER(UpTalentLevel);
    LUA_MEMBER(ResetTalent);
    LUA_MEMBER(OnQueryTalent);
    LUA_MEMBER(OnUpTalentLevel);
    LUA_MEMBER(CheckCanUpTalent);
    LUA_MEMBER(GetAllTalentLevel);
    LUA_MEMBER(IsBigTalent);
    LUA_MEMBER(GetTalentDescByID);
    LUA_MEMBER(GetTalentDescByType);
    LUA_MEMBER(GetNextTalentDescByType);
    LUA_MEMBER(IsMaxTalentLevelByType);
    LUA_MEMBER(CheckNeedShow);
    LUA_MEMBER(isMeetActiveCondition);
    LUA_MEMBER(checkCanActive);
    LUA_MEMBER(onPetActivated);
    LUA_MEMBER(openPetDialog);
}

LUA_CLASS(MsgPet) {
    LUA_MEMBER(sendAction);
    LUA_MEMBER(ActivePet);
    LUA_MEMBER(FightPet);
    LUA_MEMBER(PackPet);
    LUA_MEMBER(UpStar);
    LUA_MEMBER(UpPhase);
    LUA_MEMBER(ActivePetEquip);
    LUA_MEMBER(QueryAllPet);
    LUA_MEMBER(QueryBreach);
    LUA_MEMBER(QueryAwake);
    LUA_MEMBER(QueryTalent);
    LUA_MEMBER(UpTalentLevel);
    LUA_MEMBER(BreakTalent);
    LUA_MEMBER(ResetTalent);
    LUA_MEMBER(FeedPet);
}

LUA_CLASS(PetInfoLogic) {
    LUA_READONLY(instance);
}

LUA_CLASS(PetBattleLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(OnPetIn);
    LUA_MEMBER(OnPetOut);
    LUA_MEMBER(UpdateSkills);
    LUA_MEMBER(SetNextTarget);
    LUA_MEMBER(UseBigMagic);
    LUA_MEMBER(BattleEnd);
    // Pairs the C++ getter with its setter under one name; the setter is also bound as a plain
    // method on the next line.
    LUA_PROPERTY(IsFighting, setIsFighting);
    LUA_MEMBER(setIsFighting);
    LUA_MEMBER(rolePet);
    LUA_MEMBER(lastTarget);
    LUA_MEMBER(petSkills);
    LUA_MEMBER(getSkill);
}

LUA_NAMESPACE(PetUtils) {
    LUA_MEMBER(GetPetTypeData);
    // These rows are not filtered: PetDialog passes them through PetUtils::IsListed before it
    // shows them, and that check is not bound in this block.
    LUA_MEMBER(GetPetTypeDatas);
    LUA_MEMBER(GetPetStarData);
    LUA_MEMBER(GetPetAwakenData);
    LUA_MEMBER(GetPetBreachData);
    LUA_MEMBER(GetPetTalentData);
    LUA_MEMBER(GetPetTalentPosiData);
    LUA_MEMBER(GetAllPetTalentPosDatas);
    LUA_MEMBER(GetPetTalentPos);
}

LUA_CLASS(PetSkillIconRender) {
    LUA_MEMBER(magicType);
    LUA_MEMBER(isActive);
    LUA_MEMBER(curLevel);
    LUA_MEMBER(maxLevel);
    LUA_MEMBER(talentType);
    LUA_MEMBER(Update);
    LUA_MEMBER(Reset);
}

LUA_CLASS(PetDialog) {
    LUA_MEMBER(opened);
    // A plain field, not a method. It is used up when the up-level page opens, and an opening
    // whose data holds a second value overwrites it first.
    LUA_MEMBER(selectTargetID);
    LUA_MEMBER(shownPetType);
    LUA_MEMBER(ResetPetModelPos);
    LUA_MEMBER(ShowModel);
    // Also forgets the shown type, so shownPetType gives 0 afterwards and ShowModel does nothing
    // until a sub-panel picks a pet again.
    LUA_MEMBER(HideModel);
    LUA_MEMBER(SetModelShader);
    LUA_MEMBER(GetModelNodes);
    // Costs more than three dots: with the talent page open, it redraws that whole page.
    LUA_MEMBER(UpdatePanelRedPoints);
}

LUA_CLASS(PetInfomationPanel) {
    LUA_MEMBER(opened);
    LUA_MEMBER(selectedType);
    LUA_MEMBER(isAutoing);
    LUA_MEMBER(isUpgrading);
    LUA_MEMBER(UpdatePetInfoPanel);
}

LUA_CLASS(PetSkillTip) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(opened);
}

LUA_CLASS(PetAwakePanel) {
    LUA_MEMBER(opened);
    LUA_GETTER(selectTypeId);
    LUA_GETTER(isUpgrading);
    LUA_GETTER(isAutoAwake);
    LUA_GETTER(isAutoBreach);
    LUA_MEMBER(successRateText);
    LUA_MEMBER(UpdatePetAwakePanel);
    LUA_MEMBER(ResetData);
}

LUA_CLASS(PetTalentPanel) {
    LUA_MEMBER(opened);
    LUA_GETTER(selectType);
    LUA_GETTER(isUpgrading);
    LUA_GETTER(isAutoing);
    LUA_MEMBER(UpdatePetTalentPanel);
    LUA_MEMBER(checkCanUpLevel);
    LUA_MEMBER(getCanUpTalentType);
}

LUA_CLASS(PetAllPelletTip) {
    LUA_MEMBER(Instance);
    LUA_READONLY(isOtherPlayer);
    // Bound through a lambda because the last argument may be absent. The lambda takes it by value
    // and moves it on, so nothing of it stays behind in the binding.
    type.function("Open", [](PetAllPelletTip& tip, bool isOther, std::optional<OtherPet> other) {
        tip.Open(isOther, std::move(other));
    });
}

}  // namespace jade
