"""What a full bag refuses, as a bare connection sees it: nothing is paid for goods that cannot come, and the hero is
told why; what is already paid comes by mail."""

import unittest

from sandbox import pack
from sandbox.features import guild, hero, item_use, items, mail, recharge, recovery, shops, welfare
from sandbox.testing import HeroInTown


class SandboxFullBag(HeroInTown, unittest.TestCase):
    def test_a_daily_gift_paid_with_a_full_bag_comes_by_mail_and_never_overfills_the_bag(self):
        character, gift = self.session.character, 15
        goods = recharge.DAILY_GIFT_ITEMS[gift]
        self.fill_bag()
        with self.sandbox.lock:
            before = {item_type: items.count(character, item_type) for item_type, _ in goods}
            bound = character[hero.Hero][hero.Attr.EMONEY2]
            self.assertTrue(recharge.pay(self.sandbox, character, gift, transaction=1))
            self.assertEqual(items.free_slots(character), 0, "the bag holds no more than it can")
            posted = [letter for letter in character[mail.Mailbox].mails if letter.title == recharge.FULL_BAG_MAIL[0]]
            self.assertTrue(posted and all(len(letter.goods) <= mail.GOODS_A_MAIL for letter in posted))
            mailed = {item_type: sum(letter.goods.get(item_type, 0) for letter in posted) for item_type, _ in goods}
            for item_type, amount in goods:
                self.assertEqual(items.count(character, item_type) - before[item_type] + mailed[item_type], amount,
                                 item_type)
            self.assertEqual(character[hero.Hero][hero.Attr.EMONEY2] - bound,
                             recharge.DAILY_GIFT_BOUND_INGOTS[gift])
        self.told("邮件")

    def test_the_goods_of_a_daily_gift_that_come_by_mail_are_as_unbound_as_those_that_the_bag_took(self):
        character, gift, filler = self.session.character, 15, items.piece(1, 0, 0)
        goods = dict(recharge.DAILY_GIFT_ITEMS[gift])
        self.fill_bag()
        with self.sandbox.lock:
            self.assertTrue(recharge.pay(self.sandbox, character, gift, transaction=1))
            letters = {each.id for each in character[mail.Mailbox].mails if each.title == recharge.FULL_BAG_MAIL[0]}
            inventory = character[items.Inventory]
            inventory.items = [item for item in inventory.items if item.type != filler]
        self.client.send(mail.MSG_EMAIL, pack("u8 u64", mail.QUERY, 0))
        flags = {}
        while len(flags) < len(letters):
            record = self.client.expect(mail.MSG_EMAILINFO)
            letter = record.read("u64")
            record.read("u64 name u64 u8 u32 u32 u8 i32 u32*35 u32*6 text96")
            if letter in letters:
                flags[letter] = record.read("i32") & mail.EMAIL_FLAG
        self.assertEqual(set(flags.values()), {0}, "the records show the goods unbound")
        for letter in letters:
            self.client.send(mail.MSG_EMAIL, pack("u8 u64", mail.TAKE, letter))
            self.assertEqual(self.client.expect(mail.MSG_EMAIL).read("u8 u64"), (mail.TAKE, letter))
        with self.sandbox.lock:
            held = [item for item in inventory.at(items.BAG) if item.type in goods]
            self.assertEqual({item.type for item in held}, set(goods))
            self.assertEqual([item.type for item in held if item.bound], [])

    def test_a_box_that_a_full_bag_cannot_hold_stays_shut_and_says_why(self):
        chest, welfare_pack = 95001691, guild.FULI_ITEM  # a chest of a piece; a guild welfare pack of two goods
        with self.sandbox.lock:
            bag = items.stock_all(self.session.character, self.session.db, {chest: 1, welfare_pack: 1})
        self.fill_bag()
        for box in bag:
            with self.subTest(box=box.type):
                self.client.send(items.MSG_ITEM, pack("u16 u64 u64 u32", item_use.USE, box.id, 0, 0))
                self.told("背包空间不足")
                with self.sandbox.lock:
                    self.assertEqual(items.count(self.session.character, box.type), 1)

    def test_a_bound_ingot_purchase_that_a_full_bag_cannot_hold_costs_nothing_and_says_why(self):
        stone, bound_row = 95000014, 2001
        with self.sandbox.lock:
            # An unbound stack has room, but what the bound ingots buy is bound and needs a slot of its own.
            items.stock(self.session.character, self.session.db, stone, 1)
            numbers = self.session.character[hero.Hero]
            numbers[hero.Attr.EMONEY2] = ingots = 100
        self.fill_bag()
        self.client.send_action(shops.ACTION_MALL, shops.BUY, bound_row, stone, 2)
        self.told("背包空间不足")
        with self.sandbox.lock:
            self.assertEqual(numbers[hero.Attr.EMONEY2], ingots)
            self.assertEqual(items.count(self.session.character, stone), 1)

    def test_a_stack_above_its_limit_leaves_the_free_slot_to_a_purchase(self):
        oil, mall_row, price = 95000157, 1006, 25  # 高级祝福油 stacks by 99; the veteran holds 400 in one stack
        character = self.session.character
        with self.sandbox.lock:
            items.stock(character, self.session.db, oil, 400)
            for _ in range(items.free_slots(character) - 1):
                items.stock(character, self.session.db, items.piece(1, 0, 0))
            numbers = character[hero.Hero]
            numbers[hero.Attr.EMONEY] = ingots = 100
        self.client.send_action(shops.ACTION_MALL, shops.BUY, mall_row, oil, 2)
        self.client.expect_action(shops.ACTION_MALL)
        with self.sandbox.lock:
            self.assertEqual(numbers[hero.Attr.EMONEY], ingots - 2 * price)
            self.assertEqual(items.count(character, oil), 402)
            self.assertEqual(items.free_slots(character), 0)

    def test_a_recovery_that_a_full_bag_cannot_hold_costs_nothing_and_says_why(self):
        dungeons = 2  # essence, and pearls that need a slot of their own
        with self.sandbox.lock:
            recovery.miss(self.session, {dungeons: 1}, level=60)
            numbers = self.session.character[hero.Hero]
            numbers[hero.Attr.EMONEY2] = ingots = 100
        self.fill_bag()
        for paid in 0, 1:
            with self.subTest(paid=paid):
                self.client.send_action(recovery.ACTION_RESOURCE_RECOVER, recovery.RECOVER, dungeons, paid)
                self.told("背包空间不足")
                reply = self.client.expect_action(recovery.ACTION_RESOURCE_RECOVER)
                self.assertEqual((reply.p1, reply.p2, reply.p3), (recovery.RECOVER, dungeons, 0))
        with self.sandbox.lock:
            self.assertEqual(numbers[hero.Attr.EMONEY2], ingots)
            self.assertEqual(self.session.character[recovery.Recovery].gained, [])

    def test_a_login_award_that_the_one_free_slot_cannot_hold_stays_claimable_and_says_why(self):
        character, day = self.session.character, 1  # stones, pills, a key and a copper pouch: four stacks
        with self.sandbox.lock:
            for _ in range(items.free_slots(character) - 1):  # the dialog asks for one free slot
                items.stock(character, self.session.db, items.piece(1, 0, 0))
        self.client.send_action(welfare.ACTION_LOGIN_BONUS, welfare.LOGIN_CLAIM, day)
        self.told("背包空间不足")
        reply = self.client.expect_action(welfare.ACTION_LOGIN_BONUS)
        self.assertEqual((reply.p1, reply.p2, reply.p3), (welfare.LOGIN_QUERY, 1, 0))
        with self.sandbox.lock:
            self.assertEqual(items.free_slots(character), 1)
