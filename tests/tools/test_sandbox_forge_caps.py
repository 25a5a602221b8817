"""The forge's strengthening and addition at the most that the worn piece allows, as a bare connection asks."""

import unittest

from sandbox import pack
from sandbox.features import equipment, forge, hero, items
from sandbox.testing import HeroInTown

HELMET, STRENGTH_ITEM = 1, 95000014


class SandboxForgeCaps(HeroInTown, unittest.TestCase):
    def test_a_slot_at_its_pieces_cap_rises_no_further(self):
        # The forge greys 强化 and 追加 there (精装可提升强化上限), but a level asked all the same was granted and paid.
        me = self.session.character
        with self.sandbox.lock:
            piece = items.stock(me, self.session.db, items.piece(HELMET, 1, 3), position=HELMET)  # purple, level 20
            cap = self.session.db.row("client_zr_base_equipsaalimit", id=20 * 100 + 3)
            forge.levels(me, HELMET)[:2] = cap["smax"], cap["amax"]
            items.stock(me, self.session.db, STRENGTH_ITEM, 50)
            me[hero.Hero][hero.Attr.ESSENCE] = 100_000
        self.client.send(equipment.MSG_EQUIPFORGE, pack("u8 u64*4", forge.STRENGTHEN, HELMET, piece.id, 0, 0))
        self.client.send(equipment.MSG_EQUIPFORGE, pack("u8 u64*4", forge.ADD, HELMET, 0, 0, 0))
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the forge's
        self.client.expect_action(2061)
        with self.sandbox.lock:
            self.assertEqual(forge.levels(me, HELMET)[:2], [cap["smax"], cap["amax"]])
            self.assertEqual((items.count(me, STRENGTH_ITEM), me[hero.Hero][hero.Attr.ESSENCE]), (50, 100_000))

    def test_essence_near_the_most_stops_at_what_the_user_information_holds(self):
        # Beyond 4294967295 the word wrapped: 42.9亿 essence turned into a handful after an extraction.
        most = 2**32 - 1
        me = self.session.character
        with self.sandbox.lock:
            piece = items.stock(me, self.session.db, items.piece(HELMET, 1, 3))  # purple, level 20: 40 essence
            me[hero.Hero][hero.Attr.ESSENCE] = most - 10
        self.client.send(equipment.MSG_EQUIPFORGE, pack("u8 u64*4", forge.EXTRACT, piece.id, 1, 0, 0))
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the forge's
        self.client.expect_action(2061)
        with self.sandbox.lock:
            self.assertIsNone(me[items.Inventory].get(piece.id))
            self.assertEqual(me[hero.Hero][hero.Attr.ESSENCE], most)


if __name__ == "__main__":
    unittest.main()
