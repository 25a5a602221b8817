/*
 * Gives scripts the login, logging, configuration, version and server data under `jade`. Each body
 * runs only when a script first needs its name; until then the registration just keeps a pointer
 * to it. Variables are bound by pointer, so a script that reads or assigns one works on the live
 * C++ variable. The macro decides the access: `LUA_READONLY` and `LUA_GETTER` add no setter, while
 * `LUA_MEMBER` adds one for a plain variable.
 */
#include "core/d.h"
#include "core/game_config.h"
#include "core/logic/logic_mgr.h"
#include "core/lua/lua_constants.h"
#include "core/web_param.h"

namespace jade {

LUA_CLASS(LogicBase) {
    // The binder calls the method at each read, so scripts write `logic.isReady` without
    // parentheses.
    LUA_GETTER(isReady);
    LUA_GETTER(isLoginOk);
    LUA_MEMBER(isReconnetReady);
    LUA_MEMBER(ResetLoginState);
}

LUA_CLASS(LogicMgr) {
    LUA_READONLY(instance);
    LUA_MEMBER(getLogic);
    // A second script name for the same method; both entries store the same pointer, so a change
    // to `getLogic` shows under either name.
    type.function("getLogicByType", &LogicMgr::getLogic);
    LUA_MEMBER(StartCheckEnginReady);
    LUA_MEMBER(StartCheckReconnect);
    LUA_MEMBER(ResetLoginState);
}

LUA_CLASS(D) {
    // The value is converted when this body runs and kept in the member, so later reads do not go
    // back to `D`.
    LUA_CONSTANT(LOG_TYPE_EXCEPTION);
    LUA_CONSTANT(LOG_TYPE_ERROR);
    LUA_CONSTANT(LOG_TYPE_INFO);
    LUA_READONLY(debugPanel);
    LUA_READONLY(systemPanel);
    LUA_MEMBER(ReportLog);
    // Arity 0 lets scripts call `L` with nothing, which gives an empty span and picks the overload
    // without arguments. Otherwise one joined text is logged: `L("a", "b")` passes on `a b`.
    type.variadic("L", 0, [](std::span<const Value> values) {
        values.empty() ? D::L() : D::L(join(values, " "));
        return Value();
    });
}

LUA_CLASS(GameConfig) {
    LUA_MEMBER(logServer);
    LUA_MEMBER(ResServerUrl);
    LUA_MEMBER(ResServerUrlBase);
    LUA_MEMBER(LocalURL);
    LUA_MEMBER(localStreamURL);
    LUA_MEMBER(LocalDBConnectionURL);
    LUA_MEMBER(PIXEL_DESIGN_WIDTH);
    LUA_MEMBER(PIXEL_DESIGN_HEIGHT);
    LUA_MEMBER(PIXEL_WIDTH);
    LUA_MEMBER(PIXEL_HEIGHT);
    LUA_MEMBER(UI_SCALE);
    LUA_MEMBER(REAL_UI_SCALE);
    LUA_MEMBER(REAL_UI_ACTOR_SCALE);
    LUA_MEMBER(channelID);
    LUA_MEMBER(GameMemory);
    LUA_MEMBER(AddConfigParam);
    LUA_MEMBER(GetConfigValue);
}

LUA_NAMESPACE(Version) {
    // The macro uses this list both as expressions for the values and as text for the names, so
    // each entry must be a plain identifier.
    LUA_CONSTANTS(VERSION, PLATFORM, CHANNEL, URL_PREFIX);
    LUA_MEMBER(SERVER_CHANNELS_URL);
    LUA_MEMBER(GAME_RES_CONFIG_URL);
}

LUA_CLASS(ConfigParam) {
    // Scripts create one with `jade.ConfigParam()` and then assign the fields, as the constructor
    // takes no arguments.
    type.constructor<>();
    LUA_MEMBER(value);
    LUA_MEMBER(test);
    LUA_MEMBER(platformId);
    LUA_MEMBER(channelId);
}

LUA_CLASS(ServerInfo) {
    LUA_MEMBER(serverName);
    LUA_MEMBER(serverID);
    LUA_MEMBER(status);
    LUA_MEMBER(ServerState_isRun);
    LUA_MEMBER(ServerState_isNew);
    LUA_MEMBER(ServerState_isHot);
    LUA_MEMBER(openDate);
    LUA_MEMBER(openTime);
    LUA_MEMBER(loginUrl);
    LUA_MEMBER(lastLoginTime);
}

// Without the token, the pass and the login key.
LUA_CLASS(WebParam) {
    LUA_CONSTANT(GAMESERVER_TAG);
    LUA_CONSTANT(CROSSSERVER_TAG);
    LUA_CONSTANT(CROSSING_TAG);
    LUA_CONSTANT(ROLE_ONLINE);
    LUA_CONSTANT(ROLE_CODE_NOT_EXIST);
    LUA_CONSTANT(ROLE_CODE_FORBINDDEN);
    LUA_CONSTANT(ROLE_CODE_SERVER_BUSY);
    LUA_CONSTANT(ROLE_CODE_DEBUG);
    LUA_CONSTANT(ROLE_CODE_SUCCESS);
    LUA_CONSTANT(ROLE_CODE_CREATE);
    // From here on the declared type decides what a script may do: a const variable or a map gets
    // only a getter, a function becomes callable, other plain variables can be assigned. A map is
    // copied into a new `Row` at each read, so editing that row leaves the map as it was.
    LUA_MEMBER(serverListURL);
    LUA_MEMBER(appleReviewServerListURL);
    LUA_MEMBER(gameResConfigURL);
    LUA_MEMBER(serverChannelIDsURL);
    LUA_MEMBER(recentServerListURL);
    LUA_MEMBER(loginServerStatusURL);
    LUA_MEMBER(SDKLoginCheckURL);
    LUA_MEMBER(iAppPayRequestURL);
    LUA_MEMBER(reportPlayerActionPointURL);
    LUA_MEMBER(reportLoginSuccessURL);
    LUA_MEMBER(reportCreateRoleSuccessURL);
    LUA_MEMBER(CDKeyURL);
    LUA_MEMBER(shareAppURL);
    LUA_MEMBER(shareAppQRCodeImageURL);
    LUA_MEMBER(appURL);
    LUA_MEMBER(resBaseUrl);
    LUA_MEMBER(scriptURLs);
    LUA_MEMBER(serverConfigParams);
    LUA_MEMBER(serverResVersion);
    LUA_MEMBER(serverAppVersion);
    LUA_MEMBER(channelPayWay);
    LUA_MEMBER(isAppleReviewVersion);
    LUA_MEMBER(sdkName);
    LUA_MEMBER(platform);
    LUA_MEMBER(channel);
    LUA_MEMBER(sdkChannel);
    LUA_MEMBER(roleChannel);
    LUA_MEMBER(appID);
    LUA_MEMBER(productCode);
    LUA_MEMBER(IAppPaySchemesURL);
    LUA_MEMBER(accountID);
    LUA_MEMBER(uid);
    LUA_MEMBER(checktime);
    LUA_MEMBER(loginTime);
    LUA_MEMBER(isTestUser);
    LUA_MEMBER(isLoadReconectServersByRemote);
    LUA_MEMBER(hasChannelServerList);
    LUA_MEMBER(serverInfo);
    LUA_MEMBER(host);
    LUA_MEMBER(port);
    LUA_MEMBER(verifyId);
    LUA_MEMBER(roleCode);
    LUA_MEMBER(loginFailed);
    LUA_MEMBER(remotehost);
    LUA_MEMBER(remoteport);
    LUA_MEMBER(remoteverifyId);
    LUA_MEMBER(crossaction);
    LUA_MEMBER(remote);
    LUA_MEMBER(setRemote);
    LUA_MEMBER(isRemoted);
    LUA_MEMBER(isRemoting);
    LUA_MEMBER(isNotRemote);
    LUA_MEMBER(lastCrossserverTagChangeTime);
}

}  // namespace jade
