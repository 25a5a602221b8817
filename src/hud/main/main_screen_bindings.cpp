/*
 * Binds the main screen's classes, panels, records and texts to Lua, one block for each type. The
 * blocks hold no game logic; they decide what scripts can reach and under which name. A script can
 * start from WorldLogic, which exposes the panels, and go on to the members bound for a panel's
 * own class. A changed name or parameter list on the C++ side therefore reaches the scripts too,
 * and the defaults given here must keep matching the last parameters.
 */
#include "combat/status/status_records.h"
#include "core/lua/lua_binder.h"
#include "core/lua/lua_constants.h"
#include "engine/render/texture.h"
#include "hud/forecast/activity_predict_panel.h"
#include "hud/forecast/time_activity_utils.h"
#include "hud/head/role_info_panel.h"
#include "hud/main/world_logic.h"
#include "hud/main/world_strings.h"
#include "hud/menus/menu_list.h"
#include "hud/menus/module_discription_tips.h"
#include "hud/panels/bottom_exp_panel.h"
#include "hud/panels/joystick_ctrl.h"
#include "hud/panels/main_bottom_right_panel.h"
#include "hud/panels/main_botton_center_panel.h"
#include "hud/panels/main_joystick_panel.h"
#include "hud/panels/main_top_right_notice_time.h"
#include "hud/panels/main_top_right_panel.h"
#include "hud/previews/activity_preview_panel.h"
#include "hud/previews/preview_tips.h"
#include "hud/quick/main_quick.h"

namespace jade {

LUA_CLASS(WorldLogic) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(AUTO_USE_MEDICINE_RATE);
    LUA_CONSTANT(BLOOD_BANK_MAX);
    // Scripts can call into these panels but cannot put another in their place.
    LUA_READONLY(skillUsePanel);
    LUA_READONLY(roleInfoPanel);
    LUA_READONLY(expPanel);
    LUA_READONLY(bottomRightPanel);
    LUA_READONLY(topRightPanel);
    LUA_READONLY(bottonCenterPanel);
    LUA_READONLY(joystickPanel);
    LUA_MEMBER(SetSkillUsePanel);
    LUA_MEMBER(SetPetSkillUse);
    LUA_MEMBER(SetGodWeaponSkillUse);
    LUA_MEMBER(OnCoolingDown);
    LUA_MEMBER(QueryVitCD);
    LUA_MEMBER(OnSelfAttributeChange);
    LUA_MEMBER(updateSelfLife);
    LUA_MEMBER(RefreshPKMode);
    LUA_MEMBER(RefreshVip);
    LUA_MEMBER(ChangeSpeed);
    LUA_MEMBER(medicCD);
    LUA_MEMBER(AddAttackEnemy);
    LUA_MEMBER(RemoveAttackEnemy);
    LUA_MEMBER(SetAutoFightState);
    // The three values fill the last parameters when a script leaves them out.
    LUA_MEMBER(SetAutoTransferInfoAndActive).defaults(-1, 0, 0);
    LUA_MEMBER(SetAutoTransferInfo);
    LUA_MEMBER(ShowDuplicateExitButton);
    LUA_MEMBER(HideDuplicateExitButton);
    LUA_MEMBER(QureyFightBossTotalCount);
    LUA_MEMBER(GetFightBossTotalCount);
    LUA_MEMBER(CheckOpenModuleIcon);
    LUA_MEMBER(IsNeedParams);
    LUA_MEMBER(isSimplifyMode);
    LUA_MEMBER(AddRedPointChild);
    LUA_MEMBER(OnExpChanged).defaults(0);
    LUA_MEMBER(UpdateBuff);
    LUA_MEMBER(DeleteBuff);
    LUA_MEMBER(RemoveAllAttakEnemyDelay);
    LUA_MEMBER(IsNeedParams);
    LUA_MEMBER(ProcessAttributeChangedLua);
    LUA_MEMBER(ProcessOtherAttributeChangedLua);
}

LUA_NAMESPACE(WorldStrings) {
    // Native code depends on the order of these tables: RoleInfoPanel picks from PK_MODE_NAME by
    // the mode number, and GetLineContent takes the first entry of ROLE_INFO_LINE_STRINGS as the
    // suffix and the last as the digit 0. Reordering either changes what the screen shows.
    LUA_CONSTANTS(ROLE_INFO_STRINGS, ROLE_INFO_LINE_STRINGS, PK_MODE_NAME, PK_MODE_DESC, PKMODE_FORBIT, PKMODE_STRING,
                  PKMODE_STRINQUESTION_TIPS, PKMODE_FORBID_XIANGMENG, PKMODE_FORBID_COUPLR, BUFF_TIP_STRINGS,
                  SKILL_COLDING, LOADING_UPDATE_RESOURCE_DES, LOADING_CHANGE_MAP_DES);
}

