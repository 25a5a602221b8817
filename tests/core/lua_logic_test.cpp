#include "core/lua/lua_logic.h"

#include <gtest/gtest.h>

#include "core/lua/lua_mgr.h"
#include "support/core.h"

namespace jade {

TEST(LuaLogic, PassesTheStepsOfALoginToScriptsThatArriveAfterIt) {
    test::addLogic<LuaLogic>();
    LuaMgr::DoString(R"(
        calls = {}
        for step in ("Init InitLogin InitReady LoginOK OnMapChanged OnRelogin"):gmatch("%S+") do
            _G["lua" .. step] = function(...) calls[#calls + 1] = table.concat({step, ...}, ",") end
        end)");
    test::runLoginHooks();
    GameMain::logicMgr->onMapChanged(1001, 1000, 0);
    GameMain::logicMgr->ResetLoginState();
    EXPECT_EQ(LuaMgr::DoString("return table.concat(calls, ' ')").at(0),
              "InitLogin InitReady LoginOK OnMapChanged,1001,1000,0 OnRelogin");
}

}  // namespace jade
