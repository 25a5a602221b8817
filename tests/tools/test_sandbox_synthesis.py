"""What a synthesis makes of bound and unbound materials."""

import unittest

from sandbox.features import gems, items
from sandbox.testing import HeroInTown

STONE, GUARD_STONE, FIRST_RECIPE = 95000014, 95000015, 1  # three stones make one guard stone


class SandboxSynthesis(HeroInTown, unittest.TestCase):
    def made(self, *stocks):
        me = self.session.character
        with self.sandbox.lock:
            for amount, bound in stocks:
                items.stock(me, self.session.db, STONE, amount, bound=bound)
        self.client.send_action(gems.ACTION_SYNTHESIS, gems.SYNTHESISE, FIRST_RECIPE, GUARD_STONE, 1)
        self.assertEqual(self.client.expect_action(gems.ACTION_SYNTHESIS).p3, 1)
        with self.sandbox.lock:
            return [(item.amount, item.bound) for item in items.stacks_of(me, GUARD_STONE)]

    def test_a_product_of_bound_materials_is_bound(self):
        for stocks, made in ((((3, False),), [(1, False)]), (((3, True),), [(1, True)]),
                             (((2, True), (1, False)), [(1, True)])):
            with self.subTest(stocks=stocks):
                with self.sandbox.lock:
                    self.session.character[items.Inventory].items[:] = [
                        item for item in self.session.character[items.Inventory].items
                        if item.type not in (STONE, GUARD_STONE)]
                self.assertEqual(self.made(*stocks), made)


if __name__ == "__main__":
    unittest.main()
