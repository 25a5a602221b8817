"""A treasure cave's box: the client turns its panel to the page after the box's as soon as the box is answered, from
the claims that it holds by then, so that the floor information with the new claim must come before that answer. The
client asks for a box with two free slots: what the bag cannot hold of it comes by mail, as its reward popup says."""

import unittest

from sandbox import wire
from sandbox.features import items, mail, treasure_cave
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

    def test_what_the_bag_cannot_hold_of_a_box_comes_by_mail(self):
        character = self.session.character
        with self.sandbox.lock:
            fifteenth = treasure_cave._row(self.session, EXPERIENCE, 3 * treasure_cave.PAGE)  # three goods and copper
            goods = items.parse_goods(fifteenth["dreward"])
            record = treasure_cave._record(self.session)
            record.history[EXPERIENCE] = record.today[EXPERIENCE] = fifteenth["id"]
            record.claimed[EXPERIENCE] = [1, 2]
            before = {item: items.count(character, item) for item, _ in goods}
        self.fill_bag()
        with self.sandbox.lock:
            for piece in character[items.Inventory].at(items.BAG)[-2:]:
                character[items.Inventory].items.remove(piece)
        self.client.send(treasure_cave.MSG_TREASURECAVE, wire.pack("u8 i64 i64", treasure_cave.BOX, fifteenth["id"], 0))
        while self.client.expect(treasure_cave.MSG_TREASURECAVE).read("u8") != treasure_cave.BOX:
            pass
        with self.sandbox.lock:
            self.assertEqual(items.free_slots(character), 0, "the bag holds no more than it can")
            posted = [letter for letter in character[mail.Mailbox].mails
                      if letter.title == treasure_cave.FULL_BAG_MAIL[0]]
            self.assertEqual(len(posted), 1)
            for item, amount in goods:
                self.assertEqual(items.count(character, item) - before[item] + posted[0].goods.get(item, 0), amount,
                                 item)
            self.assertEqual(record.claimed[EXPERIENCE], [1, 2, 3])


if __name__ == "__main__":
    unittest.main()
