"""The awakening tracks: the pet panel names one attribute and its rise for the next step, which the step's rows must
agree with, and every god weapon step up to the top level has a row to pay for."""

import os
import unittest
from pathlib import Path

from pack.reader import PackedContent

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
TOP_GOD_WEAPON_AWAKENING = 100


def attributes(row):
    """What a pet has at a step: the first value of each attribute that the row lists, as the client counts them."""
    found = {}
    for k in range(1, 8):
        if row.get(f"attribtype{k}"):
            found.setdefault(row[f"attribtype{k}"], row[f"attribvalue{k}"] or 0)
    return found


class AwakeningContent(unittest.TestCase):
    def test_each_pet_awakening_step_adds_what_the_panel_promises(self):
        # Every step showed "攻击+50" while attack, defence and life all rose.
        steps = {row["id"]: row for row in CONTENT.table("client_zr_base_petawaken")}
        self.assertTrue(steps)
        for step, row in steps.items():
            if step % 100 == 0:
                continue  # where a breach lands: no awakening reaches it
            before, after = attributes(steps[step - 1]), attributes(row)
            added = {kind: after.get(kind, 0) - before.get(kind, 0) for kind in before | after}
            with self.subTest(step=step):
                self.assertEqual({kind: value for kind, value in added.items() if value},
                                 {row["attribtype"]: row["attribvalue"]})

    def test_a_breach_keeps_the_attributes_of_the_last_step(self):
        steps = {row["id"]: row for row in CONTENT.table("client_zr_base_petawaken")}
        for step in (step for step in steps if step % 100 == 0 and step > 100):
            with self.subTest(step=step):
                self.assertEqual(attributes(steps[step]), attributes(steps[step - 100 + 14]))

    def test_every_god_weapon_awakening_step_up_to_the_top_has_a_row(self):
        # The track stopped after level 3: its breach showed a locked cost and did nothing.
        steps = {row["id"]: row for row in CONTENT.table("client_zr_base_godweaponawaken")}
        missing = [level * 100 + star for level in range(TOP_GOD_WEAPON_AWAKENING + 1) for star in range(15)
                   if (level, star) != (0, 0) and level * 100 + star not in steps]
        self.assertEqual(missing, [])
        for step, row in steps.items():
            with self.subTest(step=step):
                self.assertGreater(row["needitemnum"], 0)
                self.assertGreaterEqual(row["pellet"], steps.get(step - 1, row)["pellet"])

    def test_each_pet_awakening_row_lies_on_the_way_to_the_top(self):
        # The top level's fourteen stars had rows, but the panel shows a pet at its top level as complete: the stars
        # were never lit and level 3 ended the moment it was reached.
        steps = {row["id"] for row in CONTENT.table("client_zr_base_petawaken")}
        breaches = {row["id"] for row in CONTENT.table("client_petbreach")}
        for pet in CONTENT.table("client_zr_base_pet_type"):
            top = pet["awakemax"]
            if not top:
                continue
            way = {level * 100 + star for level in range(1, top) for star in range(15)} | {top * 100}
            with self.subTest(pet=pet["id"]):
                self.assertEqual(set(range(1, top + 1)) - breaches, set())
                self.assertEqual(way - steps, set())
                self.assertEqual(steps - way, set())


if __name__ == "__main__":
    unittest.main()
