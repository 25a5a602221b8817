"""Requests whose panels wait for an answer before they send another: each is answered, refused or not."""

import unittest

from sandbox import pack
from sandbox.features import pets
from sandbox.testing import HeroInTown


class SandboxAnswers(HeroInTown, unittest.TestCase):
    def pet(self, act, first):
        self.client.send(pets.MSG_PET, pack("u8 i64 i64", act, first, 0))
        return self.client.expect(pets.MSG_PET).read("u8 i64 i64 i64 i64")

    def test_a_refused_pet_try_is_answered_with_the_pet_as_it_stands(self):
        with self.sandbox.lock:
            pet = pets._new_pet(self.session.character, self.session.db, 101, star=2, fragments=1, level=1,
                                awake_star=pets.TOP_AWAKE_STAR)
            pet_id = pet.id
        refused = [
            (pets.UP_STAR, pet_id, (pets.UP_STAR, pet_id, 2, 0, 1)),  # no star stones
            (pets.AWAKEN, pet_id, (pets.AWAKEN, pet_id, 1, pets.TOP_AWAKE_STAR, 0)),  # all stars lit
            (pets.UP_TALENT, 1, (pets.UP_TALENT, 1, 0, 0, 0)),  # no essence
        ]
        for act, first, answer in refused:
            with self.subTest(act=act):
                self.assertEqual(self.pet(act, first), answer)
        with self.sandbox.lock:
            pet.awake_star = 3  # the level's stars not all lit: no breach yet
        self.assertEqual(self.pet(pets.BREACH, pet_id), (pets.BREACH, pet_id, 1, 0, 3))
        with self.sandbox.lock:
            self.assertEqual((pet.star, pet.fragments, pet.level, pet.awake_star), (2, 1, 1, 3))
            self.assertEqual(self.session.character[pets.Kennel].talents, {})


if __name__ == "__main__":
    unittest.main()
