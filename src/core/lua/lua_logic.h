#pragma once

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"

namespace jade {

class LuaAttribute;

/// The feature logic of the scripts: passes each step of a login, a new day and a map change on to them.
class LuaLogic final : public LogicBase {
public:
    static inline Handle<LuaLogic> instance;
    /// Makes the attribute node. Set by app/, since its class lies above this layer.
    static inline Ref<LuaAttribute> (*createAttribute)() = nullptr;

    /// What the scripts add to the hero's attributes. A new one at each login; null before the first.
    Ref<LuaAttribute> luaAttribute;

protected:
    void init() override;
    void initLogin() override;
    void initReady() override { luaInitReady_(); }
    void initReConnect() override { luaInitReConnect_(); }
    void onCrossUserReady() override;
    void LoginOK() override { luaLoginOK_(); }
    void onRelogin() override { luaOnRelogin_(); }
    void MidNight() override { luaMidNight_(); }
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

private:
    LuaHook luaInitLogin_{"luaInitLogin"};
    LuaHook luaInitReady_{"luaInitReady"};
    LuaHook luaInitReConnect_{"luaInitReConnect"};
    LuaHook luaOnCrossUserReady_{"luaOnCrossUserReady"};
    LuaHook luaLoginOK_{"luaLoginOK"};
    LuaHook luaOnRelogin_{"luaOnRelogin"};
    LuaHook luaMidNight_{"luaMidNight"};
    LuaHook luaOnStatusChanged_{"luaOnStatusChanged"};
    LuaHook luaOnMapChanged_{"luaOnMapChanged"};
};

}  // namespace jade
