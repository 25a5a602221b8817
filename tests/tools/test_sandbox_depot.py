"""The guild's exchange depot as its members see it, each on a bare connection."""

import unittest

from sandbox import pack
from sandbox.features import camps, guild, guild_depot, hero, items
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

    def test_a_piece_past_its_twenty_days_is_gone_from_the_depot_unsold(self):
        """The client marks such a piece spent; it is neither listed nor sold, while one within its days still is."""
        me = self.session.character
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, me.id)
            made.banknotes = 5000
            now = int(self.sandbox.clock.now())
            spent, lasting = (items.Item(id=number, type=items.piece(2, 2, 3), position=guild_depot.DEPOT_POSITION,
                                         expires=now + seconds) for number, seconds in ((71, 0), (72, 3600)))
            made.depot += [spent, lasting]
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.DEPOT, guild_depot.DEPOT_POSITION, 0, 0, ""))
        self.assertEqual(self.client.expect(items.MSG_ITEMINFO).read("u8 u64"), (guild_depot.INFO_DEPOT, lasting.id))
        for piece, answer in ((spent, (0, 0, spent.id)), (lasting, (1, 1, lasting.id))):
            self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.BUY, piece.id, 0, 0, ""))
            while (reply := self.client.expect(guild.MSG_GANG).read(guild.ACTION))[0] != guild.BUY:
                pass
            self.assertEqual(reply[1:4], answer)
        with self.sandbox.lock:
            self.assertEqual(made.depot, [])
            self.assertEqual([each.id for each in me[items.Inventory].items if each.id in (71, 72)], [72])

    def test_the_banknotes_stop_at_the_most_the_client_holds(self):
        """It holds them in a signed 32-bit word: 800 more on top of 2,147,483,000 read as a sum below nothing there,
        and the depot then sold nothing. The piece is still taken."""
        me = self.session.character
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, me.id)
            made.banknotes = 2_147_483_000
            gift = items.Item(id=73, type=items.piece(2, 2, 3), position=items.BAG)
            me[items.Inventory].items.append(gift)
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.SELL, gift.id, 0, 0, ""))
        while (told := self.client.expect(guild.MSG_GANG).read(guild.ACTION))[0] != guild.RESOURCES:
            pass
        self.assertEqual(told[1], 2**31 - 1)
        with self.sandbox.lock:
            self.assertEqual([each.id for each in made.depot], [gift.id])


if __name__ == "__main__":
    unittest.main()
