"""The draw calls that the widgets of the veteran's idle main screen take."""

from journey import Journey

BUDGET = 40


class HudDrawCalls(Journey):
    def runTest(self):
        game = self.play("veteran")
        game.advance(5)
        everything = game.picture("shown")["drawCalls"]
        game.lua("jade.GameMain.GameFixedUI:setActive(false)")
        calls = everything - game.picture("hidden")["drawCalls"]
        print(f"hud_draw_calls {calls}")
        self.assertLessEqual(calls, BUDGET)


HudDrawCalls().debug()
