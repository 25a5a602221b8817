"""A cell of the equipment collection that cannot be claimed opens a function, or tips with ways to functions: each must
be one that can bring a piece to fill that cell."""

import os
import unittest
from pathlib import Path

from pack.reader import PackedContent
from sandbox.features import recharge

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
FIRST_CHARGE, UPGRADE, BOSSES = "450000", "6930000", "330000"
FORGE = "250000"  # strengthens, refines and gilds a worn piece: its colour and level stay
BOSS_LOOT_COLOR = 4  # the best colour of the gear that a boss's kill lays (orange)


class CollectionContent(unittest.TestCase):
    def test_no_cell_sends_the_player_to_the_first_recharge_for_a_weapon_that_cannot_fill_it(self):
        # Every type's weapon cell opened 首充送绝世神兵, whose weapon is of level 1: no type of 40 and up counts it.
        templates = {row["id"]: row for row in CONTENT.table("client_zr_base_itemtype")}
        rows = CONTENT.table("client_equipcollect")
        heads = {(row["type"], row["profession"]): row for row in rows if row["id"] % 100 == 1}
        self.assertTrue(heads)
        for row in rows:
            if str(row["funid"]) != FIRST_CHARGE:
                continue
            head = heads[row["type"], row["profession"]]
            weapon = templates[recharge.FIRST_WEAPONS[row["profession"].bit_length()]]
            with self.subTest(cell=row["id"]):
                self.assertGreaterEqual(weapon["color"], head["color"])
                self.assertGreaterEqual(weapon["reqlevel"], head["level"])

    def test_every_way_of_a_cell_can_bring_a_piece_that_fills_it(self):
        # The tips of every cell offered 锻造强化装备 first: the forge makes no piece of another colour or level.
        rows = CONTENT.table("client_equipcollect")
        heads = {(row["type"], row["profession"]): row for row in rows if row["id"] % 100 == 1}
        for row in rows:
            head = heads[row["type"], row["profession"]]
            ways = [str(row[f"funid{n}"]) for n in (1, 2, 3) if str(row[f"getway{n}"]) not in ("", "0")]
            with self.subTest(cell=row["id"]):
                self.assertTrue(ways)
                self.assertNotIn(FORGE, ways)
                self.assertLessEqual(set(ways), {UPGRADE, BOSSES})
                if BOSSES in ways:
                    self.assertLessEqual(head["color"], BOSS_LOOT_COLOR)


if __name__ == "__main__":
    unittest.main()
