"""Dresses and titles in the bag: activating parts through the reminder, wearing a dress, combining parts, and
wearing and taking off titles, played by taps and held against the sandbox's wardrobe."""

from journey import Journey
from sandbox.features import fashion, items, titles


class Appearance(Journey):
    def session(self, game):
        return self.sandbox.session_of(game.character)

    def held_titles(self, game):
        return {held.id: held.worn for held in game.character[titles.Titles].held}

    def test_titles(self):
        game = self.play("veteran")
        game.tap("btnPackage")
        game.tap("tabTitle")
        game.see("ProfileTitlePanel/btnUnequipTitle")
        game.advance(1)
        game.picture("title_worn")

        game.tap("btnUnequipTitle")
        game.wait(lambda: self.held_titles(game)[2] is False)
        game.see("btnEquipTitle")
        self.assertEqual(game.eval("jade.GameMain.player.titleID"), -1)

        game.tap("btnSort4")
        game.see("titles4/btnTitle0")
        game.tap("titles4/btnTitle0")
        game.tap("btnEquipTitle")
        game.wait(lambda: self.held_titles(game)[30])
        game.see("btnUnequipTitle")
        self.assertEqual(game.eval("jade.GameMain.player.titleID"), 30)

        with self.sandbox.lock:  # a title that was not listed before
            titles.grant(self.session(game), 22, seconds=90)
        game.wait(lambda: game.eval("jade.ProfileTitleLogic.Instance:CheckIsActiveTitle(22)"))
        game.tap("btnSort4")
        game.see_gone("titles4")
        game.tap("btnSort3")
        game.see("titles3/btnTitle2")
        game.tap("titles3/btnTitle0")
        game.tap("btnEquipTitle")
        game.wait(lambda: self.held_titles(game).get(22))
        self.assertIn("剩余时间：1分钟", game.text("leftTimeBG/txtLeftTime"))
        game.advance(1)
        game.picture("title_granted")

        game.tap("btnTitleTip")
        game.see("TitleTotalTip")
        self.assertEqual(game.text("TitleTotalTip/txtTitleCount"), "共获得称号 6")
        game.advance(0.5)
        game.picture("title_total")
        game.tap("TitleTotalTip/btnCloe")
        game.see_gone("TitleTotalTip")

        game.advance(90)
        game.wait(lambda: 22 not in self.held_titles(game))
        game.wait(lambda: not game.eval("jade.ProfileTitleLogic.Instance:CheckIsActiveTitle(22)"))
        game.see("titleNotActive")
        self.assertEqual(game.eval("jade.GameMain.player.titleID"), 0)
