"""What a world boss's fall pays beside the box of the rank: the share that the arena's reward list shows every fighter,
more for the day's first entries, and the drops that the boss tab lists to the killer."""

import unittest
from collections import Counter
from datetime import datetime

from sandbox.features import bosses, combat, hero, items, world
from sandbox.testing import HeroInTown

SHARE = 95001373  # the second of the arena's fixed rewards


class SandboxWorldBossRewards(HeroInTown, unittest.TestCase):
    def test_a_world_boss_kill_pays_the_share_and_the_drops_that_the_arena_lists(self):
        row = self.sandbox.db.query(f"select * from {bosses.BOSSES} where sort = ? order by id", bosses.WORLD)[0]
        drops = Counter(dict(items.parse_goods(row["itemType"])))
        self.assertTrue(drops)
        character = self.session.character
        # entries of the day before this one -> the share that its kill pays
        for day, (before, share) in enumerate(((0, 5), (5, 5), (6, 1)), start=1):
            with self.subTest(entries_before=before), self.sandbox.lock:
                self.sandbox.clock.set(datetime(2026, 12, day, 16, 5))
                character[hero.Hero].attributes[hero.Attr.LEVEL] = 120
                bosses._record(self.session).world_entries = before
                had = Counter({item: items.count(character, item) for item in [*drops, SHARE]})
                bosses._enter_arena(self.session, bosses._record(self.session), row["monsterType"])
                arena = self.sandbox[bosses.Arenas].by_map[(self.server.id, row["mapid"])]
                combat.kill(world.player_of(self.session), arena.boss)
                got = Counter({item: items.count(character, item) - had[item] for item in had})
                self.assertEqual(got[SHARE] - drops[SHARE], share)
                self.assertEqual(Counter({item: got[item] for item in drops}), drops, "the killer's drops")


if __name__ == "__main__":
    unittest.main()
