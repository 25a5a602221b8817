"""Grinding lays the goods whose sources send the player to grind: the pet shards and pills above all, which nothing
else gives."""

import random
import unittest
from collections import Counter

from sandbox.features import actors, combat, map_travel, maps, world
from sandbox.testing import HeroInTown

PLAINS, GRINDING_PREY = 1002, 11003
# The shards that call 白泽, 青鸾 and 九尾狐 and the pill that all pets eat: their tips send the player to grind.
PET_GOODS = {95030102, 95030103, 95030111, 95000712}
# The god weapons' pills, which their tips only say the bag lacks: 神兵灵丹 and 神兵觉醒丹.
GOD_WEAPON_PILLS = {95000815, 95000690}


class SandboxWildGoods(HeroInTown, unittest.TestCase):
    def grind(self, kills):
        """The goods laid for the hero by `kills` kills of a grinding monster on the plains (money, gear and the map's
        collection fragments left out)."""
        gear = {row["id"] for row in self.sandbox.db.query("select id from client_zr_base_itemtype "
                                                            "where id / 10000000 = 1")}
        gear |= set(map_travel.common_fragments(self.sandbox.db, PLAINS, 1000))
        laid = Counter()
        with self.sandbox.lock:
            maps.teleport(self.session, PLAINS)
            player = world.player_of(self.session)
            player.stage.random = random.Random(7)
            for _ in range(kills):
                combat.kill(player, world.spawn(player.stage, GRINDING_PREY, player.cell))
            for heap in player.stage.all(actors.Drop):
                if heap.owner == player.id and heap.item_type and heap.item_type not in gear:
                    laid[heap.item_type] += heap.amount
        return laid - Counter(dict.fromkeys(combat.SUPPLIES, 10 ** 6))

    def named_for_grinding(self):
        db = self.sandbox.db
        ways = {str(row["id"]) for row in db.rows("client_consumerguideresource") if row["jointype"] == "hangmonster"}
        return {row["id"] for row in db.rows("client_itemresource") if ways & set(str(row["linktype"]).split("|"))}

    def test_grinding_lays_every_pet_good_that_its_tip_sends_the_player_to_grind_for(self):
        self.assertLessEqual(PET_GOODS, self.named_for_grinding())
        laid = self.grind(600)
        self.assertLessEqual(PET_GOODS, set(laid))
        self.assertLessEqual(set(laid), self.named_for_grinding(), "only goods whose tips name grinding")

    def test_grinding_lays_the_god_weapons_pills_that_nothing_else_gives(self):
        self.assertLessEqual(GOD_WEAPON_PILLS, self.named_for_grinding())
        self.assertLessEqual(GOD_WEAPON_PILLS, set(self.grind(600)))

    def test_without_luck_a_kill_lays_no_goods(self):
        self.sandbox[combat.Luck].on = False
        self.assertEqual(self.grind(40), Counter())


if __name__ == "__main__":
    unittest.main()
