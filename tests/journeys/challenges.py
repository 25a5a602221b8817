"""The challenges of the challenge hall and the field: the limit challenge's first level won, the win going on by
itself, a loss and a sweep."""

from journey import Journey
from sandbox.features import challenges

TOWN = 1012
LIMIT = "jade.LimitChallengeLogic.instance"
FIRST_ARENA, SECOND_ARENA = 25014, 25015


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
        left = game.eval(f"{LIMIT}:GetChallengeLeftTime()")
        game.advance(3)
        self.assertLess(game.eval(f"{LIMIT}:GetChallengeLeftTime()"), left)

        game.tap("btnStartAutoFight")
        game.see("limitChallengeSuccessPanel/btnGoOn", seconds=60)
        game.advance(1.5)
        game.picture("won")
        self.assertIn("第1层", game.text("limitChallengeSuccessPanel/txtStepName"))
        self.assertEqual(game.character[challenges.LimitRecord].best[1], 1)
        # Nobody taps: after ten seconds it goes on to the next level.
        game.wait_for_map(SECOND_ARENA, seconds=15)
        game.see_gone("limitChallengeSuccessPanel")
        game.see("limitChallengeTrace/~第2层")

        # The clock runs out on the second level.
        game.see("CommonFailTip", seconds=70)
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
