"""The dreamland's barrier time, told in whole seconds, against the clock that the game runs on from it."""

import unittest
from datetime import datetime

from sandbox import pack
from sandbox.features import dreamland
from sandbox.testing import HeroInTown


class SandboxDreamlandClock(HeroInTown, unittest.TestCase):
    def send(self, code, value1=0):
        self.client.send(dreamland.MSG_DREAMLAND, pack("u8 i64 i64 text", code, value1, 0, ""))

    def told_time(self):
        """The time left and the end moment (0 outside a layer) of the next time report."""
        while (answer := self.client.expect(dreamland.MSG_DREAMLAND).read("u8 i64 i64"))[0] != dreamland.QUERY_TIME:
            pass
        return answer[1:]

    def test_the_end_of_a_stay_never_comes_before_its_barrier_time_runs_out(self):
        """The game leaves the layer at the end it was told: before the server's, the hero would keep a second."""
        layer = self.sandbox.db.query(f"select mapid from {dreamland.BOSSES} where sort = ?",
                                      dreamland.SORT_DREAMLAND)[0]["mapid"]
        with self.sandbox.lock:
            self.sandbox.clock.set(self.sandbox.clock.local().replace(minute=10, second=0, microsecond=700_000))
            dreamland._record(self.session).seconds = 60
            entered = self.sandbox.clock.local()
        self.send(dreamland.ENTER, layer)
        left, end = self.told_time()
        end = datetime.strptime(str(end), dreamland.MOMENT).replace(tzinfo=entered.tzinfo)
        self.assertEqual(left, 60)
        self.assertGreaterEqual((end - entered).total_seconds(), 60, "the game's clock would run out first")
        with self.sandbox.lock:
            self.sandbox.clock.advance((end - self.sandbox.clock.local()).total_seconds())
        # The game's clock is out: it leaves, and asks for the time left outside.
        self.send(dreamland.LEAVE)
        self.send(dreamland.QUERY_TIME)
        while (told := self.told_time())[1]:
            pass
        self.assertEqual(told, (0, 0), "the part of a second that the game's clock ran ahead is kept as a whole one")


if __name__ == "__main__":
    unittest.main()
