"""The guide's finger over the buttons that it finds by a fixed place on the screen rather than by their widget, in the
three window shapes."""

from journey import Journey
from sandbox.features import client_control, dungeons, hero, mounts, tasks

TOWN, ISLE, ALLIANCE_TASK, FIRST_DUNGEON_TASK = 1012, 20001, 4209, 4210
MOUNT_LEVEL, MOUNT_GUIDE, LOOP_TASK_GUIDE, GUIDES_SLOT = 29, 6, 10, 4
FORGE_LEVEL, FORGE_GUIDE, FORGE_TIP = 35, 3, "点击查看锻造界面"
FIRST_DUNGEON, FAIRY_ISLAND_GUIDE = 1, 9
# A branch task handed in from afar, which the first dungeon leads to.
FAR_BRANCH_TASK = 4253
# The first branch task, from the town's herbalist.
HERB_BRANCH_TASK = 6001
# Every branch task of the sample content.
BRANCH_TASKS = (HERB_BRANCH_TASK, 6002, 6101, FAR_BRANCH_TASK)
DREAMLAND_LEVEL, DREAMLAND_GUIDE = 40, 4
SHAPES = {"16x9": (1280, 720), "4x3": (1024, 768), "20x9": (1600, 720)}
# The arrow's name, which edge of its rect (x0, y0, x1, y1, y upwards) is its tip, and which edge of the button faces
# it.
TIPS = {"jtBottom": (1, 3), "jtLeft": (0, 2), "jtRight": (2, 0)}
BOB_SECONDS, BOB_SAMPLES = 0.9, 18


def menu(game, entry):
    if not game.shows(f"moduleIconContainer/={entry}"):
        game.tap("btnOpenModuleIcons")
    game.tap(f"moduleIconContainer/={entry}")
    game.advance(1.3)


def point(game, spot):
    game.lua(f"jade.HotspotMgr.Instance():PointerToSpotLua('{spot}')")
    game.advance(0.5)


def close(game):
    game.tap("header/btnClose")
    game.advance(0.6)


