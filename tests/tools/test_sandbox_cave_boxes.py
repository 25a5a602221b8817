"""A treasure cave's box: the client turns its panel to the page after the box's as soon as the box is answered, from
the claims that it holds by then, so that the floor information with the new claim must come before that answer."""

import unittest

from sandbox import wire
from sandbox.features import treasure_cave
from sandbox.testing import HeroInTown

EXPERIENCE = 1


class SandboxCaveBoxes(HeroInTown, unittest.TestCase):
    def test_the_claim_is_told_before_the_box_is_answered(self):
        with self.sandbox.lock:
            fifth = treasure_cave._row(self.session, EXPERIENCE, treasure_cave.PAGE)
            record = treasure_cave._record(self.session)
            record.history[EXPERIENCE] = record.today[EXPERIENCE] = fifth["id"]
        self.client.send(treasure_cave.MSG_TREASURECAVE, wire.pack("u8 i64 i64", treasure_cave.BOX, fifth["id"], 0))
        claims = None
        while (reader := self.client.expect(treasure_cave.MSG_TREASURECAVE)).read("u8") != treasure_cave.BOX:
            kind, *_ = reader.read("i64*4")
            if kind == EXPERIENCE:
                claims = reader.read("text")
        # The first page's bit: the box of floors 1 to 5 is taken.
        self.assertEqual(claims, "1")


if __name__ == "__main__":
    unittest.main()
