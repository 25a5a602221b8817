"""The challenges of the challenge hall and the field: the limit challenge's first level won, the win going on by
itself, a loss and a sweep."""

from journey import Journey
from sandbox.features import challenges, expedition, teams

TOWN = 1012
LIMIT = "jade.LimitChallengeLogic.instance"
FIRST_ARENA, SECOND_ARENA = 25014, 25015


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def slots_stand_apart(test, game, trace, rows):
    """The award slots of a trace stand inside its ground and apart from one another, each amount inside its slot."""
    ground = game.see(f"{trace}/goTracePart/bg")["rect"]
    slots = [slot for row in rows for slot in game.ask("tree", path=f"{trace}/{row}")["children"] if "rect" in slot]
    test.assertTrue(slots, trace)
    for slot in slots:
        rect = slot["rect"]
        test.assertTrue(ground[0] <= rect[0] and rect[2] <= ground[2] and ground[1] <= rect[1] and rect[3] <= ground[3],
                        f"{trace}: a slot at {rect} off the ground {ground}")
        for part in slot["children"]:
            if part["name"] == "txtAmount" and part.get("text") and "rect" in part:
                test.assertTrue(rect[0] <= part["rect"][0], f"{trace}: the amount {part['text']} runs out of its slot")
    apart = [(one["rect"], other["rect"]) for index, one in enumerate(slots) for other in slots[index + 1:]
             if overlap(one["rect"], other["rect"])]
    test.assertEqual(apart, [], trace)


def stand_by(game, path, seconds):
    """Keeps the hero out of the fight, which an idle hero takes up by himself in a dungeon, until `path` shows."""
    def shown():
        game.lua("jade.AutoFightLogic.ResetAutoFightTime()")
        return game.shows(path)

    return game.wait(shown, f"{path} while the hero stands by", seconds)


class LimitChallenge(Journey):
    def open_limit(self, game, turn=True):
        game.tap("=副本")
        game.see("SelfChallengePanel")
        if turn:  # the panel keeps its page
            game.tap("SelfChallengePanel/btnRight")
            game.advance(0.6)
        game.tap("limitChallengeIconRender/btnGo")
        game.see("limitChallengePanel/cell1/stateBox/btn")
        game.advance(0.5)

    def test_a_level_won_going_on_by_itself_a_loss_and_a_sweep(self):
        game = self.play("veteran", map=TOWN)
        self.open_limit(game)
        game.see("cell1/btn/=挑  战")
        game.see("cell1/=第1层")
        game.picture("limit")
        game.tap("cell1/stateBox/btn")
        game.wait_for_map(FIRST_ARENA)
        game.see("limitChallengeTrace/~试炼之路")
        game.see("limitChallengeTrace/~00:5")
        game.advance(2)
        game.picture("trace")
        slots_stand_apart(self, game, "limitChallengeTrace", ["awardItems", "awardItems2"])
        left = game.eval(f"{LIMIT}:GetChallengeLeftTime()")
        game.advance(3)
        self.assertLess(game.eval(f"{LIMIT}:GetChallengeLeftTime()"), left)

        # Nobody taps: standing idle, the hero takes up the fight by himself.
        game.see("limitChallengeSuccessPanel/btnGoOn", seconds=60)
        game.advance(1.5)
        game.picture("won")
        self.assertIn("第1层", game.text("limitChallengeSuccessPanel/txtStepName"))
        self.assertEqual(game.character[challenges.LimitRecord].best[1], 1)
        # Nobody taps: after ten seconds it goes on to the next level.
        game.wait_for_map(SECOND_ARENA, seconds=15)
        game.see_gone("limitChallengeSuccessPanel")
        game.see("limitChallengeTrace/~第2层")

        # The clock runs out on the second level, where the hero stands by.
        stand_by(game, "CommonFailTip", seconds=70)
        game.advance(0.5)
        game.picture("lost")
        game.tap("CommonFailTip/btnConfirm")
        game.wait_for_map(TOWN, seconds=15)

        # Level 1 is swept: the mode has one sweep fewer today.
        self.open_limit(game, turn=False)
        game.see("tabPhase1/redPoint/=10")
        game.see("cell1/btn/=一键扫荡")
        game.tap("cell1/stateBox/btn")
        game.see("limitChallengeSweepDonePanel")
        game.advance(1.5)
        game.picture("swept")
        self.assertIn("第1层", game.text("limitChallengeSweepDonePanel/txtStepName"))
        game.tap("limitChallengeSweepDonePanel/btnConfirm")
        game.see_gone("limitChallengeSweepDonePanel")
        self.assertEqual(game.character[challenges.LimitRecord].swept[1], 1)
        self.assertEqual(game.eval(f"{LIMIT}:sweepedCount(0)"), 1)
        game.see("cell2/btn/=挑  战")
        game.picture("after_sweep")


EXPEDITION = "jade.ExpeditionLogic.instance"
EXPEDITION_MAP = 25006


