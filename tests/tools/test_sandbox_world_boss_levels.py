"""The sandbox's world-boss arenas, as a bare connection sees them: the level that each asks."""

import unittest
from datetime import datetime

from sandbox.features import bosses, hero, maps, world
from sandbox.testing import TOWN, HeroInTown


class SandboxWorldBossLevels(HeroInTown, unittest.TestCase):
    def test_a_world_boss_arena_takes_no_hero_below_its_maps_level(self):
        """A hero of 39 went up to 昆仑之巅 (40) in its window, and one of 40 down to 东海龙宫 (100)."""
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 22, 5))
        rows = self.sandbox.db.query(f"select * from {bosses.BOSSES} where sort = ? order by id", bosses.WORLD)
        for index, row in enumerate(rows):
            with self.subTest(map=row["mapid"]):
                level = bosses.level_of(self.sandbox.db, row)
                with self.sandbox.lock:
                    self.session.character[hero.Hero].attributes[hero.Attr.LEVEL] = level - 1
                    entries = bosses._record(self.session).world_entries
                self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
                self.told(f"等级不足{level}级")
                with self.sandbox.lock:
                    self.assertEqual(world.player_of(self.session).stage.map, TOWN)
                    self.assertEqual(bosses._record(self.session).world_entries, entries, "an entry spent on nothing")
                self.world_boss(index=index)
                self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
                self.client.expect_action(11)
                with self.sandbox.lock:
                    self.assertEqual(world.player_of(self.session).stage.map, row["mapid"])
                    maps.send_back(self.session)
