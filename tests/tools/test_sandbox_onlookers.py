"""What a player sees of another on the same map, each on a bare connection."""

import types
import unittest
from unittest import mock

from sandbox.features import actors, camps, combat, equipment, hero, maps, world
from sandbox.testing import HeroInTown

PLAINS = 1002


class SandboxOnlookers(HeroInTown, unittest.TestCase):
    def bob_beside(self):
        bob, _ = self.second_player()
        with self.sandbox.lock:
            bob_session = self.sandbox.session_of(bob)
            for session in self.session, bob_session:
                maps.teleport(session, PLAINS)
            world.place(world.player_of(bob_session), world.player_of(self.session).cell)
        return bob, bob_session

    def until_seen(self, wanted, field, layout="name name i32 i32 u16"):
        """Reads the records of players until one of them carries `wanted` as its `field`'th value after the name."""
        seen = None
        while seen != wanted:  # his first record, on his arrival, carries the old value
            reader = self.client.expect(world.MSG_PLAYER)
            kind, actor, *_ = reader.read("u32 u64 u8 u16 u16")
            if kind == actors.Player.kind:  # monsters come in the same message
                seen = actor, reader.read(layout)[field]

    def test_those_who_see_a_hero_are_told_his_new_level(self):
        """Another player's target frame reads the level from the hero's record, which must follow a level-up."""
        bob, bob_session = self.bob_beside()
        with self.sandbox.lock:
            level = bob[hero.Hero].level + 1
            hero.update(bob_session, {hero.Attr.LEVEL: level})
        self.until_seen((bob.id, level), -1)

    def test_those_who_see_a_hero_are_told_his_new_most_life(self):
        """A better piece, a dress or a forged one raises the most life that another's target frame shows."""
        bob, bob_session = self.bob_beside()
        with self.sandbox.lock:
            most = world.player_of(bob_session).max_life + 1400
            with mock.patch.object(combat, "strength_of", lambda actor: combat.Strength(0, 0, most)):
                equipment.refit_hero(bob_session)
        self.until_seen((bob.id, most), 2)

    def test_those_who_see_a_hero_are_told_the_camp_he_chooses(self):
        """The camp's mark above his name, and whom camp fights let strike him, follow his choice at once."""
        bob, bob_session = self.bob_beside()
        with self.sandbox.lock:
            camps.choose(bob_session, types.SimpleNamespace(p1=camps.YAO))
        self.until_seen((bob.id, camps.YAO), -1, "name name i32 i32 u16 i32 u64 name u8")
