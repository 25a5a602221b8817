/*
 * Makes the skill bar, its buttons, the skill dialogs and the tips reachable from Lua. Each block
 * registers one class, and a macro line names the C++ member itself, so renaming that member also
 * changes the name that scripts must use. Members without a line here, such as
 * `SkillUsePanel::forgetMagicTypes`, are left to C++ callers.
 */
#include "combat/ui/god_weapon_skill_use_render.h"
#include "combat/ui/pet_skill_use_render.h"
#include "combat/ui/skill_dialog.h"
#include "combat/ui/skill_item_guide_tips.h"
#include "combat/ui/skill_panel.h"
#include "combat/ui/skill_render.h"
#include "combat/ui/skill_use_panel.h"
#include "core/lua/lua_binder.h"

namespace jade {

LUA_CLASS(SkillUsePanel) {
    LUA_READONLY(DictSkillRenders);
    LUA_READONLY(DictMagicTypeCache);
    // This getter and the next read the layout's fields, so a script may use them only once the
    // bar has loaded.
    LUA_GETTER(PetSkill);
    LUA_GETTER(GodWeaponSkill);
    // A write goes through `setDown`, so the bar moves as soon as the value changes.
    LUA_PROPERTY(isDown, setDown);
    LUA_MEMBER(SetSkillUseMagicType);
    LUA_MEMBER(SetPetSkillUseMagicType);
    LUA_MEMBER(SetGodWeaponUseMagicType);
    LUA_MEMBER(OnCoolingDown);
    LUA_MEMBER(OnSelfVitAttributeChange);
    LUA_MEMBER(RefreshVitCD);
    LUA_MEMBER(Reset);
}

LUA_CLASS(SkillButton) {
    LUA_GETTER(magicType);
    LUA_MEMBER(GetIcon);
    LUA_MEMBER(SetActive);
    LUA_MEMBER(UpdateMagicType);
    LUA_MEMBER(UpdateColdTime);
    LUA_MEMBER(Reset);
}

LUA_CLASS(PetSkillUseRender) {
    LUA_MEMBER(Dispose);
    LUA_MEMBER(isOffering);
}

LUA_CLASS(GodWeaponSkillUseRender) {
    LUA_MEMBER(Dispose);
    LUA_MEMBER(isOffering);
}

LUA_CLASS(SkillDialog) {
    LUA_MEMBER(CheckSkillNotice);
}

LUA_CLASS(SkillPanel) {
    LUA_MEMBER(Update);
}

LUA_CLASS(SkillTips) {
    type.function("Instance", [] { return SkillTips::Instance(); });
}

LUA_CLASS(SkillNormalTips) {
    type.function("Instance", [] { return SkillNormalTips::Instance(); });
}

LUA_CLASS(SkillItemGuideTips) {
    LUA_MEMBER(Show);
    LUA_MEMBER(TryClose);
}

LUA_CLASS(SkillRender) {
    // A script passes the node of a cell and gets back the `SkillRender` bound to that cell's
    // widgets.
    type.function("bind", [](const Ref<Node>& cell) { return bindFields<SkillRender>(cell); });
    LUA_MEMBER(magicType);
    LUA_MEMBER(magicInfo);
    LUA_MEMBER(isActive);
    LUA_MEMBER(isCanUpLevel);
    LUA_MEMBER(resID);
    LUA_MEMBER(onClickHandler);
    LUA_MEMBER(isOnlyTip);
    LUA_GETTER(worldPosition);
    LUA_MEMBER(Update);
    LUA_MEMBER(SetLevel);
    LUA_MEMBER(PlayUpLevelEffect);
    LUA_MEMBER(Reset);
    LUA_MEMBER(GetSkillMaxLevel);
    LUA_MEMBER(GetNeedLevel);
}

}  // namespace jade
