"""The monsters that stand on a map are those that its small map marks and lists: the shown spawn rows and the boss
table, whose monster types say where they stand."""

import unittest

from sandbox.features import world
from sandbox.features.actors import Monster
from sandbox.testing import HeroInTown

TO_GATHER = 20  # a monster sort that is no monster to the small map


class SandboxMapLists(HeroInTown, unittest.TestCase):
    def test_every_map_lists_the_monsters_that_stand_on_it(self):
        db = self.sandbox.db
        for map_row in db.rows("client_zr_base_map"):
            map_id = map_row["id"]
            shown = [row for row in db.rows("client_zr_base_monstergenerator", mapid=map_id) if row["showposition"]]
            listed = {row["monster"] for row in shown}
            listed |= {row["monsterType"] for row in db.rows("client_challengeboss", mapid=map_id)}
            with self.subTest(map=map_id), self.sandbox.lock:
                standing = {monster.type for monster in world.stage_of(self.server, map_id).all(Monster)
                            if monster.row["sort"] != TO_GATHER}
                self.assertEqual(standing - listed, set())
                for row in shown:
                    monster = db.row("client_zr_base_monstertype", id=row["monster"])
                    self.assertEqual((monster["posx"], monster["posy"]), (row["x"], row["y"]), row["monster"])


if __name__ == "__main__":
    unittest.main()
