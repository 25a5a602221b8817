"""What one player learns of another's attributes, as a bare connection asks for it."""

import unittest

from sandbox import pack
from sandbox.features import equipment, hero, items, profile
from sandbox.features.hero import Attr
from sandbox.testing import HeroInTown

ADD_DAMAGE, SUB_DAMAGE, RESIST_IGNORE, HOLY = 34, 35, 40, 27  # 增伤, 减伤, 破抗, 神圣


class SandboxProfile(HeroInTown, unittest.TestCase):
    def test_the_detail_record_tells_the_special_attributes_that_the_hero_has(self):
        # Another player's 详细属性 read 破抗 3, his stamina, and 增伤 and 减伤 0 where his red armour gives
        # 100 of each, which his fight power counts.
        with self.sandbox.lock:
            me = self.session.character
            items.stock(me, self.sandbox.db, items.piece(equipment.ARMOUR, 2, equipment.RED), position=equipment.ARMOUR)
            me[hero.Hero].attributes.update({Attr.VIT: 3, Attr.ANGER: 850})
        self.client.send(profile.MSG_QUERYOTHER, pack("u8 u64 u64", profile.DETAIL, me.id, 0))
        reply = self.client.expect(profile.MSG_QUERYOTHER)
        self.assertEqual(reply.read("u8 u64"), (profile.DETAIL, me.id))
        reply.read("name name name i32")
        special = dict(zip(profile.DETAIL_TYPES, reply.read(f"i32*{len(profile.DETAIL_TYPES)}")))
        self.assertEqual((special[ADD_DAMAGE], special[SUB_DAMAGE]), (100, 100))
        self.assertEqual((special[RESIST_IGNORE], special[HOLY]), (0, 0), "his stamina and anger are none of these")


if __name__ == "__main__":
    unittest.main()
