"""The dungeon hall: the daily dungeons' cards, a run through its steps to three stars, sweeping, failing on time,
leaving by the exit button, unlocking a difficulty, the money dungeon's kill count, and the first dungeon's task with
its guide."""

import re

from journey import Journey
from sandbox.features import client_control, dungeons, statuses, tasks, world

TOWN, ISLE, GHOSTS, FLAMES, HERALD, VAULT = 1012, 20001, 20003, 20004, 20002, 22800
HALL = "jade.UIMgr.GetOpenedUI(jade.GameFunID.DUPLICATE_BASE)"
FIGHTING = "jade.AutoFightLogic.isAutoFighting()"
ALLIANCE_TASK, FIRST_DUNGEON_TASK = 4209, 4210
FIRST_DUNGEON_GUIDE, FAIRY_ISLAND_GUIDE, GUIDES_SLOT = 5, 9, 4


def fold_stands_clear(test, game, trace):
    """A trace's fold button stands beside what it slides away, below the hero's fight power and life."""
    fold, head = (game.see(path)["rect"] for path in (f"{trace}/btnOpen", "RoleInfoPanel/ribbon"))
    test.assertTrue(fold[3] <= head[1] or head[2] <= fold[0], f"{trace}: the fold button at {fold} on the head {head}")


