"""The dragon's recharge races of a new server, and the rebate hall of an older one."""

from datetime import timedelta

from journey import Journey
from sandbox.features import login, open_server, rebates, recharge

DRAGON = "activityIconContainer/620000"
TIER = "DragonActivityPanel/myGrid/AwardRender"
INGOTS_300 = 2


class Rebates(Journey):
    def test_the_dragon_come_then_the_wing(self):
        # Day 3, a minute before the dragon come ends at midnight.
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 2)
            self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=23, minute=58, second=0))
            # Recharged before, so that no first-recharge invitation comes between.
            login.roles_of(self.sandbox, "veteran", 1)[0][recharge.Recharge].first = recharge.CLAIMED
        game = self.play("veteran", level=35)
        self.wait(lambda: game.eval("jade.DragonComeLogic.instance.personalPay") == 0, "the dragon come's state")
        with self.sandbox.lock:
            recharge.pay(self.sandbox, game.character, INGOTS_300)
        self.wait(lambda: game.eval("jade.DragonComeLogic.instance.personalPay") == 300, "the recharge counted")

        # The icon opens the dragon come: tiers of 60 and 300 ingots are reached, the others not yet.
        game.tap(DRAGON)
        game.see("DragonActivityPanel")
        self.wait(lambda: game.text("DragonActivityPanel/txtRecharge") == "300", "the amount")
        self.assertEqual(game.text(f"{TIER}/txtNum"), "60元宝")
        self.assertEqual(game.text(f"{TIER}/txtBtnLabel"), "领  取")
        self.assertIn("开服前三日", game.text("DragonActivityPanel/txtRule"))
        self.assertIn("分钟", game.text("DragonActivityPanel/txtTime"))
        game.advance(1.5)
        game.picture("dragon_come")
        game.tap(f"{TIER}/btnReceive")
        self.wait(lambda: game.character[rebates.Rebates].dragon_mask == 1, "the first tier claimed")
        game.see(f"{TIER}/imgAlreadyReceive")
        game.tap("DragonActivityPanel/btnClose")
        game.see_gone("DragonActivityPanel")

        # At midnight the dragon come is over: the 300 tier is claimed by itself, and the icon becomes the wing's.
        self.wait(lambda: game.character[rebates.Rebates].dragon_mask == 3, "the automatic claim", seconds=180)
        self.wait(lambda: game.eval("jade.DragonComeLogic.instance.activityType") == 1, "the wing's phase")
        game.see(f"{DRAGON}/=神龙之翼")
        with self.sandbox.lock:
            recharge.pay(self.sandbox, game.character, INGOTS_300)
        self.wait(lambda: game.eval("jade.DragonComeLogic.instance.hasGetMoney") == 300, "the wing's amount")
        game.tap(DRAGON)
        game.see("DragonActivityPanel")
        self.wait(lambda: game.text("DragonActivityPanel/txtRecharge") == "300", "the wing's amount shown")
        # The wing has eight tiers, more than the dragon come's seven.
        self.assertEqual(game.eval("#jade.RebateAndDragonPanel.opened().cells"), 8)
        game.advance(3)
        game.picture("dragon_wing")
        game.tap(f"{TIER}/btnReceive")
        self.wait(lambda: game.character[rebates.Rebates].wing_mask == 1, "the wing's first tier claimed")
        game.tap("DragonActivityPanel/btnClose")

    def test_overdue_tiers_are_claimed_after_the_week(self):
        # Day 9: 400 ingots were recharged on day 2, in the dragon come, and 700 on day 5, in the wing.
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 8)
            opening = self.sandbox.servers[1].opens.replace(hour=0, tzinfo=self.sandbox.clock.local().tzinfo)
            veteran = login.roles_of(self.sandbox, "veteran", 1)[0]
            veteran[rebates.Rebates].payments += [((opening + timedelta(days=1)).timestamp(), 400),
                                                  ((opening + timedelta(days=4)).timestamp(), 700)]
        game = self.play("veteran", level=35)
        self.wait(lambda: game.character[rebates.Rebates].dragon_mask == 3, "the dragon come's overdue tiers")
        self.wait(lambda: game.character[rebates.Rebates].wing_mask == 7, "the wing's overdue tiers")
        game.advance(2)
        self.assertFalse(game.shows(DRAGON))
