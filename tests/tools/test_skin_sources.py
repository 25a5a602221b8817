"""A special skin not yet had tells after 获取途径 or 获得条件 how it is won, or that nothing gives it yet."""

import os
import unittest
from pathlib import Path

from sandbox.database import Database
from sandbox.features import mounts, wings

DB = Database(Path(os.environ["JADEWAY_BUILD"]) / "content" / "plain" / "dbs" / "game_db.db")
NOT_OPEN = "暂未开放"
# Where the items that unlock a special mount skin are won: the mount wheel's grand prize, the seven-day targets' box.
WON_AT = {mounts.WHEEL_SKIN_ITEM: "坐骑转盘", mounts.RARE_SKIN_BOX: "七日目标"}
SPECIAL = 2  # the `array` of a special wing skin


class SkinSources(unittest.TestCase):
    def test_every_special_mount_skin_names_where_it_is_won_or_that_it_is_not(self):
        # 机关狼 and 造化仙狐 said 限时活动获得, 神龙驹 too, and 踏春麟 and 瑞雪驹 节日活动获得: no such activity gives them.
        won = {skin: WON_AT[item] for item, skin in mounts.SKIN_ITEMS.items()}
        skins = DB.query("select id, name, req from client_zr_base_ridingtype where id >= ?", mounts.SPECIAL_SKINS)
        self.assertLess(len(won), len(skins))
        for row in skins:
            with self.subTest(skin=row["name"]):
                if row["id"] in won:
                    self.assertIn(won[row["id"]], row["req"])
                else:
                    self.assertEqual(row["req"], NOT_OPEN)

    def test_no_special_wing_skin_promises_a_way_that_nothing_gives(self):
        # 九天凤翼 named a 神翼盛典 and 碧落剑翼 a 神翼商城: neither exists, and the wing grants only its orders' skins.
        self.assertFalse(hasattr(wings, "SKIN_ITEMS"), "an item now gives a special wing skin: name it in its `from`")
        rows = DB.rows("client_zr_base_wingunreal", array=SPECIAL)
        self.assertTrue(rows)
        self.assertEqual({row["from"] for row in rows}, {NOT_OPEN})


if __name__ == "__main__":
    unittest.main()
