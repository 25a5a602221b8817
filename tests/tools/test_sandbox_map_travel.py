"""The map travel panel's award path sends the player to kill the monsters of a collection's map for its common
fragments, and to 组队封妖 for the rare ones: they give them."""

import random
import unittest

from sandbox.features import actors, combat, dungeons, hero, items, maps, map_travel, world
from sandbox.testing import HeroInTown

PLAINS, GRINDING_PREY = 1002, 11003  # 桃溪村, whose collection opens at level 20
FIRE, EARTH, METAL, WATER, WOOD = range(95300001, 95300006)  # 木灵石, the orange one, is the rare kind


class SandboxMapTravel(HeroInTown, unittest.TestCase):
    def fragments_laid(self, level, kills):
        with self.sandbox.lock:
            self.session.character[hero.Hero].attributes[hero.Attr.LEVEL] = level
            maps.teleport(self.session, PLAINS)
            player = world.player_of(self.session)
            player.stage.random = random.Random(7)
            for _ in range(kills):
                combat.kill(player, world.spawn(player.stage, GRINDING_PREY, player.cell))
            return {heap.item_type for heap in player.stage.all(actors.Drop)
                    if heap.owner == player.id and FIRE <= heap.item_type <= WOOD}

    def test_the_monsters_of_an_open_collections_map_lay_its_common_fragments(self):
        # The fragments' tips said 击败密藏地图的怪物有机会获得, and no kill laid one.
        self.assertEqual(self.fragments_laid(30, 300), {FIRE, EARTH, METAL, WATER})

    def test_before_the_collection_opens_they_lay_none(self):
        # (A kill's experience would raise a hero at 19 to 20 at once.)
        self.assertEqual(map_travel.common_fragments(self.sandbox.db, PLAINS, 19), [])
        self.assertEqual(map_travel.common_fragments(self.sandbox.db, PLAINS, 20), [FIRE, EARTH, METAL, WATER])

    def test_a_cleared_sealing_run_now_and_then_pays_a_rare_fragment_beside_its_own_rewards(self):
        # The path said 组队封妖，有机会获得稀有密藏, and only the divination ever gave the orange stone.
        db = self.sandbox.db
        with self.sandbox.lock:
            self.session.character[hero.Hero].attributes[hero.Attr.LEVEL] = 30
            world.player_of(self.session).stage.random = random.Random(7)
            before = items.count(self.session.character, WOOD)
            sealing = db.row("client_zr_base_duplicate", id=3401001)
            paid = [map_travel.sealed(self.session, sealing) for _ in range(20)]
            other = next(row for row in db.rows("client_zr_base_duplicate") if row["duplicateid"] != 34)
            self.assertIsNone(map_travel.sealed(self.session, other))
            own = dungeons.rewards(self.session, map_travel.SEALING, sealing["difficulty"])
            self.assertEqual(items.count(self.session.character, WOOD) - before, sum(map(bool, paid)))
        self.assertTrue(0 < sum(map(bool, paid)) < 20)
        self.assertEqual({tuple(pairs) for pairs in paid if pairs}, {(*own, (WOOD, 1))})


if __name__ == "__main__":
    unittest.main()
