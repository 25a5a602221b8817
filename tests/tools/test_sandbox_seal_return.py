"""A seal monster felled in the field, as a hero's auto fight does, comes back to its place for the teams to seal."""

import unittest

from sandbox.features import combat, maps, seal_monsters, world
from sandbox.testing import HeroInTown


class SandboxSealReturn(HeroInTown, unittest.TestCase):
    def test_a_seal_monster_felled_in_the_field_comes_back_at_its_place(self):
        with self.sandbox.lock:
            maps.teleport(self.session, seal_monsters.SEAL_MAPS[0])
            player = world.player_of(self.session)
            placed = sorted((each.type, each.cell) for each in seal_monsters._seal_monsters(player.stage))
            self.assertEqual(len(placed), 2, "a king and a beast")
            for monster in seal_monsters._seal_monsters(player.stage):
                combat.kill(player, monster)
        self.sandbox.clock.advance(combat.CORPSE_SECONDS + 1)
        with self.sandbox.lock:
            self.assertEqual(seal_monsters._seal_monsters(player.stage), [], "both are gone for a while")
        self.sandbox.clock.advance(seal_monsters.SEAL_RETURN_SECONDS)
        with self.sandbox.lock:
            back = sorted((each.type, each.cell) for each in seal_monsters._seal_monsters(player.stage))
            self.assertEqual(back, placed)


if __name__ == "__main__":
    unittest.main()
