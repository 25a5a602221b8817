"""Guild mates on one sandbox, each on a bare connection."""

import unittest

from sandbox.client import Client
from sandbox.features import camps, guild, login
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


if __name__ == "__main__":
    unittest.main()
