"""A hero who has fallen to another player, on a bare connection."""

import unittest

from sandbox.features import combat, maps, tasks, world
from sandbox.testing import HeroInTown

CLOUDS, CLOUDS_GATE, TOWN = 1003, (71, 132), 1012  # the gate of 云海洲 leads to 青玉京
CRYSTALS, CRYSTAL = 4064, 13002  # a task to gather three of them


class SandboxFallen(HeroInTown, unittest.TestCase):
    def test_a_fallen_hero_on_a_gate_stays_where_he_fell_until_he_rises(self):
        """His client may end a walk begun before the blow on a gate; he must not wake in town, killed there."""
        bob, mate = self.second_player()
        for session, cell in ((self.session, CLOUDS_GATE), (self.sandbox.session_of(bob), (75, 132))):
            with self.sandbox.lock:
                maps.teleport(session, CLOUDS, cell)
            (self.client if session is self.session else mate).expect_action(maps.ACTION_CHANGEMAP)
        with self.sandbox.lock:
            hero_player = world.player_of(self.session)
            combat.kill(world.player_of(self.sandbox.session_of(bob)), hero_player)
        self.client.send_action(maps.ACTION_CHANGEMAP)
        self.client.expect_action(combat.ACTION_KILLED_INFO)
        self.client.send_action(combat.ACTION_QUICK_REBORN, 2)  # at the revive point: an answer comes
        self.client.expect_action(maps.ACTION_CHANGEMAP)
        with self.sandbox.lock:
            self.assertEqual(world.player_of(self.session).stage.map, CLOUDS, "not through the gate")

    def test_a_fallen_hero_gathers_nothing(self):
        """His client's gathering bar, begun before the blow, may run out while he lies dead."""
        with self.sandbox.lock:
            player = world.player_of(self.session)
            self.session.character[tasks.Journal].tasks[CRYSTALS] = tasks.Task()
            crystal = world.spawn(player.stage, CRYSTAL, player.cell)
            combat.kill(None, player)
        self.client.expect_action(combat.ACTION_KILLED_INFO)
        self.client.send_action(tasks.ACTION_GATHER, crystal.id)
        self.client.send_action(combat.ACTION_QUICK_REBORN, 2)
        self.client.expect_action(maps.ACTION_CHANGEMAP)
        with self.sandbox.lock:
            self.assertEqual(self.session.character[tasks.Journal].tasks[CRYSTALS].progress, [0, 0, 0])
            self.assertIn(crystal.id, player.stage.actors)


if __name__ == "__main__":
    unittest.main()