// Only part of the panel is bound. The refreshes of map, line, level, PK mode and VIP text are
// left out; for the last two, scripts have RefreshPKMode and RefreshVip on WorldLogic.
LUA_CLASS(RoleInfoPanel) {
    LUA_MEMBER(RefreshLife);
    LUA_MEMBER(RefreshFightPower);
    LUA_MEMBER(RefreshHeadPic);
    LUA_MEMBER(setVIPRedPoint);
    LUA_MEMBER(SetVipButton);
    // Static, like GetVipHeadPicIndex, so neither needs an open panel.
    LUA_MEMBER(formatCostStr);
    LUA_MEMBER(GetVipHeadPicIndex);
}

LUA_CLASS(ModuleIconRender) {
    LUA_READONLY(funID);
    LUA_MEMBER(setState);
    LUA_MEMBER(ShowRedPoint);
    LUA_MEMBER(RefreshRedPointCount);
    LUA_MEMBER(ShowEffect);
    LUA_MEMBER(ShowImgEffect);
    // Scripts must use exactly this spelling, which has to match the C++ class.
    LUA_MEMBER(ChangeIocn);
    LUA_MEMBER(ChangeName);
    LUA_MEMBER(OnModuleIconDisable);
}

LUA_CLASS(MainBottomRightPanel) {
    LUA_READONLY(isMenuOpened);
    LUA_MEMBER(OpenBottomRightPanel);
    LUA_MEMBER(OpenModuleIcons);
    LUA_MEMBER(CloseModuleIcons);
    LUA_MEMBER(GetModuleIconRender);
    LUA_MEMBER(getModuleList);
}

LUA_CLASS(MainTopRightPanel) {
    LUA_GETTER(IsUnfold);
    LUA_GETTER(IsHideQVB);
    LUA_GETTER(IsHideBOSS);
    LUA_GETTER(isMoving);
    LUA_MEMBER(ActivityIconList);
    LUA_MEMBER(SetQuvardenAndBossBtnState);
    LUA_MEMBER(RefreshDupNotifyCount);
    LUA_MEMBER(RefreshFightBossCount);
    LUA_MEMBER(ChangeModuleIcon);
    LUA_MEMBER(ChangeModuleName);
    LUA_MEMBER(GetModuleIconRender);
    LUA_MEMBER(getActivityList);
}

LUA_CLASS(MainTopRightNoticeTime) {
    // Read as a property here, while DistributePredictTips offers Instance as a function to call.
    LUA_GETTER(Instance);
    LUA_MEMBER(AddNoticeMonster);
    LUA_MEMBER(RemoveNoticeTime);
}

LUA_CLASS(MainBottonCenterPanel) {
    LUA_MEMBER(SetAutoRunTextActive);
    LUA_MEMBER(SetAutoFightTextActive);
    LUA_MEMBER(HideChatPanel);
    LUA_MEMBER(GetBestPillDataBy);
}

LUA_CLASS(JoystickCtrl) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(moveRange);
    // Scripts may watch the press but not set it.
    LUA_READONLY(isPress);
}

LUA_CLASS(MainQuick) {
    LUA_GETTER(isHideInMain);
    LUA_MEMBER(UpdateTask);
    LUA_MEMBER(UpdateTeam);
    LUA_MEMBER(setSelectSort);
    LUA_MEMBER(SetMainTaskLineGuideStatus);
    LUA_MEMBER(OpenSecondPanel);
}

LUA_CLASS(MenuList) {
    // The last two arguments become 0 when a script omits them.
    LUA_MEMBER(Show).defaults(0, 0);
}

LUA_CLASS(ModuleDiscriptionTips) {
    LUA_MEMBER(Show);
}

LUA_CLASS(ActivityPreviewPanel) {
    LUA_MEMBER(Show);
    LUA_MEMBER(ActivityScreenShortPanel);
}

LUA_CLASS(DistributePredictTips) {
    // The lambda forwards to the static Instance. Scripts look the function up by the quoted text,
    // so that must stay even if the C++ side is renamed.
    type.function("Instance", [] { return DistributePredictTips::Instance(); });
}

LUA_CLASS(ActivityPredictPanel) {
    // Called on the class itself, so a script needs no panel object first.
    type.function("opened", [] { return ActivityPredictPanel::opened(); });
    LUA_MEMBER(Show);
    LUA_MEMBER(UpdateView);
    LUA_MEMBER(SetShowOrHide);
}

// A record for reading: none of its fields can be assigned from a script.
LUA_CLASS(ActivityTimeData) {
    LUA_READONLY(id);
    LUA_READONLY(startTime);
    LUA_READONLY(endTime);
    LUA_READONLY(isActive);
    LUA_READONLY(leftTime);
}

LUA_NAMESPACE(TimeActivityUtils) {
    LUA_MEMBER(readAllActivityData);
    LUA_MEMBER(GetOneActivityData);
    LUA_MEMBER(GetOneTimeLimitedActivityData);
    LUA_MEMBER(LoadActivityImgTexture);
    LUA_MEMBER(secondsOfDay);
}

LUA_NAMESPACE(TimeActivityStrings) {
    LUA_CONSTANTS(UN_ENOUGH_LEVEL, ACTIVITY_PREDICT_STATE);
}

}  // namespace jade
