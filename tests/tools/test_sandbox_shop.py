"""The shop that buys from the bag, as a bare connection sees it: what it pays, and what it will not take."""

import unittest

from sandbox import pack
from sandbox.features import hero, item_trade, items
from sandbox.testing import HeroInTown

HERB = 40001001  # 止血草, ten copper a piece: a tenth of that for a sale
GIFT, WEAPON = 95001369, 10124101  # 首充感恩礼包 and 绝世神刀, the first recharge's, whose tips say "不可出售"


class SandboxShop(HeroInTown, unittest.TestCase):
    def sell(self, item):
        self.client.send(item_trade.MSG_PACKAGE, pack("u8 u64 u8 u64", item_trade.CHECK_IN, 0, 20, item.id))

    def test_goods_without_a_price_stay_in_the_bag_and_the_refusal_says_why(self):
        # They went to the buy-back list for nothing, and the client said "出售成功，获得铜币0".
        character = self.session.character
        with self.sandbox.lock:
            numbers = character[hero.Hero]
            herbs = items.stock(character, self.session.db, HERB, 20)
            gifts = [items.stock(character, self.session.db, kind) for kind in (GIFT, WEAPON)]
            copper = numbers[hero.Attr.MONEY2]
        for gift in gifts:
            with self.subTest(kind=gift.type):
                self.sell(gift)
                self.told("该物品不能进行买卖")
                with self.sandbox.lock:
                    self.assertIs(character[items.Inventory].get(gift.id, items.BAG), gift)
        self.sell(herbs)
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the sale's
        self.client.expect_action(2061)
        with self.sandbox.lock:
            self.assertEqual(herbs.position, items.SOLD)
            self.assertEqual(numbers[hero.Attr.MONEY2], copper + 20)


if __name__ == "__main__":
    unittest.main()
