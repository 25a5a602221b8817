/*
 * Opens the equipment collection to Lua scripts: the state of a gathered piece, the logic with its
 * constants, data and requests, the dialog with its redraws, and the guide tips. Scripts drive the
 * same methods as the native code, so a change to a listed name or signature concerns them too.
 */
#include "core/lua/lua_binder.h"
#include "items/collection/equip_gather_dialog.h"
#include "items/collection/equip_gather_logic.h"
#include "items/model/item_info.h"
#include "net/messages/action_info.h"

namespace jade {

LUA_CLASS(GatherItemInfo) {
    LUA_MEMBER(equipedState);
    LUA_MEMBER(gainState);
}

LUA_CLASS(EquipGatherLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(EQUIP_GATHER_MSGTYPE_QUERY);
    LUA_CONSTANT(EQUIP_GATHER_MSGTYPE_GIFT);
    LUA_CONSTANT(EQUIP_GATHER_MSGTYPE_TITLE);
    LUA_CONSTANT(EQUIP_GATHER_MSGTYPE_QUERY_POSITION);
    LUA_CONSTANT(EQUIP_TYPE_COUNT);
    LUA_CONSTANT(EQUIP_POS_COUNT);
    LUA_READONLY(EquipGatherTypeList);
    LUA_MEMBER(equipTitleState);
    LUA_MEMBER(preEquipedStateData);
    LUA_MEMBER(equipGatherStatusDict);
    LUA_MEMBER(GetSqlData);
    LUA_MEMBER(CheckIsOpen);
    LUA_MEMBER(GetGainStatus);
    LUA_MEMBER(GetNoticeStatus);
    LUA_MEMBER(GetAllNoticeStatus);
    LUA_MEMBER(GetFinishCount);
    LUA_MEMBER(GetOpenedTypeCount);
    LUA_MEMBER(equipGatherQuery);
    LUA_MEMBER(equipGatherGetGift);
    LUA_MEMBER(equipGatherGetTitle);
    LUA_MEMBER(onEquipGatherAction);
    LUA_MEMBER(onEquipGatherQuery);
    LUA_MEMBER(QueryEquipGatherStatus);
    LUA_MEMBER(UpdateEquipGatherStatus);
    LUA_MEMBER(SaveEquipGatherStatus);
    LUA_MEMBER(UpdateTabOpenStatus);
    LUA_MEMBER(TryOpenOtherUI);
}

LUA_CLASS(EquipGatherDialog) {
    LUA_MEMBER(opened);
    // Counts from 0, while the types that GetSqlData and the requests take count from 1: selected
    // tab 2 belongs to type 3.
    LUA_GETTER(selectedTab);
    LUA_MEMBER(RefreshAll);
    LUA_MEMBER(RefreshTabOpenStatus);
    LUA_MEMBER(UpdateTabNotice);
}

LUA_CLASS(EquipGatherItemGuideTips) {
    LUA_MEMBER(Show);
    LUA_MEMBER(TryClose);
}

}  // namespace jade
