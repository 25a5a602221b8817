"""The dragon's recharge races of a new server, and the rebate hall of an older one."""

from datetime import timedelta

from journey import Journey
from sandbox.features import login, open_server, rebates, recharge

DRAGON, HALL = "activityIconContainer/620000", "activityIconContainer/410000"
TIER = "DragonActivityPanel/myGrid/AwardRender"
CELL = "circulateRebatePanel/myGrid/AwardRender"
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
        self.assertFalse(game.shows(HALL), "the rebate hall waits for the fifteenth day")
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

    def test_the_cumulative_rebate_counts_the_recharges_of_its_own_days(self):
        # Day 21, the fifth of the rebates' week: the cumulative rebate has run since the third day. 300 ingots
        # recharged on the second day count for none of its targets; 100 recharged today count.
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 20)
            midnight = self.sandbox.clock.local().replace(hour=0, minute=0, second=0, microsecond=0)
            veteran = login.roles_of(self.sandbox, "veteran", 1)[0]
            veteran[recharge.Recharge].first = recharge.CLAIMED
            veteran[rebates.Rebates].payments.append(((midnight - timedelta(days=3)).timestamp(), 300))
        game = self.play("veteran", level=35)
        game.tap(HALL)
        game.tap("tabRebate_2")
        self.wait(lambda: game.text("circulateRebatePanel/txtRecharge") == "累计充值：0", "nothing recharged yet")
        self.assertFalse(game.shows("tabRebate_2/imgredPoint"))
        with self.sandbox.lock:
            game.character[rebates.Rebates].payments.append((self.sandbox.clock.now(), 100))
        game.tap("tabRebate_1")
        game.tap("tabRebate_2")
        self.wait(lambda: game.text("circulateRebatePanel/txtRecharge") == "累计充值：100", "today's recharge")
        game.see("tabRebate_2/imgredPoint")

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

    def test_the_rebate_hall_from_the_fifteenth_day(self):
        # Day 21, the fifth of the rebates' week: the level and the recharge rebates run, the weekend's does not.
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 20)
            login.roles_of(self.sandbox, "veteran", 1)[0][recharge.Recharge].first = recharge.CLAIMED
        game = self.play("veteran", level=35)
        game.tap(HALL)
        game.see("circulateRebateDialog/circulateRebatePanel")
        game.see("circulateRebateDialog/bg")  # a hall of its own, not the world dimmed
        self.wait(lambda: "35" in game.text("circulateRebatePanel/txtRecharge"), "the hero's level")
        self.assertEqual(game.text("tabRebate_1/txtName"), "冲级返利")
        self.assertEqual(game.text("tabRebate_4/txtName"), "充值返利")
        self.assertFalse(game.shows("tabRebate_3"), "the weekend's rebate has no tab today")
        game.see("tabRebate_1/imgredPoint")
        self.assertIn("还差5级", game.text("circulateRebatePanel/myGrid/AwardRender[1]/txtNum"))
        self.assertEqual(game.text("circulateRebatePanel/btnRecharge/txtBtnName"), "提升等级")
        self.assertIn("活动结束", game.text("circulateRebatePanel/txtTime"))
        ingots = game.find("circulateRebateDialog/header/emoneyBg")[0]["rect"]
        close = game.find("circulateRebateDialog/header/btnClose")[0]["rect"]
        self.assertLess(ingots[2], close[0], "the header's currencies stand clear of its close button")
        game.advance(1.5)
        self.assertFalse(game.shows("PowerUpdatePanel"), "the login's fight power waits for the main screen")
        game.picture("level_rebate")

        game.tap(f"{CELL}/btnReceive")
        self.wait(lambda: game.character[rebates.Rebates].circulate.get(31, (0, 0))[1] == 1, "the first target claimed")
        game.see(f"{CELL}/imgAlreadyReceive")
        game.see_gone("tabRebate_1/imgredPoint")

        # The recharge rebate's tab: today's tiers, counted from the day's recharges.
        game.tap("tabRebate_4")
        game.see("circulateRebateDialog/RebateRechargePanel")
        with self.sandbox.lock:
            recharge.pay(self.sandbox, game.character, INGOTS_300)
        self.wait(lambda: game.text("RebateRechargePanel/txtRecharge") == "300", "the day's recharge")
        game.tap("RebateRechargePanel/myGrid/AwardRender/btnReceive")
        self.wait(lambda: game.character[rebates.Rebates].circulate.get(27, (0, 0))[1] == 1, "the first tier claimed")
        game.see("RebateRechargePanel/myGrid/AwardRender/imgAlreadyReceive")
        game.advance(1.5)
        game.picture("recharge_rebate")
        # Back on the level rebate's tab, its panel opens again with its banner.
        game.tap("tabRebate_1")
        game.see("circulateRebateDialog/circulateRebatePanel")
        game.wait(lambda: game.see("circulateRebatePanel/headBg")["texture"], "the level rebate's banner")
        game.tap("circulateRebateDialog/header/btnClose")
        game.see_gone("circulateRebateDialog")
