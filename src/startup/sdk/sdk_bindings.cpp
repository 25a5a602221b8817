#include "core/lua/lua_binder.h"
#include "startup/sdk/channel_sdk_event_handle.h"
#include "startup/sdk/iapp_pay_platform.h"
#include "startup/sdk/platform_manager.h"
#include "startup/sdk/qv_android_plugin.h"
#include "startup/telemetry/report_player_action_point_utils.h"

namespace jade {

LUA_CLASS(PlatformManager) {
    LUA_MEMBER(instance);
    LUA_READONLY(isLoginSuccessed);
    LUA_MEMBER(GetChannelID);
    LUA_MEMBER(GetIMEI);
    LUA_MEMBER(GetAppID);
    LUA_MEMBER(GetChannelAppID);
    LUA_MEMBER(Login);
    LUA_MEMBER(LoginGame);
    LUA_MEMBER(Loginout);
    LUA_MEMBER(Pay);
    LUA_MEMBER(onOrderIDLoaded);
    LUA_MEMBER(Exit);
}

LUA_CLASS(ChannelSDKEventHandle) {
    LUA_READONLY(Instance);
    LUA_MEMBER(LoginOut);
    LUA_MEMBER(UpdatRoleInfo);
    LUA_MEMBER(GetChannelType);
    LUA_MEMBER(GetUserId);
    LUA_MEMBER(GetConfigValue);
    LUA_MEMBER(isFuncionSupported);
    LUA_MEMBER(EnterUserCenter);
}

LUA_CLASS(IAppPayPlatform) {
    LUA_MEMBER(instance);
    LUA_MEMBER(StartIAppPay);
}

LUA_NAMESPACE(QvAndroidPlugin) {
    LUA_MEMBER(MakeAndroidToast);
    LUA_MEMBER(StopPush);
    LUA_MEMBER(RestartPush);
    LUA_MEMBER(GoToNotificationSetting);
    LUA_MEMBER(SetApplicationBrightness);
    LUA_MEMBER(GetIMEI);
    LUA_MEMBER(IsVivoSystem);
    LUA_MEMBER(IsOppoSystem);
}

LUA_NAMESPACE(ReportPlayerActionPointUtils) {
    LUA_MEMBER(ReportPlayerActionPoint).defaults("");
    LUA_MEMBER(ReportFPSInFiveScond);
}

}  // namespace jade
