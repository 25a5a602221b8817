"""A step dungeon's times, which travel in whole seconds, against the clock that the game runs from them."""

import unittest

from sandbox import pack
from sandbox.features import actors, combat, dungeons, maps, world
from sandbox.testing import HeroInTown


class SandboxDungeonClock(HeroInTown, unittest.TestCase):
    def enter(self):
        self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.ENTER, 1, 1))
        self.client.expect_action(maps.ACTION_CHANGEMAP)
        self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.START_STEP))
        while self.client.expect(dungeons.MSG_DUPLICATE).read("u8 i64*6")[2] != dungeons.ONGOING:
            pass
        with self.sandbox.lock:
            return self.sandbox.db.row(dungeons.STEPS, id=self.session[dungeons.Run].config)

    def reply(self, action):
        while (values := self.client.expect(dungeons.MSG_DUPLICATE).read("u8 i64*6"))[0] != action:
            pass
        return values

    def kill(self, count=None):
        with self.sandbox.lock:
            player = world.player_of(self.session)
            for monster in player.stage.all(actors.Monster)[:count]:
                combat.kill(player, monster)

    def test_the_time_left_never_runs_ahead_of_the_server(self):
        """The game counts its star times down from the time left: rounded down, it would give up a star early."""
        row = self.enter()
        self.sandbox.clock.advance(0.4)
        self.kill(1)
        self.assertEqual(self.reply(dungeons.STEP_INFO)[6], row["totalsecs"], "0.4 s gone: the whole time is left")

    def test_a_step_after_the_first_is_told_the_time_left_of_the_run(self):
        first = self.enter()
        self.sandbox.clock.advance(10)
        self.kill()
        while (info := self.reply(dungeons.STEP_INFO))[1] != first["id"] + 1:
            pass
        self.assertEqual(info[6], first["totalsecs"] - 10, "the trace's stars count the whole run, as the result does")
        self.sandbox.clock.advance(first["totalsecs"] - 10)
        self.reply(dungeons.FAIL)

    def test_a_clearing_past_the_three_star_time_by_a_part_of_a_second_is_not_rated_three_stars(self):
        row = self.enter()
        self.assertGreater(row["star3secs"], 0)
        self.sandbox.clock.advance(row["star3secs"] + 0.4)
        self.kill()
        used = self.reply(dungeons.STEP_FINISH)[4]
        self.assertEqual(used, row["star3secs"] + 1, "the game rates 3 stars up to star3secs, as its trace counts")


if __name__ == "__main__":
    unittest.main()