class GuidePointers(Journey):
    def comes_down_on(self, game, name, arrow, button):
        """The tip, where it comes nearest over one bob, stands between the button's middle and a little outside the
        edge that faces the arrow, and the arrow's middle across lies within the button."""
        game.picture(name)
        target = game.see(button)["rect"]
        tip, facing = TIPS[arrow]
        along = tip % 2
        middle = (target[along] + target[along + 2]) / 2
        rects = []
        for _ in range(BOB_SAMPLES):
            rects.append(game.see(f"GuideHotspotNewPanel/{arrow}")["rect"])
            game.advance(BOB_SECONDS / BOB_SAMPLES)
        nearest = min(rects, key=lambda rect: abs(rect[tip] - middle))
        across = (nearest[1 - along] + nearest[3 - along]) / 2
        outside = target[facing] + (12 if facing >= 2 else -12)
        where = f"{name}: the arrow at {nearest}, the button at {target}"
        self.assertTrue(target[1 - along] <= across <= target[3 - along], where)
        self.assertTrue(min(middle, outside) <= nearest[tip] <= max(middle, outside), where)

    def stands_clear(self, game, paths):
        """The tip and its arrow cover none of these over one bob."""
        covered = [game.see(path)["rect"] for path in paths]
        for _ in range(BOB_SAMPLES):
            for part in "content", "jtBottom":
                tip = game.see(f"GuideHotspotNewPanel/{part}")["rect"]
                for path, rect in zip(paths, covered):
                    apart = tip[2] <= rect[0] or rect[2] <= tip[0] or tip[3] <= rect[1] or rect[3] <= tip[1]
                    self.assertTrue(apart, f"the tip's {part} at {tip} covers {path} at {rect}")
            game.advance(BOB_SECONDS / BOB_SAMPLES)

    def test_the_mount_forge_and_skill_buttons(self):
        # The mount's auto button, the forge's addition button and the skills' auto button, which is aimed at by its
        # widget and stands here to show that the others agree with it; then each dialog's close button in its corner.
        steps = [("坐骑", "ride_btn_auto_upgrand", "BtnAutoUpLevel", "ride_dlg_close_button"),
                 ("锻造", "equip_btn_addition", "equipSuperAdditionPanel/btnAdd", "equip_dlg_close_button"),
                 ("技能", "skill_auto_upgrand", "btnAutoUpgrade", "skill_dlg_close_button")]
        for shape, size in SHAPES.items():
            with self.subTest(shape):
                game = self.play("veteran", size=size)
                game.advance(1)
                for entry, spot, button, closing in steps:
                    menu(game, entry)
                    point(game, spot)
                    self.comes_down_on(game, f"{shape}_{spot}", "jtBottom", button)
                    point(game, closing)
                    self.comes_down_on(game, f"{shape}_{closing}", "jtRight", "header/btnClose")
                    close(game)
                game.close()

    def test_the_mount_guide_from_the_mount_opening(self):
        # A hero who waits for the alliance's task, and of the guides has only been led to the loop tasks, reaches the
        # mount's level: its preview shows, and closing that starts the guide, which leads through every step to the
        # task line. The mount comes with the pills that its automatic up-star spends.
        with self.sandbox.lock:
            character = self.sandbox.create_character("rider", "rider")
            tasks.skip_to(character, self.sandbox.db, ALLIANCE_TASK)
            character[client_control.Slots].texts[GUIDES_SLOT] = str(LOOP_TASK_GUIDE)
        game = self.play("rider", level=MOUNT_LEVEL - 1, map=TOWN)
        game.advance(1)
        self.rise(game, MOUNT_LEVEL - 1)
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")
        for tip, tapped in (("开始坐骑进阶", "btnOpenModuleIcons"), ("点击这里打开坐骑", "moduleIconContainer/=坐骑")):
            game.see(f"GuideHotspotNewPanel/={tip}")
            game.tap(tapped)
        game.see("GuideHotspotNewPanel/=点击这里自动进阶")
        game.advance(1.3)
        self.comes_down_on(game, "mount_guide_auto", "jtBottom", "BtnAutoUpLevel")
        game.tap("BtnAutoUpLevel")
        game.see("GuideHotspotNewPanel/=点击关闭界面")
        # The automatic up-star goes on until a star is won, and stops there.
        game.see("BtnAutoUpLevel/=自动进阶")
        game.picture("mount_guide_risen")
        with self.sandbox.lock:
            self.assertEqual(2, character[mounts.Mount].stars)
        self.assertFalse(game.shows("ItemGuideTips"), "the pills are there, so nothing tells where to get them")
        close(game)
        game.see("GuideHotspotNewPanel/=点击切回主界面")
        game.tap("btnCloseModuleIcons")
        game.see("GuideHotspotNewPanel/=点击寻路继续任务")
        # The finger is on the first line, which is the main task's; that line waits for the next level, and a tap on it
        # ends the guide and offers the ways to that level.
        game.advance(0.5)
        first_line = "MainQuick/taskPart/taskPanel/guidePos"
        self.comes_down_on(game, "mount_guide_task_line", "jtLeft", first_line)
        spot, title = (game.see(path)["rect"] for path in (first_line, "MainQuick/~仙盟之约"))
        self.assertTrue(spot[0] <= title[0] and title[2] <= spot[2] and spot[1] <= title[1] and title[3] <= spot[3])
        game.tap("MainQuick/~仙盟之约")
        game.see("MainQuick/secondPanel/menuBg/=等级不足，先去历练")
        game.see_gone("GuideHotspotNewPanel/=点击寻路继续任务")
        game.picture("mount_guide_ended")
        self.assertIn(str(MOUNT_GUIDE), self.recorded(character), "the guide is recorded as done")
        game.close()

    def test_the_forge_guide_outlasts_the_checks_with_the_menu_open(self):
        # A hero through the first dungeon, whose finger is still on the dungeon's branch line, opens the menu and
        # reaches the forge's level: the finger goes over to the forge. The next guide check, as each finished task or
        # level brings, leaves it there, and the guide is not recorded as done.
        game, character = self.forge_tip_shown("smith")
        game.lua("jade.GuideLogic.CheckAllGuide()")
        game.advance(1)
        game.see(f"GuideHotspotNewPanel/={FORGE_TIP}")
        self.assertNotIn(str(FORGE_GUIDE), self.recorded(character), "not done before the forge was opened")
        game.close()

    def test_the_forge_guide_outlasts_a_dungeon_that_folds_the_menu(self):
        # The finger is on the forge's icon in the open menu when the hero goes into a dungeon, which folds the menu
        # away: the guide leads back to the menu button there, and is not recorded as done unseen.
        game, character = self.forge_tip_shown("diver")
        game.tap("=副本")
        game.tap("dailyIconRender/btnGo")
        game.see("DailyDuplicatePanel")
        game.advance(1.2)  # the cards slide in
        game.tap("dailyDupCatePanel-1/btnChanllenge")
        game.wait_for_map(ISLE)
        game.see("GuideHotspotNewPanel/=点击切换功能界面")
        game.picture("forge_guide_in_a_dungeon")
        self.assertNotIn(str(FORGE_GUIDE), self.recorded(character), "not done before the forge was opened")
        game.close()

    def past_first_dungeon(self, account, guides):
        """A new hero of the account through the first dungeon, whose task list then holds only loop and branch tasks,
        with these guides recorded as done. Called under the sandbox's lock."""
        character = self.sandbox.create_character(account, account)
        tasks.skip_to(character, self.sandbox.db, FIRST_DUNGEON_TASK)
        character[tasks.Journal].tasks[FIRST_DUNGEON_TASK] = tasks.Task(tasks.State.FINISHED, times=1)
        character[client_control.Slots].texts[GUIDES_SLOT] = guides
        return character

    def forge_tip_shown(self, account, essence=0):
        """A hero past the first dungeon, whose task list holds only loop and branch tasks, reaches the forge's level
        with the menu open: the finger is on the forge's icon."""
        with self.sandbox.lock:
            character = self.past_first_dungeon(account, "1-2-8-7-10-6-5")
            character[hero.Hero][hero.Attr.ESSENCE] = essence
        game = self.play(account, level=FORGE_LEVEL - 1, map=TOWN)
        game.advance(1)
        game.tap("btnOpenModuleIcons")
        game.advance(0.5)
        self.rise(game, FORGE_LEVEL - 1)
        game.see(f"GuideHotspotNewPanel/={FORGE_TIP}")
        return game, character

    def forge_guide_at_the_addition(self, account, essence):
        """The forge's guide followed from the menu into the forge."""
        game, character = self.forge_tip_shown(account, essence)
        game.tap("moduleIconContainer/=锻造")
        game.see("GuideHotspotNewPanel/=点击追加装备")
        game.advance(1.3)
        return game, character

    def test_the_forge_guide_ends_on_a_loop_task_line(self):
        # With essence the guide leads through the addition to the task list, where a tap on a loop line ends it
        # and records it as done.
        game, character = self.forge_guide_at_the_addition("adder", 100)
        game.tap("equipSuperAdditionPanel/btnAdd")
        game.see("GuideHotspotNewPanel/=点击关闭界面")
        close(game)
        game.see("GuideHotspotNewPanel/=点击切回主界面")
        game.tap("btnCloseModuleIcons")
        game.see("GuideHotspotNewPanel/=点击寻路继续任务")
        game.tap("MainQuick/~除妖")
        game.see_gone("GuideHotspotNewPanel")
        self.assertIn(str(FORGE_GUIDE), self.recorded(character), "the guide is recorded as done")

    def test_the_forge_guide_ends_where_the_player_leaves_the_addition(self):
        # Without essence the player turns to the extraction for some: the finger, which stands where the addition's
        # button is, goes with the guide.
        game, _ = self.forge_guide_at_the_addition("extractor", 0)
        game.tap("tabExtraction")
        game.see("equipExtranctionPanle")
        game.see_gone("GuideHotspotNewPanel")

    def recorded(self, character):
        """The guides that the server keeps as done."""
        with self.sandbox.lock:
            return character[client_control.Slots].texts.get(GUIDES_SLOT, "").split("-")

    def test_the_dreamland_guide(self):
        # A hero who has just reached the dreamland's first layer, with no guide done.
        for shape, size in SHAPES.items():
            with self.subTest(shape):
                account = f"dreamer{shape}"
                with self.sandbox.lock:
                    character = self.sandbox.create_character(account, account)
                    character[client_control.Slots].texts.clear()
                game = self.play(account, level=40, size=size)
                game.advance(1)
                game.tap("MainTopRightPanel/btnChallengeBoss")
                game.see("GuideHotspotNewPanel/=点击个人")
                self.comes_down_on(game, f"{shape}_personal_tab", "jtLeft", "challengebossdialog/leftTab/togSelf")
                game.tap("challengebossdialog/leftTab/togSelf")
                game.see("GuideHotspotNewPanel/=点击挑战")
                self.comes_down_on(game, f"{shape}_dreamland_challenge", "jtBottom", "DreamlandBossPanel/btnFight")
                self.stands_clear(game, [f"DreamlandBossPanel/rightPanel/bottomBg/{name}"
                                         for name in ("btnSelectLayer", "txtFightCount", "btnAddTime")])
                game.close()

    def test_the_dreamland_guide_in_a_dialog_opened_before_it(self):
        # A hero who looked at the bosses before the dreamland's level reaches it: the guide leads through the dialog,
        # which was made without it, to the personal tab and its challenge, rather than on to the dungeon's exit, which
        # would close the dialog at once and record the guide as done.
        with self.sandbox.lock:
            character = self.past_first_dungeon("looker", "1-2-8-7-10-6-5-3-9")
        game = self.play("looker", level=DREAMLAND_LEVEL - 1, map=TOWN)
        game.advance(1)
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.see("challengebossdialog/leftTab/togSelf")
        close(game)
        self.rise(game, DREAMLAND_LEVEL - 1)
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")
        game.see("GuideHotspotNewPanel/=点击这里挑战BOSS")
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.see("GuideHotspotNewPanel/=点击个人")
        game.picture("dreamland_guide_in_an_old_dialog")
        game.tap("challengebossdialog/leftTab/togSelf")
        game.see("GuideHotspotNewPanel/=点击挑战")
        self.assertNotIn(str(DREAMLAND_GUIDE), self.recorded(character))
        game.close()

    def test_the_first_daily_dungeon(self):
        # A hero through the alliance's task, with the first dungeon's in hand and no guide done.
        for shape, size in SHAPES.items():
            with self.subTest(shape):
                account = f"diver{shape}"
                with self.sandbox.lock:
                    character = self.sandbox.create_character(account, account)
                    tasks.skip_to(character, self.sandbox.db, FIRST_DUNGEON_TASK)
                    character[tasks.Journal].tasks[FIRST_DUNGEON_TASK] = tasks.Task()
                    character[client_control.Slots].texts.clear()
                game = self.play(account, level=30, map=TOWN, size=size)
                game.tap("MainQuick/~击败守岛神将")
                game.see("GuideHotspotNewPanel/=点击挑战")
                game.advance(1.2)  # the cards slide in
                self.comes_down_on(game, f"{shape}_first_dungeon", "jtBottom", "dailyDupCatePanel-1/btnChanllenge")
                game.close()

    def test_the_fairy_island_guide_on_a_day_without_runs(self):
        # A hero through the first dungeon, with three stars in it, who has swept the day's second run: the fairy
        # island's finger stands on a grey challenge, which takes the tap, says why there is no run and ends the guide.
        with self.sandbox.lock:
            character = self.past_first_dungeon("sweeper", "1-2-8-7-10-6-5")
            dungeons.seasoned(character, self.sandbox.db)
            record = character[dungeons.DungeonRecord]
            record.day, record.used[FIRST_DUNGEON] = self.sandbox.clock.local().strftime("%Y%m%d"), 2
        game = self.play("sweeper", level=30, map=TOWN)
        game.see("GuideHotspotNewPanel/=支线奖励大量经验")
        game.tap("=副本")
        game.tap("dailyIconRender/btnGo")
        game.see("dailyDupCatePanel-1/~次数已耗尽")
        game.see("GuideHotspotNewPanel/=点击挑战")
        game.advance(1.2)  # the cards slide in
        game.picture("fairy_island_guide_without_runs")
        game.tap("dailyDupCatePanel-1/btnChanllenge")
        game.see("=该副本今日可参与次数耗尽！")
        game.see_gone("GuideHotspotNewPanel")
        self.assertIn(str(FAIRY_ISLAND_GUIDE), self.recorded(character), "the guide is recorded as done")
        game.close()

    def test_the_fairy_island_guide_with_no_branch_task_left(self):
        # Past every branch task the list holds the loop task alone, and the layout's place for the finger lies under
        # it, over the map: no finger stands there at the login, and the daily dungeons still take the guide on.
        with self.sandbox.lock:
            character = self.past_first_dungeon("branchless", "1-2-8-7-10-6-5")
            for task in BRANCH_TASKS:
                character[tasks.Journal].tasks[task] = tasks.Task(tasks.State.FINISHED, times=1)
        game = self.play("branchless", level=30, map=TOWN)
        game.see("MainQuick/~除妖任务")
        game.advance(2)
        game.picture("fairy_island_guide_without_branch_tasks")
        self.assertFalse(game.shows("GuideHotspotNewPanel"), "a finger over the map, under the only line")
        game.tap("=副本")
        game.tap("dailyIconRender/btnGo")
        game.see("GuideHotspotNewPanel/=点击挑战")
        self.assertNotIn(str(FAIRY_ISLAND_GUIDE), self.recorded(character), "the guide goes on")
        game.close()

    def test_the_fairy_island_guide_over_a_branch_line_pushed_down(self):
        # A branch task ready to hand in comes first, and the loop task second, where the layout keeps the fairy
        # island's finger: it stands on the branch task's line instead, at the login or moved there when the task
        # comes under it, and the tap there reports its step.
        lines = [f"MainQuick/taskPanel/view/taskLine[{i}]" for i in range(2)]
        for case in "at the login", "under the finger":
            with self.subTest(case):
                account = "pushed" if case == "at the login" else "pushed_later"
                with self.sandbox.lock:
                    character = self.past_first_dungeon(account, "1-2-8-7-10-6-5")
                    if case == "at the login":
                        character[tasks.Journal].tasks[FAR_BRANCH_TASK] = tasks.Task(tasks.State.FINISHABLE, times=0)
                game = self.play(account, level=30, map=TOWN)
                game.see("MainQuick/~除妖任务")
                game.see("GuideHotspotNewPanel/=支线奖励大量经验")
                if case == "under the finger":
                    self.comes_down_on(game, "fairy_island_guide_before", "jtLeft", lines[1])
                    with self.sandbox.lock:
                        session = self.sandbox.session_of(game.character)
                        session.character[tasks.Journal].tasks[FAR_BRANCH_TASK] = tasks.Task(
                            tasks.State.FINISHABLE, times=0)
                        tasks.set_state(session, FAR_BRANCH_TASK, tasks.State.FINISHABLE)
                    game.see("MainQuick/~哪吒现世")
                    game.advance(0.5)
                self.comes_down_on(game, f"fairy_island_guide_pushed_down_{account}", "jtLeft", lines[0])
                spot, title = (game.see(path)["rect"] for path in (lines[0], "MainQuick/~哪吒现世"))
                self.assertTrue(spot[0] <= title[0] and title[2] <= spot[2] and spot[1] <= title[1]
                                and title[3] <= spot[3])
                game.tap("MainQuick/~哪吒现世")
                game.see_gone("GuideHotspotNewPanel")
                game.close()

    def test_the_loop_task_guide_below_a_branch_task_to_hand_in(self):
        # A branch task ready to hand in comes before the loop task, into the line below the main task's that the
        # layout keeps for the finger: the finger stays with the loop task's line, and the tap there ends the guide.
        with self.sandbox.lock:
            character = self.sandbox.create_character("looper", "looper")
            tasks.skip_to(character, self.sandbox.db, ALLIANCE_TASK)
            character[tasks.Journal].tasks[HERB_BRANCH_TASK] = tasks.Task(tasks.State.FINISHABLE, times=0)
            character[client_control.Slots].texts[GUIDES_SLOT] = "1-2-8-7"
        game = self.play("looper", level=MOUNT_LEVEL - 1, map=TOWN)
        game.see("MainQuick/~鹤羽入药")
        game.see("GuideHotspotNewPanel/=继续任务升级")
        game.advance(0.5)
        loop_line = "MainQuick/taskPanel/view/taskLine[2]"
        self.comes_down_on(game, "loop_task_guide_below_a_branch_task", "jtLeft", loop_line)
        spot, title = (game.see(path)["rect"] for path in (loop_line, "MainQuick/~除妖任务"))
        self.assertTrue(spot[0] <= title[0] and title[2] <= spot[2] and spot[1] <= title[1] and title[3] <= spot[3])
        game.tap("MainQuick/~除妖任务")
        game.see_gone("GuideHotspotNewPanel")
        self.assertIn(str(LOOP_TASK_GUIDE), self.recorded(character), "the guide is recorded as done")
        game.close()

    def test_the_first_daily_dungeon_guide_ends_on_another_page(self):
        # The finger stands where the first card's challenge is: turned to the next page, it would send the player
        # into another dungeon.
        account = "pager"
        with self.sandbox.lock:
            character = self.sandbox.create_character(account, account)
            tasks.skip_to(character, self.sandbox.db, FIRST_DUNGEON_TASK)
            character[tasks.Journal].tasks[FIRST_DUNGEON_TASK] = tasks.Task()
            character[client_control.Slots].texts.clear()
        game = self.play(account, level=30, map=TOWN)
        game.tap("MainQuick/~击败守岛神将")
        game.see("GuideHotspotNewPanel/=点击挑战")
        game.advance(1.2)
        game.tap("DailyDuplicatePanel/btnRight")
        game.see_gone("GuideHotspotNewPanel")
