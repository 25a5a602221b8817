"""The world events: the battlefield, the quiz and the camp choice."""

from journey import Journey
from sandbox.features.actors import Monster
from sandbox.features import battlefield, camps, combat, hero, inhabitants, items, maps, quiz, tasks, world

TOWN = 1012
CAMP_QUEST = 6101
LORD = (112, 92)  # where the town's lord stands, who gives the camp quest


WOLF_KING, FROST_DRAGON = 16201, 16202


class Battlefield(Journey):
    def setUp(self):
        super().setUp()
        # A Monday evening, within the battlefield's hour.
        self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=19, minute=5, second=0))

    def open_tab(self, game):
        game.tap("MainTopRightPanel/btnChallengeBoss")
        # Both boss lists stand at one place on the dialog's left.
        game.advance(1)
        self.list_left = game.see("WildBossPanel/traScrollView/blueBg")["rect"][0]
        game.tap("challengebossdialog/leftTab/togBattleField")
        game.see("BattleFieldPanel/rightPanel/bg/btnChallenge")
        game.wait(lambda: game.eval("#jade.BattleFieldLogic.instance:BossInfo().records") == 4, "the boss list")

    def test_follow_read_the_killers_and_enter_with_a_ticket(self):
        game = self.play("veteran")
        with self.sandbox.lock:
            game.character[battlefield.Entries].day = self.sandbox.clock.local().strftime("%Y%m%d")
            game.character[battlefield.Entries].used = battlefield.free_entries(game.character, self.sandbox.db)
        self.open_tab(game)
        game.see("BattleFieldPanel/rightPanel/bg/=冰原狼王")
        game.tap("BattleFieldPanel/togRefreshNotice")
        game.tap("MessageBox/Panel/btnConfirm")
        with self.sandbox.lock:
            battlefield.slay(self.sandbox, WOLF_KING, "雪-夜-刀客", 7, 4321)
        game.see("BattleFieldPanel/~02:0")
        game.advance(1)
        self.assertEqual(game.see("BattleFieldPanel/scrollView/blueBg")["rect"][0], self.list_left)
        game.picture("battlefield_panel")

        game.tap("BattleFieldPanel/btnRecord")
        game.see("ChallengeBossKillRecordTip/Panel/content/playerInfo/singleInfo1/=雪-夜-刀客")
        game.see("ChallengeBossKillRecordTip/Panel/content/playerInfo/singleInfo1/=4321")
        game.see("ChallengeBossKillRecordTip/Panel/content/playerInfo/singleInfo2/=暂无")
        self.assertFalse(game.eval("jade.GameMain.ui3DCamera.enabled"), "the boss would stand over the killers")
        game.picture("kill_record")
        game.tap("ChallengeBossKillRecordTip/Panel/title/btnClose")
        game.tap("challengebossdialog/header/btnClose")
        game.see_gone("challengebossdialog")
        game.see("MainTopRightPanel/btnChallengeBoss/noticeTime/txtTime")
        game.picture("followed_countdown")
        game.advance(121)
        game.see("RemindMonsterTip/btnGo")
        game.picture("revive_reminder")
        game.tap("RemindMonsterTip/btnGo")
        game.see("BattleFieldPanel/rightPanel/bg/btnChallenge")

        tickets = items.count(game.character, battlefield.TICKET)
        self.assertGreater(tickets, 0)
        game.tap("BattleFieldPanel/rightPanel/bg/btnChallenge")
        game.see("BattleFieldNoticeTips/Panel/btnConfirm")
        self.assertFalse(game.eval("jade.GameMain.ui3DCamera.enabled"), "the boss would stand over the notice")
        game.picture("ticket_notice")
        game.tap("BattleFieldNoticeTips/Panel/btnConfirm")
        game.wait_for_map(battlefield.MAP)
        self.assertEqual(items.count(game.character, battlefield.TICKET), tickets - 1)

    def test_walk_to_a_boss_die_once_and_leave(self):
        game = self.play("veteran")
        self.open_tab(game)
        game.tap("BattleFieldPanel/rightPanel/bg/btnChallenge")
        game.wait_for_map(battlefield.MAP)
        game.see("BattleFieldTracePanel/~护体仙气")
        game.see("BattleFieldTracePanel/~50")
        game.see("MainTopRightPanel/btnDuplicateExit")
        game.tap("BattleFieldTracePanel/~寒潭蛟龙")
        game.wait(lambda: abs(game.cell[0] - 104) + abs(game.cell[1] - 66) < 8, "the hero beside the dragon", 60)
        game.picture("battlefield_trace")

        with self.sandbox.lock:
            player = world.player_of(self.sandbox.servers[1].players()[0])
            wolf = next(monster for monster in player.stage.all(Monster) if monster.type == WOLF_KING)
            combat.kill(wolf, player)
        game.see("RebornPanel/~冰原狼王")
        game.see("RebornPanel/~剩余仙气")
        game.picture("battlefield_reborn")
        game.tap("btnBackReborn")
        game.wait(lambda: game.text("BattleFieldTracePanel/Panel/tracePanel/txtXianqi").endswith(" 0"), "no qi left")
        game.tap("MainTopRightPanel/btnDuplicateExit")
        game.wait_for_map(maps.TOWN)
        game.see_gone("BattleFieldTracePanel")


