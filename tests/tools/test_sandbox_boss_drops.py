"""The drops that the boss hub lists for a wild, battlefield or dreamland boss: a kill lays them for its killer."""

import unittest
from collections import Counter

from sandbox.features import (actors, battlefield, bosses, combat, dreamland, hero, items, maps, shops, world,
                              world_boss_rewards)
from sandbox.testing import TOWN, HeroInTown

PLAINS = 1002


class SandboxBossDrops(HeroInTown, unittest.TestCase):
    def setUp(self):
        super().setUp()
        self.sandbox[combat.Luck].on = False  # no chance loot beside the money

    def kill_the_boss(self):
        """Kills the first boss where the hero stands: its row's drops, and the goods laid on the ground for him."""
        player = world.player_of(self.session)
        boss = next(monster for monster in player.stage.all(actors.Monster) if monster.is_boss)
        row = self.sandbox.db.row(bosses.BOSSES, monsterType=boss.type)
        combat.kill(player, boss)
        laid = Counter()
        for heap in player.stage.all(actors.Drop):
            if heap.owner == player.id and heap.item_type:
                laid[heap.item_type] += heap.amount
        return Counter(dict(items.parse_goods(row["itemType"]))), laid

    def test_a_boss_kill_lays_the_drops_that_its_tab_lists(self):
        layer = self.sandbox.db.query(f"select mapid from {dreamland.BOSSES} where sort = ?",
                                      dreamland.SORT_DREAMLAND)[0]["mapid"]

        def enter_layer():
            dreamland._record(self.session).seconds = 600
            dreamland._enter(self.session, layer, 0)

        places = {"wild": lambda: maps.teleport(self.session, PLAINS),
                  "battlefield": lambda: maps.teleport(self.session, battlefield.MAP), "dreamland": enter_layer}
        for name, go in places.items():
            with self.subTest(name), self.sandbox.lock:
                self.session.character[hero.Hero].attributes[hero.Attr.LEVEL] = 120
                maps.teleport(self.session, TOWN)
                go()
                listed, laid = self.kill_the_boss()
                self.assertTrue(listed)
                self.assertEqual(laid, listed)
        with self.sandbox.lock:
            dreamland._leave(self.session)

    def test_every_fragment_that_the_exchange_takes_is_won_of_a_boss(self):
        """The fragment tab says its fragments come of the world, wild and personal bosses: the equipment fragments came
        only of the divination shop, the mount fragments of nothing, and 200 of them bought the veteran nothing more."""
        rows = self.sandbox.db.rows(bosses.BOSSES)
        drops = {row["sort"]: set() for row in rows}
        for row in rows:
            tiers = str(row["itemType"]).split(",")
            drops[row["sort"]] |= {item for tier in tiers for item, _ in items.parse_goods(tier)}
        drops[bosses.WORLD].add(world_boss_rewards.SHARE_ITEM)
        won = drops[bosses.WORLD] | drops[bosses.WILD] | drops[dreamland.SORT_DREAMLAND]
        self.assertEqual(sorted(set(shops.ITEM_SCORES.values()) - won), [])

    def test_a_wild_boss_pays_its_drops_only_for_an_award_count(self):
        with self.sandbox.lock:
            maps.teleport(self.session, PLAINS)
            bosses._record(self.session).chances = 0
            listed, laid = self.kill_the_boss()
            self.assertTrue(listed)
            self.assertEqual(laid, Counter())
            self.assertEqual(bosses._record(self.session).chances, 0)


if __name__ == "__main__":
    unittest.main()
