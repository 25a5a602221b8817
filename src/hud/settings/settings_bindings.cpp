/*
 * Opens the settings logic, the settings dialog's message box and the notification lookups to Lua
 * scripts. It holds no logic of its own: each entry ties a script name to a C++ member or
 * function. Music and sound effects are the exception in form, as assigning to them in a script
 * runs their setters.
 */
#include "core/lua/lua_binder.h"
#include "hud/settings/notification_utils.h"
#include "hud/settings/system_set_dialog.h"
#include "hud/settings/system_set_logic.h"

namespace jade {

LUA_CLASS(SystemSetLogic) {
    LUA_MEMBER(instance);
    // Scripts can read this but not assign it, so a change has to come from C++ code.
    LUA_READONLY(gameQulityLevel);
    // Reading gives the plain field, while assigning calls SetMusic, so a script cannot change the
    // flag through this property and skip what the setter does.
    type.property(
        "isMusic", [](SystemSetLogic& logic) { return logic.isMusic; }, &SystemSetLogic::SetMusic);
    type.property(
        "isSoundEffect", [](SystemSetLogic& logic) { return logic.isSoundEffect; }, &SystemSetLogic::SetSoundEffect);
    // There is no setter, so scripts cannot assign the list. Each read builds a new ValueList from
    // isSkills, and a script that alters the one it got leaves the skills themselves as they are.
    type.property("isSkills",
                  [](SystemSetLogic& logic) { return ValueList(logic.isSkills.begin(), logic.isSkills.end()); });
    // The macro takes the script name from the C++ member, so spellings such as isAutoCuiqu or
    // isTipsComfirmVipCard are part of what scripts rely on. Renaming a member here means changing
    // the scripts that use it as well.
    LUA_MEMBER(isAutoPickup);
    LUA_MEMBER(isAutoPickupEquipGreen);
    LUA_MEMBER(isAutoPickupEquipBlue);
    LUA_MEMBER(isAutoPickupEquipPurple);
    LUA_MEMBER(isAutoPickupEquipOrange);
    LUA_MEMBER(isAutoPickupProps);
    LUA_MEMBER(isAutoPickupDrug);
    LUA_MEMBER(isAutoPickupMoney);
    LUA_MEMBER(isAutoBuyDrug);
    LUA_MEMBER(isScreenPickup);
    LUA_MEMBER(isAutoCuiqu);
    LUA_MEMBER(isAutoRebirth);
    LUA_MEMBER(isAutoPlayVoice);
    LUA_MEMBER(isAutoPlayChannelVoice0);
    LUA_MEMBER(isAutoPlayChannelVoice1);
    LUA_MEMBER(isAutoPlayChannelVoice2);
    LUA_MEMBER(isAutoPlayChannelVoice3);
    LUA_MEMBER(isAutoPlayChannelVoice4);
    LUA_MEMBER(isAutoTranslateVoice);
    LUA_MEMBER(isPictureQualityLow);
    LUA_MEMBER(isPictureQualityMiddle);
    LUA_MEMBER(isPictureQualityHigh);
    LUA_MEMBER(isPlayerInteract0);
    LUA_MEMBER(isPlayerInteract1);
    LUA_MEMBER(applyHiding);
    LUA_MEMBER(isPlayerInteract2);
    LUA_MEMBER(isPlayerInteract3);
    LUA_MEMBER(isPlayerInteract4);
    LUA_MEMBER(isPlayerInteract5);
    LUA_MEMBER(isTipsComfirmDivination);
    LUA_MEMBER(isTipsComfirmVipCard);
    LUA_MEMBER(isTipsComfirmQuitDuplicate);
    LUA_MEMBER(isTipsComfirmXianmeng);
    LUA_MEMBER(isTipsComfirmYuanbaozhuihui);
    LUA_MEMBER(isHide0AllPlayer);
    LUA_MEMBER(isHide1SkillEffect);
    LUA_MEMBER(isHide2Monster);
    LUA_MEMBER(isHide3OurXianmeng);
    LUA_MEMBER(isHide4OurFaction);
    LUA_MEMBER(isHide5OtherPlayerPet);
    LUA_MEMBER(isHide6OtherPlayerGodWeapon);
    LUA_MEMBER(roleCountType);

    // Many flags above have a function of like name here, such as isAutoRebirth and
    // SetAutoRebirth. Nothing in this block ties the two together, as the property does for
    // isMusic. The names do not always pair up exactly: isAutoPickup stands beside SetAutoPick.
    LUA_MEMBER(SetSkill);
    LUA_MEMBER(SetAutoPick);
    LUA_MEMBER(SetAutoPickupEquipGreen);
    LUA_MEMBER(SetAutoPickupEquipBlue);
    LUA_MEMBER(SetAutoPickupEquipPurple);
    LUA_MEMBER(SetAutoPickupEquipOrange);
    LUA_MEMBER(SetAutoPickupProps);
    LUA_MEMBER(SetAutoPickupDrug);
    LUA_MEMBER(SetAutoPickupMoney);
    LUA_MEMBER(SetAutoBuyDrug);
    LUA_MEMBER(SetScreenPickup);
    LUA_MEMBER(SetAutoCuiqu);
    LUA_MEMBER(SetAutoRebirth);
    LUA_MEMBER(SetPlayerInteract0);
    LUA_MEMBER(SetPlayerInteract1);
    LUA_MEMBER(SetPlayerInteract2);
    LUA_MEMBER(SetPlayerInteract3);
    LUA_MEMBER(SetPlayerInteract4);
    LUA_MEMBER(SetPlayerInteract5);
    LUA_MEMBER(SetTipsComfirmDivination);
    LUA_MEMBER(SetTipsComfirmVipCard);
    LUA_MEMBER(SetTipsComfirmQuitDuplicate);
    LUA_MEMBER(SetTipsComfirmXianmeng);
    LUA_MEMBER(SetTipsComfirmYuanbaozhuihui);
    LUA_MEMBER(isToggleAllNotifys);
    LUA_MEMBER(isNotify);
    LUA_MEMBER(setNotify);
    // Calling this from a script reaches the same function as assigning isMusic.
    LUA_MEMBER(SetMusic);
    LUA_MEMBER(SetSoundEffect);
    LUA_MEMBER(IsSetAutoUseSkill);
    LUA_MEMBER(SetPictureQuality);
    LUA_MEMBER(SavePictureQuality);
    LUA_MEMBER(CheckAndSetPictureQuality);
    LUA_MEMBER(SetRoleCount);
    LUA_MEMBER(setSystemSetData);
    LUA_MEMBER(SaveAutoFightSetPanelData);
    LUA_MEMBER(SaveSystemSetPanelData);
    LUA_MEMBER(SaveLocalNotifyPanelData);
    LUA_MEMBER(getAutoFightSetPanelData);
    LUA_MEMBER(getSystemSetPanelData);
    LUA_MEMBER(getLocalNotifyPanelData);
    LUA_MEMBER(UpdateHookSetting);
    LUA_MEMBER(UpdateSystemSetting);
    LUA_MEMBER(UpdateLocalNotifySetting);
    LUA_MEMBER(startFPS);
    LUA_MEMBER(checkAFPS);
    LUA_MEMBER(chosenQuality);
    LUA_MEMBER(isNotifyList);
}

// The message box is the one part of the dialog that this block gives to scripts.
LUA_CLASS(SystemSetDialog) {
    LUA_MEMBER(ShowMessageBox);
}

// These are free functions, so a script needs no object to call them. GetNotificationData takes a
// Value, which lets a script pass the id as a number or as text.
LUA_NAMESPACE(NotificationUtils) {
    LUA_MEMBER(GetNotificationData);
    LUA_MEMBER(ReadAllNotificationDatas);
}

LUA_NAMESPACE(LocalNotifySetUtils) {
    // Counts distinct ids, not rows: three rows with the ids 1, 1 and 2 give 2.
    LUA_MEMBER(NOTIFY_MAX_COUNT);
    // Takes the id as an int and gives all of its rows, where GetNotificationData gives only the
    // first.
    LUA_MEMBER(GetNotifyInfos);
}

}  // namespace jade
