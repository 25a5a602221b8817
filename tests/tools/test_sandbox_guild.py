"""Guild mates on one sandbox, each on a bare connection."""

import unittest
from datetime import timedelta

from sandbox import pack
from sandbox.client import Client
from sandbox.features import actors, camps, guild, login, world
from sandbox.testing import HeroInTown


class SandboxGuild(HeroInTown, unittest.TestCase):
    def test_guild_mates_see_a_member_come_online_and_go_at_once(self):
        """An open member list follows him without asking again, for the client redraws it on each update."""
        bob, mate = self.second_player()
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, self.session.character.id)
            made.members[bob.id] = guild.Member()

        def presence():
            reader = self.client.expect(guild.MSG_GANGMEMBERLIST)
            self.assertEqual(reader.read("u8 u8"), (guild.MEMBERS_UPDATE, 1))
            member, _, _, _, _, online = reader.read("u64 u8 i16 u8 u8 u8")
            self.assertEqual(member, bob.id)
            return online

        mate.__exit__()
        self.assertEqual(presence(), guild.OFFLINE)
        again = self.enterContext(Client(self.server))
        again.enter("bob", login.admit(self.server, "bob"))
        self.assertEqual(presence(), guild.ONLINE)

    def test_a_guild_boss_left_standing_leaves_when_its_time_is_up(self):
        """Those in its map go back, and the members' panels learn that today's boss is over."""
        with self.sandbox.lock:
            # Early in the boss's evening hours, so that its half hour ends on the same day.
            evening = (self.sandbox.clock.local() + timedelta(days=1)).replace(hour=21, minute=5, second=0)
            self.sandbox.clock.set(evening.replace(microsecond=0))
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, self.session.character.id)
            made.level = 2

        def boss_state():
            while (told := self.client.expect(guild.MSG_GANG).read(guild.ACTION))[0] != guild.BOSS_STATE:
                pass
            return told[1]

        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.SUMMON, 0, 0, 0, ""))
        self.assertEqual(boss_state(), guild.BOSS_UP)
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.ENTER_BOSS, 0, 0, 0, ""))
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.BOSS_STATE, 0, 0, 0, ""))  # answered after the entry
        self.assertEqual(boss_state(), guild.BOSS_UP)
        with self.sandbox.lock:
            stage = world.player_of(self.session).stage
            self.assertEqual(stage.map, guild.BOSS_MAP)
        self.sandbox.clock.advance(guild.BOSS_SECONDS + 1)
        self.assertEqual(boss_state(), guild.BOSS_SUMMONED)
        with self.sandbox.lock:
            self.assertNotEqual(world.player_of(self.session).stage.map, guild.BOSS_MAP)
            self.assertEqual(stage.all(actors.Monster), [])


if __name__ == "__main__":
    unittest.main()
