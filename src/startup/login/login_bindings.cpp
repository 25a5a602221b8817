/*
 * Exposes login, role creation, reconnecting and the cross server to Lua scripts. Each block names
 * one C++ type or namespace and the members that scripts may use; nothing is computed here. The
 * names are those of the C++ code, so even an odd spelling such as SetDefautLoginServer is part of
 * what scripts rely on, and renaming a member means changing its callers in Lua as well.
 */
#include "core/lua/lua_binder.h"
#include "engine/render/texture.h"
#include "scene/effects/effect.h"
#include "startup/create_role/create_role_logic.h"
#include "startup/create_role/create_role_utils.h"
#include "startup/cross_server/cross_server_logic.h"
#include "startup/login/login_dialog.h"
#include "startup/login/login_logic.h"
#include "startup/login/login_panel.h"
#include "startup/login/msg_login.h"
#include "startup/reconnect/error_logic.h"
#include "startup/reconnect/reconnect_dialog.h"

namespace jade {

// Scripts can read the read-only entries but not assign them.
LUA_CLASS(LoginLogic) {
    LUA_READONLY(instance);
    LUA_READONLY(loginServerInfo);
    LUA_READONLY(serverTime);
    LUA_READONLY(serverGroupInfoList);
    LUA_READONLY(roleInfoList);
    LUA_MEMBER(LoadServerlist);
    LUA_MEMBER(LoadRecentServersByRemote);
    LUA_MEMBER(GetServerInfoBy);
    LUA_MEMBER(SetDefautLoginServer);
    LUA_MEMBER(SetLoginServerInfo);
    LUA_MEMBER(SaveLastLoginServer);
    LUA_MEMBER(getRecentLoginServers);
    // The default lets a script leave the argument out, which passes an empty string.
    LUA_MEMBER(Login).defaults("");
    LUA_MEMBER(SwitchAccount);
    LUA_MEMBER(isDeveloperLogin);
    LUA_MEMBER(isLeavingGame);
    LUA_MEMBER(offerRecentServersRetry);
}

LUA_CLASS(ServerGroupInfo) {
    LUA_MEMBER(groupName);
    LUA_MEMBER(groupIndex);
    LUA_MEMBER(isActive);
    LUA_MEMBER(serverList);
}

LUA_CLASS(RoleInterflowRoleInfo) {
    LUA_MEMBER(roleName);
    LUA_MEMBER(level);
    LUA_MEMBER(vip);
    LUA_MEMBER(prof);
    LUA_MEMBER(channelID);
}

LUA_CLASS(LoginDialog) {
    LUA_READONLY(isAllTexturesLoaded);
    LUA_MEMBER(OpenLoginPanel);
    LUA_MEMBER(OpenServerListPanel);
    LUA_MEMBER(OpenRoleListPanel);
    LUA_MEMBER(UpdateServerListInfo);
    LUA_MEMBER(SetPanelTexture);
}

LUA_CLASS(LoginPanel) {
    LUA_MEMBER(PlayEffectBy);
}

LUA_CLASS(MsgLogin) {
    LUA_MEMBER(CreateRole);
    LUA_MEMBER(selectRole);
}

LUA_CLASS(CreateRoleLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(roleName);
    LUA_MEMBER(profession);
    LUA_MEMBER(CreateRole);
    LUA_MEMBER(refusalOf);
}

// Indices run from 0 to the count minus 1, unlike Lua's own sequences, which start at 1. An index
// equal to the count finds no row.
LUA_NAMESPACE(CreateRoleUtils) {
    LUA_MEMBER(familyNameCount);
    LUA_MEMBER(boyPersonalNameCount);
    LUA_MEMBER(girlPersonalNameCount);
    LUA_MEMBER(GetFamilyNameBy);
    LUA_MEMBER(GetBoyPersonalNameBy);
    LUA_MEMBER(GetGirlPersonalNameBy);
    LUA_MEMBER(getRandomNameBy);
}

LUA_CLASS(ErrorLogic) {
    LUA_READONLY(instance);
    LUA_READONLY(isReConnect);
    LUA_READONLY(isOtherPlaceLogin);
    LUA_READONLY(prevConectIpAddress);
    LUA_MEMBER(tcpBreakMapId);
    LUA_MEMBER(LastConnect);
    LUA_GETTER(reconnectDlg);
    LUA_MEMBER(OnTcpStateChanged);
    LUA_MEMBER(onLoginAnswered);
    LUA_MEMBER(onUserInfo);
}

LUA_CLASS(ReConnectDialog) {
    LUA_MEMBER(StartReconnectCountDown);
}

// GoBackGameServer only forwards to ToRequestGoBackServer, so a script may use either name, and
// both share the guard against a second request.
LUA_CLASS(CrossServerLogic) {
    LUA_READONLY(Instance);
    LUA_MEMBER(GoBackGameServer);
    LUA_MEMBER(ToRequestGoBackServer);
    LUA_MEMBER(IsPKActivityMap);
}

}  // namespace jade
