"""The dungeon hall: the daily dungeons' cards, a run through its steps to three stars, sweeping, failing on time,
leaving by the exit button, unlocking a difficulty, and the money dungeon's kill count."""

import re

from journey import Journey
from sandbox.features import dungeons

TOWN, ISLE, GHOSTS, FLAMES, HERALD, VAULT = 1012, 20001, 20003, 20004, 20002, 22800
HALL = "jade.UIMgr.GetOpenedUI(jade.GameFunID.DUPLICATE_BASE)"


class Dungeons(Journey):
    def open_daily(self, game):
        game.tap("=副本")
        game.tap("dailyIconRender/btnGo")
        game.see("DailyDuplicatePanel")
        game.wait(f"not {HALL}", "the hall to give way")
        game.advance(1.2)  # the cards and the page buttons slide in

    def test_a_daily_dungeon_to_three_stars_then_a_sweep(self):
        game = self.play("veteran", map=TOWN)
        game.tap("=副本")
        game.see("SelfChallengePanel")
        game.see("togSelf/redPoint")
        game.advance(1)
        game.picture("hall")
        game.tap("dailyIconRender/btnGo")
        game.see("DailyDuplicatePanel")
        game.advance(1.5)
        game.picture("daily")
        game.see("dailyDupCatePanel-1/~今日可挑战：2")

        game.tap("DailyDuplicatePanel/btnRight")
        game.advance(1)
        game.picture("daily_page_2")
        game.see("dailyDupCatePanel-28/=聚宝金库")
        game.tap("DailyDuplicatePanel/btnLeft")
        game.advance(1)

        game.tap("dailyDupCatePanel-1/btnChanllenge")
        game.wait_for_map(ISLE)
        game.see("DuplicateTrace/=蓬莱仙岛·简单")
        game.see("DuplicateTrace/~三星剩余时间")
        game.advance(1)
        game.picture("trace")
        game.tap("btnStartAutoFight")
        game.see("DupoverSuccessPanel", seconds=120)
        game.see("DuplicateTrace/TopTip/~即将退出")
        game.advance(2)
        game.picture("result")
        game.see("DupoverSuccessPanel/~蓬莱仙岛·简单")
        self.assertEqual(len([star for star in range(1, 4) if game.shows(f"DupoverSuccessPanel/lightStar{star}")]), 3)
        game.tap("DupoverSuccessPanel/btnConfirm")
        game.wait_for_map(TOWN)

        # Back in town, the daily panel is there again, one entry down, and three stars allow a sweep.
        game.see("DailyDuplicatePanel")
        game.advance(1.2)
        game.see("dailyDupCatePanel-1/~今日可挑战：1")
        game.tap("dailyDupCatePanel-1/btnSweep")
        game.see("dailyDupCatePanel-1/~次数已耗尽")
        game.advance(0.5)
        game.picture("swept")
        self.assertEqual(game.character[dungeons.DungeonRecord].used[1], 2)

    def test_time_runs_out_and_the_exit_button_asks_first(self):
        game = self.play("veteran", map=TOWN)
        self.open_daily(game)
        game.tap("dailyDupCatePanel-2/btnChanllenge")
        game.wait_for_map(GHOSTS)
        game.see("CommonFailTip", seconds=70)
        game.advance(0.6)
        game.picture("failed")
        # The loading of the town takes the machine's time, which a slow run may make long.
        game.wait_for_map(TOWN)
        self.assertFalse(game.shows("DailyDuplicatePanel"), "a failed run does not bring the cards back")

        self.open_daily(game)
        game.tap("dailyDupCatePanel-3/btnChanllenge")
        game.wait_for_map(FLAMES)
        game.tap("btnDuplicateExit")
        game.see("MessageBox3/~你要放弃本次挑战吗?")
        game.picture("leave_question")
        game.tap("MessageBox3/btnConfirm")
        game.wait_for_map(TOWN)

    def test_the_unlock_dungeon_opens_the_next_difficulty(self):
        game = self.play("veteran", map=TOWN)
        self.open_daily(game)
        game.see("dailyDupCatePanel-1/canBeUnlock")
        game.tap("dailyDupCatePanel-1/btnNextDifficulty")
        game.see("dailyDupCatePanel-1/=解锁产出")
        game.advance(0.3)
        game.picture("locked_difficulty")
        game.tap("dailyDupCatePanel-1/btnUnlock")
        game.wait_for_map(HERALD)
        game.see("UnLockDuplicateTrace/=仙岛试炼·普通")
        game.advance(0.5)
        game.picture("unlock_trace")
        game.tap("btnStartAutoFight")
        game.see("UnLockDupOverSuccessPanel", seconds=60)
        game.see("UnLockDupOverSuccessPanel/~仙岛试炼·普通")
        game.see("UnLockDuplicateTrace/~即将退出")
        game.advance(1.5)
        game.picture("unlocked")
        game.tap("UnLockDupOverSuccessPanel/btnConfirm")
        game.tap("btnDuplicateExit")  # an unlock dungeon asks nothing
        game.wait_for_map(TOWN)

        self.open_daily(game)
        game.see("dailyDupCatePanel-1/btnCurDifficulty/=普通")
        game.see("dailyDupCatePanel-1/btnChanllenge")

    @staticmethod
    def left_to_kill(game):
        text = game.text("killCountPart/txtTotalKillCount")
        found = re.search(r"(\d+)/30", text or "")
        return int(found.group(1)) if found else 30

    def test_the_money_dungeon_counts_its_kills(self):
        game = self.play("veteran", map=TOWN)
        self.open_daily(game)
        game.tap("DailyDuplicatePanel/btnRight")
        game.advance(1)
        game.tap("dailyDupCatePanel-28/btnChanllenge")
        game.wait_for_map(VAULT)
        game.see("killCountPart/~30/30")
        game.tap("btnStartAutoFight")
        # A skill may fell two imps at once, so the count can pass 20 between two looks.
        game.wait(lambda: self.left_to_kill(game) <= 20, "the first step's imps to fall", seconds=90)
        game.advance(0.5)
        game.picture("kill_count")
