"""A new hero recharges, claims the first-recharge gift, buys a daily gift and the VIP cards, and takes VIP rewards."""

from datetime import timedelta

from journey import Journey
from sandbox.features import hero, items, payments, recharge, vip

WEAPON_OF_PROFESSION_1, TOWN = 10124101, 1012
# A townsman who stands to the right of the plaza, below the first-recharge icon, and the height of his head.
TOWNSMAN, HEAD = (117, 104), 2


class Recharge(Journey):
    def test_recharge_cards_and_vip(self):
        game = self.play("ann", name="青莲", level=45, map=TOWN)
        game.see("firstChargeTips/=快人一步")
        game.picture("bubble")
        # The bubble hangs beside its icon and leaves the town below it clear.
        x, z = game.lua(f"local at = jade.MapNode.request({TOWNSMAN[0]}, {TOWNSMAN[1]}).worldPosition; return at.x, at.z")
        *head, cover = game.ask("project", world=[x, HEAD, z])
        self.assertNotIn("firstChargeTips", cover or "", f"the bubble covers the townsman at {head}")

        game.tap("=首充")
        game.see("firstchargedialog/=首充感恩礼包")
        game.see_gone("firstChargeTips")
        game.advance(1)
        game.picture("first_recharge")
        game.tap("firstchargedialog/btnGetAward")
        game.see("RechargeDialog/RechargeRender2/=300")
        game.advance(0.5)
        game.picture("recharge")

        game.tap("RechargeDialog/RechargeRender2/btnRecharge")
        game.wait(lambda: game.character[hero.Hero][hero.Attr.EMONEY] == 330, "the ingots")
        game.wait("jade.RechargeLogic.instance.firstChargeType == 1")
        game.see("firstchargedialog")  # the server's invitation
        with self.sandbox.lock:
            orders = self.sandbox[payments.Orders]
            self.assertEqual(len(orders.paid), 1)
            self.assertEqual(orders.opened[0]["goods"], 2)

        game.tap("firstchargedialog/btnGetAward")
        game.wait(lambda: items.count(game.character, WEAPON_OF_PROFESSION_1) == 1, "the first-recharge weapon")
        game.see_gone("firstchargedialog")
        game.see("=充值")
        self.assertFalse(game.shows("=首充"))

        # Ingots spent count as VIP growth: the big monthly card, bought with 98 of them.
        game.lua("jade.VipCardLogic.instance:QueryBuyVipCard(2)")
        game.see("MessageBox/~尊享大月卡")
        game.tap("MessageBox/btnConfirm")
        game.wait("jade.VipLogic.instance.VipLevel == 1")
        game.see("=贵族 1")
        game.wait("jade.GameMain.playerInfo.vipLevel == 1")
        game.wait("jade.VipCardLogic.instance:HasCard(2)")

        game.tap("btnVip")
        game.see("vipDialog/=每日祈福铜币次数+1")
        game.advance(1)
        game.picture("vip_level_1")
        caption, cell = game.see("vipDialog/awardCaption")["rect"], game.see("vipDialog/award1")["rect"]
        self.assertGreaterEqual(caption[1], cell[3], "the gift's caption stands above its cells")
        self.assertGreaterEqual(cell[1], game.see("vipDialog/btnReceive")["rect"][3], "the cells stand above the claim")
        game.tap("vipDialog/btnReceive")
        game.see("vipDialog/btnReceiveGray")
        self.assertEqual(items.count(game.character, 95000014), 5)
        game.tap("vipDialog/btnNextLevel")
        game.see("vipDialog/=每日祈福铜币次数+2")
        game.see("vipDialog/btnCannotReceiveGray")
        game.advance(1)
        game.picture("vip_level_2")
        for level, reward in ((3, "踏云坐骑"), (4, "仙途称号")):
            game.tap("vipDialog/btnNextLevel")
            game.see(f"vipDialog/={reward}")
            game.advance(1)
            game.picture(f"vip_level_{level}")
        game.see("vipDialog/imgTitle")
        game.tap("vipDialog/btnClose")

        # The card tab, as the welfare hall will host it.
        game.lua("jade.DialogUtils.OpenPanel(70600)")
        game.see("vipCardPanel/btnReceiveMid")
        game.tap("vipCardPanel/btnPurchaseLeft_Single")
        game.see("vipCardPanel/btnReceiveLeft")
        game.see("vipCardPanel/~31")
        game.tap("vipCardPanel/btnPurchaseRight_Single")
        game.see("vipCardPanel/btnReceiveRight")
        bound = game.character[hero.Hero][hero.Attr.EMONEY2]
        game.tap("vipCardPanel/btnReceiveMid")
        game.see("vipCardPanel/btnReceiveMidGray")
        game.wait(lambda: game.character[hero.Hero][hero.Attr.EMONEY2] == bound + 300, "the big card's reward")
        game.advance(1)
        game.picture("cards")

        # Pay ways that do nothing on this edition.
        opened = len(self.sandbox[payments.Orders].opened)
        game.lua("jade.DialogUtils.ClosePanel(70600)")
        game.tap("=充值")
        for way in (1, 3):
            game.lua(f"jade.WebParam.channelPayWay = {way}")
            game.tap("RechargeDialog/RechargeRender1/btnRecharge")
            game.advance(0.5)
        self.assertEqual(len(self.sandbox[payments.Orders].opened), opened)
        game.close()

        # The next day the daily gifts are offered.
        with self.sandbox.lock:
            self.sandbox.clock.set(self.sandbox.clock.local() + timedelta(days=1))
        game = self.play("ann", map=TOWN)
        game.tap("=每日礼包")
        game.see("dailyChargeDialog/=立即购买")
        game.advance(0.5)
        game.picture("daily_gift")
        game.tap("dailyChargeDialog/btnGainAward")
        game.see("dailyChargeDialog/=已购买")
        with self.sandbox.lock:
            self.assertEqual(game.character[recharge.Recharge].bought, 1)
        game.tap("dailyChargeDialog/togMiddle")
        game.see("dailyChargeDialog/=立即购买")
        game.tap("dailyChargeDialog/btnClose")

        # A monthly card runs out by the clock while the hero plays.
        game.wait("jade.VipCardLogic.instance:HasCard(0)")
        with self.sandbox.lock:
            self.sandbox.clock.set(self.sandbox.clock.local() + timedelta(days=30))
        # The client's clock jumps with the server's, as the next tick would have it.
        game.ask("set_time", ms=round(self.sandbox.clock.now() * 1000))
        game.wait("not jade.VipCardLogic.instance:HasCard(0)")
        game.wait("jade.VipCardLogic.instance.silverCardIndate == -1")
        self.assertTrue(game.eval("jade.VipCardLogic.instance:HasCard(1)"))
        self.assertEqual(self.sandbox.characters.get(game.character.id)[vip.Vip].card_bought > 0, True)
