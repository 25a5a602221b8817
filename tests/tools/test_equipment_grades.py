"""The upgrade window raises a worn piece into the piece whose id is 1000 more (the next colour) or 1 more (the next
level): every piece that its colour and level let through must find that piece, of its own slot and profession."""

import os
import unittest
from pathlib import Path

from pack.reader import PackedContent

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")

NEXT_COLOR, NEXT_LEVEL = 1000, 1
# The colour that each colour tab takes and the lowest required level it asks: gilding, refining, demon, god refining.
COLOR_GATES = {4: 60, 5: 60, 6: 80, 7: 100}
FIRST_LEVELLED_COLOR, LEVEL_CAP = 5, 120
BODY_SLOTS, RIDING_SLOTS = range(1, 13), range(16, 20)
FIRST_WEAPONS = {10124101, 10124201, 10124401, 10124801}  # the first-recharge gift, golden and of level 1


def cost_id(piece):
    return piece["color"] * 1000 + piece["reqlevel"]


class EquipmentGrades(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        slots = {*BODY_SLOTS, *RIDING_SLOTS}
        cls.pieces = {row["id"]: row for row in CONTENT.table("client_zr_base_itemtype")
                      if row["equipposition"] in slots}
        cls.colour_costs = {row["id"] for row in CONTENT.table("client_zr_base_equipcolor")}
        cls.level_costs = {row["id"] for row in CONTENT.table("client_zr_base_equipupgrade")}

    def gildable(self):
        return [piece for piece in self.pieces.values() if piece["reqlevel"] >= COLOR_GATES.get(piece["color"], 1000)]

    def levelled(self):
        return [piece for piece in self.pieces.values()
                if piece["color"] >= FIRST_LEVELLED_COLOR and piece["reqlevel"] < LEVEL_CAP]

    def test_every_body_piece_that_a_colour_tab_takes_has_its_cost(self):
        # Without its row the picker greys the piece and the tab keeps silent about why.
        self.assertTrue(self.gildable())
        missing = sorted(piece["id"] for piece in self.gildable()
                         if piece["equipposition"] in BODY_SLOTS and cost_id(piece) not in self.colour_costs)
        self.assertEqual(missing, [])

    def not_becoming(self, pieces, costs, step, alike, rises):
        """The ids of the `pieces` with a cost row whose id + `step` is no piece alike in the columns `alike` and
        higher as `rises(piece, next piece)` says."""
        def becomes(piece):
            after = self.pieces.get(piece["id"] + step)
            return after and all(after[key] == piece[key] for key in alike) and rises(piece, after)
        return sorted(piece["id"] for piece in pieces if cost_id(piece) in costs and not becomes(piece))

    def test_every_piece_that_a_colour_tab_takes_becomes_its_own_piece_one_colour_higher(self):
        # Only the forge's own weapons did: a hero's helmet, armour or sword answered "数据错误，操作失败！".
        self.assertEqual(self.not_becoming(self.gildable(), self.colour_costs, NEXT_COLOR,
                                           ("equipposition", "profmask", "reqlevel"),
                                           lambda piece, after: after["color"] == piece["color"] + 1), [])

    def test_every_body_piece_below_the_cap_that_the_level_tab_takes_has_its_cost(self):
        missing = sorted(piece["id"] for piece in self.levelled()
                         if piece["equipposition"] in BODY_SLOTS and cost_id(piece) not in self.level_costs)
        self.assertEqual(missing, [])

    def test_every_piece_that_the_level_tab_takes_becomes_its_own_piece_of_a_higher_level(self):
        # The next id of a weapon was the same weapon of the next profession, at the same level; the first-recharge
        # weapons had no next id at all, and the level tab answered "数据错误，操作失败！".
        self.assertTrue(FIRST_WEAPONS <= {piece["id"] for piece in self.levelled()})
        self.assertEqual(self.not_becoming(self.levelled(), self.level_costs, NEXT_LEVEL,
                                           ("equipposition", "profmask", "color"),
                                           lambda piece, after: after["reqlevel"] > piece["reqlevel"]), [])

    def test_the_first_recharge_weapon_rises_in_a_line_of_its_own_look(self):
        later = {(color, level) for color in range(5, 9) for level in (60, 80, 100, 120)}
        for first in FIRST_WEAPONS:
            line = [piece for piece in self.pieces.values() if piece["rid3d"] == str(first)]  # its model
            with self.subTest(weapon=first):
                self.assertEqual({(piece["color"], piece["reqlevel"]) for piece in line}, {(5, 1), *later})
                self.assertEqual({(piece["name"], piece["profmask"]) for piece in line},
                                 {(self.pieces[first]["name"], self.pieces[first]["profmask"])})


if __name__ == "__main__":
    unittest.main()
