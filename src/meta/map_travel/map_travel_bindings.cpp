/*
 * Lists what Lua can reach of the map travel records, logic, page, tip and messages; small
 * functions stand in where a slot number or a record lookup has to be translated.
 */
#include "core/lua/lua_binder.h"
#include "meta/map_travel/map_travel_info.h"
#include "meta/map_travel/map_travel_logic.h"
#include "meta/map_travel/map_travel_panel.h"
#include "meta/map_travel/map_travel_tips.h"
#include "meta/map_travel/map_travel_utils.h"
#include "meta/map_travel/msg_map_travel.h"
#include "widgets/controls/toggle.h"

namespace jade {

LUA_CLASS(MapTravelInfo) {
    LUA_READONLY(type);
    // Scripts count slots from 1, so slot 1 reads entry 0. Slot 0 or 6 fails the bounds check of
    // at() instead of reading a neighbour.
    type.function("num", [](MapTravelInfo& info, int slot) { return info.nums.at(static_cast<size_t>(slot - 1)); });
}

LUA_CLASS(MapTravelLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(STATE_TYPE_SUBMIT);
    LUA_CONSTANT(STATE_TYPE_FULL);
    LUA_CONSTANT(STATE_TYPE_HOVER_SUBMIT);
    LUA_CONSTANT(STATE_TYPE_NOTOPEN);
    LUA_CONSTANT(STATE_TYPE_HIDE);
    LUA_READONLY(mapTravelAttribute);
    LUA_MEMBER(QueryMapTravel);
    LUA_MEMBER(SubmitTo);
    LUA_MEMBER(OnResponse);
    LUA_MEMBER(OnMapTravelQuery);
    LUA_MEMBER(CheckState);
    LUA_MEMBER(CheckCanSubmit);
    LUA_MEMBER(CheckNeedMapTravelNotify);
    LUA_MEMBER(mMapTravelPanel);
    // Hands over the counted reference, so a record held by a script stays alive after a newer
    // reply has replaced it. An id not yet reported gives null.
    type.function("infoOf", [](MapTravelLogic& logic, int32_t id) {
        const auto found = logic.mapTravelInfoDict.find(id);
        return found == logic.mapTravelInfoDict.end() ? nullptr : found->second;
    });
}

LUA_CLASS(MapTravelPanel) {
    LUA_GETTER(selected);
    LUA_MEMBER(UpdateMapTravelPanel);
    LUA_MEMBER(onSelectBtnType);
    LUA_MEMBER(DynaScrollToPos);
    LUA_MEMBER(onBtnAutoSubmitClick);
    LUA_MEMBER(onMTPropRenderClick);
    LUA_MEMBER(onBtnAllPropertyClick);
    LUA_MEMBER(onTxtAwardPathClick);
    LUA_MEMBER(onBtnFlyClick);
}

LUA_CLASS(MapTravelItemIconTip) {
    LUA_MEMBER(Show);
    LUA_READONLY(mapTraType);
    LUA_READONLY(index);
}

LUA_CLASS(MsgMapTravel) {
    LUA_CONSTANT(MAPTRAVEL_QUERY);
    LUA_CONSTANT(MAPTRAVEL_SUBMIT);
    LUA_MEMBER(SendAction);
}

LUA_NAMESPACE(MapTravelUtils) {
    LUA_MEMBER(GetMapTravelData);
    // The function returns by value, so a script gets its own copy of the list.
    type.function("GetAllMapTravelData", [] { return MapTravelUtils::GetAllMapTravelData(); });
}

}  // namespace jade
