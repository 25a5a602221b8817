"""What an equipment chest holds, as a bare connection sees it: a piece of the hero's own level."""

import unittest

from sandbox import pack
from sandbox.features import hero, item_use, items
from sandbox.testing import HeroInTown

PURPLE, ORANGE, GOD = 95020013, 95020014, 95001691
TIER_LEVELS = (1, 20, 40, 60, 80, 100, 120)  # the required levels of the seven tiers of equipment
GILDED_FROM = 60  # the least level of an orange piece that the upgrade window gilds


class SandboxChests(HeroInTown, unittest.TestCase):
    def open_at(self, level, chest):
        """The template of the piece that the chest gives a hero of the level."""
        with self.sandbox.lock:
            self.session.character[hero.Hero].attributes[hero.Attr.LEVEL] = level
            box = items.stock(self.session.character, self.session.db, chest)
            had = {item.id for item in self.session.character[items.Inventory].at(items.BAG)}
        self.client.send(items.MSG_ITEM, pack("u16 u64 u64 u32", item_use.USE, box.id, 0, 0))
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the use's
        self.client.expect_action(2061)
        with self.sandbox.lock:
            pieces = [item for item in self.session.character[items.Inventory].at(items.BAG)
                      if item.id not in had and item.type // 1_000_000 == 10]
            self.assertEqual(len(pieces), 1, (level, chest))
            return items.template(self.session.db, pieces[0].type)

    def test_a_chest_gives_the_highest_tier_that_the_hero_can_wear(self):
        # A level-60 hero found a level-40 piece in the orange chest, and at 100 a level-60 one: the 极品 of the
        # chest's text was a tier or two behind what he wore, and too low for the upgrade window to gild.
        for level in (1, 19, 20, 45, 60, 99, 100, 120):
            for chest in (PURPLE, ORANGE, GOD):
                with self.subTest(level=level, chest=chest):
                    piece = self.open_at(level, chest)
                    self.assertEqual(piece["reqlevel"], max(tier for tier in TIER_LEVELS if tier <= level))

    def test_an_orange_chest_opened_at_the_gilding_level_gives_a_piece_that_can_be_gilded(self):
        piece = self.open_at(GILDED_FROM, ORANGE)
        self.assertEqual((piece["color"], piece["reqlevel"]), (4, GILDED_FROM))


if __name__ == "__main__":
    unittest.main()
