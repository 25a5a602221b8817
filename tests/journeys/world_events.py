"""The world events: the camp choice."""

from journey import Journey
from sandbox.features import camps, hero, tasks

TOWN = 1012
CAMP_QUEST = 6101
LORD = (112, 92)  # where the town's lord stands, who gives the camp quest


class Camps(Journey):
    def take_camp_quest(self, account, **options):
        game = self.play(account, map=TOWN, cell=(LORD[0], LORD[1] + 6), **options)
        game.wait("jade.MapLogic.instance:GetActorByType(2001).isReady")
        game.advance(4)
        for popup in ("firstChargeTips/btnClose", "remindItemTips/btnClose"):
            if game.shows(popup):
                game.tap(popup)
        game.tap_cell(*LORD, 1)
        game.see("NPCDialog/~仙妖两道")
        game.tap("NPCDialog/btnCommit")
        game.see("CampChoiceTips/txtChoiceTime")
        self.assertEqual(game.text("CampChoiceTips/txtChoiceTime"), "60s")
        return game

    def test_the_choice_sets_greets_and_labels_the_camp(self):
        game = self.take_camp_quest("veteran")
        game.advance(2.5)
        self.assertEqual(game.text("CampChoiceTips/txtChoiceTime"), "58s")
        game.picture("camp_choice")
        game.tap("CampChoiceTips/campChoice3/btnChoice")
        game.see_gone("CampChoiceTips")
        game.see("~欢迎您加入妖阵营")
        self.assertEqual(game.character[hero.Hero].country, camps.YAO)
        game.wait(f"jade.GameMain.playerInfo.country == {camps.YAO}")
        self.assertEqual(game.character[tasks.Journal].state_of(CAMP_QUEST), tasks.State.FINISHABLE)
        game.advance(1)
        game.picture("camp_chosen")

    def test_the_countdown_leaves_the_choice_to_the_server(self):
        game = self.take_camp_quest("newcomer", level=40)
        game.advance(61)
        game.see_gone("CampChoiceTips")
        self.assertIn(game.character[hero.Hero].country, (camps.XIAN, camps.YAO))
        game.see("~欢迎您加入")
