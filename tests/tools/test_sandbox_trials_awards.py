"""A cleared VIP trial pays the award that the trials tab lists for the tier it was fought at."""

import unittest
from collections import Counter

from sandbox.features import bosses, combat, dungeons, hero, items, maps, vip, world
from sandbox.testing import TOWN, HeroInTown

TRIALS = 5  # the boss rows of the trials, in the order of their dungeons from 20 on


class SandboxTrialsAwards(HeroInTown, unittest.TestCase):
    def test_a_cleared_trial_pays_the_award_of_its_tier(self):
        rows = self.sandbox.db.query(f"select * from {bosses.BOSSES} where sort = ? order by id", TRIALS)
        character = self.session.character
        with self.sandbox.lock:
            character[hero.Hero].attributes[hero.Attr.LEVEL] = 120
            character[vip.Vip].growth = 10 ** 9
        for place, difficulty in ((0, 1), (0, 5), (5, 3)):
            listed = Counter(dict(items.parse_goods(rows[place]["itemType"].split(",")[difficulty - 1])))
            with self.subTest(dungeon=20 + place, difficulty=difficulty), self.sandbox.lock:
                self.assertTrue(listed)
                maps.teleport(self.session, TOWN)
                dungeons._record(self.session).used.clear()
                had = Counter({item: items.count(character, item) for item in listed})
                dungeons._enter(self.session, 20 + place, difficulty)
                dungeons._start_step(self.session)
                run = self.session[dungeons.Run]
                self.assertTrue(run.monsters)
                for monster in list(run.monsters):
                    if monster.life > 0:
                        combat.kill(world.player_of(self.session), monster)
                self.assertEqual(run.status, 2, "the trial is cleared")
                got = Counter({item: items.count(character, item) - had[item] for item in listed})
                self.assertEqual(got, listed)
                dungeons._leave(self.session)


if __name__ == "__main__":
    unittest.main()
