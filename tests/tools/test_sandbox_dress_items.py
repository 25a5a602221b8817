"""A fashion part or the first recharge's box whose dress part is had for good, used from the bag."""

import unittest

from sandbox import pack
from sandbox.features import fashion, item_use, items
from sandbox.testing import HeroInTown

DRESS, POSITION = 17, 1  # 赤焰's head, which lasts for good
PART = fashion.FIRST_PART - 1 + DRESS * 10 + POSITION


class SandboxDressItems(HeroInTown, unittest.TestCase):
    def test_an_item_whose_dress_part_is_had_for_good_stays_in_the_bag_and_the_player_hears_why(self):
        # Both were refused in silence: 使用 did nothing that the player could see.
        with self.sandbox.lock:
            fashion.activate(self.session, DRESS, POSITION)
            fashion.activate_together(self.session, fashion.FIRST_CHARGE_DRESS, range(1, fashion.POSITIONS + 1))
        for item_type, words in ((PART, fashion.PART_HAD), (fashion.FIRST_CHARGE_BOX, fashion.DRESS_HAD)):
            with self.subTest(item=item_type):
                with self.sandbox.lock:
                    item = items.stock(self.session.character, self.session.db, item_type)
                self.client.send(items.MSG_ITEM, pack("u16 u64 u64 u32", item_use.USE, item.id, 0, 0))
                self.told(words)
                with self.sandbox.lock:
                    self.assertEqual(self.session.character[items.Inventory].get(item.id, items.BAG).amount, 1)


if __name__ == "__main__":
    unittest.main()
