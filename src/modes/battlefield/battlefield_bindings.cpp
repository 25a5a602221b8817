/*
 * Exposes the battlefield logic and its boss list to Lua scripts. The singleton and the list's
 * records are bound read-only, the query names as constants, and the rest as ordinary members.
 */
#include "core/lua/lua_binder.h"
#include "modes/battlefield/battle_field_logic.h"

namespace jade {

LUA_CLASS(BattleFieldLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(QUERY_BOSS);
    LUA_CONSTANT(QUERY_DATA);
    LUA_CONSTANT(QUERY_ENTER);
    LUA_CONSTANT(QUERY_EXIT);
    LUA_CONSTANT(QUERY_KILLER_DATA);
    LUA_CONSTANT(QUERY_XIANQI);
    LUA_MEMBER(BossInfo);
    LUA_MEMBER(TicketLeft);
    LUA_MEMBER(BossCardFreeTicket);
    LUA_MEMBER(KillerInfo);
    LUA_MEMBER(Xianqi);
    LUA_MEMBER(FellThere);
    LUA_MEMBER(playerCount);
    LUA_MEMBER(noticeEnabled);
    LUA_MEMBER(isFollowed);
    LUA_MEMBER(setFollowed);
    // Scripts reach the members under these same names, so renaming one in C++ also means changing
    // this list and its callers.
    LUA_MEMBER(QueryBattleField);
    LUA_MEMBER(OnQueryEnter);
    LUA_MEMBER(OnBossString);
    LUA_MEMBER(OnKillerData);
    LUA_MEMBER(OpenBattleFieldPanel);
    LUA_MEMBER(GetBattleFieldBossRefreshLeftTime);
    LUA_MEMBER(IsInMap);
    LUA_MEMBER(CheckBossRemind);
    LUA_MEMBER(CheckMonsterRemind);
    LUA_MEMBER(IsHaveBOSSCard);
    LUA_MEMBER(noticeTipsCallback);
    LUA_MEMBER(checkVIPCallBack);
}

LUA_CLASS(BattleFieldBossList) {
    LUA_READONLY(records);
}

}  // namespace jade
