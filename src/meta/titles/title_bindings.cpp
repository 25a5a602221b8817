/*
 * Registers the title types, messages and table lookups with the Lua scripts. Most entries expose
 * a C++ member under its own name, so renaming one here also changes what scripts must call. The
 * lambdas reshape results that would otherwise be a pointer or a nested map.
 */
#include "core/lua/lua_binder.h"
#include "meta/titles/msg_title.h"
#include "meta/titles/profile_title_logic.h"
#include "meta/titles/title_attribute.h"
#include "meta/titles/title_info.h"
#include "meta/titles/title_utils.h"

namespace jade {

// The fields are read-only to scripts. The time of receipt is not registered, so a script gets the
// running countdown from secondsLeft, while remainTime stays at the value of the reply.
LUA_CLASS(TitleInfo) {
    LUA_READONLY(playerID);
    LUA_READONLY(ownerID);
    LUA_READONLY(titleID);
    LUA_READONLY(remainTime);
    LUA_READONLY(equiped);
    LUA_READONLY(sort);
    LUA_READONLY(rank);
    LUA_READONLY(rid);
    LUA_MEMBER(secondsLeft);
}

LUA_CLASS(ProfileTitleLogic) {
    LUA_MEMBER(Instance);
    LUA_CONSTANT(SHOWTYPE_NONE);
    LUA_CONSTANT(SHOWTYPE_TIMESLOT);
    LUA_READONLY(titleAttribute);
    LUA_GETTER(equipedTitleID);
    LUA_MEMBER(EquipTitle);
    LUA_MEMBER(UnEquipTtile);
    LUA_MEMBER(CheckIsActiveTitle);
    LUA_MEMBER(CheckIsEquipTitle);
    LUA_MEMBER(GetSortDefalutShowTitileID);
    LUA_MEMBER(updateDialogTitle);
    LUA_MEMBER(OnTitleAction);
    LUA_MEMBER(activeTitleInfos);
    LUA_MEMBER(titleForDialog);
    type.function("titleInfo", [](ProfileTitleLogic& logic, int32_t titleID) {
        const TitleInfo* title = logic.titleInfo(titleID);
        // Hands out a copy, or an empty optional for a title not held, so a script never keeps a
        // pointer into the logic's map.
        return title ? std::optional<TitleInfo>(*title) : std::nullopt;
    });
    type.function("activeTitleIDs", [](ProfileTitleLogic& logic) {
        ValueList ids;
        // The map is ordered by its key, so the ids come in ascending order.
        for (const auto& [id, title] : logic.activeTitleInfos()) ids.push_back(id);
        return ids;
    });
    // Keeps the order of the group's list, and gives an empty list for a group that the logic does
    // not have.
    type.function("titlesOfSort", [](ProfileTitleLogic& logic, int32_t sort) {
        ValueList ids;
        if (const auto list = logic.titleForDialog().find(sort); list != logic.titleForDialog().end())
            for (const int32_t id : list->second) ids.push_back(id);
        return ids;
    });
}

LUA_CLASS(TitleAttribute) {
    LUA_MEMBER(GetSingleFightPower);
}

LUA_CLASS(MsgTitle) {
    LUA_CONSTANT(TITLEACT_QUERY);
    LUA_CONSTANT(TITLEACT_AWARD);
    LUA_CONSTANT(TITLEACT_RELEASE);
    LUA_CONSTANT(TITLEACT_QUERYOTHER);
    LUA_CONSTANT(TITLEACT_EQUIP);
    LUA_CONSTANT(TITLEACT_UNEQUIP);
    LUA_MEMBER(QueryTitleInfo);
    LUA_MEMBER(QueryTitleEquip);
    LUA_MEMBER(QueryTitleUnequip);
}

LUA_NAMESPACE(TitleUtils) {
    LUA_MEMBER(GetTitleData);
    LUA_MEMBER(GetAllTitleData);
}

}  // namespace jade
