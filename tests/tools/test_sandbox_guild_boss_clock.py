"""The guild boss's time left, which travels in whole seconds, against the clock that the game counts down from it."""

import unittest

from sandbox import pack
from sandbox.features import camps, guild
from sandbox.testing import HeroInTown


class SandboxGuildBossClock(HeroInTown, unittest.TestCase):
    def test_the_time_left_never_runs_ahead_of_the_boss(self):
        """Rounded down, the panel would reach 0 and close its entry while the boss still stands."""
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, self.session.character.id)
        for left, told in ((10.4, 11), (0.4, 1), (7, 7)):
            with self.subTest(left=left):
                with self.sandbox.lock:
                    made.boss_day = guild._today(self.session)
                    made.boss_ends = self.sandbox.clock.now() + left
                self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.BOSS_STATE, 0, 0, 0, ""))
                while (state := self.client.expect(guild.MSG_GANG).read(guild.ACTION))[0] != guild.BOSS_STATE:
                    pass
                self.assertEqual(state[1:3], (guild.BOSS_UP, told))


if __name__ == "__main__":
    unittest.main()
