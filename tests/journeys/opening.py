"""A new player's first minutes: the story of the first map, the guides, and the chain of tasks up to the loop task."""

from journey import Journey
from sandbox.features import client_control, guild, story, tasks

PALACE, VALLEY, TOWN = 1001, 1002, 1012
FIRST_FIGHT, FLIGHT, DISCIPLE, BRIDGE, WARDEN, PUPPETS, BOSS = 4001, 4002, 4003, 4004, 4005, 4006, 4008
FIRST_IN_VALLEY, OX_KING, LAST = 4050, 4058, 4208
POINTER = "GuideHotspotNewPanel"
NARRATION = "SituationAsideDialog"
HERO = "jade.GameMain.player"
RIDING = f"{HERO}.mountTypeID == 12"
FOUL_AIR = """(function()
    for _, effect in ipairs(jade.GameMain.effectScene.children) do
        if effect.name:find("fx_map_zhuoqi", 1, true) and effect.activeSelf then return true end
    end
    return false
end)()"""
SCREEN_SHOWS = "jade.LoadScenePanel.Instance.isOpened"


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class Story(Journey):
    def until_done(self, game, task_id, seconds=120):
        game.wait(lambda: game.character[tasks.Journal].state_of(task_id) == tasks.State.FINISHED,
                  f"task {task_id} to be finished", seconds)

    def shoot(self, game, name, after=0.7):
        game.advance(after)
        game.picture(name)

    def see_banner(self, game):
        game.see("ChapterTaskStartDialog", 60)
        self.assertFalse(game.eval(SCREEN_SHOWS), "the chapter's banner plays over the map, not the loading screen")

    def begin(self):
        """A new hero made on the creation stage, whose story has begun."""
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        game.tap("btnCreate")
        game.see("ChapterTaskStartDialog", 60)
        game.character, = self.sandbox.characters.find(account="ann")
        return game

    def slot(self, game, number):
        return game.character[client_control.Slots].texts.get(number)


class Opening(Story):
    def test_from_the_creation_stage_to_the_loop_task(self):
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        game.tap("btnCreate")
        self.see_banner(game)
        game.character, = self.sandbox.characters.find(account="ann")
        began = self.sandbox.clock.now()
        self.shoot(game, "01_chapter", 1.2)
        self.first_steps(game)
        self.across_the_palace(game)
        self.the_fall(game)
        self.the_chain(game)
        self.assertLess(self.sandbox.clock.now() - began, 18 * 60)

    def first_steps(self, game):
        game.see(f"{POINTER}/=点击进行任务寻路")
        game.see("SituationDialog/~到为师这里来")
        self.shoot(game, "02_first_guide")
        game.tap("MainQuick/taskLine")
        game.see(f"{POINTER}/=继续任务")
        self.shoot(game, "03_accept_guide")
        game.tap("NPCDialog/btnCommit")
        game.see(f"{NARRATION}/modelPosLeft/=玄清真人")
        self.assertEqual(self.slot(game, 4), "1-2")
        self.shoot(game, "04_narration")
        game.tap(f"{NARRATION}/box")
        game.see(f"{NARRATION}/modelPosRight/={game.character.name}")
        self.shoot(game, "05_narration_hero")
        left, bottom, right, top = game.see(f"{NARRATION}/btnEndSituation")["rect"]
        game.see_gone(NARRATION)
        self.shoot(game, "06_first_fight", 1.6)
        # This narration ends by itself: a skip tapped a moment too late falls on the main screen.
        late = game.ask("taker", x=(left + right) / 2, y=(bottom + top) / 2) or ""
        self.assertNotIn("activityIconContainer", late)
        game.wait(RIDING, seconds=90)
        self.shoot(game, "07_phoenix", 1.5)
        game.tap(f"{NARRATION}/btnEndSituation")
        self.assertEqual(game.cell, (260, 181))

    def across_the_palace(self, game):
        # The narration follows the flight at once and closes by itself: look for it first, lest it pass while the
        # flight's end is still on its way to the server.
        game.see(f"{NARRATION}/=明尘师兄", 120)
        self.until_done(game, FLIGHT)
        game.wait(f"{HERO}.HasGodWeapon")
        game.see("SituationDialog/~桥面被浊气蚀空了")
        self.assertTrue(game.eval(FOUL_AIR))
        self.shoot(game, "09_god_weapon")
        game.wait("not jade.SituationLogic.IsSpecialExpression")
        game.advance(0.7)
        self.assertLess(game.cell[0], 217, "the blink has carried the hero over the gap")
        game.see(f"{NARRATION}/=护法长老", 90)
        game.see_gone(NARRATION)
        self.shoot(game, "10_warden", 2.5)
        self.until_done(game, PUPPETS, 180)
        self.assertFalse(game.eval(FOUL_AIR), "the warden's fall clears the bridge")

    def the_fall(self, game):
        game.see("CameraScene3D", 60)
        self.shoot(game, "11_camera_scene", 1)
        self.shoot(game, "12_camera_scene", 2.5)
        self.assertEqual(self.slot(game, 100), "4008")
        game.see_gone("CameraScene3D")
        self.shoot(game, "13_boss", 4)
        game.see("FirstChangeMapDialog/imgArt", 90)
        self.shoot(game, "14_fall", 5.5)
        self.shoot(game, "15_fall", 3.2)
        game.wait_for_map(VALLEY)
        self.see_banner(game)
        self.shoot(game, "16_chapter", 1)
        self.assertFalse(game.eval(f"{HERO}.HasGodWeapon"))
        self.until_done(game, FIRST_IN_VALLEY)

    def the_chain(self, game):
        # A task's reward often raises the fight power as the next NPC starts to talk: the banner keeps off the words.
        together, covered = [], []

        def ox_king_done():
            talk, banner = game.find("NPCDialog/bg"), game.find("PowerUpdatePanel/goTotalFightPower")
            if talk and banner:
                if not together:
                    game.picture("18_power_over_talk")
                together.append(True)
                if overlap(talk[0]["rect"], banner[0]["rect"]):
                    covered.append(game.text("NPCDialog/txtMsg"))
            return game.character[tasks.Journal].state_of(OX_KING) == tasks.State.FINISHED

        game.wait(ox_king_done, f"task {OX_KING} to be finished", 420)
        self.assertTrue(together)
        self.assertEqual(covered, [])
        self.until_done(game, LAST, 600)
        game.see(f"{POINTER}/=继续任务升级")
        self.shoot(game, "20_loop_guide", 4)
        game.tap("MainQuick/~除妖")
        game.see_gone(POINTER)


