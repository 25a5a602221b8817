"""The open-server week's level race: its dialog from the module icon, a claim, and the icon gone once the week is over."""

from journey import Journey
from sandbox.features import hero, open_server, open_server_rebates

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

    def test_growth_races_of_the_first_week(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 1)
        game = self.play("veteran", level=35)
        self.wait(lambda: game.eval("jade.SevenTargetLogic.GetOpenServerDay()") == 2, "the open-server day")
        game.tap(ICON)
        game.see("OpenServerActivityDialog/CrazyLevelUpPanel")
        self.assertEqual(game.text("tabCrazy_0/labelTab"), "坐骑进阶")
        self.assertEqual(game.text("tabCrazy_1/labelTab"), "羽翼进阶")
        # Neither kind of panel has been seen yet: both call for a look.
        game.see("tabCrazy_0/imgredPoint")

        # The mount race as a ladder: the first target not claimed is chosen, with its mount.
        game.tap("tabCrazy_0")
        game.see("OpenServerActivityDialog/openServerRebatePanel")
        self.wait(lambda: game.eval("jade.OpenServerRebatePanel.opened().model ~= nil"), "the target's model")
        self.assertEqual(game.text("openServerRebatePanel/txtBtnGain"), "领取奖励")
        game.advance(1)
        game.picture("mount_race")
        # The target's rewards stand apart.
        cells = [cell["rect"] for cell in game.ask("tree", path="openServerRebatePanel/gridItem")["children"]
                 if "rect" in cell]
        self.assertGreater(len(cells), 1)
        self.assertTrue(all(left[2] < right[0] for left, right in zip(cells, cells[1:])), cells)
        game.tap("openServerRebatePanel/btnGain")
        self.wait(lambda: game.character[open_server_rebates.Races].masks.get(2) == 1, "the first target claimed")
        # The ladder moves on to the second target.
        self.wait(lambda: game.eval("jade.OpenServerRebatePanel.opened().selectIndex") == 1, "the next target")
        game.advance(1)
        game.tap("openServerRebatePanel/btnNext")
        self.wait(lambda: game.eval("jade.OpenServerRebatePanel.opened():getRankByCurProgressValue()") == 4, "page 2")
        game.advance(1)
        game.picture("mount_race_next_page")

        # The wing race as a list: targets beyond the wing's order cannot be claimed yet.
        game.tap("tabCrazy_1")
        game.see("OpenServerActivityDialog/openServerRebatePanel2")
        first = "openServerRebatePanel2/myGrid/AwardRender"
        self.wait(lambda: game.text(f"{first}/btnReceive/txtBtnLabel") == "领  取", "a claimable target")
        game.tap(f"{first}/btnReceive")
        self.wait(lambda: game.character[open_server_rebates.Races].masks.get(3) == 1, "the wing's first target")
        game.see(f"{first}/imgAlreadyReceive")
        game.advance(1)
        game.picture("wing_race")

    def test_a_gift_bag_of_the_day(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 1)
        game = self.play("veteran", level=35)
        self.wait(lambda: game.eval("jade.SevenTargetLogic.GetOpenServerDay()") == 2, "the open-server day")
        game.tap(ICON)
        # Day 2 sells one bag, after the three races; its tab calls until it is opened.
        self.assertEqual(game.text("tabCrazy_3/labelTab"), "特惠礼包")
        game.see("tabCrazy_3/imgredPoint")
        game.tap("tabCrazy_3")
        game.see("OpenServerActivityDialog/SpecialGiftBagPanel")
        game.see_gone("tabCrazy_3/imgredPoint")
        self.wait(lambda: game.eval("jade.SpecialGiftBagPanel.opened().model ~= nil"), "the first gift's mount")
        game.see("SpecialGiftBagPanel/~礼包售卖时间剩余")
        self.assertEqual(game.text("awardBg2/txtName"), "羽翼礼包")
        game.advance(1)
        game.picture("gift_bag")

        ingots = game.character[hero.Hero][hero.Attr.EMONEY]
        game.tap("SpecialGiftBagPanel/btnBuy")
        game.see("MessageBox3/=确定消耗188元宝购买礼包吗？")
        game.tap("MessageBox3/btnConfirm")
        self.wait(lambda: game.character[open_server_rebates.Bought].masks.get(39) == 1, "the first gift bought")
        self.assertEqual(game.character[hero.Hero][hero.Attr.EMONEY], ingots - 188)
        # The panel moves on to the next gift, a wing.
        self.wait(lambda: game.eval("jade.SpecialGiftBagPanel.opened().selectIndex") == 1, "the second gift")
        game.tap("toggleList/=礼包一")
        game.see("SpecialGiftBagPanel/imgAlreadyBuy")
        game.advance(1)
        game.picture("gift_bought")

    def test_what_a_race_reached_is_claimed_once_it_is_over(self):
        with self.sandbox.lock:
            self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=23, minute=59, second=0))
            open_server.open_week(self.sandbox, 1, 6)
        game = self.play("veteran", level=35)
        self.wait(lambda: game.character[open_server_rebates.Races].values.get(2) == 5, "the mount race's value")
        self.assertEqual(game.character[open_server_rebates.Races].masks, {})
        # Midnight ends day 7 and the races with it: what they reached comes by itself.
        self.wait(lambda: game.character[open_server_rebates.Races].masks.get(2) == 0b11111, "the mount's five", 150)
        self.wait(lambda: game.character[open_server_rebates.Races].masks.get(3) == 0b1111, "the wing's four")
