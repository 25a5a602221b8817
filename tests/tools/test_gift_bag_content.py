"""The open-server gift bags show every reward that a purchase pays."""

import os
import unittest
from pathlib import Path

from pack.reader import PackedContent

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
BAGS = (38, 39, 40, 41, 42, 43, 44, 48, 50)
GIFTS_A_BAG, SHOWN = 4, 5  # the panel has five reward cells


class GiftBagContent(unittest.TestCase):
    def test_every_reward_of_a_gift_has_a_cell(self):
        gifts = [row for row in CONTENT.table("client_zr_base_openactivity")
                 if row["id"] // 100 in BAGS and 1 <= row["id"] % 100 <= GIFTS_A_BAG]
        self.assertTrue(gifts)
        # The armour bag's sixth reward was paid, unseen, and its bag check asked for six free slots.
        crowded = [(row["desc"], row["items"]) for row in gifts if len(row["items"].split(",")) > SHOWN]
        self.assertEqual(crowded, [])


if __name__ == "__main__":
    unittest.main()
