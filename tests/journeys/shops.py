"""Buying in the shops, played by taps and held against the server's inventory."""

from journey import Journey
from sandbox.features import hero, items

HERB = 40001001


class Shops(Journey):
    def count(self, item_type):
        return items.count(self.game.character, item_type)

    def copper(self):
        attributes = self.game.character[hero.Hero]
        return attributes[hero.Attr.MONEY] + attributes[hero.Attr.MONEY2]

    def test_an_npc_sells_in_a_chosen_quantity(self):
        game = self.game = self.play("veteran")
        before, copper = self.count(HERB), self.copper()
        game.tap("btnPackage")
        game.tap("btnShop")
        game.tap("ShopPanel/=止血草")
        game.see("MallBuyDialog/btnBuy")
        self.assertEqual(game.text("MallBuyDialog/imgNumberBg/txtAmount"), "1")
        game.tap("MallBuyDialog/btnPlus")
        game.tap("MallBuyDialog/btnPlus")
        game.see("MallBuyDialog/=30")
        self.assertEqual(game.text("MallBuyDialog/imgNumberBg/txtAmount"), "3")
        game.advance(3)  # past the fight power of the login
        game.picture("buy_quantity")
        game.tap("MallBuyDialog/btnBuy")
        game.see_gone("MallBuyDialog")
        game.wait(lambda: self.count(HERB) == before + 3, "three herbs more")
        self.assertEqual(self.copper() + 30, copper)
