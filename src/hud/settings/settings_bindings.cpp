#include "core/lua/lua_binder.h"
#include "core/lua/lua_constants.h"
#include "hud/settings/notification_utils.h"
#include "hud/settings/system_set_logic.h"

namespace jade {

LUA_CLASS(SystemSetLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(UpdateHookSetting);
    LUA_MEMBER(UpdateSystemSetting);
    LUA_MEMBER(UpdateLocalNotifySetting);
}

}  // namespace jade
