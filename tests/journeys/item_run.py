"""A long run of chance against the sandbox, after which the client's items are the server's."""

import random
from collections import Counter

from journey import Journey
from sandbox.features import hero, item_trade, items, world
from sandbox.features.items import BAG, SOLD, STORAGE, Inventory

STEPS = 1500
SUPPLIES = 40001001, 40001002, 40012001, 95000001, 95000014, 95002001, 95002002, 95002003, 95002005, 95002006

PRELUDE = """
    logic, me = jade.ItemLogic.instance, jade.GameMain.playerInfo
    function nth(items, n)
        local sorted = {}
        for _, item in pairs(items) do sorted[#sorted + 1] = item end
        table.sort(sorted, function(a, b) return a.id < b.id end)
        return sorted[n % math.max(#sorted, 1) + 1]
    end
    function listed(items)
        local lines = {}
        for _, item in pairs(items) do
            lines[#lines + 1] = string.format("%d %d %d %d %d %s", item.id, item.itemTypeId, item.amount, item.position,
                                              item.flag, item.other)
        end
        return table.concat(lines, ",")
    end"""

# What the player does: how often, the table from which `item` is drawn, and the deed.
DEEDS = {
    "use": (8, "itemPack", "logic:useItemImmediately(item.id, me.id, item.typeData)"),
    "use all": (1, "itemPack", "jade.MsgAction.batchUse(item.id, item.itemTypeId, item.amount)"),
    "drop": (1, "itemPack", "logic.DropItem(item)"),
    "split": (2, "itemPack", "jade.MsgItem.split(item.id, me.id, item.amount // 2)"),
    "take off": (2, "wornBy()", "jade.MsgItem.unEquip(me.id, item.position)"),
    "store": (4, "itemPack", "logic:PutItemInStorage(item)"),
    "fetch": (3, "itemStorage", "logic:GetItemFromStorage(item)"),
    "sell": (3, "itemPack", "logic:SellItem(item)"),
    "buy back": (1, "itemShopOwn", "logic:BuyItemOwn(item.id, item.amount, item.price)"),
    "arrange bag": (2, "itemPack", "logic:AutoOverlapItem(1)"),
    "arrange storage": (1, "itemStorage", "logic:AutoOverlapItem(2)"),
}


class ItemRun(Journey):
    def start(self):
        self.game = self.play("veteran")
        self.session = self.sandbox.session_of(self.game.character)
        self.game.lua(PRELUDE + "; logic:QueryStorage()")
        self.advance(0.2)

    def assert_mirrored(self):
        self.advance(0.1)
        with self.sandbox.lock:
            inventory = self.game.character[Inventory]
            tables = {"logic.itemPack": inventory.at(BAG), "logic.itemStorage": inventory.at(STORAGE),
                      "logic:wornBy()": inventory.worn().values(), "logic.itemShopOwn": inventory.at(SOLD),
                      "logic.itemOwn": [item for item in inventory.items if item.position <= BAG]}
            most_life = self.game.character[hero.Hero][hero.Attr.MAX_LIFE]
        for table, held in tables.items():
            expected = [" ".join(map(str, (item.id, item.type, item.amount, item.position, 2 * item.bound,
                                           *item.five_properties()))) for item in held]
            self.assertCountEqual(filter(None, self.game.eval(f"listed({table})").split(",")), expected, table)
        self.assertEqual(self.game.eval("me.life"), most_life)

    def gain(self, dice):
        """A gift, a drop that is picked up, a purchase, or a cost."""
        way, supply, amount = dice.randrange(5), dice.choice(SUPPLIES), dice.choice([1, 1, 3, 60, 700])
        with self.sandbox.lock:
            player = world.player_of(self.session)
            if way == 0:
                items.give(self.session, supply, amount, bound=dice.random() < 0.3)
            elif way == 1:
                items.take(self.session, supply, amount)
            elif way < 4:
                piece = items.piece(dice.randint(1, 12), dice.randrange(7), dice.randrange(9), dice.randint(1, 2))
                heap = world.drop(player.stage, player.cell, player.id, piece)
        if way == 4:
            self.game.lua(f"logic:BuyItem({dice.choice(item_trade.GOODS)}, {amount}, 10)")
        elif way >= 2:
            self.game.lua(f"jade.MsgAction.PickUpMap({heap.id})")

    def test_the_client_keeps_step_with_the_server(self):
        self.start()
        self.assert_mirrored()
        dice, done = random.Random(10), Counter()
        for step in range(STEPS):
            if dice.random() < 0.25:
                self.gain(dice)
            else:
                name = dice.choices(list(DEEDS), [weight for weight, *_ in DEEDS.values()])[0]
                _, table, deed = DEEDS[name]
                source = f"logic:{table}" if table.endswith(")") else f"logic.{table}"
                done[name] += self.game.lua(f"local item = nth({source}, {dice.randrange(1000)}); "
                                            f"if item then {deed} end; return item ~= nil")
            # Often the next request goes out before the last is answered, and names an item that is gone.
            if dice.random() < 0.6:
                self.advance(0.04)
            if step % 250 == 0:
                self.assert_mirrored()
        self.assert_mirrored()
        self.assertGreater(min(done[name] for name in DEEDS), 10)

        self.game.close()
        self.start()
        self.game.lua("logic:QueryMyShopItems()")
        self.advance(0.5)
        self.assert_mirrored()

    def test_medicines_and_slots(self):
        self.start()
        game, numbers = self.game, self.game.character[hero.Hero]
        full = game.eval("me.life")
        with self.sandbox.lock:
            hero.update(self.session, {hero.Attr.LIFE: full - 500})
        game.wait("me.serverlife < me.life")
        game.lua("logic:UseItem(logic:GetItemByType(40002003), me.id)")
        game.wait("me.serverlife == me.life and logic:CheckItemCountInPackage(40002003) == 34")

        game.advance(4)
        gold = numbers[hero.Attr.EMONEY]
        game.lua("logic:OpenMasterKey(1, 82)")
        game.see("OpenMasterKeyTips/~30个万能钥匙")
        game.see("OpenMasterKeyTips/~30 元宝")
        game.locate("OpenMasterKeyTips/btnConfirm")
        game.picture("unlock")
        game.tap("OpenMasterKeyTips/btnConfirm")
        game.wait("me.packageCount == 82")
        self.assertEqual((items.count(game.character, 95000001), gold - numbers[hero.Attr.EMONEY]), (0, 30))
        # The 440 of the slots grows by the hero's percent bonuses, the 7% of life of his titles. These work on the
        # whole in single precision, which may round up by one; the sandbox's count, which assert_mirrored compares,
        # is the exact one.
        self.assertIn(game.eval("me.life") - full, (470, 471))
        self.assert_mirrored()
