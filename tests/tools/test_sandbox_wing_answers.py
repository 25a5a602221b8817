"""Requests whose panels wait for an answer before they send another: each is answered, refused or not."""

import unittest

from sandbox import pack
from sandbox.features import items, wings
from sandbox.testing import HeroInTown

FEATHER = 95000157  # what a wing's up-stage tries cost
WISH_LAYOUT = "u8 i32 i32 i32 i32 i32 i32 i32 i32 i32 u8 i64"


class SandboxAnswers(HeroInTown, unittest.TestCase):
    def wing(self, what, target=0, param=0):
        self.client.send(wings.MSG_WING, pack("u8 i32 i32", what, target, param))
        return self.client.expect(wings.MSG_WING).read(WISH_LAYOUT)

    def test_a_refused_wing_try_is_answered_with_the_wish_as_it_stands(self):
        with self.sandbox.lock:
            wing = self.session.character[wings.Wing]
            wing.level, wing.wish, wing.wish_time = 3, 14, 20270102101500
        told = self.wing(wings.UP_LEVEL)  # no feathers
        self.assertEqual((told[0], told[1], told[-1]), (wings.WISH, 14, 20270102101500))
        with self.sandbox.lock:
            wing.level = wings.TOP_LEVEL  # no stage above
            items.stock_all(self.session.character, self.session.db, {FEATHER: 5})
        self.assertEqual(self.wing(wings.UP_LEVEL)[:2], (wings.WISH, 14))
        with self.sandbox.lock:
            self.assertEqual((wing.level, items.count(self.session.character, FEATHER)), (wings.TOP_LEVEL, 5))
            wing.level = 3
        told = self.wing(wings.UP_LEVEL)  # a try that is paid gains wish, as before
        self.assertEqual(told[0], wings.WISH)
        self.assertGreater(told[1], 14)
        with self.sandbox.lock:
            self.assertEqual(items.count(self.session.character, FEATHER), 4)


if __name__ == "__main__":
    unittest.main()
