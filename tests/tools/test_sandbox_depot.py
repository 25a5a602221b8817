"""The guild's exchange depot as its members see it, each on a bare connection."""

import unittest

from sandbox import pack
from sandbox.features import camps, guild, hero
from sandbox.testing import HeroInTown


class SandboxDepot(HeroInTown, unittest.TestCase):
    def test_a_hero_who_joins_a_guild_is_told_its_banknotes_at_once(self):
        """The client asks for them only when its guild dialog opens, and a hero joins from inside that dialog."""
        bob = self.sandbox.create_character("bob", "山鬼")
        with self.sandbox.lock:
            numbers = self.session.character[hero.Hero]
            numbers.country, numbers.attributes[hero.Attr.LEVEL] = camps.XIAN, 50
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, bob.id)
            made.banknotes = 1800
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.JOIN, made.id, 0, 0, ""))
        while (told := self.client.expect(guild.MSG_GANG).read(guild.ACTION))[0] != guild.RESOURCES:
            pass
        self.assertEqual(told[1], 1800)
        with self.sandbox.lock:
            self.assertIn(self.session.character.id, made.members)


if __name__ == "__main__":
    unittest.main()
