/*
 * Runs scripts against the core to check that objects they drop are freed in time and that login
 * steps and system events reach Lua. The two event tests define global functions named `lua` plus
 * a step, drive the C++ side, and then read back the order in which the steps were recorded. The
 * name alone links a step to its function, so a misspelt one would simply be absent from the
 * result.
 */
#include "core/lua/lua_logic.h"

#include <gtest/gtest.h>

#include "core/events/system_event.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/node.h"
#include "support/core.h"

namespace jade {
namespace {

struct Keepsake final : Object {};

}  // namespace

TEST(LuaMgr, StepsTheCollectorSoThatWhatTheScriptsDroppedGoesWithinSeconds) {
    const Ref<LuaMgr> manager = Node::create("startup")->add<LuaMgr>();
    // Past a full collection the collector waits for the heap to double, which these scripts never make it do.
    LuaMgr::luaEnv().collect();
    Ref<Keepsake> keepsake = make<Keepsake>();
    const Handle<Keepsake> watched = keepsake;
    LuaMgr::GetEnv()->set("keepsake", keepsake);
    // Leaves the Lua global as the object's holder; `watched` follows the object without keeping
    // it alive.
    keepsake.reset();
    LuaMgr::DoString("keepsake = nil");
    FrameLoop::advance(30'000);
    EXPECT_FALSE(watched) << "what the scripts dropped waits for their heap to double";
    manager->node()->destroyNow();
}

TEST(LuaLogic, PassesTheStepsOfALoginToScriptsThatArriveAfterIt) {
    test::addLogic<LuaLogic>();
    // The functions are defined after the logic was added, so each must be looked up when its step
    // comes, not once at the start.
    LuaMgr::DoString(R"(
        calls = {}
        for step in ("Init InitLogin InitReady LoginOK OnMapChanged OnRelogin"):gmatch("%S+") do
            _G["lua" .. step] = function(...) calls[#calls + 1] = table.concat({step, ...}, ",") end
        end)");
    test::runLoginHooks();
    GameMain::logicMgr->onMapChanged(1001, 1000, 0);
    GameMain::logicMgr->ResetLoginState();
    // `Init` is listed above but absent here: that step was already over when the script arrived.
    EXPECT_EQ(LuaMgr::DoString("return table.concat(calls, ' ')").at(0),
              "InitLogin InitReady LoginOK OnMapChanged,1001,1000,0 OnRelogin");
}

TEST(LuaLogic, PassesAReconnectANewDayAndStatusesOnToScripts) {
    test::addLogic<LuaLogic>();
    test::runLoginHooks();
    LuaMgr::DoString(R"(
        calls = {}
        for step in ("InitReConnect OnCrossUserReady MidNight OnStatusChanged"):gmatch("%S+") do
            _G["lua" .. step] = function(...)
                local args = {step}
                for _, arg in ipairs({...}) do args[#args + 1] = type(arg) == "table" and table.concat(arg, "+") or arg end
                calls[#calls + 1] = table.concat(args, ",")
            end
        end)");
    // After a reconnect the crossing step runs the user's step first, and so the reconnect's hook.
    GameMain::evtMgr->dispatch(SystemEvent::USER_CROSS_USERINFO, GameMain::playerInfo);
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    // Dispatched last yet expected first: the status hook runs during the dispatch, while the
    // other three wait for the steps advanced below. The vector arrives as a table, which the
    // script joins to `3+12`.
    GameMain::evtMgr->dispatch(SystemEvent::STATUS_CHANGED, uint64_t{7}, std::vector<uint32_t>{3, 12});
    FrameLoop::advance(2 * Clock::FIXED_STEP_MS);
    EXPECT_EQ(LuaMgr::DoString("return table.concat(calls, ' ')").at(0),
              "OnStatusChanged,7,3+12 InitReConnect OnCrossUserReady MidNight");
}

}  // namespace jade
