"""The rank of gods: the daily page with the rank and its dress, the two lists with their buttons and tips, a box, a
level-up that titles the hero and opens a function, and the week's calendar."""

from journey import Journey
from journey.pixels import untouched_by_figures
from sandbox.features import items, rank_gods

KILLS, QUESTS = 1, 2
PILL = 95020011
PROFESSIONS = 1, 2, 3, 4


class RankOfGods(Journey):
    def deed(self, game, source, times):
        with self.sandbox.lock:
            rank_gods.complete(self.sandbox.session_of(game.character), source, times)

    def stands_in_the_middle(self, game, tip, block):
        """A tip's block of lines stands in its middle, as far from either side."""
        left, _, right, _ = game.find(tip)[0]["rect"]
        near, _, far, _ = game.find(f"{tip}/{block}")[0]["rect"]
        self.assertAlmostEqual(near - left, right - far, delta=4, msg=f"{block} stands aside in {tip}")

    def test_every_professions_figure_stands_below_the_dress_title(self):
        for profession in PROFESSIONS:
            with self.subTest(profession=profession):
                game = self.play(f"hero{profession}", profession=profession, level=120)
                game.tap("btnQuvarden")
                game.see("QuvardenbangDailyPanel/imgTitle2")
                game.advance(1)
                self.assertTrue(untouched_by_figures(game, "QuvardenbangDailyPanel/imgTitle2", f"title{profession}"),
                                "the figure reaches into the dress's title")
                game.close()

    def test_a_day_of_the_rank(self):
        game = self.play("veteran")
        game.tap("btnQuvarden")
        game.see("QuvardenbangDailyPanel/=【 九重 】")
        game.see("QuvardenbangDailyPanel/=180/240")
        game.see("scrollView/~斩妖除魔")
        game.advance(1)
        game.picture("daily")

        game.tap("btnRight")
        game.wait("jade.UIMgr.GetPanel(190100).fashionShowIndex == 2")
        game.advance(0.5)
        game.picture("next_dress")
        game.tap("btnPreview")
        game.see("packagedialog")
        game.tap("packagedialog/btnBack")
        game.see("QuvardenbangDailyPanel/btnUpgrade")

        game.tap("btnAttribibute")
        game.see("QuvardenbangAttributeTip/txtNextLife")
        self.stands_in_the_middle(game, "QuvardenbangAttributeTip", "currentAttribute")
        game.picture("attributes")
        game.tap("QuvardenbangAttributeTip/btnClose")
        game.tap("scrollView/btnTips")
        game.see("QuvardenAwardPreviewTips/=0/20")
        game.advance(0.5)
        game.picture("award_preview")
        game.tap("QuvardenAwardPreviewTips/btnClose")
        game.see_gone("QuvardenAwardPreviewTips")
        game.tap("scrollView/btnGo")
        game.see("=前往野外击败妖怪即可积累活跃。")

        # Twenty kills fill the first box, and four quests the experience for the next level.
        self.deed(game, KILLS, 20)
        game.see("activeCount/=40")
        game.see("scrollView/~次数: 20/20")
        pills = items.count(game.character, PILL)
        game.tap("box1")
        game.see("AwardItemsTip")
        game.advance(1)
        game.picture("box")
        game.wait(f"#jade.QuvardenbangLogic.instance.boxAwardStates == 4 and "
                  f"jade.QuvardenbangLogic.instance.boxAwardStates[1]")
        self.assertEqual(items.count(game.character, PILL), pills + 2)
        game.advance(1)
        game.tap_at(30, 30)
        game.see_gone("AwardItemsTip")

        self.deed(game, QUESTS, 4)
        game.see("QuvardenbangDailyPanel/=240/240")
        game.tap("btnUpgrade")
        game.see("QuvardenbangDailyPanel/=【 十重 】")
        game.see("~〔筑基10重〕")
        self.assertEqual(game.character[rank_gods.Rank].level, 10)
        game.advance(6)
        game.picture("level_ten")

        game.tap("tabLimitActivity")
        game.see("scrollView/~仙盟首领")
        game.advance(0.5)
        game.picture("time_limited")
        game.tap("togWeek")
        game.see("QuvardenbangWeekPanel/~星期一")
        game.advance(0.5)
        game.picture("week")
        game.tap("quvardenbangdialog/btnBack")
        game.see("activityIconContainer/190200")
        game.advance(2)
        game.picture("week_icon")

    def test_a_running_activity_marks_the_time_limited_tab(self):
        self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=13, minute=10, second=0))
        game = self.play("veteran")
        game.see("forecast/~结束")
        game.tap("btnQuvarden")
        game.see("scrollView/~斩妖除魔")
        game.see("tabLimitActivity/limitActivityRedPoint")
        game.tap("tabLimitActivity")
        game.see("scrollView/~午后悟道")
        game.see_gone("tabLimitActivity/limitActivityRedPoint")
        game.advance(1)
        game.picture("running_activity")
