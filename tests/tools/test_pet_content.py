"""A pet not yet had shows on its page the fight power of its type row: the figure it must bring when it comes."""

import os
import unittest
from pathlib import Path

from sandbox.database import Database
from sandbox.features import combat, pets

DB = Database(Path(os.environ["JADEWAY_BUILD"]) / "content" / "plain" / "dbs" / "game_db.db")


class PetContent(unittest.TestCase):
    def test_a_pet_not_had_shows_the_fight_power_that_it_comes_with(self):
        # 青鸾's page said 战力 7800 until it was activated, and 5840 from then on at the same attributes.
        kinds = [row for row in DB.rows("client_zr_base_pet_type") if row["needitem"]]
        self.assertEqual(len(kinds), 4)
        for row in kinds:
            with self.subTest(pet=row["name"]):
                come = pets.Pet(star=1)
                come.skills[0] = row["skill1"]  # what an activation teaches
                self.assertEqual(row["fight"], combat.power_of(pets._pet_gains(DB, row["id"], come)))


if __name__ == "__main__":
    unittest.main()
