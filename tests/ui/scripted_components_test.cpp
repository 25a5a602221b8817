/*
 * Lua code is run here from three sides: a script that comes in a bundle with its layout, a script
 * attached to a node, and strings given straight to LuaMgr. The tests then advance the frames and
 * look at nodes, logs and returned values for the effect.
 */
#include "assets/lua_load.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "support/logs.h"
#include "support/ui.h"
#include "ui/scripted/ui_main_mgr.h"

namespace jade::test {
namespace {

using ScriptedComponents = UITest;

TEST_F(ScriptedComponents, UIMainMgrJoinsALayoutAndAScriptApartFromTheGamesScripts) {
    addBundle("luaui", {{"LuaUI.layout", R"(<layout name="LuaUI" size="401 90"><label name="txtHello"/></layout>)"}});
    addBundle("luauiscript", {{"luauiscript.lua", R"(
        function awake() LuaUI:GetCom('txtHello'):get('Label').text = 'secret is ' .. tostring(secret) end
        function update() error('never called') end
        function ondestroy() print('gone') end)"}});
    // This sets the variable among the game's scripts only. The label reads "secret is nil"
    // because the bundled script does not see their globals.
    LuaMgr::DoString("secret = 1");
    Node::create("anything")->add<UIMainMgr>();
    settle();
    EXPECT_EQ(textOf("LuaUI/txtHello"), "secret is nil");
    EXPECT_EQ(find("LuaUI")->localPosition(), Vec3(-200, -50, 0));
    find("LuaUI")->destroyNow();
    EXPECT_TRUE(logged("Lua: gone"));
}

TEST_F(ScriptedComponents, LuaLoadRunsTheServersScriptEveryFrame) {
    addBundle("luaload", {{"luaload.lua", "function update() self.node.name = self.node.name .. '.' end"}});
    LuaMgr::DoString("host = jade.Node.create('host')  host:attach(jade.LuaLoad())");
    const Ref<Node> host = find("host");
    finishLoads();
    // Dots from frames that ran during loading are wiped here. The 60 ms that follow make three
    // frames of 20 ms, hence "...".
    host->setName("");
    FrameLoop::advance(60);
    EXPECT_EQ(host->name(), "...");
    EXPECT_FALSE(host->get<LuaLoad>()->LoadFile("missing"));
    EXPECT_THROW(host->get<LuaLoad>()->LoadFile("../plain/luas/legend_dialog"), Error);
}

TEST_F(ScriptedComponents, ScriptsSetTimersAndRunTweens) {
    LuaMgr::DoString(R"(
        local timers, node = jade.GameMain.timerMgr, jade.Node.create('mover')
        timers:setTimeoutLua(function(task)
            jade.Tween.moveX(node, task.param[1], 1):ease(jade.Ease.InQuad):onComplete(function() done = true end)
        end, 100, {80})
        ticks = 0
        timers:setIntervalLua(function(task)
            ticks = ticks + 1
            if ticks == 2 then timers:clearTask(task.id) end
        end, 100))");
    FrameLoop::advance(600);
    // The timer fires at 100 ms, so the tween of one second is half done at 600 ms: InQuad gives
    // 0.5 * 0.5 * 80 = 20. The tolerance of 2 allows for a frame more or less.
    EXPECT_NEAR(find("mover")->localPosition().x, 20, 2);
    FrameLoop::advance(600);
    // The interval clears itself at its second tick, so the count stays at 2 although 1200 ms have
    // passed.
    EXPECT_EQ(LuaMgr::DoString("return done, ticks"), (ValueList{true, 2}));
}

}  // namespace
}  // namespace jade::test
