"""Buying in the shops, played by taps and held against the server's inventory."""

from unittest import mock

from journey import Journey
from sandbox.features import black_market, divination, guild, hero, items, login, shops, vip

HERB = 40001001
KEY = 95000001  # 50 ingots, five a day
MALL = "activityIconContainer/60000"
STONE, GILDING = 95000014, 95000062
GROWTH_PILL = 95000155  # sold in the ingot mall only
HINT_FONT_SIZE, DESIGN_WIDTH = 36, 1920


class Shops(Journey):
    def assert_chosen(self, panel, name):
        """Of the panel's goods only the one named stands marked."""
        marks = self.game.find(f"{panel}/Checkmark")
        left, bottom, right, top = self.game.find(f"{panel}/={name}")[0]["rect"]
        self.assertEqual(len(marks), 1, f"{len(marks)} goods marked")
        mark = marks[0]["rect"]
        self.assertTrue(mark[0] <= left and right <= mark[2] and mark[1] <= bottom and top <= mark[3],
                        f"the mark {mark} is not on {name}")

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

    def test_an_npc_tells_a_full_bag_whose_herbs_are_bound_why_it_sells_none(self):
        game = self.game = self.play("veteran")
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            items.give(session, HERB, 10, bound=True)
            for _ in range(items.free_slots(game.character)):
                items.give(session, items.piece(1, 0, 0), force=True)
        herbs, copper = self.count(HERB), self.copper()
        game.tap("btnPackage")
        game.tap("btnShop")
        game.tap("ShopPanel/=止血草")
        # The bound stack seems to have room, so the client asks; what is bought is not bound and needs a slot.
        game.tap("MallBuyDialog/btnBuy")
        game.see("MessageErrorAndUserInfo/=背包空间不足")
        self.assertEqual((self.count(HERB), self.copper()), (herbs, copper))

    def ingots(self):
        return self.game.character[hero.Hero][hero.Attr.EMONEY]

    def test_the_mall_sells_with_a_count_after_the_confirmation_within_the_daily_limit(self):
        game = self.game = self.play("veteran")
        keys, ingots = self.count(KEY), self.ingots()
        game.tap(MALL)
        game.see("ShopDialog/ShoppingMallPanel")
        game.see("ShopDialog/~在左侧点击你要购买的商品哦")
        game.advance(1.5)
        game.picture("mall")
        # The hint of a shop without an offer is one line, in the large font that it has.
        left, _, right, _ = game.find("ShopDialog")[0]["rect"]
        _, bottom, _, top = game.find("ShopDialog/txtNotice")[0]["rect"]
        self.assertLess(top - bottom, 2 * HINT_FONT_SIZE * (right - left) / DESIGN_WIDTH, "the hint wraps")

        # Three keys, with the confirmation that names the total.
        self.assertFalse(game.find("ShoppingMallPanel/Checkmark"), "a good is marked before any was chosen")
        game.tap("ShoppingMallPanel/=万能钥匙")
        game.see("itemPanelFields/=万能钥匙")
        self.assert_chosen("ShoppingMallPanel", "万能钥匙")
        # Before any was bought today, the cell tells the whole limit, and the largest count is the limit.
        game.see("ShoppingMallPanel/=5")
        game.tap("itemPanelFields/btnMax")
        self.assertEqual(game.text("itemPanelFields/imgNumberBg/txtNumber"), "5")
        for _ in range(4):
            game.tap("itemPanelFields/btnReduce")
        # The icon of what it costs stands on the line of the total, between its caption and its figure.
        caption = game.find("itemPanelFields/labelPrize")[0]["rect"]
        figure = game.find("itemPanelFields/txtTotalPrize")[0]["rect"]
        icon = game.find("ShoppingMallPanel/imgYb")[0]["rect"]
        self.assertTrue(figure[1] <= (icon[1] + icon[3]) / 2 <= figure[3], f"the icon {icon} is off the line {figure}")
        self.assertTrue(caption[2] <= icon[0] and icon[2] <= figure[0] + 1, f"the icon {icon} is out of its place")
        game.tap("itemPanelFields/btnAdd")
        game.tap("itemPanelFields/btnAdd")
        self.assertEqual(game.text("itemPanelFields/imgNumberBg/txtNumber"), "3")
        game.tap("ShoppingMallPanel/btnBuy")
        game.see("MessageBox5/~150元宝购买万能钥匙")
        game.picture("mall_confirm")
        game.tap("MessageBox5/btnMiddle")
        game.wait(lambda: self.count(KEY) == keys + 3, "three keys more")
        self.assertEqual(self.ingots(), ingots - 150)

        # The cell counts down the day's limit; the largest count is what is left of it.
        game.see("ShoppingMallPanel/=2")
        game.tap("itemPanelFields/btnMax")
        self.assertEqual(game.text("itemPanelFields/imgNumberBg/txtNumber"), "2")
        game.tap("ShoppingMallPanel/btnBuy")
        game.tap("MessageBox5/btnMiddle")
        game.wait(lambda: self.count(KEY) == keys + 5, "five keys more")

        # With the limit used up, the mall offers the big card instead of buying.
        game.see("ShoppingMallPanel/=0")
        game.tap("ShoppingMallPanel/btnBuy")
        game.tap("MessageBox5/btnMiddle")
        game.see("MessageBox4/~限购次数已用完")
        game.advance(1)
        game.picture("mall_limit")
        game.tap("MessageBox4/btnCancel")
        game.see_gone("MessageBox4")
        self.assertEqual(self.count(KEY), keys + 5)
        self.assertEqual(self.ingots(), ingots - 250)

        # The big card lifts the limit: the tab, built again, counts no more.
        with self.sandbox.lock:
            vip.deliver_card(self.sandbox.session_of(game.character), vip.BIG)
        game.wait("jade.VipCardLogic.instance:HasCard(2)")
        game.tap("ShopDialog/tabBindingMoney")
        game.tap("ShopDialog/tabMall")
        game.tap("ShoppingMallPanel/=万能钥匙")
        game.tap("ShoppingMallPanel/btnBuy")
        game.tap("MessageBox5/btnMiddle")
        game.wait(lambda: self.count(KEY) == keys + 6, "a sixth key")

    def test_the_bound_ingot_mall_buys_without_asking_what_the_bound_ingots_pay(self):
        with self.sandbox.lock:
            login.roles_of(self.sandbox, "veteran", 1)[0][hero.Hero].attributes[hero.Attr.EMONEY2] = 5
        game = self.game = self.play("veteran")
        herbs, bound = self.count(HERB), 5
        game.tap(MALL)
        game.tap("ShopDialog/tabBindingMoney")
        game.tap("BindingMoneyPanel/=止血草")
        game.tap("itemPanelFields/btnAdd")
        game.tap("BindingMoneyPanel/btnBuy")
        game.wait(lambda: self.count(HERB) == herbs + 2, "two herbs more")
        self.assertEqual(game.character[hero.Hero][hero.Attr.EMONEY2], bound - 4)
        self.assertFalse(game.shows("MessageBox5"))
        game.advance(1)
        game.picture("bound_mall")

        # The one bound ingot left does not pay for a herb of two.
        game.tap("BindingMoneyPanel/btnBuy")
        game.see("MessageErrorAndUserInfo/=绑元不足！")
        self.assertEqual(self.count(HERB), herbs + 2)

    def test_the_number_pad_of_a_shop_holds_the_taps_on_the_goods_beside_it(self):
        game = self.game = self.play("veteran")
        game.tap(MALL)
        game.tap("ShoppingMallPanel/=万能钥匙")
        game.see("itemPanelFields/=万能钥匙")
        stone = game.locate("ShoppingMallPanel/=强化石")
        game.tap("itemPanelFields/imgNumberBg/txtNumber")
        game.see("itemPanelFields/numberPad/btnOK")
        # The pad's veil covers the page of goods too: a tap there closes the pad and chooses nothing.
        game.tap_at(*stone)
        game.see_gone("itemPanelFields/numberPad")
        game.advance(0.5)
        self.assertFalse(game.shows("itemPanelFields/=强化石"), "the tap chose a good under the pad")
        self.assert_chosen("ShoppingMallPanel", "万能钥匙")
        # The pad still gives the count, within the day's limit.
        game.tap("itemPanelFields/imgNumberBg/txtNumber")
        for key in ("btn9", "btnOK"):
            game.tap(f"itemPanelFields/numberPad/{key}")
        game.see_gone("itemPanelFields/numberPad")
        self.assertEqual(game.text("itemPanelFields/imgNumberBg/txtNumber"), "5")

    def test_the_exchange_shops_within_their_requirements_and_discounts(self):
        with self.sandbox.lock:
            veteran = login.roles_of(self.sandbox, "veteran", 1)[0]
            member = guild.found(self.sandbox, veteran, "青云门").members[veteran.id]
            veteran[vip.Vip].card_ends[vip.BIG] = "491231"
            member.con = member.allcon = contribution = 5_000
        game = self.game = self.play("veteran")
        stones = self.count(STONE)
        # The guild's territory has the door to its shop.
        game.tap("btnOpenModuleIcons")
        game.tap("=仙盟")
        game.tap("xianmengMapPanel/btnBuildShop")
        game.see("ShopDialog/ExchangePanel")
        self.assertEqual(game.text("ExchangePanel/headPanel/imgNumberBg/txtNumber"), str(contribution))

        # The guild of level 1 is short of the 5 that the refining stone asks.
        game.tap("ExchangePanel/=精炼石")
        game.tap("ExchangePanel/btnBuy")
        game.see("MessageErrorAndUserInfo/=您的仙盟等级不足，无法兑换！")

        # With the big card, the veteran's VIP level pays eight tenths: 80 of the 100 for a strengthening stone. A tap
        # on a good's icon chooses it as one on the good does, and the mark moves to it.
        name = game.find("ExchangePanel/=强化石")[0]["rect"]
        icon = max((slot["rect"] for slot in game.find("ExchangePanel/itemRender")
                    if slot["rect"][2] <= name[0] and slot["rect"][1] < name[3] and name[1] < slot["rect"][3]),
                   key=lambda rect: rect[2])
        game.tap_at((icon[0] + icon[2]) / 2, (icon[1] + icon[3]) / 2)
        game.see("ExchangePanel/=80")
        self.assert_chosen("ExchangePanel", "强化石")
        game.tap("itemPanelFields/btnAdd")
        game.advance(1)
        game.picture("exchange")
        game.tap("ExchangePanel/btnBuy")
        game.wait(lambda: self.count(STONE) == stones + 2, "two strengthening stones more")
        game.wait(lambda: game.text("ExchangePanel/headPanel/imgNumberBg/txtNumber") == str(contribution - 160),
                  "the contribution less 160")
        # What the shop charged is the contribution that the guild's panel shows.
        self.assertEqual(member.con, contribution - 160)

        # The fragment tab counts what pays for each good: 120 jewelry fragments buy three gilding stones of 40.
        gilding = self.count(GILDING)
        game.tap("ShopDialog/tabEquipChange")
        game.see("ExchangePanel/headPanel/imgNumberBg3")
        game.tap("ExchangePanel/=镀金石")
        game.tap("itemPanelFields/btnMax")
        self.assertEqual(game.text("itemPanelFields/imgNumberBg/txtNumber"), "3")
        game.advance(1)
        game.picture("fragments")
        game.tap("ExchangePanel/btnBuy")
        game.wait(lambda: self.count(GILDING) == gilding + 3, "three gilding stones more")
        self.assertEqual(self.count(shops.ITEM_SCORES[shops.JEWELRY_CHIP]), 0)
        # The scripts say what is short.
        game.tap("ExchangePanel/btnBuy")
        game.see("MessageErrorAndUserInfo/=碎片不足")

        # The scripts also show the war merit that the server keeps.
        game.tap("ShopDialog/tabBattle")
        game.wait(lambda: game.text("ExchangePanel/headPanel/imgNumberBg/txtNumber")
                  == str(veteran[shops.Shops].scores[shops.WAR_MERIT]), "the war merit")

    def test_the_black_market_across_a_refresh_hour_and_its_vip_slot(self):
        self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=11, minute=59, second=30))
        game = self.game = self.play("veteran")
        game.see(MALL + "/imgEffect")
        game.tap(MALL)
        game.see("ShopDialog/imgRedPoint")
        game.tap("ShopDialog/tabBlackMarket")
        game.see("ShopDialog/BlackMarketPanel")
        game.see_gone("ShopDialog/imgRedPoint")
        market = game.character[black_market.BlackMarket]
        first = [good[0] for good in market.goods]

        # The first good, bought once, is sold out.
        name = items.template(self.sandbox.db, first[0])["name"]
        before = self.count(first[0])
        game.tap(f"BlackMarketPanel/={name}")
        game.tap("BlackMarketPanel/btnBuy")
        game.wait(lambda: self.count(first[0]) == before + market.goods[0][1], "the first good")
        game.see("BlackMarketPanel/blackMarketSellOut")
        game.advance(3)  # past the fight power of the login
        game.picture("black_market")

        # The last slot is for VIP 3 and up, which the veteran has passed.
        book = market.goods[7][0]
        lines = [node["text"] for node in game.find("BlackMarketPanel/txtVipUnLockLevel")]
        self.assertEqual(lines, ["VIP等级: 1", "VIP等级: 3"])
        game.tap(f"BlackMarketPanel/={items.template(self.sandbox.db, book)['name']}")
        game.tap("BlackMarketPanel/btnBuy")
        game.wait(lambda: self.count(book) == 1, "the talent book")

        # The first good is chosen again, sold out as it is.
        game.tap(f"BlackMarketPanel/={name}")
        game.see(f"itemPanelFields/={name}")

        # At noon the market draws anew, and the tab shows it; another good comes to the first place.
        others = tuple(good for good in black_market.GOODS if good[0] != first[0])
        with mock.patch.object(black_market, "GOODS", others):
            game.advance(40)
            game.wait(lambda: [good[0] for good in game.character[black_market.BlackMarket].goods] != first,
                      "new goods at noon")
        game.see_gone("BlackMarketPanel/blackMarketSellOut")

        # The goods panel tells the good now at the chosen place and its price, and buying pays that for it.
        kind, count, _, currency, price, _ = game.character[black_market.BlackMarket].goods[0]
        game.see(f"itemPanelFields/={items.template(self.sandbox.db, kind)['name']}")
        self.assertEqual(game.text("itemPanelFields/txtTotalPrize"), str(price))
        purse = hero.Attr.EMONEY2 if currency == black_market.BOUND_INGOTS else hero.Attr.EMONEY
        before, money = self.count(kind), game.character[hero.Hero][purse]
        game.tap("BlackMarketPanel/btnBuy")
        game.wait(lambda: self.count(kind) == before + count, "the good of noon")
        self.assertEqual(game.character[hero.Hero][purse], money - price)

    def test_a_growth_screen_buys_what_it_is_short_of(self):
        with self.sandbox.lock:
            veteran = login.roles_of(self.sandbox, "veteran", 1)[0]
            inventory = veteran[items.Inventory]
            inventory.items = [item for item in inventory.items if item.type != GROWTH_PILL]
        game = self.game = self.play("veteran")
        bound = game.character[hero.Hero][hero.Attr.EMONEY2]
        game.wait("jade.RideLogic.instance.hasMount")
        game.tap("btnOpenModuleIcons")
        game.tap("moduleIconContainer/=坐骑")
        game.see("RidePanel/objRightUpLevelPart")
        progress = game.eval("jade.RideLogic.instance.mountProgress")
        stars = game.eval("jade.RideLogic.instance:mountAllStar()")

        # Short of pills, the star-up offers to buy them, bound ingots first, and goes on.
        game.tap("RidePanel/CheckBoxAutoBuy")
        game.tap("BtnUpLevel")
        game.see("MessageBox/~元宝购买")
        game.see("MessageBox/~坐骑进阶丹")
        game.advance(1)
        game.picture("auto_buy")
        game.tap("MessageBox/btnConfirm")
        game.wait("jade.RideLogic.instance.mountProgress ~= %d or jade.RideLogic.instance:mountAllStar() ~= %d"
                  % (progress, stars))
        self.assertEqual(game.character[hero.Hero][hero.Attr.EMONEY2], bound)  # sold for ingots only
        self.assertEqual(self.count(GROWTH_PILL), 0)

        # A purchase above the most that one request carries goes out in several.
        stones, bound = self.count(STONE), game.character[hero.Hero][hero.Attr.EMONEY2]
        game.lua("jade.ConsumerGuideLogic.AutoBuy(250400, %d, 1500, nil, nil, true)" % STONE)
        game.see("MessageBox/~x1500")
        game.see("MessageBox/~15000")
        game.tap("MessageBox/btnConfirm")
        game.wait(lambda: self.count(STONE) == stones + 1500, "1500 stones more")
        self.assertEqual(game.character[hero.Hero][hero.Attr.EMONEY2], bound - 15000, "what the box said")

        # A bag that has no room buys nothing, and says why: the screen does not look at the bag before it asks.
        with mock.patch.object(items, "fits", return_value=False):
            game.lua("jade.ConsumerGuideLogic.AutoBuy(250400, %d, 10, nil, nil, true)" % STONE)
            game.tap("MessageBox/btnConfirm")
            game.see("MessageErrorAndUserInfo/=背包空间不足")
        self.assertEqual((self.count(STONE), game.character[hero.Hero][hero.Attr.EMONEY2]),
                         (stones + 1500, bound - 15000))

    def test_the_score_shop_spends_divination_score(self):
        game = self.game = self.play("veteran")
        score = game.character[divination.Divination].score
        chips = self.count(shops.ITEM_SCORES[shops.CHIP])
        game.tap(MALL)
        game.tap("ShopDialog/tabIntegral")
        game.see("ShopDialog/IntegralShopPanel")
        self.assertEqual(game.text("IntegralShopPanel/headPanel/imgNumberBg/txtNumber"), str(score))

        # Five fragments a lot, at 100 a lot: the score pays for five lots.
        game.tap("IntegralShopPanel/=装备碎片")
        game.tap("itemPanelFields/btnMax")
        self.assertEqual(game.text("itemPanelFields/imgNumberBg/txtNumber"), str(score // 100))
        game.tap("itemPanelFields/btnReduce")
        game.tap("itemPanelFields/btnReduce")
        game.tap("itemPanelFields/btnReduce")
        game.advance(3)  # past the fight power of the login
        game.picture("score_shop")
        game.tap("IntegralShopPanel/btnBuy")
        game.wait(lambda: self.count(shops.ITEM_SCORES[shops.CHIP]) == chips + 10, "two lots of fragments")
        game.wait(lambda: game.text("IntegralShopPanel/headPanel/imgNumberBg/txtNumber") == str(score - 200),
                  "the score less 200")

        # Where the score comes from: the divination, a tap away.
        game.tap("IntegralShopPanel/underPanel/txtOutPut")
        game.see("IntegralSourceDialog/btnGo")
        self.assertEqual(game.text("IntegralSourceDialog/txtScore"), f"当前积分：{score - 200}")
        game.advance(0.5)
        game.picture("score_source")

        # Closing it goes back to the score shop, which left as it opened.
        game.tap("IntegralSourceDialog/btnClose")
        game.see("ShopDialog/IntegralShopPanel")
        game.see_gone("IntegralSourceDialog")
        game.tap("IntegralShopPanel/underPanel/txtOutPut")
        game.tap("IntegralSourceDialog/btnGo")
        game.see("divinationPanel")
        game.see_gone("IntegralSourceDialog")
