"""The main screen: its look at three shapes, the joystick, openings, previews, the forecast, medicine and tasks."""

import math

from journey import Journey
from sandbox.features import hero, items, levels, login, messages, open_server, rank_gods, statuses, tasks, world
from sandbox.features.hero import Attr

SHAPES = {"16x9": (1920, 1080), "4x3": (1440, 1080), "20x9": (2400, 1080)}
VALLEY, HERB = 1002, 40001001
# Twelve kinds that stack in the bag.
GOODS = [40001001, 40001002, 40002003, 40002004, 40003005, 40004006, 95000001, 95000217, 95001077, 95000014,
         95000058, 95000011]
# What must lie on the screen, clear of one another.
PARTS = ["btnHeadIcon", "pbLife", "btnPKModel", "goLinePopList", "forecast", "activityIconContainer/9000000",
         "btnPackage", "btnOpenModuleIcons", "btnStartAutoFight", "mainChatPanel", "btnUsePill", "JoystickBg",
         "txtTime", "tabTask", "taskLine"]


def centre(rect):
    return (rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class MainScreen(Journey):
    def session(self, game):
        return self.sandbox.session_of(game.character)

    def idler(self, **options):
        """A young hero who has no main task to run off to."""
        with self.sandbox.lock:
            tasks.been_everywhere(self.sandbox.create_character("ann", "云中君", 3), self.sandbox.db)
        return self.play("ann", **options)

    def on_screen(self, game, path, size):
        left, bottom, right, top = game.see(path)["rect"]
        return left >= 0 and bottom >= 0 and right <= size[0] and top <= size[1]

    def test_it_fits_every_shape_and_makes_way_for_dialogs(self):
        for shape, size in SHAPES.items():
            game = self.play("veteran", size=size, map=VALLEY, cell=(84, 122))
            game.advance(3)
            game.picture(shape)
            rects = {part: game.see(part)["rect"] for part in PARTS}
            self.assertEqual([part for part in PARTS if not self.on_screen(game, part, size)], [], shape)
            self.assertEqual([(a, b) for a in PARTS for b in PARTS if a < b and overlap(rects[a], rects[b])], [], shape)

            game.tap("forecast")
            game.see("TimedActivityDialog/=午后悟道")
            game.advance(0.5)
            game.picture(f"{shape}_dialog")
            for part in "btnHeadIcon", "btnPackage", "mainChatPanel", "JoystickBg", "forecast":
                self.assertFalse(self.on_screen(game, part, size), part)
            game.tap("TimedActivityDialog/btnClose")
            game.advance(0.5)
            self.assertEqual({part: game.see(part)["rect"] for part in PARTS}, rects)

            game.tap("btnOpenModuleIcons")
            game.advance(0.5)
            game.picture(f"{shape}_menu")
            game.close()

    def test_the_first_week_icons_clear_the_forecast(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 2)
        for shape in "16x9", "4x3":
            game = self.play("veteran", size=SHAPES[shape], map=VALLEY, cell=(84, 122))
            game.advance(3)
            forecast = game.see("forecast")["rect"]
            # The daily investment, the first week's races and the leftmost icons of both rows.
            for funID in 7180000, 8000001, 300000, 550000, 290000:
                icon = game.see(f"activityIconContainer/{funID}")["rect"]
                self.assertFalse(overlap(icon, forecast), (shape, funID))
            game.close()

    def test_the_week_calendar_icon_clears_the_forecast(self):
        with self.sandbox.lock:
            login.roles_of(self.sandbox, "veteran", 1)[0][rank_gods.Rank].level = 10
        for shape in "16x9", "4x3":
            game = self.play("veteran", size=SHAPES[shape], map=VALLEY, cell=(84, 122))
            game.advance(3)
            forecast = game.see("forecast")["rect"]
            # The calendar's own icon, and the leftmost icons of both rows.
            for funID in 190200, 8000001, 290000:
                icon = game.see(f"activityIconContainer/{funID}")["rect"]
                self.assertFalse(overlap(icon, forecast), (shape, funID))
            game.close()

    def test_the_chat_window_reaches_the_top_and_the_bottom_in_every_shape(self):
        for shape, size in SHAPES.items():
            game = self.play("veteran", size=size)
            game.tap("mainChatPanel")
            game.see("chatDialog")
            game.advance(0.5)
            _, bottom, _, top = game.see("chatPanel/window/bg")["rect"]
            self.assertEqual((round(bottom), round(top)), (0, size[1]), shape)
            game.close()

    def test_the_forecast_opens_on_its_activity_which_fits_its_row(self):
        self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=21, minute=5, second=0))
        game = self.play("veteran")
        game.see("forecast/~仙盟BOSS")
        game.tap("forecast")
        game.see("TimedActivityDialog/=仙盟BOSS")
        game.advance(1)
        game.picture("the_guild_boss")
        # Every activity of the day shows without a drag, the one the forecast named among them.
        left, bottom, right, top = game.see("TimedActivityDialog/view")["window"]
        for row in ("row1", "row2", "row3"):
            card = game.see(f"TimedActivityDialog/{row}")["rect"]
            self.assertTrue(left <= card[0] and bottom <= card[1] and card[2] <= right and card[3] <= top, row)
        card, text = game.see("TimedActivityDialog/row3")["rect"], game.see("TimedActivityDialog/row3/txtDesc")["rect"]
        self.assertLessEqual(text[2], card[2] - 36, "the description ends short of the state")

    def test_the_joystick_walks_the_hero(self):
        game = self.idler(level=10, size=SHAPES["4x3"])
        column, row = game.cell
        game.drag("knob", 0, 150, hold=1.2)
        game.wait("not jade.GameMain.player.isMoving")
        self.assertLess(game.cell[0] + game.cell[1], column + row - 6)
        game.advance(1)
        with self.sandbox.lock:
            self.assertEqual(tuple(world.player_of(self.session(game)).cell), game.cell)

    def test_gained_items_fly_to_the_bag_one_after_another(self):
        game = self.idler(level=10)
        bag = game.see("btnPackage")["rect"]
        # Each kind comes in its own amount, by which its flight is known.
        goods = list(zip(GOODS, range(2, 2 + len(GOODS))))
        with self.sandbox.lock:
            items.give_all(self.session(game), goods)

        seen, most, tracks = set(), 0, {}
        for step in range(60):
            game.advance(0.1)
            flights = game.find("JumpItems/txtAmount")
            most = max(most, len(flights))
            for flight in flights:
                seen.add(flight["text"])
                tracks.setdefault(flight["text"], []).append(flight["rect"])
            if step == 11:
                game.picture("earned_items")
        self.assertEqual(seen, {str(amount) for _, amount in goods[:10]}, "ten wait at most, the rest are dropped")
        self.assertLessEqual(most, 4, "one leaves every 0.3 s and each flies for 1.1 s")
        self.assertFalse(game.shows("JumpItems/txtAmount"))

        track = tracks["2"]
        away = [math.dist(centre(rect), centre(bag)) for rect in track]
        self.assertEqual(away, sorted(away, reverse=True), "it heads for the bag button")
        self.assertLess(away[-1], away[0] / 4, "and comes near it")
        self.assertLess(track[-1][2] - track[-1][0], track[0][2] - track[0][0], "it shrinks on its way")

        with self.sandbox.lock:
            items.give(self.session(game), GOODS[0], 20)
        game.see("JumpItems/=20", 1)

    def test_a_goal_is_reached_and_its_icon_flies_in(self):
        game = self.idler(level=14)
        game.see("distributeIconPreViewPanel/~15级")
        game.tap("distributeIconPreViewPanel")
        game.see("DistributePreviewTips/=限时活动")
        game.advance(0.5)
        game.picture("goal_icon")
        game.tap("DistributePreviewTips/btnClose")

        with self.sandbox.lock:
            levels.gain_experience(self.session(game), 12000)
        game.see("DistributePanel/=限时活动")
        game.see("btnHeadIcon/=15")
        game.advance(1)
        game.picture("opening")
        game.see_gone("DistributePanel")
        game.see("activityIconContainer/6890000")
        game.see("forecast/~午后悟道")

        game.tap("distributepreview")
        game.see("DistributePreviewTips/=天外天")
        game.advance(1)
        game.picture("goal_model")

    def test_the_forecast_follows_the_day(self):
        self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=13, minute=59, second=0))
        game = self.play("veteran")
        game.see("forecast/~结束")
        with self.sandbox.lock:
            self.assertTrue(statuses.has(world.player_of(self.session(game)), statuses.Status.DOUBLE_EXP))
        game.see("forecast/~月下悟道", seconds=70)

    def test_the_open_activity_list_follows_midnight(self):
        self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=23, minute=59, second=0))
        game = self.play("veteran")
        game.tap("forecast")
        for row in ("row1", "row2", "row3"):
            game.see(f"TimedActivityDialog/{row}/~已结束")
        # The day begins again while the list shows: every activity is still to come.
        for row in ("row1", "row2", "row3"):
            game.see(f"TimedActivityDialog/{row}/=未开始", seconds=90)

    def test_low_life_warns_and_medicine_is_used(self):
        game = self.idler(level=10)
        game.advance(2)
        with self.sandbox.lock:
            stock = items.count(game.character, HERB)
            hero.update(self.session(game), {Attr.LIFE: 20})
        game.see("MainRedScenePanel")
        game.see(f"btnUsePill/={stock - 1}")
        game.advance(1)
        game.picture("low_life")
        game.advance(3)
        game.see(f"btnUsePill/={stock - 1}")
        game.see(f"btnUsePill/={stock - 2}", seconds=3)
        game.see_gone("MainRedScenePanel")

        with self.sandbox.lock:
            items.give(self.session(game), HERB, 3)
        game.see("JumpItems/=3")
        game.see_gone("JumpItems/=3")

    def test_the_strip_shows_the_chat_and_forgets_it_at_a_relogin(self):
        game = self.play("veteran")
        with self.sandbox.lock:
            messages.tell(self.session(game), "蛮牛王现身桃溪村外！", messages.Channel.RUMOUR)
        game.see("mainChatPanel/=蛮牛王现身桃溪村外！")
        game.tap("btnOpenModuleIcons")
        head = game.see("btnHeadIcon")["rect"]

        game.lua("jade.MapLogic.instance:SwitchAccount()")
        game.tap("VersionNoticePanel/btnConfirm")
        game.tap("btnLogin")
        game.wait_for_map()
        game.advance(2)
        self.assertEqual(game.see("btnHeadIcon")["rect"], head)
        self.assertEqual(game.text("txtMapLocation"), "青玉京")
        self.assertFalse(game.shows("mainChatPanel/~蛮牛王") or game.shows("btnCloseModuleIcons"))
        game.locate("forecast")
        game.tap("mainChatPanel")
        game.see("chatDialog")

    def test_quick_presses_of_the_pk_button_show_and_hide_the_log(self):
        game = self.play("veteran")
        log = "jade.D.debugPanel.node.activeSelf"

        def press(times):
            for _ in range(times):
                game.tap("btnPKModel")
                game.tap("PKModeTip/bgMask")
                game.see_gone("PKModeTip")

        press(6)
        game.advance(3)
        press(6)
        self.assertFalse(game.eval(log))
        game.tap("btnPKModel")
        game.see("PKModeTip/=和平")
        self.assertTrue(game.eval(log))
        game.see("DebugPanel/txtLog")
        game.picture("log")
        game.tap("PKModeTip/bgMask")
        press(3)
        self.assertFalse(game.eval(log))
        game.see_gone("DebugPanel")

    def test_the_tracker_runs_a_task(self):
        game = self.play("ann", name="云中君")
        game.tap("btnColl")
        game.tap("btnExp")
        game.see("tabTeam")
        game.tap("taskLine")
        game.see("imgAutoRun")
        game.see("taskLine/imgSelect")
        game.advance(1)
        game.picture("auto_run")
        game.drag("knob", 100, 0, hold=0.5)
        game.see_gone("imgAutoRun")
        game.see_gone("taskLine/imgSelect")
