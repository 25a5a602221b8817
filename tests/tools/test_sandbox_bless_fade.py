"""The hallows' bless keeps the promise of its tab: a day after its last gain without a rise it loses 30%."""

import unittest
from datetime import datetime

from sandbox import pack
from sandbox.features import hallows
from sandbox.testing import HeroInTown

BASE_LAYOUT = "u8 u8 u32 u16 u16 u32 i64"


class SandboxBlessFade(HeroInTown, unittest.TestCase):
    def query(self):
        self.client.send(hallows.MSG_HALLOWS, pack("u8 i64 i64 i64 i64", hallows.QUERY, 0, 0, 0, 0))
        while (reader := self.client.expect(hallows.MSG_HALLOWS)).data[0] != hallows.BASE:
            pass  # the skills, which follow each answer
        return reader.read(BASE_LAYOUT)

    def test_a_bless_left_for_a_day_loses_thirty_percent_and_its_countdown(self):
        # The tab counted "祝福值降低30%" down to the day's end, and at its end the bless stood as it was.
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2027, 1, 3, 21, 0, 0))
            state = self.session.character[hallows.Hallows]
            state.level, state.bless, state.bless_time = 6, 50, 20270102210001
        told = self.query()
        self.assertEqual((told[2], told[-1]), (50, 20270102210001), "a second before the day is out")
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2027, 1, 3, 21, 0, 1))
        told = self.query()
        self.assertEqual((told[2], told[-1]), (35, 0))
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2027, 1, 5, 21, 0, 1))
        self.assertEqual(self.query()[2], 35, "it fades once for each gain left unused")


if __name__ == "__main__":
    unittest.main()
