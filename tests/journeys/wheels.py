"""The lottery wheels: a plain wheel paid with coupons or, for the missing ones, ingots, its exchange tiers and
everyone's prizes; a wheel with a model, and a close while its pointer turns."""

from unittest import mock

from journey import Journey
from sandbox.features import hero, items, mail, wheels

GEM, MOUNT = 8500001, 8000001
COUPON = 95020143


class Wheels(Journey):
    def session(self, game):
        return self.sandbox.session_of(game.character)

    def spins(self, game, fun_id):
        return game.character[wheels.Wheels].spins.get(str(fun_id), 0)

    def test_a_plain_wheel(self):
        game = self.play("veteran")
        game.see(f"activityIconContainer/{GEM}")
        game.tap(f"activityIconContainer/{GEM}")
        game.see("TurnTableNormalDialog")
        game.wait(lambda: game.eval("jade.TurnTableLogic.instance.FunId == 8500001"))
        game.advance(1)
        self.assertEqual(game.text("TurnTableNormalDialog/txtLuckyNum"), "幸运值：0  累计抽奖：0次")
        self.assertEqual(game.text("TurnTableNormalDialog/txtGiftNum"), "限购：0/1")
        self.assertEqual(game.text("TurnTableNormalDialog/txtPrize"), "200绑元")
        game.see("TurnTableNormalDialog/itemParent/~10")
        # Days 1 to 14 after the merge, two days before the journey's day at noon.
        self.assertTrue(game.text("TurnTableNormalDialog/txtSurplusTime").startswith("11天"))
        game.picture("plain_opened")

        # No coupon: the spin asks to buy one with ingots.
        game.tap("TurnTableNormalDialog/btnLuckDraw")
        game.see("MessageBox3/~确定花费20元宝购买1个转盘抵用券")
        game.tap("MessageBox3/btnConfirm")
        game.wait(lambda: self.spins(game, GEM) == 1, "the first spin")
        game.see("AwardItemsTip")
        game.advance(1.5)
        game.picture("plain_prize")
        game.tap_at(640, 660)
        game.see_gone("AwardItemsTip")
        # Everyone's prizes take his in while the dialog stays open.
        game.see(f"TurnTableNormalDialog/traAllInfo/~{game.character.name}")

        # Ten coupons pay a series of ten; its popup lists the ten prizes.
        with self.sandbox.lock:
            items.give(self.session(game), COUPON, 10)
        game.wait(lambda: game.eval(f"jade.ItemLogic.instance:CheckItemCountInPackage({COUPON}) == 10"))
        game.tap("TurnTableNormalDialog/toggleTen")
        game.tap("TurnTableNormalDialog/btnLuckDraw")
        game.see("MessageBox3/~确定消耗10张转盘抵用券抽奖10次")
        game.tap("MessageBox3/btnConfirm")
        game.wait(lambda: self.spins(game, GEM) == 11, "ten more spins", seconds=40)
        game.see("AwardItemsTip")
        game.advance(1.5)
        game.tap_at(640, 660)
        self.assertEqual(items.count(game.character, COUPON), 0)

        # Eleven spins reach the first two tiers: they sort first, with their claim buttons.
        game.see("TurnTableNormalDialog/~累计抽奖3次")
        game.advance(0.5)
        game.picture("plain_tiers")
        game.wait(lambda: game.eval("jade.TurnTableLogic.instance:CheckNormalHasAward(8500001)"))
        game.lua("jade.TurnTableLogic.instance:QueryExchangeOrAward(8500001, 1)")
        game.wait(lambda: 1 in game.character[wheels.Wheels].claimed.get(str(GEM), []), "the first tier")
        game.see("TurnTableNormalDialog/traAllInfo/~抽到")

        # The coupon gift bag, for bound ingots.
        game.tap("TurnTableNormalDialog/btnBuyGift")
        game.see("MessageBox3/~确定花费200绑元购买抽奖券礼包吗")
        game.tap("MessageBox3/btnConfirm")
        game.wait(lambda: game.eval("jade.TurnTableLogic.instance.BuyGiftCount") == 1, "the gift bag")
        game.wait(lambda: game.text("TurnTableNormalDialog/txtGiftNum") == "限购：1/1", "the gift bag counted")
        self.assertIn("累计抽奖：11次", game.text("TurnTableNormalDialog/txtLuckyNum"))
        self.assertEqual(items.count(game.character, COUPON), 10)
        game.tap("TurnTableNormalDialog/btnClose")
        game.see_gone("TurnTableNormalDialog")

        # Opened again, the dialog asks for the count anew and gives the bag a fresh cell.
        game.tap(f"activityIconContainer/{GEM}")
        game.see("TurnTableNormalDialog/itemParent/~10")
        game.wait(lambda: game.text("TurnTableNormalDialog/txtGiftNum") == "限购：1/1", "the count asked again")
        # The one bag allowed is bought: another is refused, and costs nothing.
        bound_ingots = game.character[hero.Hero][hero.Attr.EMONEY2]
        game.tap("TurnTableNormalDialog/btnBuyGift")
        game.tap("MessageBox3/btnConfirm")
        game.see("MessageErrorAndUserInfo/=礼包限购次数已用完")
        self.assertEqual(game.text("TurnTableNormalDialog/txtGiftNum"), "限购：1/1")
        self.assertEqual((items.count(game.character, COUPON), game.character[hero.Hero][hero.Attr.EMONEY2]),
                         (10, bound_ingots))
        game.tap("TurnTableNormalDialog/btnClose")
        game.see_gone("TurnTableNormalDialog")

    def test_a_full_bag_stops_no_spin(self):
        # The prize popup says that what the bag cannot take comes by mail: the spin is paid and its prize mailed.
        game = self.play("veteran")
        game.tap(f"activityIconContainer/{MOUNT}")
        game.wait(lambda: game.eval(f"jade.TurnTableLogic.instance.FunId == {MOUNT}"))
        ingots = game.character[hero.Hero][hero.Attr.EMONEY]
        self.enterContext(mock.patch.object(items, "fits", return_value=False))  # a bag that takes nothing
        game.tap("TurnTableDialog/btnLuckDraw")
        game.see("MessageBox3/~确定消耗50元宝抽奖1次")
        game.tap("MessageBox3/btnConfirm")
        game.wait(lambda: self.spins(game, MOUNT) == 1, "the spin with a full bag")
        game.see("AwardItemsTip")
        self.assertEqual(game.character[hero.Hero][hero.Attr.EMONEY], ingots - 50)
        (prize, amount), = game.character[wheels.Wheels].own[str(MOUNT)]
        letter = game.character[mail.Mailbox].mails[-1]
        self.assertEqual((letter.title, letter.goods), (wheels.FULL_BAG_MAIL[0], {prize: amount}), "the prize mailed")

    def test_a_wheel_with_a_model_closed_while_turning(self):
        game = self.play("veteran")
        game.tap(f"activityIconContainer/{MOUNT}")
        game.see("TurnTableDialog")
        game.advance(1)
        self.assertTrue(game.text("TurnTableDialog/txtSurplusTime").startswith("4天"))
        game.picture("model_opened")
        self.assertFalse(game.shows("TurnTableDialog/giftBox"), "this wheel sells no gift bag")
        # Everyone's records take the box's place, from the top of the model's box to the bottom of the hero's.
        records, window = game.see("TurnTableDialog/allBox")["rect"], game.see("TurnTableDialog/allView")["window"]
        model, own = game.see("TurnTableDialog/modelBox")["rect"], game.see("TurnTableDialog/userBox")["rect"]
        self.assertEqual((records[1], records[3]), (own[1], model[3]))  # screen rects run upwards
        self.assertLess(abs(window[1] - own[1]), 45, "the list's window reaches down the box")
        # The mount stands for the first sector's prize, the skin that gives it.
        game.tap("TurnTableDialog/modelBox")
        game.see("ItemTips/~机关狼")
        game.tap("ItemTips/btnClose")
        game.see_gone("ItemTips")
        game.tap("TurnTableDialog/btnLuckDraw")
        game.see("MessageBox3/~确定消耗50元宝抽奖1次")
        game.tap("MessageBox3/btnConfirm")
        game.wait(lambda: str(MOUNT) in game.character[wheels.Wheels].pending, "a drawn sector")
        game.advance(0.5)
        # Closing mid-turn still takes the paid prize.
        game.tap("TurnTableDialog/btnClose")
        game.see_gone("TurnTableDialog")
        game.wait(lambda: str(MOUNT) not in game.character[wheels.Wheels].pending, "the prize taken")
        self.assertEqual(self.spins(game, MOUNT), 1)
