"""The main tasks from the valley to the loop task, the townsfolk's errands, and the daily board."""

from journey import Journey
from sandbox.features import combat, hero, items, loop_tasks, tasks, world
from sandbox.features.actors import Monster

VALLEY, TOWN, ISLES = 1002, 1012, 1003
FIRST, HERBS, OX_KING, DRAGON, LAST = 4050, 4051, 4058, 4066, 4208
FEATHERS, LANTERN = 6001, 6002
TASKS = "jade.TaskLogic.instance"


class Quest(Journey):
    def set_out(self, task_id, **options):
        """A hero who has done all that comes before a task."""
        with self.sandbox.lock:
            character = self.sandbox.create_character("ann", "云中君", 1)
            tasks.skip_to(character, self.sandbox.db, task_id)
        return self.play("ann", **options)

    def until(self, game, condition, what, seconds):
        """Waits without a tap."""
        # TODO(auto_fight): drop `slay`; the hero fights by itself.
        def slay():
            with self.sandbox.lock:
                session = self.sandbox.session_of(game.character)
                player = world.player_of(session)
                wanted = [row["monster1"] for _, row in tasks._under_way(session, 3, 4)]
                wanted.append(game.character[loop_tasks.RootChain].monster)
                near = [m for m in player.stage.near(player.cell, 20, Monster) if m.type in wanted and m.life > 0]
                if near and not player.walk and self.sandbox.clock.now() > getattr(self, "rested", 0):
                    self.rested = self.sandbox.clock.now() + 2
                    combat.kill(player, near[0])
        game.wait(lambda: slay() or condition(), what, seconds)

    def until_state(self, game, task_id, state, seconds=120):
        self.until(game, lambda: game.character[tasks.Journal].state_of(task_id) >= state,
                   f"task {task_id} to be {state.name}", seconds)


class MainChain(Quest):
    def test_one_tap_runs_it_up_to_the_loop_task(self):
        game = self.set_out(FIRST, map=VALLEY, cell=(84, 122), still=False)
        began = self.sandbox.clock.now()
        game.lua(f"{TASKS}:StartAutoTask({FIRST})")
        game.see("NPCDialog/=3秒后自动接受任务")
        game.picture("npc_offers")

        self.until_state(game, HERBS, tasks.State.ACCEPTED)
        game.see("GatherItemPanel", 60)
        game.advance(1)
        game.picture("gathering")

        task_id = HERBS
        while task_id != LAST:
            self.until_state(game, task_id, tasks.State.FINISHED, 180)
            task_id = self.sandbox.db.row(tasks.TASKS, pretask=task_id)["id"]
        game.see("NPCDialog/=接受任务")
        self.until_state(game, LAST, tasks.State.FINISHABLE)
        game.wait_for_map(TOWN)
        game.see("NPCDialog/=3秒后自动领取奖励")
        game.picture("npc_rewards")
        self.until_state(game, LAST, tasks.State.FINISHED)
        self.assertLess(self.sandbox.clock.now() - began, 12 * 60)
        game.wait("jade.LoopTaskRootLogic.instance.curState == 1")


class Board(Quest):
    def test_board(self):
        game = self.play("veteran")
        game.lua("jade.DialogUtils.OpenDialog(270000)")
        game.see("dailyTaskPanel/=除妖任务(1/20)")
        game.advance(1)
        game.picture("board")
        game.tap("btnGoToFinishTask")
        self.until(game, lambda: game.shows("LoopTaskSuccessTips"), "the first loop", 120)
        game.advance(1)
        game.picture("loop_done")