class LostLink(Story):
    def come_back(self, game):
        server = self.sandbox.servers[1]
        server.drop_connections()
        game.wait(server.players, "the character back in the world")
        game.wait("not jade.ErrorLogic.instance.isReConnect")

    def test_the_chain_goes_on_after_a_drop_in_the_first_fight(self):
        game = self.begin()
        game.tap("NPCDialog/btnCommit", 60)
        game.see(f"{NARRATION}/modelPosLeft/=玄清真人")
        self.come_back(game)
        game.picture("back")
        self.until_done(game, FIRST_FIGHT, 90)
        self.until_done(game, FLIGHT, 120)

    def test_the_chain_goes_on_after_a_drop_on_the_phoenix(self):
        game = self.begin()
        game.tap("NPCDialog/btnCommit", 60)
        game.wait(RIDING, seconds=90)
        self.come_back(game)
        game.picture("back_from_the_flight")
        self.until_done(game, FLIGHT, 120)
        self.until_done(game, DISCIPLE, 120)

    def killed_on_the_way_to_the_bridge(self):
        """The game of a hero on his way to the bridge dies, and starts again."""
        game = self.begin()
        game.tap("NPCDialog/btnCommit", 60)
        self.until_done(game, DISCIPLE, 240)
        # The bridge's task is under way and its first scene played: the hero walks to the bridge when the game dies.
        game.wait(f"jade.TaskLogic.instance:GetTaskInfo({BRIDGE}).state == jade.TaskInfo.STATE_ACCEPT "
                  "and not jade.SituationLogic.IsInSituation", "the way to the bridge", 60)
        game.advance(1)
        game.kill()
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        return game

    def test_the_bridge_still_stops_a_hero_whose_game_was_killed_on_the_way(self):
        game = self.killed_on_the_way_to_the_bridge()
        game.tap("MainQuick/taskLine", 60)
        game.see("SituationDialog/~桥面被浊气蚀空了", 60)
        game.wait("not jade.SituationLogic.IsSpecialExpression")
        game.advance(0.7)
        self.assertLess(game.cell[0], 217, "the blink has carried the hero over the gap")

    def test_a_hero_whose_game_was_killed_on_the_way_to_the_bridge_holds_the_lent_god_weapon_again(self):
        game = self.killed_on_the_way_to_the_bridge()
        game.see("MainQuick/taskLine", 60)
        game.wait(f"{HERO}.HasGodWeapon", seconds=10)
        game.see("SkillUsePanel/godWeaponSkill")
        game.picture("lent_again")


class QuestionUnderTheStory(Story):
    def test_a_question_asked_before_the_narration_is_answered_over_it(self):
        # A guild's invitation comes during the first talk; the story's narration, which takes a tap anywhere for
        # its next line, opens after it. The box stays above the narration, and its buttons answer it.
        game = self.begin()
        game.see("NPCDialog/btnCommit", 60)
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            guild._send(session, guild.INVITE, 1, game.character.id, 0, "仙盟|林间听雨")
        game.see("MessageBox4/~邀请你加入仙盟")
        game.see(f"{NARRATION}/modelPosLeft/=玄清真人", 30)  # the talk answers itself
        game.picture("invitation_over_the_narration")
        # The narration's line stands for a few seconds: a tap that the narration would take is refused within them.
        game.tap("MessageBox4/Panel/btnCancel", 2)
        game.see_gone("MessageBox4", 2)
        self.assertTrue(game.shows(NARRATION), "the box's answer has not ended the narration")
