"""The upgrade window shows its costs before a piece is chosen: the gilding stone, and for each refining its own stone.
The cost rows must ask for the same, or the window names one material and spends another."""

import os
import re
import unittest
from pathlib import Path

from pack.reader import PackedContent

ROOT = Path(__file__).resolve().parents[2]
CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")


def shown_costs():
    """The client's cost item of the upgrade panels and each refining's own, by name."""
    header = (ROOT / "src/items/equip/forge_type.h").read_text(encoding="utf-8")
    return {name: int(value) for name, value in re.findall(r"(ITEM_\w+_COST_ID) = (\d+);", header)}


class ForgeCosts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        costs = shown_costs()
        cls.first = costs["ITEM_UPGRADE_QUALITY_COST_ID"]
        # by the colour that each kind takes: refining, demon refining, god refining; gilding has one material
        cls.second = {4: 0, 5: costs["ITEM_ORANGE_TO_GOLDEN_COST_ID"], 6: costs["ITEM_GOLDEN_TO_RED_GOLDEN_COST_ID"],
                      7: costs["ITEM_REAL_GOLDEN_TO_RED_COST_ID"]}

    def test_each_colour_row_spends_the_stones_that_its_tab_shows(self):
        # The rows spent strengthening stones: the tab showed 镀金石 and 精炼石, then asked for 强化石 alone.
        rows = CONTENT.table("client_zr_base_equipcolor")
        self.assertTrue(rows)
        for row in rows:
            with self.subTest(row=row["id"]):
                second = self.second[row["id"] // 1000]
                self.assertEqual((row["constItem1"], row["constItem2"]), (self.first, second))
                self.assertGreater(row["num1"], 0)
                self.assertEqual(row["num2"] > 0, second > 0)

    def test_each_level_row_spends_the_stone_that_the_level_tab_shows(self):
        rows = CONTENT.table("client_zr_base_equipupgrade")
        self.assertTrue(rows)
        self.assertEqual(sorted(row["id"] for row in rows if row["constItem1"] != self.first or row["num1"] < 1), [])


if __name__ == "__main__":
    unittest.main()
