"""The main tasks from the valley to the loop task, the townsfolk's errands, and the daily board."""

from journey import Journey
from sandbox.features import client_control, items, levels, loop_tasks, tasks

VALLEY, TOWN, ISLES = 1002, 1012, 1003
TOWN_LANDING, LORD = (114, 114), (112, 92)
FIRST, HERBS, LAST, ALLIANCE, FIRST_DUNGEON = 4050, 4051, 4208, 4209, 4210
FEATHERS, LANTERN = 6001, 6002
# The branch tasks of the sample content: the two errands, the choice of camp and the news of the fiery boy.
BRANCH_TASKS = FEATHERS, LANTERN, 6101, 4253
DREAMLAND_LEVEL = 40
STONE = 95000014
GUIDES_SLOT, BEFORE_FAIRY_ISLAND = 4, "1-2-8-7-10-6-5"
# The ox king's task, after which the skills' guide starts, and the first guides, which the valley ends.
OX_KING, VALLEY_GUIDES = 4058, "1-2-8"


class Quest(Journey):
    def set_out(self, task_id, **options):
        """A hero who has done all that comes before a task."""
        with self.sandbox.lock:
            character = self.sandbox.create_character("ann", "云中君", 1)
            tasks.skip_to(character, self.sandbox.db, task_id)
        return self.play("ann", **options)

    @staticmethod
    def until_state(game, task_id, state, seconds=120):
        game.wait(lambda: game.character[tasks.Journal].state_of(task_id) >= state,
                  f"task {task_id} to be {state.name}", seconds)


