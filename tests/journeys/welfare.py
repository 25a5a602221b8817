"""The welfare hall and the login award, from a late evening into the next day."""

from journey import Journey
from sandbox.features import hero, items, login, vip, welfare
from sandbox.features.hero import Attr

HALL, LOGIN_AWARD = "activityIconContainer/70000", "activityIconContainer/150000"
PEARL, STONE = 95001428, 95000014


class Welfare(Journey):
    def session(self, game):
        return self.sandbox.session_of(game.character)

    def reads(self, game, path, text):
        self.wait(lambda: game.text(path) == text, f"{path} to read {text}")

    def test_a_day_of_welfare(self):
        self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=23, minute=58, second=0))
        with self.sandbox.lock:
            welfare.away(login.roles_of(self.sandbox, "veteran", 1)[0], 5 * 60 * 60)
        game = self.play("veteran")

        # The offline tip comes after the first map; the settings button leaves the award for later.
        self.reads(game, "offlineAwardTipsPanel/txtOfflineTime", "5小时")
        self.wait(lambda: "装备精华珠x5" in game.text("offlineAwardTipsPanel/txtAwardEquip0"), "装备精华珠x5")
        game.advance(1.5)
        game.picture("offline_tip")
        game.tap("offlineAwardTipsPanel/btnAutoFightSet")
        game.see_gone("offlineAwardTipsPanel")
        game.tap("systemSetDialog/btnClose")
        game.see_gone("systemSetDialog")

        # The hall slides its tabs in, with a red point on each that has something to take.
        game.tap(HALL)
        game.see("welfareDialog/PrayPanel")
        game.advance(1.5)
        game.see("toPray/imgredPoint")
        game.see("toSign/imgredPoint")
        game.see("toOfflineAward/imgredPoint")
        game.picture("hall")

        # The first copper pray is free and asks nothing; the next ones cost ingots, and ask until told not to. At
        # VIP 7 there are ten a day.
        ingots = game.character[hero.Hero][Attr.EMONEY]
        self.reads(game, "txtFreeLeft", "免费")
        game.tap("btnPrayLeft")
        self.reads(game, "txtMoneyTimes", "9/10")
        game.see("=花费0元宝获得250000铜币")
        game.see_gone("toPray/imgredPoint")
        game.tap("btnPrayLeft")
        game.see("MessageBox/~花费50元宝获取")
        game.tap("MessageBox/cbNoNotice")
        game.tap("MessageBox/btnConfirm")
        self.reads(game, "txtMoneyTimes", "8/10")
        for left in range(7, -1, -1):
            game.tap("btnPrayLeft")
            self.reads(game, "txtMoneyTimes", f"{left}/10")
        self.assertFalse(game.shows("MessageBox"))
        self.assertEqual(game.character[hero.Hero][Attr.EMONEY], ingots - 9 * 50)
        game.tap("btnPrayDisabledLeft")
        game.see("=您的VIP等级不足。")
        # The box asks no more for either kind. An experience pray would pass the cap of the hero's level, and is not
        # sent.
        game.tap("btnPrayRight")
        game.see("=您已经达到经验上限，请不要再点击了！")
        self.reads(game, "txtExpTimes", "10/10")
        game.picture("prayed")

        # Today's sign, and from VIP 4 a second one; then a missed day, which needs the big monthly card.
        game.tap("welfareDialog/toSign")
        self.reads(game, "DailySignPanel/txtSign", "签到")
        game.tap("btnSign")
        self.reads(game, "txtSignCount", "1")
        self.reads(game, "txtSign", "V4再领一次")
        # The today badge stands where it would in any cell, clear of the widest day numbers.
        cells = game.ask("tree", path="calendarTable")["children"]
        today = next(cell for cell in cells if any(part["name"] == "imgTodaySign" for part in cell["children"]))
        badge = next(part["rect"] for part in today["children"] if part["name"] == "imgTodaySign")
        for cell in cells:
            number = next(part for part in cell["children"] if part["name"] == "txtNumber")
            self.assertLess(number["rect"][2] - cell["rect"][0], badge[0] - today["rect"][0] - 2, number["text"])
        game.tap("btnSign")
        self.reads(game, "txtSign", "已签")
        self.reads(game, "txtSignCount", "1")
        game.tap("calendarTable/=1")
        self.reads(game, "txtSign", "补签")
        game.tap("btnSign")
        game.see("MessageBox3/~购买尊享大月卡")
        game.tap("MessageBox3/cbNoNotice")
        game.tap("MessageBox3/btnConfirm")
        game.wait(lambda: game.eval("jade.PrayDialog.opened().tabLeft.selectedIndex") == 3, "the card tab")
        game.see("welfareDialog/toVipCard")
        game.see_gone("DailySignPanel")
        game.advance(1.5)
        game.picture("led_to_the_cards")
        with self.sandbox.lock:
            vip.deliver_card(self.session(game), vip.BIG)
        # The new card's reward waits, and the tab says so though it was looked at.
        game.see("toVipCard/imgredPoint")
        game.tap("welfareDialog/toSign")
        game.tap("calendarTable/=1")
        game.tap("btnSign")
        self.reads(game, "txtSignCount", "2")
        # Two signs reach the first award.
        game.see("tabAward1/imgRedPoint")
        keys = items.count(game.character, 95000001)
        game.tap("btnReceive")
        game.see_gone("tabAward1/imgRedPoint")
        self.assertEqual(items.count(game.character, 95000001), keys + 10)
        game.tap("tabAward1")
        game.see("imgAlreadyReceive")
        game.advance(1)
        game.picture("signed")

        # The wheel counts down to its first draw; after ten minutes there is one, and a close in mid-spin claims it.
        game.tap("welfareDialog/toOnlineAward")
        countdown = game.text("txtTimeToPlus")
        game.advance(2)
        self.assertNotEqual(game.text("txtTimeToPlus"), countdown)
        with self.sandbox.lock:
            welfare.online_for(game.character, 10 * 60)
        game.tap("welfareDialog/toOfflineAward")
        game.tap("welfareDialog/toOnlineAward")
        self.reads(game, "txtRemainTimes", "1")
        game.see("toOnlineAward/imgredPoint")
        game.tap("btnLottery")
        game.advance(1)
        game.picture("spinning")
        with self.sandbox.lock:
            drawn = game.character[welfare.Welfare].online.drawn
        self.assertNotEqual(drawn, 0)
        game.tap("welfareDialog/toOfflineAward")
        game.wait(lambda: game.character[welfare.Welfare].online.drawn == 0, "the claim of the drawn slot")

        # The offline award, taken from its tab.
        pearls = items.count(game.character, PEARL)
        self.reads(game, "offlineAwardPanel/txtOfflineTime", "5小时")
        # Experience has its own mark: the gem is a currency's.
        self.assertEqual(game.see("offlineAwardPanel/iconExp")["sprite"], "pray_exp")
        game.tap("offlineAwardPanel/btnReceive")
        self.reads(game, "offlineAwardPanel/txtOfflineTime", "0秒")
        self.assertEqual(items.count(game.character, PEARL), pearls + 5)
        game.see_gone("toOfflineAward/imgredPoint")
        game.tap("welfareDialog/btnClose")
        game.see_gone("welfareDialog")

        # The login award opens on the first day that may be taken: the second of three.
        stones = items.count(game.character, STONE)
        game.tap(LOGIN_AWARD)
        self.reads(game, "LoginAwardDialog/txtAwardName", "技能书")
        game.advance(1.5)
        game.picture("login_award")
        game.tap("LoginAwardDialog/btnReceive")
        self.reads(game, "LoginAwardDialog/txtAwardName", "极品紫装")
        self.assertEqual(items.count(game.character, STONE), stones + 8)
        game.tap("LoginAwardDialog/btnClose")
        game.see_gone("LoginAwardDialog")

        # At midnight the prays come back, today moves on, and a fourth login day is counted.
        game.wait(lambda: game.eval("jade.PrayLogic.instance:MoneyTimes()") == 0, "the new day's prays", seconds=150)
        game.wait(lambda: game.eval("jade.LoginAwardLogic.instance:LoginDays()") == 4, "a fourth login day")
        game.tap(HALL)
        self.reads(game, "txtMoneyTimes", "10/10")
        game.see("toPray/imgredPoint")
        game.advance(1.5)
        game.picture("next_day")

        # The malls' card box opens the hall on its card tab, as the scripts choose.
        game.tap("welfareDialog/btnClose")
        game.see_gone("welfareDialog")
        game.lua("jade.DialogUtils.OpenDialog(jade.GameFunID.WELFARE_HALL_CARD)")
        game.wait(lambda: game.eval("jade.PrayDialog.opened().tabLeft.selectedIndex") == 3, "the card tab")
