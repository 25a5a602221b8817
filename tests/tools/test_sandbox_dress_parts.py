"""A fashion part that lasts some minutes, as a bare connection sees it: it lapses as the client's count of it ends."""

import unittest
from datetime import datetime

from sandbox.features import fashion
from sandbox.testing import HeroInTown

DRESS, POSITION = 1, 1  # 青锋劲装's first part, which lasts 120 minutes
LATE_IN_A_MINUTE = datetime(2027, 1, 4, 15, 30, 50)


class SandboxDressParts(HeroInTown, unittest.TestCase):
    def held(self):
        with self.sandbox.lock:
            return [part.position for part in self.session.character[fashion.Wardrobe].parts if part.dress == DRESS]

    def test_a_part_lapses_when_the_time_counted_from_its_stamp_runs_out(self):
        # The stamp names the minute alone: the client counts the part's life from 15:30, so its panel read 未激活
        # for the fifty seconds while the server still held the part and counted its strength.
        minutes = self.sandbox.db.row("client_zr_base_fashiondress", id=DRESS)[f"item{POSITION}time"]
        with self.sandbox.lock:
            self.sandbox.clock.set(LATE_IN_A_MINUTE)
            fashion.activate(self.session, DRESS, POSITION, minutes)
        told = self.client.expect_action(fashion.ACTION_DRESS)
        self.assertEqual((told.p1, told.p2, told.p3, told.p4), (fashion.ACTIVATED, DRESS, POSITION, 2701041530))
        self.sandbox.clock.advance(minutes * 60 - LATE_IN_A_MINUTE.second - 1)
        self.assertEqual(self.held(), [POSITION])
        self.sandbox.clock.advance(1)
        self.assertEqual(self.held(), [])
        told = self.client.expect_action(fashion.ACTION_DRESS)
        self.assertEqual((told.p1, told.p2, told.p3), (fashion.DEACTIVATED, DRESS, POSITION))


if __name__ == "__main__":
    unittest.main()