class MainChain(Quest):
    def test_one_tap_runs_it_up_to_the_loop_task(self):
        game = self.set_out(FIRST, map=VALLEY, cell=(84, 122), still=False)
        began = self.sandbox.clock.now()
        game.tap("MainQuick/~和村长交谈")
        game.see("NPCDialog/=3秒后自动接受任务")
        game.picture("npc_offers")

        self.until_state(game, HERBS, tasks.State.ACCEPTED)
        game.see("MainQuick/~采集清露草(1/3)", 60)
        game.see("GatherItemPanel")
        game.advance(1)
        game.picture("gathering")

        task_id = HERBS
        while task_id != LAST:
            self.until_state(game, task_id, tasks.State.FINISHED, 240)
            task_id = self.sandbox.db.row(tasks.TASKS, pretask=task_id)["id"]
        game.wait_for_map(TOWN)
        game.see("NPCDialog/=3秒后自动领取奖励")
        game.picture("npc_rewards")
        self.until_state(game, LAST, tasks.State.FINISHED)
        self.assertLess(self.sandbox.clock.now() - began, 12 * 60)

        game.see("MainQuick/~除妖任务(1/20)")
        game.tap("MainQuick/~提升等级30级")
        game.see("MainQuick/secondPanel")
        game.picture("chain_done")

    def test_a_drop_in_the_middle_of_gathering_lets_the_chain_go_on(self):
        game = self.set_out(HERBS, map=VALLEY, cell=(72, 122), level=2)
        game.tap("MainQuick/~和药师青黛交谈")
        game.tap("NPCDialog/btnCommit")
        game.see("GatherItemPanel", 60)
        server = self.sandbox.servers[1]
        server.drop_connections()
        game.wait(server.players, "the character back in the world")
        game.wait("not jade.ErrorLogic.instance.isReConnect")
        game.picture("gathering_again")
        self.until_state(game, HERBS, tasks.State.FINISHED)

    def test_a_tap_on_the_map_takes_over_and_a_relogin_keeps_the_progress(self):
        game = self.set_out(HERBS, map=VALLEY, cell=(72, 122), level=2)
        game.tap("MainQuick/~和药师青黛交谈")
        game.tap("NPCDialog/btnCommit")
        game.see("MainQuick/~采集清露草(1/3)", 60)
        game.tap_cell(game.cell[0] + 2, game.cell[1] - 6)
        game.advance(8)
        self.assertEqual(game.character[tasks.Journal].tasks[HERBS].progress, [1, 0, 0])
        game.close()

        game = self.play("ann")
        game.see("MainQuick/~采集清露草(1/3)")
        self.until_state(game, HERBS, tasks.State.FINISHABLE)  # an idle beginner goes on by itself

    def test_a_finished_guide_stays_finished(self):
        with self.sandbox.lock:
            character = self.sandbox.create_character("ann", "云中君", 1)
            character[client_control.Slots].texts.clear()
        game = self.play("ann", map=VALLEY, cell=(84, 122))
        game.see("GuideHotspotNewPanel/=点击进行任务寻路")
        game.tap("MainQuick/~和村长交谈")
        game.wait(lambda: character[client_control.Slots].texts.get(4) == "1", "the record")
        game.close()

        game = self.play("ann")
        game.advance(2)
        self.assertFalse(game.shows("GuideHotspotNewPanel/=点击进行任务寻路"))

    def test_a_flight_shortens_the_run(self):
        game = self.set_out(FIRST, map=TOWN, cell=(114, 114))
        game.tap("MainQuick/~和村长交谈")
        game.tap("autoTransferButton")
        game.see("NPCDialog/=村长", 8)

    def test_a_task_stopped_on_its_way_to_another_map_stops_its_run(self):
        # A guide's step that takes the hero over stops the task under way. The run to the NPC in the town goes no
        # further either, rather than ending at him with nobody to start the talk.
        game = self.set_out(ALLIANCE, level=30, map=ISLES, cell=(90, 112))
        game.tap("MainQuick/~和青玉城主交谈")
        game.wait("jade.MapLogic.instance.isAutoRuning")
        game.lua("jade.GuideLogic.FinishStep('quvarden_main_icon', false, true)")
        # Long enough to reach the town, and less than an idle beginner waits before his task goes on by itself.
        game.advance(10)
        self.assertFalse(game.eval("jade.MapLogic.instance.isAutoRuning"))
        self.assertEqual(game.eval("jade.MapLogic.instance.pMapID"), ISLES)
        # The next tap goes the whole way and talks.
        game.tap("MainQuick/~和青玉城主交谈")
        game.see("NPCDialog/=青玉城主", 60)
        self.assertEqual(game.eval("jade.MapLogic.instance.pMapID"), TOWN)

    def test_the_fairy_island_guide_on_the_branch_line_leads_to_its_talk(self):
        # The guide's finger on the branch line: the tap reports its step, and the task that the tap starts still
        # walks the hero up to the NPC, on the town's map and from another, and talks.
        for where, (map_id, cell) in {"in the town": (TOWN, None), "from the isles": (ISLES, (90, 112))}.items():
            with self.subTest(where):
                account = f"crane{map_id}"
                with self.sandbox.lock:
                    character = self.sandbox.create_character(account, account)
                    tasks.skip_to(character, self.sandbox.db, FIRST_DUNGEON)
                    character[tasks.Journal].tasks[FIRST_DUNGEON] = tasks.Task(tasks.State.FINISHED, times=1)
                    character[client_control.Slots].texts[GUIDES_SLOT] = BEFORE_FAIRY_ISLAND
                game = self.play(account, level=30, map=map_id, cell=cell)
                game.see("GuideHotspotNewPanel/=支线奖励大量经验")
                game.tap("MainQuick/~和药铺掌柜交谈")
                game.see_gone("GuideHotspotNewPanel")
                game.see("NPCDialog/~药铺掌柜", 60)
                game.picture(f"branch_talk_{map_id}")
                self.assertEqual(game.map, TOWN)
                game.close()

    def test_the_dreamland_guide_comes_before_the_fairy_island_guide_that_waits_for_the_dungeons(self):
        # With the branch tasks done, the fairy island's guide waits for the daily dungeons, which the loop task's way
        # up never opens: the dreamland's guide, for its one level, comes first all the same.
        with self.sandbox.lock:
            character = self.sandbox.create_character("climber", "climber")
            tasks.skip_to(character, self.sandbox.db, FIRST_DUNGEON)
            for task_id in (FIRST_DUNGEON, *BRANCH_TASKS):
                character[tasks.Journal].tasks[task_id] = tasks.Task(tasks.State.FINISHED, times=1)
            character[client_control.Slots].texts[GUIDES_SLOT] = BEFORE_FAIRY_ISLAND + "-3"
        game = self.play("climber", level=DREAMLAND_LEVEL - 1, map=TOWN)
        game.see("MainQuick/~除妖任务")
        game.advance(1)
        self.assertFalse(game.shows("GuideHotspotNewPanel"), "the fairy island's guide has nothing to point at yet")
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            levels.gain_experience(session, self.sandbox.db.row(levels.LEVELS, id=DREAMLAND_LEVEL - 1)["exp"])
        game.wait(lambda: game.eval("jade.GameMain.playerInfo.level") == DREAMLAND_LEVEL, "the dreamland's level")
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")
        game.see("GuideHotspotNewPanel/=点击这里挑战BOSS")
        game.picture("dreamland_guide_before_the_fairy_island")

    def test_the_skills_guide_waits_for_a_hero_whom_the_story_lifts_past_it(self):
        # The skills' guide starts at the ox king's fall, and the story's talks that follow, each taken up by itself
        # after a few seconds, stand over its finger while they lift the hero past 16 within a minute: at 17 the guide
        # is still there to be followed.
        with self.sandbox.lock:
            character = self.sandbox.create_character("pupil", "pupil")
            tasks.skip_to(character, self.sandbox.db, OX_KING)
            character[tasks.Journal].tasks[OX_KING] = tasks.Task(tasks.State.FINISHED, times=1)
            character[client_control.Slots].texts[GUIDES_SLOT] = VALLEY_GUIDES
        game = self.play("pupil", level=17, map=TOWN)
        game.see("GuideHotspotNewPanel/=开始技能升级")
        game.tap("btnOpenModuleIcons")
        game.see("GuideHotspotNewPanel/=点击这里打开技能")
        game.picture("skills_guide_at_17")

    def test_a_flight_to_an_npc_walks_on_up_to_him(self):
        game = self.set_out(ALLIANCE, level=40, map=ISLES, cell=(90, 112))
        game.tap("MainQuick/~和青玉城主交谈")
        game.see("NPCDialog/=青玉城主", 60)
        game.picture("flown_to_the_lord")
        self.assertEqual(game.map, TOWN)
        self.assertNotEqual(game.cell, LORD, "on his cell, he would stand inside him")

    def test_a_task_stopped_while_its_flight_winds_up_lands_and_stays(self):
        # From level 40 the run to another map flies to its landing cell, and walks on from there.
        game = self.set_out(ALLIANCE, level=40, map=ISLES, cell=(90, 112))
        game.tap("MainQuick/~和青玉城主交谈")
        game.see("TransferProgressbarTips")
        game.lua("jade.GuideLogic.FinishStep('quvarden_main_icon', false, true)")
        game.wait_for_map(TOWN)
        game.advance(5)
        game.picture("landed_after_a_stop")
        self.assertEqual(game.cell, TOWN_LANDING)
        self.assertFalse(game.eval("jade.GameMain.player.isMoving"))
        self.assertFalse(game.shows("NPCDialog"))


