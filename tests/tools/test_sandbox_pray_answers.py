"""Requests whose panels wait for an answer before they send another: each is answered, refused or not."""

import unittest

from sandbox.features import welfare
from sandbox.testing import HeroInTown

PRAY = 2  # the pray request's sub-action; 1 carries the day's counts


class SandboxAnswers(HeroInTown, unittest.TestCase):
    def test_a_refused_pray_says_why_and_sends_the_days_counts(self):
        with self.sandbox.lock:
            allowed = welfare._privilege(self.session, welfare.PRAYS_A_DAY[welfare.PRAY_COPPER])
            welfare._pray_state(self.session).used[welfare.PRAY_COPPER] = allowed
        refused = [
            (welfare.PRAY_COPPER, "今日次数已用完，请大仙明日再来。"),  # the free pray and the rest are used up
            (welfare.PRAY_EXP, "元宝不足"),  # a new hero has no ingots
        ]
        for kind, words in refused:
            with self.subTest(kind=kind):
                self.client.send_action(welfare.ACTION_PRAY, PRAY, kind)
                self.told(words)
                counts = self.client.expect_action(welfare.ACTION_PRAY)
                self.assertEqual((counts.p1, counts.p2, counts.p3), (1, allowed, 0))


if __name__ == "__main__":
    unittest.main()
