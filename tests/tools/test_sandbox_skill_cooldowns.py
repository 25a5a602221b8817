"""The skills' cooldowns that the server holds, against the ones that the game counts on its buttons."""

import unittest

from sandbox import pack, wire
from sandbox.client import Client
from sandbox.features import combat, hero, login, maps, pets, skills, world
from sandbox.testing import HeroInTown

PLAINS = 1002
WHIRLWIND, PET_BIG_SKILL = 107, 3101  # 18 s and 15 s


class SandboxSkillCooldowns(HeroInTown, unittest.TestCase):
    def cast(self, client, player, kind):
        user = player.id if kind == WHIRLWIND else 0  # the client casts its pet's skills with caster 0
        client.send(skills.MSG_MAGIC, pack(skills.MAGIC_ACTION, skills.USE, user, kind, 0, *player.cell))

    def told(self, client, kind):
        """The time left of a skill's cooldown, in the next learned-skill record of its type."""
        while (record := client.expect(skills.MSG_MAGICINFO).read("u64 u64 i32 u16 i32 i32"))[2] != kind:
            pass
        return record[5]

    def test_a_reconnect_keeps_the_cooldowns_running(self):
        # The client keeps counting across a broken connection; a server that forgot let the skill be cast again
        # at once, and told the time left as 0, which emptied the client's count while its button still ran.
        character = self.session.character
        with self.sandbox.lock:
            maps.teleport(self.session, PLAINS)
            character[skills.Book].levels[WHIRLWIND] = 1
            character[hero.Hero][hero.Attr.ANGER] = skills.FULL_ANGER
            pets._new_pet(character, self.session.db, 101, position=pets.FIGHT)
            player = world.player_of(self.session)
        for kind in WHIRLWIND, PET_BIG_SKILL:
            self.cast(self.client, player, kind)
            self.assertEqual(self.client.expect(combat.MSG_MAGICEFFECT).read(combat.EFFECT)[4], kind)
        with self.sandbox.lock:
            self.sandbox.clock.advance(5)
        client = self.enterContext(Client(self.server))
        verify, reconnected = login.admit(self.server, "ann"), 1
        client.send(wire.MSG_CONNECT, pack("u64 u32 name u32 i32 i32 i32", 0, verify, "ann", 1, 2, reconnected, 10))
        client.send_action(login.ACTION_ENTERMAP)
        client.expect_action(login.ACTION_ENTERMAP)
        client.send(skills.MSG_MAGIC, pack(skills.MAGIC_ACTION, skills.QUERY, player.id))
        self.assertEqual(self.told(client, WHIRLWIND), 13000, "the time left goes with the skill book")
        self.assertEqual(client.expect(skills.MSG_MAGIC).read("u8"), skills.QUERY, "the book's end")
        client.send(pets.MSG_PET, pack("u8 i64 i64", pets.QUERY_ALL, 0, 0))
        self.assertEqual(self.told(client, PET_BIG_SKILL), 10000, "and with the pets")
        with self.sandbox.lock:
            player = world.player_of(self.sandbox.session_of(character))
        for kind in WHIRLWIND, PET_BIG_SKILL:
            self.cast(client, player, kind)
            refusal = client.expect(skills.MSG_MAGIC).read(skills.MAGIC_ACTION)
            self.assertEqual((refusal[0], refusal[2], refusal[4]), (skills.ABORT, kind, skills.ABORT_COOLDOWN))


if __name__ == "__main__":
    unittest.main()