class Expedition(Journey):
    def test_two_stages_by_the_win_tip_then_a_box_and_the_daily_reward(self):
        game = self.play("veteran", map=TOWN)
        game.tap("=副本")
        game.see("SelfChallengePanel")
        game.tap("expeditionIconRender/btnGo")
        game.see("ExpeditionPanel/bossPanel/boss2/=第一关")
        game.advance(1)
        game.picture("expedition")
        # The recommended power and its caption stand on a shade, off the bright hills.
        shade = game.see("ExpeditionPanel/powerPanel/shade")["rect"]
        for part in ("txtFightPower", "fightPowerObj/values"):
            rect = game.see(f"ExpeditionPanel/powerPanel/{part}")["rect"]
            self.assertTrue(shade[0] <= rect[0] and rect[2] <= shade[2] and shade[1] <= rect[1] and rect[3] <= shade[3],
                            f"{part} {rect} on the shade {shade}")
        game.tap("ExpeditionPanel/btnChallenge")
        game.wait_for_map(EXPEDITION_MAP)
        game.see("ExpeditionTracePanel/=英灵远征(简单1)")
        game.see("ExpeditionTracePanel/~01:5", seconds=5)
        game.advance(1)
        game.picture("expedition_trace")
        slots_stand_apart(self, game, "ExpeditionTracePanel", ["awardItems"])
        game.see("ExpeditionWinTips/btnChallenge", seconds=60)  # the hero takes up the fight by himself
        game.advance(1.5)
        game.picture("expedition_won")
        game.tap("ExpeditionWinTips/btnChallenge")
        game.see("ExpeditionTracePanel/=英灵远征(简单2)", seconds=15)
        self.assertTrue(game.eval(f"{EXPEDITION}.isContinue"))
        game.see("ExpeditionWinTips/btnClose", seconds=60)
        game.advance(1.5)
        game.tap("ExpeditionWinTips/btnClose")
        game.wait_for_map(TOWN, seconds=15)

        # Out of the expedition the panel comes back, with the first box reached.
        game.see("ExpeditionPanel/bossPanel/boss2/=第三关")
        game.advance(1)
        self.assertEqual(game.character[expedition.ExpeditionRecord].today[1], 2)
        game.see("ExpeditionPanel/content/boxPanel/box1/imgCanOpen")
        game.tap("ExpeditionPanel/content/boxPanel/box1")
        game.see("AwardItemsTip")
        game.advance(1.5)
        game.picture("expedition_box")
        game.tap_at(640, 640)
        game.see_gone("AwardItemsTip")
        game.see("ExpeditionPanel/content/boxPanel/box1/imgHasOpen")
        self.assertEqual(game.character[expedition.ExpeditionRecord].boxes[1], 1)

        game.tap("ExpeditionPanel/dailyRewardRender")
        game.see("AwardItemsTip")
        game.advance(1.5)
        game.tap_at(640, 640)
        game.see_gone("AwardItemsTip")
        game.see("ExpeditionPanel/dailyRewardRender/imgHasOpen")
        self.assertEqual(game.character[expedition.ExpeditionRecord].daily, 1)
        # A claimed reward only shows what it gave.
        game.tap("ExpeditionPanel/dailyRewardRender")
        game.see("ExpeditionBoxAwardTip")
        game.advance(0.5)
        game.picture("expedition_daily")


SEAL_FIELD, SEAL_DUNGEON_MAP = 1006, 21003


class SealMonsters(Journey):
    def test_a_team_of_two_goes_to_a_seal_monster_from_the_hall_and_enters_its_dungeon(self):
        # At 45 the hero hunts on the two lowest maps only: 赤水原 first, then 青丘野, where both stand.
        leader = self.play("veteran", level=45, map=SEAL_FIELD, cell=(78, 122))
        mate = self.play("mate", level=60, map=SEAL_FIELD, cell=(80, 124))
        with self.sandbox.lock:
            teams._found(self.sandbox.session_of(leader.character), leader.character.id, mate.character.id)
        self.wait(lambda: leader.eval("jade.TeamLogic.instance:memberCount()") == 2, "the team of two")

        leader.tap("=副本")
        leader.tap("togTeam")
        leader.see("TeamDuplicateListPanel")
        leader.see("SealEvilPanel/TeamDuplicatePanel")  # the hall's first page, which the seal page replaces
        leader.tap("TeamDuplicateListPanel/duplicateIcon[1]/btnGo")
        leader.see("SealMonsterPanel/btnTeam")
        leader.advance(1)
        leader.picture("seal_panel")
        leader.tap("SealMonsterPanel/btnTeam")
        leader.see("sealMonInfosPanel/InfoRender[1]/=青丘野")
        leader.see("sealMonInfosPanel/~妖王剩余")
        leader.advance(0.5)
        leader.picture("seal_maps")
        self.assertEqual(leader.eval("#jade.SealMonsterLogic.instance:GetCanClgMapIDs()"), 2)
        leader.tap("sealMonInfosPanel/InfoRender[1]/btnGo")
        leader.see_gone("SealMonsterPanel")
        leader.see("MessageBox3/~封妖副本", seconds=60)
        leader.picture("seal_confirm")
        leader.tap("MessageBox3/btnConfirm")
        leader.wait_for_map(SEAL_DUNGEON_MAP, seconds=15)
        mate.wait_for_map(SEAL_DUNGEON_MAP, seconds=15)
        leader.advance(1)
        leader.picture("seal_dungeon")

    def test_the_seal_trace_that_a_script_opens_stands_its_awards_apart(self):
        game = self.play("veteran", map=TOWN)
        game.lua("jade.DialogUtils.OpenPanel(jade.GameFunID.TRACE_SEAL_MONSTER, nil, nil, {95000001, 95000014, 95000058})")
        game.see("SealMonsterTracePanel/~剩余时间")
        game.advance(1)
        game.picture("seal_trace")
        slots_stand_apart(self, game, "SealMonsterTracePanel", ["awardItems/award1", "awardItems/award2",
                                                                "awardItems/award3"])
