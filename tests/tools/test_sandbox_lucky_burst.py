"""The boss hub's lucky burst, as bare connections hear it: every hub on the server follows the bosses' falls."""

import unittest
from datetime import datetime

from sandbox import wire
from sandbox.features import actors, bosses, combat, hero, inhabitants, lucky_burst, maps, world
from sandbox.testing import HeroInTown


class SandboxLuckyBurst(HeroInTown, unittest.TestCase):
    @staticmethod
    def burst(client, string=lucky_burst.STRING_WILD_BURST):
        """The next count of the wild bosses' lucky burst that the connection hears, or of the world bosses'."""
        while (told := client.expect(wire.MSG_STRING).read("u32 text"))[0] != string:
            pass
        return told[1]

    def test_each_fall_of_a_world_boss_is_counted_on_every_hub_of_the_server_unasked(self):
        """The world tab's count stayed at 0 whatever fell."""
        world_burst = lucky_burst.STRING_WORLD_BURST
        _, mate = self.second_player()
        mate.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.OUT_BURST)  # as the world tab opens
        self.assertEqual(self.burst(mate, world_burst), "0|")
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 16, 5))
            self.session.character[hero.Hero].attributes[hero.Attr.LEVEL] = 100  # 东海龙宫's level
        for falls, row in enumerate(self.sandbox.db.query(
                f"select * from {bosses.BOSSES} where sort = ? order by id", bosses.WORLD)[:2], start=1):
            self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
            self.client.expect_action(11)
            with self.sandbox.lock:
                arena = self.sandbox[bosses.Arenas].by_map[(self.server.id, row["mapid"])]
                combat.kill(world.player_of(self.session), arena.boss)
            self.assertEqual(self.burst(mate, world_burst), f"{falls}|", "the other hero's hub")
            self.assertEqual(self.burst(self.client, world_burst), f"{falls}|", "the killer's own")
            self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.LEAVE)
            self.client.expect_action(11)
        mate.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.OUT_BURST)
        self.assertEqual(self.burst(mate, world_burst), "2|", "asked again, the same count")

    def test_each_fall_of_a_wild_boss_is_counted_on_every_hub_of_the_server_unasked(self):
        """Another hero's wild tab, opened before the falls, shows each of them as it comes, where it kept the count
        that it opened with until it was opened again."""
        row = self.sandbox.db.query(f"select * from {bosses.BOSSES} where sort = ? order by id", bosses.WILD)[0]
        _, mate = self.second_player()
        mate.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.OUT_BURST)  # as the wild tab opens
        self.assertEqual(self.burst(mate), "0|")
        with self.sandbox.lock:
            maps.teleport(self.session, row["mapid"])
        for falls in (1, 2):
            with self.sandbox.lock:
                player = world.player_of(self.session)
                boss = next(monster for monster in player.stage.all(actors.Monster)
                            if monster.type == row["monsterType"] and monster.life > 0)
                combat.kill(player, boss)
            self.assertEqual(self.burst(mate), f"{falls}|", "the other hero's hub")
            self.assertEqual(self.burst(self.client), f"{falls}|", "the killer's own")
            # the body goes, and the boss comes back
            self.sandbox.clock.advance(combat.CORPSE_SECONDS + inhabitants.BOSS_RESPAWN_SECONDS + 1)
        mate.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.OUT_BURST)
        self.assertEqual(self.burst(mate), "2|", "asked again, the same count")


if __name__ == "__main__":
    unittest.main()
