"""The god weapons' skill books, as a bare connection uses them from the bag."""

import unittest

from sandbox import pack
from sandbox.features import god_weapon_books, god_weapons, item_use, items
from sandbox.testing import HeroInTown


class SandboxGodWeaponBooks(HeroInTown, unittest.TestCase):
    def use(self, book):
        self.client.send(items.MSG_ITEM, pack("u16 u64 u64 u32", item_use.USE, book.id, 0, 0))

    def test_a_book_that_no_weapon_can_learn_stays_and_the_player_hears_why(self):
        # Without a weapon, or once the weapon holds the skill, 使用 took nothing and said nothing.
        me = self.session.character
        with self.sandbox.lock:
            book_type = 95020101
            weapon_id, _ = god_weapon_books._book_skills(self.session.db)[book_type][0]
            first, second = (items.stock(me, self.session.db, book_type, 1, bound=bound) for bound in (True, False))
        self.use(first)
        self.told(god_weapon_books.NO_LEARNER)
        with self.sandbox.lock:
            self.assertEqual(me[items.Inventory].get(first.id, items.BAG).amount, 1, "no weapon: the book stays")
            me[god_weapons.Arsenal].weapons[weapon_id] = [1, 0, 0] + [0] * god_weapons.SLOTS
        self.use(first)
        self.use(second)
        self.told(god_weapon_books.NO_LEARNER)
        with self.sandbox.lock:
            inventory = me[items.Inventory]
            self.assertIsNone(inventory.get(first.id, items.BAG), "the first book taught the weapon")
            self.assertEqual(inventory.get(second.id, items.BAG).amount, 1, "the weapon holds that skill already")
