"""The seven-day ranking of a new server: the race of each day with its tabs, names and rank list, a rank and a target
reward claimed, the yuan god's race after the week, and the event's icon gone at the ninth day's midnight."""

from journey import Journey
from journey.layout import overlapping_texts
from sandbox.features import gems, login, open_server, seven_rank

ICON = "activityIconContainer/550000"
DIALOG = "sevenDayActivityDialog"
PAGE = "sevenDayActivityPanel"
TABS = f"{DIALOG}/Panel/frontpanel/tabLeft/ScrollView/grid"
FIRST = f"{PAGE}/itemObjFirst"
MOUNT_RACE, GEM_RACE = 2, 6
TARGET_BIT = 1 << 4  # the target reward, the fifth
STRONG_GEM = 1104  # a level 4 attack gem: 480 attack, 2400 fight power


class SevenRank(Journey):
    def reads(self, game, path, text):
        self.wait(lambda: game.text(path) == text, f"{path} to read {text}")

    def test_the_first_day(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 0)
        game = self.play("veteran", level=35)
        self.wait(lambda: game.eval("jade.SevenDayActivityLogic.OpenServerDays()") == 1, "day 1")

        # Day 1: only the mount race has begun; its day counts down, and the hero leads it already.
        game.tap(ICON)
        game.see(PAGE)
        self.reads(game, f"{PAGE}/btnRankingList/txtbtnRankingList", "坐骑排行榜")
        self.assertTrue(game.text(f"{PAGE}/txtRemainingTime").endswith("活动结束"))
        self.assertIn("小时", game.text(f"{PAGE}/txtRemainingTime"))
        self.assertFalse(game.shows(f"{TABS}/tab2"))
        game.see(f"{TABS}/=仙盟战")
        self.reads(game, f"{FIRST}/txtPlayerName", game.character.name)
        # A rank reward waits for the race's end.
        self.reads(game, f"{FIRST}/btnReceive/txtBtnReceive", "领  取")
        game.advance(1.5)
        game.picture("mount_race_running")

        # A way to gain leads to the mount's own panel.
        game.tap(f"{PAGE}/btnGainWay1")
        game.see("RidePanel")

    def test_the_races_of_the_first_days(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 2)
        game = self.play("veteran", level=35)
        self.wait(lambda: game.eval("jade.SevenDayActivityLogic.OpenServerDays()") == 3, "day 3")

        # Day 3: the icon glows for the new day and opens on the hallows race; the later races have no tab yet.
        self.wait(lambda: game.eval(
            "jade.DistributeLogic.GetData(jade.GameFunID.SEVENDAY_ACTIVITY).IsShowEffect") is True, "the glow")
        game.see(ICON)
        game.tap(ICON)
        game.see(PAGE)
        self.reads(game, f"{PAGE}/btnRankingList/txtbtnRankingList", "神甲排行榜")
        self.assertIn("活动结束", game.text(f"{PAGE}/txtRemainingTime"))
        self.assertIn("神甲战力比拼", game.text(f"{PAGE}/txtRule1"))
        game.see(f"{TABS}/tab1")
        self.assertFalse(game.shows(f"{TABS}/tab4"))
        game.advance(1.5)
        game.picture("hallows_race")
        # A name as long as names go stays clear of the button beside it.
        self.assertEqual(overlapping_texts(game, PAGE), [])

        # The mount race is over: the hero came first, and his mount has passed the target as well.
        game.tap(f"{TABS}/tab1")
        self.reads(game, f"{PAGE}/btnRankingList/txtbtnRankingList", "坐骑排行榜")
        self.reads(game, f"{PAGE}/txtRemainingTime", "活动结束")
        self.reads(game, f"{FIRST}/txtPlayerName", game.character.name)
        self.reads(game, f"{PAGE}/txtMyRank", "我的排名：1名")
        game.tap(f"{FIRST}/btnReceive")
        self.wait(lambda: game.character[seven_rank.Claimed].masks.get(MOUNT_RACE) == 1, "the first place's reward")
        self.reads(game, f"{FIRST}/btnReceive/txtBtnReceive", "已领取")
        target = f"{PAGE}/itemGrid/itemTemplate[3]"
        self.reads(game, f"{target}/txtRankTitle", "坐骑达到 3 阶")
        game.tap(f"{target}/btnReceive")
        self.wait(lambda: game.character[seven_rank.Claimed].masks.get(MOUNT_RACE) == 17, "the target reward")
        self.reads(game, f"{target}/btnReceive/txtBtnReceive", "已领取")
        game.advance(1.5)
        game.picture("mount_race_claimed")

        # Its list shows the hero first, with his mount's stage, and the places nobody holds.
        game.tap(f"{PAGE}/btnRankingList")
        game.see(f"{PAGE}/rankPanel2")
        self.reads(game, f"{PAGE}/rankPanel2/txtTitle", "坐骑榜")
        self.assertEqual(game.text(f"{PAGE}/rankPanel2/rankLine[0]/txtName"), game.character.name)
        self.assertIn("阶", game.text(f"{PAGE}/rankPanel2/rankLine[0]/txtLevel"))
        self.assertEqual(game.text(f"{PAGE}/rankPanel2/rankLine[1]/txtName"), "虚位以待")
        game.advance(1)
        game.picture("mount_list")
        game.tap(f"{PAGE}/rankPanel2/btnClose")
        game.see_gone(f"{PAGE}/rankPanel2")

        # The guild war's forecast stands fourth, a page of the scripts.
        game.tap(f"{TABS}/=仙盟战")
        game.see(f"{DIALOG}/ImperialFightForePanel")
        game.see_gone(PAGE)
        game.advance(1)
        game.picture("guild_war_forecast")
        game.tap(f"{DIALOG}/header/btnClose")
        game.see_gone(DIALOG)

    def test_the_gem_race_weighs_the_gems_as_the_client_does(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 4)
            login.roles_of(self.sandbox, "veteran", 1)[0][gems.Gems].inlaid = {56: STRONG_GEM}
        game = self.play("veteran", level=35)
        self.wait(lambda: game.eval("jade.SevenDayActivityLogic.OpenServerDays()") == 5, "day 5")

        # One gem of level 4 is worth more than the target's 600, though four levels would count only 480 by a sum.
        game.tap(ICON)
        game.see(PAGE)
        self.reads(game, f"{PAGE}/btnRankingList/txtbtnRankingList", "宝石排行榜")
        target = f"{PAGE}/itemGrid/itemTemplate[3]"
        self.reads(game, f"{target}/txtRankTitle", "宝石战力达到 600 ")
        game.tap(f"{target}/btnReceive")
        self.wait(lambda: game.character[seven_rank.Claimed].masks.get(GEM_RACE, 0) & TARGET_BIT, "the target reward")
        self.reads(game, f"{target}/btnReceive/txtBtnReceive", "已领取")
        self.reads(game, f"{PAGE}/txtMyRank", "我的排名：1名")

    def test_after_the_week_and_the_ninth_midnight(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 7)
            self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=23, minute=58, second=0))
        game = self.play("veteran", level=35)
        self.wait(lambda: game.eval("jade.SevenDayActivityLogic.OpenServerDays()") == 8, "day 8")

        # Day 8: every race is over, and the dialog opens on the last, the yuan god's, with its dress.
        game.tap(ICON)
        game.see(PAGE)
        self.reads(game, f"{PAGE}/btnRankingList/txtbtnRankingList", "元神排行榜")
        self.reads(game, f"{PAGE}/txtRemainingTime", "活动结束")
        game.see(f"{TABS}/tab7")
        game.advance(2)
        game.picture("yuan_god_race")
        # The list of a race that nobody entered holds only empty places.
        game.tap(f"{PAGE}/btnRankingList")
        self.reads(game, f"{PAGE}/rankPanel2/rankLine[0]/txtName", "虚位以待")
        game.tap(f"{PAGE}/rankPanel2/btnClose")
        # The yuan god has no screen here, so its race shows no way to gain; after the week the others lead nowhere.
        game.see_gone(f"{PAGE}/btnGainWay1")
        game.tap(f"{TABS}/tab6")
        game.tap(f"{PAGE}/btnGainWay1")
        game.see("MessageErrorAndUserInfo/=七日冲榜活动已结束，无法跳转界面")
        game.tap(f"{DIALOG}/header/btnClose")
        game.see_gone(DIALOG)

        # At midnight the ninth day begins and the event leaves the main screen.
        self.wait(lambda: game.eval("jade.SevenDayActivityLogic.OpenServerDays()") == 9, "day 9", seconds=180)
        self.wait(lambda: not game.shows(ICON), "the icon to go")
