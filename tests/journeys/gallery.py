"""The sheet of all widgets, by the driver's input and by a real mouse and keyboard."""

import os
import subprocess
import time

from journey import Journey

HEIGHT = 720
REAL_INPUT_SECONDS = 60


class Gallery(Journey):
    def open_sheet(self, window=False, **options):
        game = self.launch(start=False, **options)
        if window:
            game.ask("show")
        game.ask("stage")
        self.assertTrue(game.ask("layout", name="Gallery"))
        return game

    def test_every_control_answers(self):
        game = self.open_sheet()
        self.assertEqual(game.text("txtMarkup"), "传说嵌套品质 地图链接 [3/4]")

        game.tap("tabGear")
        game.tap("check")
        self.assertEqual([game.see(name)["value"] for name in ("tabAll", "tabGear", "check")], [False, True, True])

        game.type("input", "云中君 Ann")
        game.key("backspace")
        self.assertEqual(game.text("input/Label"), "云中君 An")

        game.tap("popup")
        game.tap("popup/List/=玉环")
        game.see_gone("popup/List")
        self.assertEqual(game.text("popup/Label"), "玉环")

        game.drag("slider/Thumb", 167, 0)
        self.assertAlmostEqual(game.see("slider")["value"], 0.7, delta=0.02)

        game.drag("rows/row4", 0, 600)
        game.locate("rows/row12")
        self.assertAlmostEqual(game.see("scrollBar")["value"], 1, delta=0.02)

        self.assertTrue(game.ask("figure", url="actors/npc/qilin", over="figureSpot", scale=1.6, clip="run"))
        game.lua("""
            local effect = jade.Effect.Request("fx_zhujue_shengji")
            effect.isUI, effect.isCoverUI = true, true
            effect:doLoad()
            effect.position = jade.Vec3(5.26, -2.2, 0)""")
        game.advance(0.5)
        game.picture("sheet")

    def test_a_real_window_takes_mouse_and_keys(self):
        server = self.enterContext(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"1280x{HEIGHT}x24"], stdout=subprocess.PIPE, text=True))
        self.addCleanup(server.terminate)
        display = {"DISPLAY": ":" + server.stdout.readline().strip(), "SDL_VIDEODRIVER": "x11"}
        game = self.open_sheet(window=True, environment=display)

        def xdotool(*arguments):
            subprocess.run(["xdotool", *map(str, arguments)], env=os.environ | display, check=True)

        def click(path):
            x, y = game.locate(path)
            xdotool("mousemove", round(x), round(HEIGHT - y), "click", 1)

        def arrives(condition):
            # Input from the display server takes real time, however many frames that is.
            deadline = time.monotonic() + REAL_INPUT_SECONDS
            while not condition():
                self.assertLess(time.monotonic(), deadline, "the input never arrived")
                game.advance(0.02)

        click("tabGems")
        arrives(lambda: game.see("tabGems")["value"])
        click("input")
        arrives(lambda: game.shows("input/Caret"))
        xdotool("type", "jade")
        arrives(lambda: game.texts("input") == ["jade"])
        game.picture("window")
