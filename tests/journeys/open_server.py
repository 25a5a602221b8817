"""The open-server week's level race: its dialog from the module icon, a claim, and the icon gone once the week is over."""

from journey import Journey
from sandbox.features import open_server

ICON = "activityIconContainer/300000"
FIRST = "CrazyLevelUpPanel/grid/awardRender"


class OpenServer(Journey):
    def test_level_race_of_the_first_week(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 1)
            open_server.take(self.sandbox, 1, 5, open_server.LIMITS[5])
        game = self.play("veteran", level=35)

        # Day 2: the icon opens the dialog on the level race, whose first three rewards can be claimed.
        self.wait(lambda: game.eval("jade.CrazyLevelUpLogic.instance.openServerTime") != 0, "the opening date")
        game.tap(ICON)
        game.see("OpenServerActivityDialog/CrazyLevelUpPanel")
        game.see("tabCrazy/imgredPoint")
        self.wait(lambda: game.text(f"{FIRST}/txtSurplusNum") == "100", "the first reward's count")
        self.assertEqual(game.text(f"{FIRST}/txtLevel"), "等级达到10级领取")
        self.assertIn("开服七日内", game.text("CrazyLevelUpPanel/txtRule"))
        game.advance(1.5)
        game.picture("level_race")

        game.tap(f"{FIRST}/btnReceive")
        self.wait(lambda: 1 in game.character[open_server.Received].rewards, "the first reward to be received")
        self.wait(lambda: game.eval("jade.CrazyLevelUpLogic.instance:ReceivedFlag(0)") == 1, "the flag")
        # The received reward shows its mark and sorts after all the others; two rewards are still to claim.
        game.see(f"{FIRST}/imgAlReceive")
        self.assertEqual(game.text(f"{FIRST}/txtSurplusNum"), "99")
        game.see("tabCrazy/imgredPoint")
        game.advance(0.5)
        game.picture("claimed")
        game.tap("OpenServerActivityDialog/header/btnClose")
        game.see_gone("OpenServerActivityDialog")

    def test_the_icon_goes_after_the_week(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 7)
        game = self.play("veteran", level=35)
        self.wait(lambda: game.eval("jade.CrazyLevelUpLogic.instance:checkOpenServerActivityEnd()") is True, "the end")
        game.advance(2)
        self.assertFalse(game.shows(ICON))
