"""The divination storage, as a bare connection sees it: what a prize taken out of it makes of the bag."""

import unittest

from sandbox import pack
from sandbox.features import divination, item_trade, items
from sandbox.testing import HeroInTown

PILL = 40004006  # 长生丹, which stacks to 999


class SandboxDivination(HeroInTown, unittest.TestCase):
    def take_out(self, prize):
        request = pack("u8 u64 u8 u64", divination.CHECK_OUT, 0, divination.LIST, prize.id)
        self.client.send(item_trade.MSG_PACKAGE, request)
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the take-out's
        self.client.expect_action(2061)

    def test_a_prize_taken_out_joins_the_stack_of_its_kind_in_the_bag(self):
        # Each prize took a slot of its own beside a stack of its kind: ten draws of pills filled ten slots, and a
        # bag with no free slot kept them stored, though the stack had room.
        cases = [(200, False, [203], False), (200, True, [203], False), (998, False, [999, 2], False),
                 (999, True, [999], True)]
        for held, full, stacks, stays in cases:
            with self.subTest(held=held, full=full):
                character = self.session.character
                with self.sandbox.lock:
                    inventory = character[items.Inventory]
                    inventory.items = [item for item in inventory.items if item.type != PILL]
                    stack = items.stock(character, self.session.db, PILL, held)
                    prize = items.stock(character, self.session.db, PILL, 3, position=divination.STORED)
                if full:
                    self.fill_bag()
                with self.sandbox.lock:
                    free = items.free_slots(character)
                self.take_out(prize)
                with self.sandbox.lock:
                    self.assertEqual(sorted((item.amount for item in items.stacks_of(character, PILL)), reverse=True),
                                     stacks)
                    self.assertEqual(stack.amount, stacks[0])
                    self.assertEqual(inventory.get(prize.id, divination.STORED) is not None, stays)
                    self.assertEqual(items.free_slots(character), free - (len(stacks) - 1))
                    inventory.items = [item for item in inventory.items if item.position != items.BAG or
                                       item.type == PILL]


if __name__ == "__main__":
    unittest.main()
