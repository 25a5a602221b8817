"""What a player sees of another on the same map, each on a bare connection."""

import unittest

from sandbox.features import actors, hero, maps, world
from sandbox.testing import HeroInTown

PLAINS = 1002


class SandboxOnlookers(HeroInTown, unittest.TestCase):
    def test_those_who_see_a_hero_are_told_his_new_level(self):
        """Another player's target frame reads the level from the hero's record, which must follow a level-up."""
        bob, mate = self.second_player()
        with self.sandbox.lock:
            bob_session = self.sandbox.session_of(bob)
            for session in self.session, bob_session:
                maps.teleport(session, PLAINS)
            world.place(world.player_of(bob_session), world.player_of(self.session).cell)
            level = bob[hero.Hero].level + 1
            hero.update(bob_session, {hero.Attr.LEVEL: level})
        seen = None
        while seen != (bob.id, level):  # his first record, on his arrival, carries the old level
            reader = self.client.expect(world.MSG_PLAYER)
            kind, actor, *_ = reader.read("u32 u64 u8 u16 u16")
            if kind == actors.Player.kind:  # monsters come in the same message
                seen = actor, reader.read("name name i32 i32 u16")[-1]
