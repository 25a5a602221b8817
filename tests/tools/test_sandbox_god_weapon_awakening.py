"""The god weapons' awakening at the top of its track, as a bare connection asks for it."""

import unittest

from sandbox import pack
from sandbox.features import god_weapons, items
from sandbox.testing import HeroInTown

STONE = 95000004


class SandboxGodWeaponAwakening(HeroInTown, unittest.TestCase):
    def test_the_top_level_takes_no_more_stars_and_keeps_the_stones(self):
        # The awakening panel shows level 100 as complete, but a star asked there was lit and paid for all the same.
        me = self.session.character
        with self.sandbox.lock:
            god_weapons.give_weapons(me, self.sandbox.db)
            arsenal = me[god_weapons.Arsenal]
            arsenal.level, arsenal.star = god_weapons.TOP_AWAKE_LEVEL, 0
            items.stock(me, self.session.db, STONE, 20)
        for kind in 1, 2:
            self.client.send(god_weapons.MSG_GODWEAPON, pack("u8 u32*10", god_weapons.AWAKEN, kind))
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the awakenings'
        self.client.expect_action(2061)
        with self.sandbox.lock:
            self.assertEqual((arsenal.level, arsenal.star, arsenal.bless), (god_weapons.TOP_AWAKE_LEVEL, 0, 0))
            self.assertEqual(items.count(me, STONE), 20)


if __name__ == "__main__":
    unittest.main()
