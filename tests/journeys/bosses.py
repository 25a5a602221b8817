"""The boss hub: a wild boss followed across a relogin, a kill chance bought, the way to the boss and its kill."""

from journey import Journey
from sandbox.features import bosses

PLAINS, OX = 1002, 12001
HUB = "jade.ChallengeBossLogic.Instance"


class Bosses(Journey):
    def test_follow_a_wild_boss_relog_buy_a_kill_and_kill_it(self):
        game = self.play("veteran", map=PLAINS, cell=(150, 150))
        game.wait(f"{HUB}.leftWildAtkNum == 5", "the kill chances")
        game.lua(f"{HUB}:SetFollow({OX}, true)")
        game.close()  # a new session of the client: only the server remembers the follow
        game = self.play("veteran", map=PLAINS, cell=(150, 150))
        game.wait(f"{HUB}:IsFollowed({OX})", "the follow to come back from the server")
        self.assertEqual(game.eval(f"#{HUB}.serverBossNotices"), 1)

        game.lua(f"{HUB}:ToBuyWildBossAtkNum()")
        game.wait(f"{HUB}.hasBuyAtkNum == 1 and {HUB}.leftWildAtkNum == 6", "the bought chance")

        game.lua(f"{HUB}:onRemindBtnGoWildBossClick({OX})")
        game.wait(f"{HUB}.leftWildAtkNum == 5", "the ox king to fall", seconds=60)
        game.wait(f"{HUB}:GetWildBossRefreshLeftTime({OX}) > 0", "its wait for the refresh")
        self.assertEqual(game.character[bosses.BossRecord].chances, 5)
        game.picture("wild_boss_killed")
