"""The growth systems' pills, as a bare connection uses them from the bag."""

import unittest

from sandbox import pack
from sandbox.features import god_weapons, hallows, hero, item_use, items, levels, mounts
from sandbox.testing import HeroInTown

EXPERIENCE_PILL = 95000186  # 修为丹


class SandboxGrowthPills(HeroInTown, unittest.TestCase):
    def use(self, item_type, prepare):
        """Readies the hero with `prepare(character)`, then uses one pill of the type from the bag."""
        with self.sandbox.lock:
            prepare(self.session.character)
            pill = items.stock(self.session.character, self.session.db, item_type, 1)
        self.client.send(items.MSG_ITEM, pack("u16 u64 u64 u32", item_use.USE, pill.id, 0, 0))
        return pill

    def test_a_pill_that_the_stage_takes_no_more_of_stays_and_the_player_hears_why(self):
        # The bag's 使用 asks nothing of these pills: the hallows' below their fourth (sixth) stage, any pill over its
        # stage's count, the awakening's before it opens, the bless pill where no bless is gathered. The pill stayed,
        # and nothing was said.
        def hallows_at(level, gods=0):
            def prepare(character):
                character[hallows.Hallows].level, character[hallows.Hallows].gods = level, gods
            return prepare

        def mount_full(character):
            mount = character[mounts.Mount]
            mount.shown, mount.stars, mount.gods = 1, 16, 10

        cases = {"hallows below their fourth stage": (hallows.GOD_PILL, hallows_at(2)),
                 "hallows below their sixth stage": (hallows.DEMON_PILL, hallows_at(5)),
                 "hallows' stage full of god pills": (hallows.GOD_PILL, hallows_at(4, gods=10)),
                 "hallows not had": (hallows.GOD_PILL, hallows_at(0)),
                 "hallows' starred step, which has no bless": (hallows.BLESS_PILL, hallows_at(38)),
                 "the mount's stage full of god pills": (mounts.GOD_PILL, mount_full),
                 "no awakening yet": (god_weapons.WAKE_PILL, lambda character: None)}
        for case, (item_type, prepare) in cases.items():
            with self.subTest(case):
                pill = self.use(item_type, prepare)
                self.told(item_use.NO_MORE_PILLS)
                with self.sandbox.lock:
                    self.assertEqual(self.session.character[items.Inventory].get(pill.id, items.BAG).amount, 1)

    def test_an_experience_pill_at_the_top_levels_full_bar_stays_and_the_player_hears_why(self):
        # At the last level with its bar full the 修为丹 went, and gave nothing, and nothing was said.
        def at_the_top(full):
            def prepare(character):
                top = self.session.db.query(f"select max(id) as top from {levels.LEVELS}")[0]["top"]
                needed = self.session.db.row(levels.LEVELS, id=top)["exp"]
                character[hero.Hero].attributes.update({hero.Attr.LEVEL: top, hero.Attr.EXP: needed - (not full)})
            return prepare

        pill = self.use(EXPERIENCE_PILL, at_the_top(full=True))
        self.told(item_use.FULL_EXPERIENCE)
        with self.sandbox.lock:
            self.assertEqual(self.session.character[items.Inventory].get(pill.id, items.BAG).amount, 1)
        pill = self.use(EXPERIENCE_PILL, at_the_top(full=False))
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the use's
        self.client.expect_action(2061)
        with self.sandbox.lock:
            self.assertIsNone(self.session.character[items.Inventory].get(pill.id, items.BAG))
            numbers = self.session.character[hero.Hero]
            self.assertEqual(numbers[hero.Attr.EXP], self.session.db.row(levels.LEVELS, id=numbers.level)["exp"])


if __name__ == "__main__":
    unittest.main()