QUESTION = "answerDialog/Panel/frontpanel/question"


class Quiz(Journey):
    def test_from_the_rank_of_gods_answer_jump_and_close(self):
        game = self.play("veteran")
        game.tap("btnQuvarden")
        game.tap("QuvardenbangDailyPanel/tabLimitActivity")
        game.see("scrollView/~仙途问答")
        game.tap("scrollView/btnGo")
        game.wait_for_map(quiz.MAP)
        game.see(f"{QUESTION}/phase1/~哪吒的法宝")
        game.see(f"{QUESTION}/phase1/btnAnswerSelect1/=风火轮")
        game.tap(f"{QUESTION}/phase1/btnAnswerSelect1")
        game.wait(lambda: game.eval("jade.AnswerLogic.instance:curSelect()") == 1, "the choice")
        game.advance(1)
        game.picture("quiz_question")

        game.tap_cell(148, 73)
        game.wait("jade.GameMain.player.isJumping", "the jump", seconds=60)
        game.wait(lambda: abs(game.cell[1] - 73) < 6, "the other island", 60)
        game.see(f"{QUESTION}/phase1/answerRight", quiz.QUESTION_SECONDS + 5)
        game.advance(0.3)
        game.picture("quiz_right")
        # The mark stands over the question it judges, and is gone before the next one comes.
        game.see(f"{QUESTION}/phase1/~哪吒的法宝")
        game.see(f"{QUESTION}/phase1/~月宫", quiz.MARK_SECONDS + 2)
        self.assertFalse(game.shows(f"{QUESTION}/phase1/answerRight"), "the last question's mark")
        game.see("answerDialog/Panel/frontpanel/rank/rankItemContainer/rankItem/=凌霄老祖")
        # Each of the row's columns stands under its heading.
        rank = "answerDialog/Panel/frontpanel/rank"
        for column, heading in ("rankOrder", "排名"), ("playerName", "玩家"), ("score", "积分"), ("useTime", "用时"):
            cell = game.see(f"{rank}/rankItemContainer/rankItem/{column}")["rect"]
            title = game.see(f"{rank}/={heading}")["rect"]
            self.assertAlmostEqual(cell[0] + cell[2], title[0] + title[2], delta=4, msg=column)
        self.assertEqual(game.character[quiz.Record].score, quiz.SCORE_A_RIGHT)

        game.tap("answerDialog/Panel/frontpanel/rank/btnClose")
        game.tap(f"{QUESTION}/btnClose")
        game.see_gone("answerDialog")
        game.wait_for_map(maps.TOWN)


class Camps(Journey):
    def take_camp_quest(self, account, **options):
        game = self.play(account, map=TOWN, cell=(LORD[0], LORD[1] + 6), **options)
        game.wait("jade.MapLogic.instance:GetActorByType(2001).isReady")
        game.advance(4)
        for popup in ("firstChargeTips/btnClose", "remindItemTips/btnClose"):
            if game.shows(popup):
                game.tap(popup)
        game.tap("MainQuick/~仙妖之择")
        game.see("NPCDialog/~仙妖两道", 60)
        game.tap("NPCDialog/btnCommit")
        game.see("CampChoiceTips/txtChoiceTime")
        self.assertEqual(game.text("CampChoiceTips/txtChoiceTime"), "60s")
        return game

    def test_the_choice_sets_greets_and_labels_the_camp(self):
        game = self.take_camp_quest("newcomer", level=40)
        game.advance(2.5)
        self.assertEqual(game.text("CampChoiceTips/txtChoiceTime"), "58s")
        game.picture("camp_choice")
        # The halves are as wide and meet behind the server's pick, in the middle (x0, y0, x1, y1).
        left, right = (game.see(f"CampChoiceTips/{half}")["rect"] for half in ("leftBg", "rightGround"))
        pick = game.see("CampChoiceTips/campChoice2")["rect"]
        self.assertAlmostEqual(left[2] - left[0], right[2] - right[0], delta=2)
        self.assertAlmostEqual(left[2], right[0], delta=2)
        self.assertAlmostEqual(left[2], (pick[0] + pick[2]) / 2, delta=2)
        game.tap("CampChoiceTips/campChoice3/btnChoice")
        game.see_gone("CampChoiceTips")
        game.see("~欢迎您加入妖阵营")
        self.assertEqual(game.character[hero.Hero].country, camps.YAO)
        game.wait(f"jade.GameMain.playerInfo.country == {camps.YAO}")
        self.assertEqual(game.character[tasks.Journal].state_of(CAMP_QUEST), tasks.State.FINISHABLE)
        game.advance(1)
        game.picture("camp_chosen")

    def test_the_countdown_leaves_the_choice_to_the_server(self):
        with self.sandbox.lock:  # three immortals and a demon among the townsfolk, who are no players to even out
            inhabitants.found_guilds(self.sandbox)
        game = self.take_camp_quest("newcomer", level=40)
        game.advance(61)
        game.see_gone("CampChoiceTips")
        self.assertEqual(game.character[hero.Hero].country, camps.XIAN, "the first camp, on a tie of no heroes")
        game.see("~欢迎您加入")
