/*
 * Makes the notices' classes, constants and functions reachable from Lua, one block for each
 * class. Scripts use the C++ names as they stand, so renaming a bound member also changes what
 * scripts must call. Member pointers carry no default arguments, which is why `defaults` states
 * them again for the trailing parameters; they have to be kept in step with the headers.
 */
#include "core/lua/lua_binder.h"
#include "core/lua/lua_constants.h"
#include "hud/notices/attr_activation_panel.h"
#include "hud/notices/award_items_tip.h"
#include "hud/notices/common_fail_tip.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/notices/notify_logic.h"
#include "hud/notices/power_update_panel.h"
#include "hud/notices/remind_picture_tips.h"
#include "hud/notices/share_panel.h"
#include "hud/notices/transfer_progressbar_tips.h"
#include "items/model/item_info.h"

namespace jade {

LUA_CLASS(NotifyLogic) {
    LUA_MEMBER(instance);
    // Of the reminder kinds only these two are bound, the same two that `showRemind` accepts.
    LUA_CONSTANT(REMIND_TYPE_ITEM);
    LUA_CONSTANT(REMIND_TYPE_EQUIP);
    LUA_MEMBER(IsShowGodBookAwardDialog);
    LUA_MEMBER(IsShowGodTravelRemindTips);
    LUA_MEMBER(showRemind);
    LUA_MEMBER(checkRemindList);
    LUA_GETTER(isAlreadyOpen);
    LUA_MEMBER(addNotNeedRemindFunId);
    LUA_MEMBER(removeNotNeedRemindFunid);
    LUA_MEMBER(isNeedRemindNextFunId);
    LUA_MEMBER(endRemind);
}

LUA_CLASS(RemindData) {
    // A script that builds a reminder has to set `remindType` and `item` before `showRemind`,
    // which otherwise logs a warning and drops it. An `inputtime` of 0 is filled in with the
    // server time.
    type.constructor<>();
    LUA_CONSTANT(PRIORITY_TOP);
    LUA_CONSTANT(PRIORITY_MEDIUM);
    LUA_CONSTANT(PRIORITY_LOW);
    LUA_MEMBER(remindType);
    LUA_MEMBER(mainID);
    LUA_MEMBER(extID);
    LUA_MEMBER(priority);
    LUA_MEMBER(inputtime);
    LUA_MEMBER(item);
    LUA_MEMBER(text);
    LUA_MEMBER(isNeedCheckBox);
    LUA_MEMBER(luaCallBack);
    // The first parameter is the item's place: the queue overwrites it when an equal reminder
    // brings a replacement.
    LUA_MEMBER(callbackParams);
    LUA_MEMBER(luaCancelCallBack);
    LUA_MEMBER(cancelCallbackParams);
    LUA_MEMBER(replaceFun);
}

LUA_CLASS(RemindImageTip) {
    LUA_MEMBER(instance);
    LUA_MEMBER(LuaOpen);
}

LUA_CLASS(RemindMonsterTip) {
    LUA_MEMBER(Instance);
    // The wrapper fixes the three parameters a script passes, and moves the title and the callback
    // on to the tip.
    type.function("Open", [](RemindMonsterTip& tip, std::string title, int monsterType, Callback<void(int)> onGo) {
        tip.Open(std::move(title), monsterType, std::move(onGo));
    });
}

LUA_CLASS(HintMiniLogic) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(RegisterHint).defaults(false, nullptr);
    LUA_MEMBER(UnregisterHint);
    LUA_MEMBER(updateInfo);
    LUA_MEMBER(checkHasContainGameFunID);
}

LUA_CLASS(HintMiniInfo) {
    LUA_MEMBER(id);
    // Assigning this, `targetFun` or `ignoreViewLev` redraws nothing; a script calls `updateInfo`
    // when the row should follow.
    LUA_MEMBER(param);
    LUA_MEMBER(targetFun);
    LUA_MEMBER(ignoreViewLev);
    // Bound through the setters, so that a plain assignment in a script starts the delayed refresh
    // as it does in C++.
    LUA_PROPERTY(count, setCount);
    LUA_PROPERTY(needShow, setNeedShow);
}

LUA_CLASS(PowerUpdatePanel) {
    LUA_MEMBER(instance);
    LUA_MEMBER(UpdateFightPower);
}

LUA_CLASS(AwardItemsTip) {
    LUA_MEMBER(Instance);
    LUA_CONSTANT(TITLE_TYPE_AWARD);
    LUA_CONSTANT(TITLE_TYPE_SWEEP);
    LUA_OVERLOAD(Open, const Value&, int, Callback<void(bool)>, int, bool)
        .defaults(0, nullptr, AwardItemsTip::TITLE_TYPE_AWARD, false);
    LUA_MEMBER(SetDownTipsText);
    LUA_MEMBER(GetAllItems);
}

LUA_CLASS(CommonFailTip) {
    LUA_MEMBER(Instance);
}

LUA_CLASS(TransferProgressbarTips) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(Show).defaults(false, false);
}

LUA_CLASS(EmoneyShortageDialog) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(onComfirmClickHandler);
}

LUA_CLASS(AttrActivationPanel) {
    LUA_MEMBER(Show);
}

LUA_CLASS(SharePanel) {
    LUA_MEMBER(Show).defaults(-1);
    LUA_READONLY(serverID);
}

LUA_ENUM(SHARE_TYPE) {
    LUA_CONSTANT(PLAYER_INFO);
    LUA_CONSTANT(ACTIVITY_PREVIEW);
}

LUA_NAMESPACE(SharePrizeUtils) {
    LUA_MEMBER(GetSharePrizeData);
}

}  // namespace jade
