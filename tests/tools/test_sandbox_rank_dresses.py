"""The rank of gods brings the dresses that its daily panel shows for each range of levels, and that the fashion tab
says are won by rising in it."""

import unittest

from sandbox import pack
from sandbox.client import Client
from sandbox.features import fashion, login, rank_gods
from sandbox.testing import HeroInTown

SHINJIANG, TIANWANG = 7, 8  # 神将铠 for levels 1 to 9, 天王袍 from level 10


class SandboxRankDresses(HeroInTown, unittest.TestCase):
    def rise(self):
        """Asks the server for the next level, as the panel's button does, and waits for the level it answers."""
        self.client.send(rank_gods.MSG_QUVARDENBANG, pack("u8 u64", rank_gods.UP_LEV, 0))
        while (reply := self.client.expect(rank_gods.MSG_QUVARDENBANG).read("u8 i64 i64 i64"))[0] != rank_gods.QUERY:
            pass
        return reply[1]

    def test_each_range_of_levels_brings_its_dress_whole(self):
        # Every dress of the 众神时装 tab said 众神之巅晋升获得, and rising to any level gave none of them.
        character = self.session.character
        with self.sandbox.lock:
            character[rank_gods.Rank].level, character[rank_gods.Rank].experience = 8, 10 ** 6
            character[fashion.Wardrobe].parts.append(fashion.Part(SHINJIANG, 1, 0, minutes=60))
        self.assertEqual(self.rise(), 9)
        with self.sandbox.lock:
            self.assertTrue(fashion.complete(character, SHINJIANG))
            self.assertEqual([part.minutes for part in character[fashion.Wardrobe].parts], [0] * fashion.POSITIONS)
            self.assertFalse(fashion.complete(character, TIANWANG))
        self.assertEqual(self.rise(), 10)
        with self.sandbox.lock:
            self.assertTrue(fashion.complete(character, TIANWANG))

    def test_a_hero_who_rose_before_finds_his_dresses_at_the_next_login(self):
        with self.sandbox.lock:
            self.session.character[rank_gods.Rank].level = 25
        self.client.__exit__()
        with self.sandbox.changed:
            self.sandbox.changed.wait_for(lambda: not self.sandbox.session_of(self.session.character), 10)
        again = self.enterContext(Client(self.server))
        again.enter("ann", login.admit(self.server, "ann"))
        with self.sandbox.lock:
            character = login.roles_of(self.sandbox, "ann", self.server.id)[0]
            dresses = [dress for dress in (SHINJIANG, TIANWANG, 9, 10, 11) if fashion.complete(character, dress)]
        self.assertEqual(dresses, [SHINJIANG, TIANWANG, 9], "the dresses of levels 1, 10 and 20")


if __name__ == "__main__":
    unittest.main()
