"""Achievements in the bag: stages finished in play are announced, claimed alone or with their cell, and the points
buy a level whose attributes raise the fight power."""

from journey import Journey
from sandbox.features import achievements

LEVEL_CHAIN, FIGHT_POWER_CHAIN = 101, 10101


class Achievements(Journey):
    def test_claim_buy_a_level_and_hear_of_a_finished_stage(self):
        game = self.play("veteran")
        stages = game.character[achievements.Achievements].stages
        game.wait("jade.AchieveLogic.instance:hasClaimable()")
        game.tap("btnPackage")
        game.see("tabAchieve/redPoint")
        game.tap("tabAchieve")
        game.see("AchievePanel/previewPanel")
        self.assertEqual(game.text("txtLevelSliderValue"), "0/10")
        game.advance(0.5)
        game.picture("level_page")

        game.tap("groupItem1")
        game.see("achieveItem0/btnGet")
        game.advance(0.5)
        game.picture("growth")
        game.tap("achieveItem0/btnGet")
        game.wait(lambda: stages[LEVEL_CHAIN].level == 2, "the first level stage taken")
        game.wait("jade.AchieveLogic.instance:getAchieveGroupPoint(1) == 5")
        game.tap("btnAutoGet")
        game.wait(lambda: stages[LEVEL_CHAIN].level == 3, "the second level stage taken with the cell")

        game.tap("achieveListRender1/achieveCellRender1")
        game.see("achieveItem0/btnGet")
        game.tap("achieveItem0/btnGet")
        game.wait(lambda: stages[FIGHT_POWER_CHAIN].level == 2, "the first fight-power stage taken")
        game.wait("jade.AchieveLogic.instance:getAllAchieveGroupPoint() == 20")

        # The veteran's fight power passes the next stage already, which the server announces with the claim.
        game.see("AchieveNoticeTip/closeBg")
        self.assertEqual(game.text("AchieveNoticeTip/closeBg/txtAchieveName"), "战力非凡2")
        game.advance(1.5)
        game.picture("notice")
        game.tap("AchieveNoticeTip/closeBg")
        game.see_gone("AchieveNoticeTip/closeBg")
        game.see("achieveItem0/btnGet")
        game.advance(0.5)
        game.picture("taken")

        power = game.eval("jade.GameMain.playerInfo.fightPower")
        game.tap("previewRender")
        game.see("previewRedPoint")
        game.tap("btnUpgrade")
        game.wait("jade.AchieveLogic.instance.AchieveLevel == 1")
        game.wait(lambda: game.eval("jade.GameMain.playerInfo.fightPower") > power, "the fight power to rise")
        self.assertEqual(game.text("txtCurrentLevel"), "Lv.1")
