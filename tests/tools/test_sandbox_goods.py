"""The hero's goods, as a bare connection sees them: what the sandbox opens, pays or spends for an item or a stone."""

import unittest

from sandbox import pack, wire
from sandbox.client import Client
from sandbox.features import (bosses, camps, equipment, fashion, forge, gems, god_weapons, guild, hallows, hero,
                              item_trade, item_use, items, login, mail, mounts, pets, rank_gods, recharge, shops,
                              skills, vip, wheels, world_boss_rewards)
from sandbox.testing import HeroInTown


class SandboxGoods(HeroInTown, unittest.TestCase):
    def test_a_mail_too_long_for_a_packet_is_cut_and_the_mails_after_it_still_come(self):
        with self.sandbox.lock:
            mail.post(self.session.character, "长信", "字" * 400)
            mail.post(self.session.character, "短信", "见字如面")
        self.client.send(mail.MSG_EMAIL, pack("u8 u64", mail.QUERY, 0))
        layout = "u64 u64 name u64 u8 u32 u32 u8 i32 u32*35 u32*6 text96 i32 text"
        records = [self.client.expect(mail.MSG_EMAILINFO).read(layout) for _ in range(3)]
        self.assertEqual([record[-3] for record in records], ["欢迎来到碧玉仙途", "长信", "短信"])
        self.assertEqual(records[1][-1], "字" * 216)  # what is left of a packet after the record's fixed fields
        self.assertEqual(records[2][-1], "见字如面")

    def test_a_mail_ends_on_the_servers_wall_clock(self):
        self.client.send(mail.MSG_EMAIL, pack("u8 u64", mail.QUERY, 0))
        welcome = self.client.expect(mail.MSG_EMAILINFO).read("u64 u64 name u64 u8 u32 u32")
        # First seen now, kept thirty days: the end as the client's clock reads it, eight hours ahead of UTC.
        self.assertEqual(welcome[-1], int(self.sandbox.clock.now()) + 30 * 24 * 3600 + 8 * 3600)

    def test_an_extracted_piece_turns_into_essence(self):
        with self.sandbox.lock:
            piece = items.stock(self.session.character, self.session.db, items.piece(1, 1, 3))
        self.client.send(equipment.MSG_EQUIPFORGE, pack("u8 u64*4", forge.EXTRACT, piece.id, 1, 0, 0))
        self.client.send_action(2061, 3, 4444, 5, 5)
        self.client.expect_action(2061)
        with self.sandbox.lock:
            self.assertIsNone(self.session.character[items.Inventory].get(piece.id))
            self.assertEqual(self.session.character[hero.Hero][hero.Attr.ESSENCE], 40)  # purple, level 20

    def test_a_second_payment_for_the_golden_card_or_a_gift_bought_today_is_refused(self):
        # Tapped twice before the first payment's news came back: the price was settled twice, the goods came once.
        character = self.session.character
        with self.sandbox.lock:
            paid = [recharge.pay(self.sandbox, character, goods, transaction)
                    for transaction, goods in enumerate((14, 14, 15, 15, 12, 12), start=1)]
            self.assertEqual(paid, [True, False, True, False, True, True])
            self.assertEqual(character[recharge.Recharge].transactions, [1, 3, 5, 6])
            self.assertGreater(character[vip.Vip].card_bought, 0)

    def test_a_first_payment_for_a_card_earns_the_first_recharge_gift(self):
        # The gift's dialog promises it for a first recharge of any amount; a month card paid 30 yuan and left it shut.
        with self.sandbox.lock:
            self.assertTrue(recharge.pay(self.sandbox, self.session.character, 12, 1))
            state = self.session.character[recharge.Recharge]
            self.assertEqual(state.first, recharge.CLAIMABLE)
            self.assertEqual(state.first_day, int(self.sandbox.clock.local().strftime("%y%m%d")))
        told = self.client.expect_action(recharge.ACTION_FIRST_CHARGE)
        self.assertEqual((told.p1, told.p2), (recharge.QUERY, recharge.CLAIMABLE))
        self.assertEqual(self.client.expect_action(recharge.ACTION_FIRST_CHARGE).p1, recharge.INVITE)

    def test_a_payment_that_the_next_login_could_not_deliver_is_refused_while_the_hero_is_away(self):
        bob, mate = self.second_player()
        mate.__exit__()
        with self.sandbox.changed:
            self.sandbox.changed.wait_for(lambda: not self.sandbox.session_of(bob), 10)
        with self.sandbox.lock:
            paid = [recharge.pay(self.sandbox, bob, goods, transaction)
                    for transaction, goods in enumerate((14, 14, 15, 15, 12, 12, 1, 1), start=1)]
            self.assertEqual(paid, [True, False, True, False, True, True, True, True])
            self.assertEqual(bob[recharge.Recharge].pending, [14, 15, 12, 12, 1, 1])
            bob[recharge.Recharge].pending.clear()
            bob[vip.Vip].card_bought = 1
            bob[recharge.Recharge].day = int(self.sandbox.clock.local().strftime("%y%m%d"))
            bob[recharge.Recharge].bought = 1  # gift 15 bought today, before he left
            self.assertEqual([recharge.pay(self.sandbox, bob, goods) for goods in (14, 15, 16)], [False, False, True])

    def use_all(self, bag):
        """Uses each item of the bag once; gives how many of each are left once the sandbox has answered."""
        for item in bag:
            self.client.send(items.MSG_ITEM, pack("u16 u64 u64 u32", item_use.USE, item.id, 0, 0))
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the uses'
        self.client.expect_action(2061)
        with self.sandbox.lock:
            inventory = self.session.character[items.Inventory]
            return [getattr(inventory.get(item.id), "amount", 0) for item in bag]

    def test_the_bag_offers_no_use_for_a_material_that_only_its_tab_spends(self):
        # The mount's growth pill and books, the blessing oil, the wings' refining stone, the hallows' stone, the god
        # weapons' fragments, and the pet's food, the mount's fodder, the wing's essence and the lucky charm of the
        # day's recharge gifts: a use from the bag came back with nothing, and the player was never told why.
        materials = (95000155, 95001042, 95001043, 95001044, 95000157, 95001014, 95000039, 95020033,
                     95020032, 95020128, 95020115, 95001683)
        with self.sandbox.lock:
            bag = items.stock_all(self.session.character, self.session.db, dict.fromkeys(materials, 2))
            offered = [item.type for item in bag if items.template(self.session.db, item.type)["flag"] & 8]
        self.assertEqual(offered, [])
        self.assertEqual(self.use_all(bag), [2] * len(materials))

    def test_the_materials_that_a_screen_spends_lead_from_the_bag_to_it(self):
        # Their use from the bag sent a request that nothing answered: the god weapons' stone, the battlefield's
        # ticket and the divination box; the map travel collections' fragments, the pets' pill, shards, awakening
        # stone and breach charm, the god weapons' pill, and the gem wheel's coupon.
        leads = {95000004: 160101, 95001112: 330500, 95000303: 70300, 95300001: 30200, 95300005: 30200,
                 95000712: 160200, 95030101: 160200, 95030111: 160200, 95030200: 160203, 95030201: 160203,
                 95000815: 160101, 95020143: 8500001}
        with self.sandbox.lock:
            rows = {item: items.template(self.session.db, item) for item in leads}
            functions = {row["id"] for row in self.session.db.rows("client_distribute")}
        self.assertEqual({item: str(row["linktype"]).split("-")[0] for item, row in rows.items()},
                         {item: str(function) for item, function in leads.items()})
        self.assertEqual(sorted(set(leads.values()) - functions), [])

    def test_the_rank_pill_and_the_reiki_pill_are_eaten_from_the_bag(self):
        with self.sandbox.lock:
            bag = items.stock_all(self.session.character, self.session.db, {95020011: 2, 95001153: 1})
            rank, numbers = self.session.character[rank_gods.Rank], self.session.character[hero.Hero]
            experience, reiki = rank.experience, numbers[hero.Attr.REIKI]
        self.assertEqual(self.use_all(bag), [1, 0])
        with self.sandbox.lock:
            self.assertEqual(rank.experience, experience + 10)
            self.assertEqual(numbers[hero.Attr.REIKI], reiki + 1000)

    def test_a_direct_pill_gives_a_mount_of_its_level_the_next_star(self):
        # The bag's use of a 坐骑直升丹 reached the sandbox, which had no answer for it.
        with self.sandbox.lock:
            mount = self.session.character[mounts.Mount]
            mount.shown, mount.stars, mount.progress = 1, 23, 7  # level 5
            bag = items.stock_all(self.session.character, self.session.db, {95001374: 1, 95001394: 1})
        self.assertEqual(self.use_all(bag), [0, 1], "the level 6 pill waits for level 6")
        with self.sandbox.lock:
            self.assertEqual((mount.stars, mount.progress), (24, 0))

    def test_a_bless_pill_stays_in_the_bag_where_the_hallows_step_has_no_bless(self):
        # From level 10 each up-star of the hallows is a star: their bar read 20/0 and the two pills were gone.
        with self.sandbox.lock:
            state = self.session.character[hallows.Hallows]
            state.level, state.bless = 38, 0
            bag = items.stock_all(self.session.character, self.session.db, {hallows.BLESS_PILL: 2})
        self.assertEqual(self.use_all(bag), [2])
        with self.sandbox.lock:
            self.assertEqual(state.bless, 0)
            state.level = 9  # the step to order 10 still gathers bless
        self.assertEqual(self.use_all(bag), [1])
        with self.sandbox.lock:
            self.assertEqual(state.bless, hallows.BLESS_PILL_GAIN)

    def test_a_fashion_box_opens_into_a_part_of_its_position_and_colour(self):
        # The combining's boxes ("打开可得一件随机的头饰") answered 使用 with nothing.
        def parts():
            bag = self.session.character[items.Inventory].at(items.BAG)
            return {item.id: item.type for item in bag if fashion.is_part(item.type)}

        with self.sandbox.lock:
            had = parts()
            bag = items.stock_all(self.session.character, self.session.db, {95000167: 1, 95000162: 1})
        self.assertEqual(self.use_all(bag), [0, 0])
        with self.sandbox.lock:
            got = [kind for item, kind in parts().items() if item not in had]
            colours = sorted(items.template(self.session.db, kind)["color"] for kind in got)
        self.assertEqual(sorted(kind % 10 for kind in got), [1, 4], "a legendary head and a fine lower part")
        self.assertEqual(colours, [2, 4])

    def test_the_divinations_casket_opens(self):
        with self.sandbox.lock:
            bag = items.stock_all(self.session.character, self.session.db, {95000305: 1})
            had = {kind: items.count(self.session.character, kind) for kind in (95000004, 95020011, item_use.STONE)}
        self.assertEqual(self.use_all(bag), [0])
        with self.sandbox.lock:
            self.assertEqual({kind: items.count(self.session.character, kind) - count for kind, count in had.items()},
                             {95000004: 5, 95020011: 1, item_use.STONE: 10})

    def test_the_welfare_halls_bags_pills_and_chests_open(self):
        with self.sandbox.lock:
            numbers = self.session.character[hero.Hero]
            bag = items.stock_all(self.session.character, self.session.db, {95000005: 2, 95000186: 1, 95020013: 1})
            copper, level = numbers[hero.Attr.MONEY2], numbers.level
        self.assertEqual(self.use_all(bag), [1, 0, 0])
        with self.sandbox.lock:
            inventory = self.session.character[items.Inventory]
            self.assertEqual(numbers[hero.Attr.MONEY2], copper + 1000)
            self.assertGreater(numbers.level, level)
            pieces = [item.type for item in inventory.at(items.BAG) if item.type // 1_000_000 == 10]
            colours = [items.template(self.session.db, piece)["color"] for piece in pieces]
            self.assertEqual(colours, [3], "a purple piece")

    def test_the_seven_targets_boxes_open(self):
        with self.sandbox.lock:
            self.session.character[mounts.Mount].shown = 1  # the mount is had
            bag = items.stock_all(self.session.character, self.session.db, {95020044: 1, 95001691: 1, 95001368: 1})
            stones = items.count(self.session.character, item_use.STONE)
        self.assertEqual(self.use_all(bag), [0, 0, 0])
        with self.sandbox.lock:
            inventory = self.session.character[items.Inventory]
            self.assertEqual(items.count(self.session.character, item_use.STONE), stones + 20)
            pieces = [item.type for item in inventory.at(items.BAG) if item.type // 1_000_000 == 10]
            colours = [items.template(self.session.db, piece)["color"] for piece in pieces]
            self.assertEqual(colours, [8], "a god piece")
            self.assertIn(mounts.RARE_SKIN, self.session.character[mounts.Mount].skins)

    def test_the_mount_wheels_grand_prize_gives_the_mount_that_its_dialog_shows(self):
        # The dialog shows the model of `rid` under 大奖, standing for the first prize: it paid growth pills.
        with self.sandbox.lock:
            self.session.character[mounts.Mount].shown = 1  # the mount is had
            row = self.session.db.row("client_zr_base_turntable", id=8000001)
            self.assertEqual(row["actortype"], 1)
            prize, amount = wheels._goods(wheels._prizes(row)[0])
            bag = items.stock_all(self.session.character, self.session.db, {prize: amount})
        self.assertEqual(self.use_all(bag), [0])
        with self.sandbox.lock:
            self.assertIn(row["rid"], self.session.character[mounts.Mount].skins)
            # The wheel pays it again: the client then asks the player to take the special-use row's goods instead.
            instead = self.session.db.row("client_specialuse", id=prize)
            self.assertEqual((instead["type"], instead["target"]), (8, row["rid"]), "a mount skin that is had")
            had = items.count(self.session.character, instead["itemtype"])
            bag = items.stock_all(self.session.character, self.session.db, {prize: amount})
        self.assertEqual(self.use_all(bag), [0], "a second prize stayed in the bag, its use refused in silence")
        with self.sandbox.lock:
            self.assertEqual(items.count(self.session.character, instead["itemtype"]), had + instead["itemcount"])

    def test_a_mount_skin_won_before_the_mount_stays_in_the_bag_and_the_player_hears_when_it_serves(self):
        # The wheel and the seven targets pay them to a hero of any level; below the mount's level 使用 did nothing.
        with self.sandbox.lock:
            self.assertFalse(self.session.character[mounts.Mount].shown, "a new hero has no mount")
            bag = items.stock_all(self.session.character, self.session.db, dict.fromkeys(mounts.SKIN_ITEMS, 1))
        for item in bag:
            self.client.send(items.MSG_ITEM, pack("u16 u64 u64 u32", item_use.USE, item.id, 0, 0))
            self.told(f"坐骑需要{mounts.OPEN_LEVEL}级")
        with self.sandbox.lock:
            inventory = self.session.character[items.Inventory]
            self.assertEqual([inventory.get(item.id, items.BAG).amount for item in bag], [1, 1])
            self.assertEqual(self.session.character[mounts.Mount].skins, {})

    def test_the_world_bosss_chests_open_into_what_their_texts_say(self):
        # A kill's chest stayed shut: the bag offered no use for it, and the sandbox had nothing to give.
        # participation, places 2 to 10, first
        chests = [places[0] for places in reversed(world_boss_rewards.PLACE_AWARDS)]
        with self.sandbox.lock:
            db, numbers = self.session.db, self.session.character[hero.Hero]
            texts = [items.template(db, chest)["desc"] for chest in chests]
            usable = [items.template(db, chest)["flag"] & items.USABLE for chest in chests]
            bag = items.stock_all(self.session.character, db, dict.fromkeys(chests, 1))
            stones, copper = items.count(self.session.character, item_use.STONE), numbers[hero.Attr.MONEY2]
        self.assertEqual(usable, [items.USABLE] * 3)
        self.assertEqual(self.use_all(bag), [0, 0, 0])
        with self.sandbox.lock:
            self.assertEqual(items.count(self.session.character, item_use.STONE) - stones, 5 + 10 + 20)
            self.assertEqual(numbers[hero.Attr.MONEY2] - copper, 10_000 + 20_000 + 50_000)
        for text, (stones, wan) in zip(texts, ((5, 1), (10, 2), (20, 5))):
            self.assertIn(f"打开可得{stones}颗强化石和{wan}万铜币", text)

    def test_a_gem_of_another_kind_is_refused_a_slot_with_the_kind_that_it_takes(self):
        # The gem tip offers to inlay a defence gem into the weapon while the bag holds an attack gem; the request
        # was dropped without a word, and the tip closed on nothing.
        defence, attack, weapon_hole = 1301, 1101, 56
        with self.sandbox.lock:
            hoard = self.session.character[gems.Gems]
            hoard.bag.update({defence: 1, attack: 1})
        self.client.send(gems.MSG_GEM, pack("u8 i64 i64 i64", gems.INLAY, defence, weapon_hole, 0))
        self.told("该位置只能镶嵌攻击类型的宝石！")
        self.client.send(gems.MSG_GEM, pack("u8 i64 i64 i64", gems.INLAY, attack, weapon_hole, 0))
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the inlays'
        self.client.expect_action(2061)
        with self.sandbox.lock:
            self.assertEqual((hoard.bag, hoard.inlaid), ({defence: 1}, {weapon_hole: attack}))

    def test_a_shared_talent_is_raised_for_the_cost_of_the_level_it_reaches(self):
        with self.sandbox.lock:
            self.session.character[god_weapons.Arsenal].talents[1] = 1
            items.stock(self.session.character, self.session.db, 95000004, 5)
            cost = self.session.db.row("client_zr_base_godsharemagic", id=1002)["costnum"]
        self.client.send(god_weapons.MSG_GODWEAPON, pack("u8 u32*10", god_weapons.UP_SHARE, 1))
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the talent's
        self.client.expect_action(2061)
        with self.sandbox.lock:
            self.assertEqual(self.session.character[god_weapons.Arsenal].talents[1], 2)
            self.assertEqual(items.count(self.session.character, 95000004), 5 - cost)

    def test_a_pet_awakening_without_its_stone_is_answered_with_the_pet_unchanged(self):
        with self.sandbox.lock:
            pet = pets._new_pet(self.session.character, self.session.db, 101, level=1, awake_star=3)
        self.client.send(pets.MSG_PET, pack("u8 i64 i64", pets.AWAKEN, pet.id, 0))
        self.assertEqual(self.client.expect(pets.MSG_PET).read("u8 i64 i64 i64 i64"), (pets.AWAKEN, pet.id, 1, 3, 0))
        with self.sandbox.lock:
            pet.awake_star = pets.TOP_AWAKE_STAR
        self.client.send(pets.MSG_PET, pack("u8 i64 i64", pets.BREACH, pet.id, 0))
        self.assertEqual(self.client.expect(pets.MSG_PET).read("u8 i64 i64 i64 i64"),
                         (pets.BREACH, pet.id, 1, 0, pets.TOP_AWAKE_STAR))

    def test_a_new_mount_level_brings_its_regular_skin(self):
        with self.sandbox.lock:
            mount = self.session.character[mounts.Mount]
            mount.stars, mount.progress, mount.shown, mount.skins = 25, 59, 1, dict.fromkeys(range(1, 6), 0)
            items.stock_all(self.session.character, self.session.db, {95000155: 3})
        self.client.send(mounts.MSG_RIDING, pack("u8 u32 u32", mounts.GROW, 25, 0))
        told = []
        while not told or told[-1][0] != mounts.QUERY:
            told.append(self.client.expect(mounts.MSG_RIDING).read("u8 u32 u32"))
        self.assertEqual(told[-1][:2], (mounts.QUERY, 26))
        self.assertIn((mounts.SKIN, 6, 0), told)
        with self.sandbox.lock:
            self.assertEqual(mount.skins[6], 0)
            self.assertNotIn(7, mount.skins)

    def test_the_rank_of_gods_counts_a_trained_skill_and_the_ingots_spent_in_the_mall(self):
        with self.sandbox.lock:
            character = self.session.character
            numbers = character[hero.Hero]
            numbers[hero.Attr.LEVEL], numbers[hero.Attr.MONEY], numbers[hero.Attr.EMONEY] = 60, 1000000, 100
            rows = self.session.db.query("select type from client_zr_base_magictype where type / 100 = ? and level = 2"
                                         " and needlevel <= 60", character.profession)
            plain = [row["type"] for row in rows if row["type"] % 100 not in (*skills.NORMAL_SLOTS, skills.BLINK_SLOT)]
            skill = plain[0]
            skills.teach(self.session, skill, 1)
        self.client.send(skills.MSG_MAGIC, pack(skills.MAGIC_ACTION, skills.UPGRADE, character.id, skill, 0, 0, 0))
        self.client.expect(skills.MSG_MAGIC)
        self.client.send_action(shops.ACTION_MALL, shops.BUY, 1001, 95000014, 3)  # 10 ingots each
        self.client.expect_action(shops.ACTION_MALL)
        with self.sandbox.lock:
            counts = character[rank_gods.Rank].counts
            self.assertEqual((counts.get(rank_gods.TRAINING), counts.get(rank_gods.SPENDING)), (1, 30))

    def test_a_spin_whose_pointer_never_stopped_gives_its_prize_at_the_next_spin_login_or_reconnect(self):
        # The game closed or the connection broke while the pointer turned: the spin was paid, its prize never asked
        # for, and the wheel answered no spin after it.
        character, wheel = self.session.character, self.session.db.row("client_zr_base_turntable", id=8000001)
        with self.sandbox.lock:
            character[hero.Hero][hero.Attr.EMONEY] = 200

        def spin(client):
            client.send_action(wheel["msgactionid"], wheels.START, 1, wheel["id"])
            answer = client.expect_action(wheel["msgactionid"])
            self.assertEqual(answer.p1, wheels.START, "the spin turns")
            return wheels._goods(wheels._prizes(wheel)[answer.p3 - 1])

        for settle in "spin", "login", "reconnect":
            with self.subTest(settle):
                prize, amount = spin(self.client)
                with self.sandbox.lock:
                    held = items.count(character, prize)
                if settle == "spin":
                    spin(self.client)
                elif settle == "login":
                    self.client = self.enterContext(Client(self.server))
                    self.client.enter("ann", login.admit(self.server, "ann"))
                    self.client.send_action(9)
                    self.client.expect_action(9)
                else:
                    # A reconnecting client says so in its connect packet, and confirms no login again.
                    self.client = self.enterContext(Client(self.server))
                    verify, reconnected = login.admit(self.server, "ann"), 1
                    self.client.send(wire.MSG_CONNECT,
                                     pack("u64 u32 name u32 i32 i32 i32", 0, verify, "ann", 1, 2, reconnected, 10))
                    self.client.send_action(1)
                    self.client.expect_action(1)
                with self.sandbox.lock:
                    self.assertEqual(items.count(character, prize), held + amount)

    def test_the_boxes_of_the_first_and_the_days_recharge_open(self):
        with self.sandbox.lock:
            numbers = self.session.character[hero.Hero]
            bag = items.stock_all(self.session.character, self.session.db,
                                  {95001371: 1, 95001369: 1, 95001690: 1, 95001682: 1})
            copper = numbers[hero.Attr.MONEY2]
        self.assertEqual(self.use_all(bag), [0, 0, 0, 0])
        with self.sandbox.lock:
            self.assertEqual(numbers[hero.Attr.MONEY2], copper + 50000)
            self.assertTrue(fashion.complete(self.session.character, 18))

    def test_a_sale_near_the_most_copper_stops_at_what_the_user_information_holds(self):
        # Beyond 4294967295 the copper wrapped in the client: 42.9亿 turned into 825 after a sale and a relogin.
        most = 2**32 - 1
        with self.sandbox.lock:
            numbers = self.session.character[hero.Hero]
            numbers[hero.Attr.MONEY2] = most - 1000
            pills = items.stock(self.session.character, self.session.db, 40004006, 21)
        self.client.send(item_trade.MSG_PACKAGE, pack("u8 u64 u8 u64", item_trade.CHECK_IN, 0, 20, pills.id))
        self.client.send_action(2061, 3, 4444, 5, 5)  # a refused flight: its answer comes after the sale's
        self.client.expect_action(2061)
        with self.sandbox.lock:
            self.assertEqual(numbers[hero.Attr.MONEY2], most)

    def test_a_piece_below_the_levels_that_the_guild_depot_buys_is_kept_and_the_refusal_says_why(self):
        """The client reads every refused gift as the day's limit spent, so the sandbox names the reason itself."""
        me = self.session.character
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, me.id)
            low, level_40 = (items.stock(me, self.session.db, items.piece(2, tier, 3)) for tier in (0, 2))
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.SELL, low.id, 0, 0, ""))
        self.told("等级过低")
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.SELL, level_40.id, 0, 0, ""))
        while (reply := self.client.expect(guild.MSG_GANG).read(guild.ACTION))[0] != guild.SELL:
            pass
        self.assertEqual(reply[1:4], (1, 1, level_40.id), "the first gift of the day, not the second")
        with self.sandbox.lock:
            self.assertIs(me[items.Inventory].get(low.id, items.BAG), low)
            self.assertEqual(([each.id for each in made.depot], made.banknotes), ([level_40.id], 800))

