"""The investment plans: the fund and the financing of the welfare hall from their open days, bought and claimed by
level until a plan leaves its tab; the daily investment's plans in and out of their sale windows, bought, and a
day claimed."""

from unittest import mock

from journey import Journey
from sandbox.features import hero, investments, items, open_server
from sandbox.features.hero import Attr

HALL, DAILY = "activityIconContainer/70000", "activityIconContainer/7180000"
KEY = 95000001
GLOWS = "jade.DistributeLogic.GetData(7180000).IsShowEffect"


class Investments(Journey):
    def session(self, game):
        return self.sandbox.session_of(game.character)

    def state(self, game):
        return game.character[investments.Investments]

    def reads(self, game, path, text):
        self.wait(lambda: game.text(path) == text, f"{path} to read {text}")

    def open_hall(self, game):
        game.tap(HALL)
        game.see("welfareDialog")
        game.advance(1.5)

    def test_the_fund_and_the_daily_plans_on_the_second_day(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 1)
        game = self.play("veteran", level=125)

        # Day 2: the fund is offered, lit until looked at; the financing waits for day 3.
        self.open_hall(game)
        game.see("toFund/imgredPoint")
        self.assertFalse(game.shows("welfareDialog/toFinancing"))
        game.tap("welfareDialog/toFund")
        self.reads(game, "InvestmentPanel/btnInvestment/txtBtnLabel", "购  买")
        self.reads(game, "investRender1/btnReceive/txtBtnLabel", "不可领")
        game.see_gone("toFund/imgredPoint")
        game.advance(1)
        game.picture("fund")

        ingots = game.character[hero.Hero][Attr.EMONEY]
        game.tap("InvestmentPanel/btnInvestment")
        game.see("MessageBox3/~确定消耗500元宝购买吗")
        game.tap("MessageBox3/btnConfirm")
        self.reads(game, "InvestmentPanel/btnInvestment/txtBtnLabel", "已购买")
        self.assertEqual(game.character[hero.Hero][Attr.EMONEY], ingots - 500)
        # Five tiers are open at level 125; the sixth needs 130.
        game.see("toFund/imgredPoint")
        self.reads(game, "investRender1/btnReceive/txtBtnLabel", "领  取")
        self.reads(game, "investRender6/btnReceive/txtBtnLabel", "等级不足")
        keys = items.count(game.character, KEY)
        game.tap("investRender1/btnReceive")
        game.see("investRender1/imgAlreadyReceive")
        self.assertEqual(items.count(game.character, KEY), keys + 5)
        game.advance(0.5)
        game.picture("fund_claimed")

        # A level-up opens the last tier, once the tab is looked at again.
        with self.sandbox.lock:
            hero.update(self.session(game), {Attr.LEVEL: 130})
        game.wait(lambda: game.eval("jade.GameMain.playerInfo.level") == 130, "level 130")
        game.tap("welfareDialog/toPray")
        game.tap("welfareDialog/toFund")
        self.reads(game, "investRender6/btnReceive/txtBtnLabel", "领  取")
        game.tap("investRender6/btnReceive")
        game.see("investRender6/imgAlreadyReceive")
        self.assertEqual(self.state(game).claimed["1"], 0b100001)
        game.tap("welfareDialog/btnClose")
        game.see_gone("welfareDialog")

        # The daily plans on sale on day 2: 1 (days 0-3), 2 (1-4), 5 (0-7) and 7 (1-2); 3, 4 and 6 are not. Their
        # icon is lit until they are looked at, and again while a day waits.
        self.assertTrue(game.eval(GLOWS))
        game.tap(DAILY)
        game.see("DailyInvestPanel")
        game.wait(lambda: not game.eval(GLOWS), "the icon to go out")
        for plan in range(1, 8):
            path = f"DailyInvestPanel/renderGrid/render{plan}"
            game.wait(lambda: game.shows(path) == (plan in (1, 2, 5, 7)), f"plan {plan} shown or not")
        game.tap("DailyInvestPanel/renderGrid/render2")
        self.reads(game, "DailyInvestPanel/labelInvestNotice", "投资剩余时间：")
        game.advance(1)
        game.picture("daily")
        game.tap("DailyInvestPanel/btnInvest")
        game.see("MessageBox3/~是否花费200元宝购买珍宝投资")
        game.tap("MessageBox3/btnConfirm")
        self.reads(game, "DailyInvestPanel/labelInvestNotice", "已投资")
        game.see("render2/imgredPoint")
        self.assertTrue(game.eval(GLOWS))
        self.reads(game, "day1/btnReceive/txtBtnLabel", "领  取")
        self.reads(game, "day2/btnReceive/txtBtnLabel", "不可领取")
        stones = items.count(game.character, 95000004)
        game.tap("day1/btnReceive")
        game.see("day1/imgAlreadyReceive")
        game.see_gone("render2/imgredPoint")
        self.assertEqual(items.count(game.character, 95000004), stones + 10)
        self.assertEqual(self.state(game).daily_claimed["2"], 1)
        self.assertFalse(game.eval(GLOWS))
        game.advance(0.5)
        game.picture("daily_claimed")
        game.tap("DailyInvestPanel/btnClose")
        game.see_gone("DailyInvestPanel")

    def test_the_financing_claimed_to_its_end_leaves_the_hall(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 2)
        game = self.play("veteran", level=125)

        # Day 3: the financing is offered too; its three tiers fill only three of the cells.
        self.open_hall(game)
        game.see("welfareDialog/toFinancing")
        game.tap("welfareDialog/toFinancing")
        self.reads(game, "InvestmentPanel/btnInvestment/txtBtnLabel", "投  资")
        self.assertFalse(game.shows("investRender4"))
        game.tap("InvestmentPanel/btnInvestment")
        game.see("MessageBox3/~确定消耗2000元宝投资吗")
        game.tap("MessageBox3/btnConfirm")
        self.reads(game, "InvestmentPanel/btnInvestment/txtBtnLabel", "已投资")
        # A bag without room takes no tier, and says why: the hall claims without looking at the bag.
        with mock.patch.object(items, "fits", return_value=False):
            game.tap("investRender1/btnReceive")
            game.see("MessageErrorAndUserInfo/=背包空间不足")
        self.assertEqual(self.state(game).claimed.get("2", 0), 0)
        for tier in (1, 2, 3):
            game.tap(f"investRender{tier}/btnReceive")
            game.see(f"investRender{tier}/imgAlreadyReceive")
        game.advance(0.5)
        game.picture("financing_claimed")
        game.tap("welfareDialog/btnClose")
        game.see_gone("welfareDialog")

        # Every tier claimed: the tab is gone, the fund's stays.
        self.open_hall(game)
        game.see("welfareDialog/toFund")
        self.assertFalse(game.shows("welfareDialog/toFinancing"))