def stand_by(game, path, seconds):
    """Keeps the hero out of the fight, which an idle hero takes up by himself in a dungeon, until `path` shows."""
    def shown():
        game.lua("jade.AutoFightLogic.ResetAutoFightTime()")
        return game.shows(path)

    return game.wait(shown, f"{path} while the hero stands by", seconds)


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
        # Nobody taps: standing idle, the hero takes up the fight by himself.
        game.wait(FIGHTING, "the fight taken up", seconds=8)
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

    def test_the_first_dungeons_guide_waits_for_the_alliances_task(self):
        with self.sandbox.lock:
            character = self.sandbox.create_character("bob", "云中君")
            tasks.skip_to(character, self.sandbox.db, ALLIANCE_TASK)
            character[client_control.Slots].texts.clear()
        game = self.play("bob", level=30, map=TOWN)
        game.see("MainQuick/~仙盟之约")
        game.advance(2)
        self.assertFalse(game.shows("GuideHotspotNewPanel/=点击打开副本"))

    def test_the_first_dungeons_guide_leads_from_its_task_to_the_challenge(self):
        # A hero just through the alliance's task, with the first dungeon's in hand and no guide done yet.
        with self.sandbox.lock:
            character = self.sandbox.create_character("ann", "云中君")
            tasks.skip_to(character, self.sandbox.db, FIRST_DUNGEON_TASK)
            character[tasks.Journal].tasks[FIRST_DUNGEON_TASK] = tasks.Task()
            character[client_control.Slots].texts.clear()
        game = self.play("ann", level=30, map=TOWN)
        tip = game.see("GuideHotspotNewPanel/=点击打开副本")["rect"]
        title, goal = game.see("MainQuick/~蓬莱试炼")["rect"], game.see("MainQuick/~击败守岛神将")["rect"]
        game.advance(1)
        game.picture("first_dungeon_guide")
        # The tip stands at the right end of the first dungeon's line, between its title and its goal (x0, y0, x1, y1,
        # y upwards), rather than at the alliance's line that came before it.
        self.assertGreater(tip[0], goal[2])
        self.assertTrue(goal[1] <= (tip[1] + tip[3]) / 2 <= title[3], f"the tip at {tip}, the line at {goal}, {title}")

        game.tap("MainQuick/~击败守岛神将")
        game.see("DailyDuplicatePanel")
        game.see("GuideHotspotNewPanel/=点击挑战")
        game.advance(1.2)
        game.picture("first_dungeon_challenge")
        # The arrow's tip comes down onto the first card's challenge button.
        arrow = game.see("GuideHotspotNewPanel/jtBottom")["rect"]
        button = game.see("dailyDupCatePanel-1/btnChanllenge")["rect"]
        where = f"the arrow at {arrow}, the button at {button}"
        self.assertTrue(button[0] <= (arrow[0] + arrow[2]) / 2 <= button[2], where)
        self.assertLess(abs(arrow[1] - button[3]), 12, where)
        game.tap("dailyDupCatePanel-1/btnChanllenge")
        game.wait_for_map(ISLE)
        self.wait(lambda: character[tasks.Journal].state_of(FIRST_DUNGEON_TASK) == tasks.State.FINISHABLE,
                  "the guardian fallen", 120)

    def test_the_first_dungeons_guides_outlast_a_challenge_refused_in_a_fight(self):
        # The first dungeon's guide from its task, and the fairy island's after it: a hero still in a fight is refused
        # the way in, and the finger stays on the challenge with the guide not done; once the fight is over the same
        # tap takes him in and ends the guide.
        for guide in FIRST_DUNGEON_GUIDE, FAIRY_ISLAND_GUIDE:
            with self.subTest(guide=guide):
                account = f"fighter{guide}"
                with self.sandbox.lock:
                    character = self.sandbox.create_character(account, account)
                    tasks.skip_to(character, self.sandbox.db, FIRST_DUNGEON_TASK)
                    done = guide == FAIRY_ISLAND_GUIDE
                    character[tasks.Journal].tasks[FIRST_DUNGEON_TASK] = tasks.Task(
                        tasks.State.FINISHED, times=1) if done else tasks.Task()
                    character[client_control.Slots].texts[GUIDES_SLOT] = "1-2-8-7-10-6-5" if done else ""
                game = self.play(account, level=30, map=TOWN)
                if done:
                    game.see("GuideHotspotNewPanel/=支线奖励大量经验")
                    self.open_daily(game)
                else:
                    game.tap("MainQuick/~击败守岛神将")
                    game.see("DailyDuplicatePanel")
                    game.advance(1.2)
                game.see("GuideHotspotNewPanel/=点击挑战")
                with self.sandbox.lock:
                    hero = world.player_of(self.sandbox.session_of(game.character))
                    statuses.attach(hero, statuses.Status.FIGHT, 3)
                game.advance(0.5)
                game.tap("dailyDupCatePanel-1/btnChanllenge")
                game.see("=战斗状态下无法飞行")
                game.advance(0.5)
                game.see("GuideHotspotNewPanel/=点击挑战")
                game.picture(f"guide_{guide}_after_a_refused_challenge")
                recorded = lambda: character[client_control.Slots].texts.get(GUIDES_SLOT, "").split("-")
                with self.sandbox.lock:
                    self.assertNotIn(str(guide), recorded(), "not done while the hero is refused")
                game.advance(3)
                game.tap("dailyDupCatePanel-1/btnChanllenge")
                game.wait_for_map(ISLE)
                game.see_gone("GuideHotspotNewPanel")
                with self.sandbox.lock:
                    self.assertIn(str(guide), recorded(), "done with the way in")
                game.close()

    def test_a_hero_who_stands_idle_is_taken_in_with_no_guide_over_his_run(self):
        with self.sandbox.lock:
            character = self.sandbox.create_character("cat", "云中君")
            tasks.skip_to(character, self.sandbox.db, FIRST_DUNGEON_TASK)
            character[client_control.Slots].texts.clear()
        game = self.play("cat", level=30, map=TOWN)
        # The task comes as the alliance's is handed in; ten seconds standing still, and the help takes him in.
        with self.sandbox.lock:
            tasks.accept(self.sandbox.session_of(character), self.sandbox.db.row(tasks.TASKS, id=FIRST_DUNGEON_TASK))
        game.see("GuideHotspotNewPanel/=点击打开副本")
        game.wait_for_map(ISLE, seconds=40)
        game.advance(3)
        game.picture("taken_in")
        # The guide of the first dungeon's task ended with the help; none points at the task lines that the run's own
        # panel stands over.
        self.assertFalse(game.shows("GuideHotspotNewPanel"))

    def test_time_runs_out_and_the_exit_button_asks_first(self):
        game = self.play("veteran", map=TOWN)
        self.open_daily(game)
        game.tap("dailyDupCatePanel-2/btnChanllenge")
        game.wait_for_map(GHOSTS)
        stand_by(game, "CommonFailTip", seconds=70)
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
        fold_stands_clear(self, game, "UnLockDuplicateTrace")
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
        # A skill may fell two imps at once, so the count can pass 20 between two looks.
        game.wait(lambda: self.left_to_kill(game) <= 20, "the first step's imps to fall", seconds=90)
        game.advance(0.5)
        game.picture("kill_count")
