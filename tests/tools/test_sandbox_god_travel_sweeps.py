"""A god-travel sweep spends the day's challenges and the step's own passes as a fight does, and none past them: a
sweep asked again before the answer of the last one (a slow line, taps in a row) pays nothing more."""

import unittest

from sandbox.features import dungeons, god_travel, hero, items, vip
from sandbox.testing import HeroInTown

COPPER = 1


class SandboxGodTravelSweeps(HeroInTown, unittest.TestCase):
    def first_step_passed_with_three_stars(self):
        row = self.sandbox.db.row(god_travel.STEPS, id=1)
        step = self.sandbox.db.row(dungeons.STEPS, id=row["duplicate"])
        dungeon = step["duplicateid"]
        with self.sandbox.lock:
            record = god_travel._record(self.session)
            record.passed, record.stars[dungeon] = 1, 3
            dungeons._record(self.session).best[f"{dungeon}-1"] = step["star3secs"]
        return row, step, dungeon

    def sweep(self, dungeon, times):
        """Sweeps once for each of `times` and gives the copper that they paid."""
        character = self.session.character
        with self.sandbox.lock:
            had = items.count(character, COPPER)
            for _ in range(times):
                dungeons._sweep(self.session, dungeon, 1, 1)
            return items.count(character, COPPER) - had

    def test_sweeps_stop_at_the_steps_passes_and_at_the_days_challenges(self):
        row, step, dungeon = self.first_step_passed_with_three_stars()
        per_sweep = dict(god_travel._pairs(row["param1"]))[COPPER]
        limit = step["times"] or god_travel.DAILY_CHALLENGES
        for passed_today, challenges_left, paid in ((limit - 1, 5, 1), (0, 2, 2), (limit, 5, 0), (0, 0, 0)):
            with self.subTest(passed_today=passed_today, challenges_left=challenges_left):
                with self.sandbox.lock:
                    record = god_travel._record(self.session)
                    record.bought = 0
                    # The rest of the day's challenges went on other steps.
                    others = god_travel.DAILY_CHALLENGES - passed_today - challenges_left
                    record.today = {dungeon: passed_today, 0: others}
                self.assertEqual(self.sweep(dungeon, 3), paid * per_sweep)
                with self.sandbox.lock:
                    self.assertEqual(record.today[dungeon], passed_today + paid)
                    self.assertLessEqual(record.today[dungeon], limit)
                    self.assertEqual(god_travel._left(self.session), challenges_left - paid)

    def test_a_bought_challenge_can_be_swept(self):
        _, _, dungeon = self.first_step_passed_with_three_stars()
        with self.sandbox.lock:
            record = god_travel._record(self.session)
            record.today = {0: god_travel.DAILY_CHALLENGES}
            self.session.character[vip.Vip].growth = 10 ** 9
            self.session.character[hero.Hero].attributes[hero.Attr.EMONEY2] = god_travel.PRICE
            god_travel._buy(self.session)
            self.assertEqual(god_travel._left(self.session), 1)
        self.assertGreater(self.sweep(dungeon, 2), 0)
        with self.sandbox.lock:
            self.assertEqual(record.today[dungeon], 1)
            self.assertEqual(god_travel._left(self.session), 0)


if __name__ == "__main__":
    unittest.main()
