"""A wild boss and the hero's award counts: with none left his blows take one point off it, as the boss hub warns."""

import unittest

from sandbox.features import actors, bosses, combat, hero, maps, world
from sandbox.testing import HeroInTown

PLAINS = 1002


class SandboxWildChances(HeroInTown, unittest.TestCase):
    def test_a_hero_without_award_counts_takes_one_point_a_blow_off_a_wild_boss_only(self):
        with self.sandbox.lock:
            self.sandbox[combat.Luck].on = False  # no dodge and no critical blow
            self.session.character[hero.Hero].attributes[hero.Attr.LEVEL] = 120
            maps.teleport(self.session, PLAINS)
            player = world.player_of(self.session)
            monsters = list(player.stage.all(actors.Monster))
            boss = next(monster for monster in monsters if monster.is_boss)
            other = next(monster for monster in monsters if not monster.is_boss)
            for chances in (1, 0):
                with self.subTest(chances=chances):
                    bosses._record(self.session).chances = chances
                    self.assertEqual(combat.roll(player, boss, 30000).amount == 1, chances == 0)
                    self.assertGreater(combat.roll(player, other, 30000).amount, 1, "another monster takes it all")
            self.assertGreater(combat.roll(boss, player).amount, 0, "the boss still strikes back")


if __name__ == "__main__":
    unittest.main()