class Errands(Quest):
    def test_a_tap_on_an_npc_starts_one(self):
        # The veteran's wing materials are offered at login, over the NPC: a player puts the bubble and the offer away.
        game = self.veteran_by_the_healer()
        game.picture("npc_mark")
        game.tap_cell(120, 89, 1)
        game.see("NPCDialog/~云鹤")
        game.wait('jade.SoundMgr.instance:isPlaying("greet_healer")')  # the first talk since the login
        game.tap("NPCDialog/btnCommit")
        self.until_state(game, FEATHERS, tasks.State.FINISHABLE)

        game.wait_for_map(TOWN)
        game.tap("MainQuick/~和药铺掌柜交谈")
        self.until_state(game, FEATHERS, tasks.State.FINISHED)
        game.tap("MainQuick/~和云裳仙子交谈")
        game.see("GatherItemPanel/txtNoticeUse", 60)
        game.advance(1)
        game.picture("using")
        self.until_state(game, LANTERN, tasks.State.FINISHED)
        self.assertEqual(items.count(game.character, tasks.LANTERN), 0)

    def test_a_refused_hand_in_ends_the_run_to_the_npc(self):
        game = self.play("veteran", map=TOWN, cell=(120, 96))
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            session.character[tasks.Journal].tasks[FEATHERS] = tasks.Task(tasks.State.FINISHABLE, times=0)
            tasks.set_state(session, FEATHERS, tasks.State.FINISHABLE)
            for _ in range(items.free_slots(game.character)):
                items.stock(game.character, self.sandbox.db, STONE)
        game.tap("firstChargeTips/btnClose")
        game.tap("remindItemTips/btnClose")
        game.tap("MainQuick/~和药铺掌柜交谈")
        game.see("NPCDialog/~药铺掌柜")
        game.tap("NPCDialog/btnCommit")
        game.see("=背包空间不足，无法领取任务奖励！")
        # The hero stands at the NPC: nothing is on its way any more, and no flight is offered to where he is.
        game.see_gone("imgAutoRun")
        self.assertEqual(game.character[tasks.Journal].state_of(FEATHERS), tasks.State.FINISHABLE)


class Board(Quest):
    def open_board(self, game):
        game.tap("=日常任务")
        game.see("dailyTaskPanel")

    def test_a_day_of_the_loop_task(self):
        game = self.play("veteran")
        chain = game.character[loop_tasks.RootChain]
        self.open_board(game)
        game.see("dailyTaskPanel/=除妖任务(1/20)")
        self.assertTrue(game.shows("txtPrivilege"), "the link to the month card, on the welfare hall's card tab")
        game.advance(4)
        game.picture("board")
        game.tap("btnGoToFinishTask")
        game.wait(lambda: game.shows("LoopTaskSuccessTips"), "the first loop", 120)
        game.advance(1)
        game.picture("loop_done")
        game.tap("toggleNotice")
        game.tap("btnReceive")
        game.wait(lambda: chain.done == 4, "three more loops, the last with another prey", 240)
        self.assertFalse(game.shows("LoopTaskSuccessTips"))

        gold = items.count(game.character, loop_tasks.GOLD)
        self.open_board(game)
        game.tap("btnFinish")
        game.tap("MessageBox4/btnConfirm")
        game.see("TaskFinishTag")
        game.advance(4)
        game.picture("board_done")
        game.tap("btnClaimAward")
        game.see("btnAwardHasGain")
        self.assertEqual(items.count(game.character, loop_tasks.GOLD), gold - 100)
        self.assertEqual(items.count(game.character, 95000075), 5)
        game.close()

        game = self.play("veteran")
        game.see("MainQuick/~鹤羽入药")
        self.assertFalse(game.shows("MainQuick/~除妖任务"))

    def test_the_fly_button_takes_the_hero_to_the_prey(self):
        game = self.play("veteran")
        self.open_board(game)
        game.tap("dailyTaskPanel/btnFly")
        game.wait_for_map(ISLES)
        self.assertFalse(game.shows("taskDialog"))
        game.wait(lambda: game.character[loop_tasks.RootChain].kills > 0, "a kill", 30)
