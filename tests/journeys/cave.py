"""The treasure cave: the experience cave from floor 1 through its chain of floors to the result, a box claimed, the
sweep, and a money-cave run left by the exit button, after which a new run counts from nothing."""

from journey import Journey
from sandbox.features import treasure_cave

TOWN, EXP_CAVE, MONEY_CAVE = 1012, 31001, 31003
CAVE = "jade.TreasureCaveLogic.Instance"


class Cave(Journey):
    def open_cave(self, game):
        game.tap("=副本")
        game.see("SelfChallengePanel")
        game.tap("treasureIconRender/btnGo")
        game.see("TreasureCavePanel")
        game.advance(0.5)

    def test_the_experience_cave_chains_its_floors_then_a_box_and_a_sweep(self):
        game = self.play("veteran", map=TOWN)
        self.open_cave(game)
        game.see("TreasureSmallStepRender1/imgSelect")
        game.see("boss/layerBand/=第5关")
        game.picture("cave")
        game.tap("TreasureCavePanel/btnEnter")
        game.wait_for_map(EXP_CAVE)
        game.see("TreasureCaveTracePanel/=第1层")
        game.advance(0.5)
        game.picture("trace")
        game.tap("btnStartAutoFight")
        game.see("TreasureCaveNextLevelPanel/=第2层", seconds=60)
        game.picture("banner")
        for floor in range(2, 6):  # a new floor is a new map, where the hero starts the fight again
            game.see(f"TreasureCaveTracePanel/=第{floor}层")
            game.tap("btnStartAutoFight")
        game.see("TreasureCaveDupoverSuccessPanel", seconds=60)
        game.advance(1.5)
        game.picture("result")
        self.assertIn("5", game.text("txtPassDesc"))
        game.see("TreasureCaveDupoverSuccessPanel/~退出(")
        game.tap("TreasureCaveDupoverSuccessPanel/btnGoOnChallenge")
        game.wait_for_map(TOWN, seconds=15)
        record = game.character[treasure_cave.CaveRecord]
        self.assertEqual(record.today[1], 31005001)
        self.assertEqual(game.eval(f"{CAVE}.overFloor"), 0)

        # Going on brings the cave back, where the page's box is there to claim now.
        game.see("TreasureCavePanel")
        game.advance(0.5)
        game.see("boss/texLightBg")
        game.tap("boss/imgBox")
        game.see("AwardItemsTip")
        game.advance(1.5)
        game.picture("box")
        game.tap_at(640, 600)
        game.see_gone("AwardItemsTip")
        game.see("boss/imgBox/objHasAward")
        self.assertEqual(game.character[treasure_cave.CaveRecord].claimed[1], [1])

    def test_a_sweep_then_a_money_run_left_by_the_exit_button(self):
        game = self.play("veteran", map=TOWN)
        record = game.character[treasure_cave.CaveRecord]
        record.history[1] = 31004001  # passed before, not yet today
        game.lua(f"{CAVE}:queryTreasureCave(1)")
        self.open_cave(game)
        game.tap("TreasureCavePanel/btnSweep")
        game.see("TreasureCaveSweepPanel")
        game.advance(1.5)
        game.picture("sweep")
        game.tap_at(80, 660)  # beside the reward, which takes its own taps
        game.see_gone("TreasureCaveSweepPanel")
        game.see("TreasureSmallStepRender4/imgPass")
        game.see("boss/~第5关")

        game.tap("togMoney")
        game.see("TreasureSmallStepRender1/icon3")
        game.tap("TreasureCavePanel/btnEnter")
        game.wait_for_map(MONEY_CAVE)
        game.tap("btnStartAutoFight")
        game.see("TreasureCaveTracePanel/=第2层", seconds=60)
        game.advance(0.5)
        game.picture("money_floor_2")
        game.tap("btnDuplicateExit")
        game.tap("MessageBox3/btnConfirm")
        game.wait_for_map(TOWN)
        self.assertEqual(game.eval(f"{CAVE}.overFloor"), 0)
        self.assertEqual(game.eval(f"{CAVE}.rewardCount"), 0)

        # A second run counts its own floors only.
        self.open_cave(game)
        game.tap("togMoney")
        game.see("TreasureSmallStepRender2/imgSelect")
        game.tap("TreasureCavePanel/btnEnter")
        game.wait_for_map(MONEY_CAVE)
        game.tap("btnStartAutoFight")
        game.see("TreasureCaveTracePanel/=第3层", seconds=60)
        self.assertEqual(game.eval(f"{CAVE}.overFloor"), 1)
        self.assertEqual(game.eval(f"{CAVE}.rewardCount"), 7000)
