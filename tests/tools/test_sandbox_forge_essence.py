"""The forge's count of essence, which its addition page pays from, after essence is spent elsewhere."""

import unittest

from sandbox import pack
from sandbox.features import equipment, forge, hero, pets
from sandbox.testing import HeroInTown

FIRST_TALENT = 1


class SandboxForgeEssence(HeroInTown, unittest.TestCase):
    def test_a_pet_talent_paid_with_essence_is_told_to_the_forge(self):
        me = self.session.character
        with self.sandbox.lock:
            pets._new_pet(me, self.session.db, 101)  # the talents are raised only with a pet
            me[hero.Hero][hero.Attr.ESSENCE] = 1000
            me[hero.Hero][hero.Attr.MONEY] = 1_000_000
            row = self.session.db.row("client_zr_base_petsharemagic", id=FIRST_TALENT * 1000 + 1)
        self.client.send(pets.MSG_PET, pack("u8 i64 i64", pets.UP_TALENT, FIRST_TALENT, 0))
        while True:
            act, *counters = self.client.expect(equipment.MSG_EQUIPFORGE).read("u8 u64*4")
            if act == forge.COUNTERS:
                break
        self.assertEqual(counters[3], 1000 - row["costsy"])


if __name__ == "__main__":
    unittest.main()
