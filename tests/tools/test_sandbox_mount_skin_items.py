"""The items that give a mount skin, used again once the skin is had."""

import unittest

from sandbox import pack
from sandbox.features import item_use, items, mounts
from sandbox.testing import HeroInTown

MOUNT_SKIN = 8  # the special-use kind of a mount skin


class SandboxMountSkinItems(HeroInTown, unittest.TestCase):
    def use(self, item_type):
        """Stocks one of the item and uses it; gives how many are left once the sandbox has answered."""
        with self.sandbox.lock:
            item = items.stock(self.session.character, self.session.db, item_type)
        self.client.send(items.MSG_ITEM, pack("u16 u64 u64 u32", item_use.USE, item.id, 0, 0))
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the use's
        self.client.expect_action(2061)
        with self.sandbox.lock:
            return getattr(self.session.character[items.Inventory].get(item.id), "amount", 0)

    def test_a_mount_skin_item_used_once_the_skin_is_had_gives_its_special_use_goods(self):
        # The seven targets' crowning box had no such row: a second box stayed in the bag, its use refused in silence.
        with self.sandbox.lock:
            self.session.character[mounts.Mount].shown = 1  # the mount is had
        for item_type, skin in mounts.SKIN_ITEMS.items():
            with self.subTest(item=item_type):
                instead = self.session.db.row("client_specialuse", id=item_type)
                self.assertIsNotNone(instead, "the client asks the player to take the goods only where a row says")
                self.assertEqual((instead["type"], instead["target"]), (MOUNT_SKIN, skin))
                self.assertEqual(self.use(item_type), 0)
                with self.sandbox.lock:
                    self.assertIn(skin, self.session.character[mounts.Mount].skins)
                    had = items.count(self.session.character, instead["itemtype"])
                self.assertEqual(self.use(item_type), 0, "the second stayed in the bag")
                with self.sandbox.lock:
                    self.assertEqual(items.count(self.session.character, instead["itemtype"]),
                                     had + instead["itemcount"])


if __name__ == "__main__":
    unittest.main()
