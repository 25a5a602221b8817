"""The sandbox's world, as a bare connection sees it."""

import unittest
from datetime import datetime
from unittest import mock

from sandbox import characters, clock, hooks, pack, wire
from sandbox.client import Client
from sandbox.features import (achievements, actors, chat, combat, cross_server, equipment, forge, friends, gems,
                              god_weapons, guild, hero, item_use, items, levels, login, maps, messages, pets, pk,
                              profile, quiz, rankings, skills, tasks, titles, treasure_cave, world)
from sandbox.testing import HeroInTown

PLAINS = 1002


class SandboxWorld(HeroInTown, unittest.TestCase):
    def test_the_veteran_keeps_every_item_that_a_feature_stocks_for_him(self):
        """The bag is packed by one feature among many: what the others stock must not be packed away."""
        stocked, stock = [], items.stock

        def recording(character, db, item_type, *rest, **options):
            stocked.append(item_type)
            return stock(character, db, item_type, *rest, **options)

        veteran = self.sandbox.create_character("veteran", "青莲")
        with mock.patch.object(items, "stock", recording), self.sandbox.lock:
            hooks.veteran.run(veteran, self.sandbox.db)
        held = {item.type for item in veteran[items.Inventory].items}
        self.assertGreater(len(stocked), 5)
        self.assertEqual([item_type for item_type in stocked if item_type not in held], [])

    def test_the_base_record_tells_the_forge_suits_stones_and_open_properties_of_what_is_worn(self):
        """What the rank list's equipment panel and its tips show of a player: bytes 219 to 224 of his record."""
        veteran = self.sandbox.create_character("veteran", "青莲")
        with self.sandbox.lock:
            hooks.veteran.run(veteran, self.sandbox.db)
            state = veteran[forge.Forge]
            for slot in equipment.worn_in_slots(veteran):
                state.levels[slot] = [10, 0, 0]
            state.strength_stones, state.addition_stones = 2, 1
            record = profile.base_record(self.sandbox, self.sandbox.db, veteran)
        steps = forge.suit_steps(veteran, self.sandbox.db, equipment.worn_in_slots(veteran))
        self.assertGreater(steps[0], 0)
        self.assertEqual(tuple(record[219:225]), (*steps, 36, 2, 1))

    def test_the_base_record_names_the_guild_of_a_player_who_is_offline(self):
        leader = self.sandbox.create_character("veteran", "青莲")
        with self.sandbox.lock:
            guild.found(self.sandbox, leader, "聊天盟")
            record = profile.base_record(self.sandbox, self.sandbox.db, leader)
        self.assertEqual(wire.Reader(record).read("u64 name u8 u8 name")[4], "聊天盟")

    def test_kills_and_levels_while_a_stage_waits_for_its_claim_count_toward_the_next(self):
        own = self.session.character[achievements.Achievements]
        claim = pack("u8 i16 u8", achievements.REWARD, achievements.KILL_CHAIN, 1)
        with self.sandbox.lock:
            for _ in range(130):
                achievements.slew(self.session, None)
            self.assertEqual(own.stages[achievements.KILL_CHAIN].state, achievements.FINISHED)
            achievements.achieve_action(self.session, wire.Reader(claim))
            self.assertEqual(own.stages[achievements.KILL_CHAIN].value, 130)
            achievements.progress(self.session, achievements.LEVEL_CHAIN, 40)
            achievements.progress(self.session, achievements.LEVEL_CHAIN, 65)
            level_claim = pack("u8 i16 u8", achievements.REWARD, achievements.LEVEL_CHAIN, 1)
            achievements.achieve_action(self.session, wire.Reader(level_claim))
            stage = own.stages[achievements.LEVEL_CHAIN]
            self.assertEqual((stage.level, stage.value, stage.state), (2, 65, achievements.FINISHED))

    def test_a_slain_boss_counts_toward_the_bosses_chain_and_a_plain_monster_does_not(self):
        own = self.session.character[achievements.Achievements]
        plain, boss = (mock.Mock(is_boss=flag) for flag in (False, True))
        with self.sandbox.lock:
            achievements.slew(self.session, plain)
            self.assertNotIn(achievements.BOSS_CHAIN, own.stages)
            achievements.slew(self.session, boss)  # its first stage asks one
        stage = own.stages[achievements.BOSS_CHAIN]
        self.assertEqual((stage.level, stage.value, stage.state), (1, 1, achievements.FINISHED))
        self.assertEqual(own.stages[achievements.KILL_CHAIN].value, 2)

    def test_a_fight_power_stage_already_met_is_finished_at_the_claim_before_it_and_at_login(self):
        """The client tells of a fight power only when it changes: the claim announces a met stage, a login lists it."""
        own = self.session.character[achievements.Achievements]
        claim = pack("u8 i16 u8", achievements.REWARD, 10218, 1)  # the equipment's chain, whose second stage asks 3000
        for power, state in ((2999, achievements.IN_PROGRESS), (3000, achievements.FINISHED)):
            measured = {rankings.EQUIP: power}
            with self.sandbox.lock, mock.patch.object(rankings, "score", lambda db, who, kind: measured.get(kind, 0)):
                own.stages[10218] = achievements.Stage(1, state=achievements.FINISHED)
                achievements.achieve_action(self.session, wire.Reader(claim))
                self.assertEqual((own.stages[10218].level, own.stages[10218].state), (2, state), power)
                own.stages[10218] = achievements.Stage(2)
                achievements.arrived(self.session)
                self.assertEqual(own.stages[10218].state, state, power)
        told = [self.client.expect(achievements.MSG_ACHIEVE_TASK).read("u8") for _ in range(5)]  # at 2999, at 3000
        self.assertEqual(told, [getattr(achievements, act) for act in ("REWARD", "INIT", "REWARD", "FINISH", "INIT")])

    def test_a_fight_power_met_before_its_chain_began_is_finished_at_login(self):
        """The client tells of a figure only when it changes after login: one that came with the hero is found here."""
        own = self.session.character[achievements.Achievements]
        measured = {rankings.EQUIP: 500, rankings.WING: 499}  # the first stages ask 500
        with self.sandbox.lock, mock.patch.object(rankings, "score", lambda db, who, kind: measured.get(kind, 0)):
            own.stages.clear()
            achievements.arrived(self.session)
        self.assertEqual((own.stages[10218].level, own.stages[10218].state), (1, achievements.FINISHED))
        self.assertNotIn(10408, own.stages)

    def test_a_level_brings_its_title_once_and_a_login_past_it_finds_it_held(self):
        own = self.session.character[titles.Titles]
        elite = 11  # 精英玩家, at level 60
        with self.sandbox.lock:
            for level in (59, 60, 61):
                hero.update(self.session, {hero.Attr.LEVEL: level})
                self.assertEqual([held.id for held in own.held].count(elite), int(level >= 60), level)
            own.held = [held for held in own.held if held.id != elite]  # one who passed 60 before titles came
            titles.earned_before(self.session)
            self.assertIn(elite, [held.id for held in own.held])

    def test_the_fight_power_and_the_copper_bring_their_titles_and_the_copper_only_in_its_days(self):
        """What the title panel lists as 战斗力达到十万 and 铜币达到一亿 comes when the figure is reached."""
        own = self.session.character[titles.Titles]
        held = lambda: {held.id for held in own.held}
        power = {"now": 99_999}
        with self.sandbox.lock, mock.patch.object(combat, "fight_power", lambda character, db: power["now"]):
            own.held = []
            hero.update(self.session, {hero.Attr.MAX_LIFE: 5000, hero.Attr.MONEY: 0, hero.Attr.MONEY2: 99_999_999})
            self.assertEqual(held() & {titles.POWER_TITLE, titles.COPPER_TITLE}, set())
            power["now"] = 100_000
            hero.update(self.session, {hero.Attr.MAX_LIFE: 5100})
            self.assertIn(titles.POWER_TITLE, held())
            self.sandbox.clock.set(datetime(2031, 3, 1, 12, 0))  # past the days of 富甲天下
            hero.update(self.session, {hero.Attr.MONEY: 1})
            self.assertNotIn(titles.COPPER_TITLE, held())
            self.sandbox.clock.set(datetime(2027, 1, 2, 12, 0))
            titles.earned_before(self.session)  # a login finds the copper reached meanwhile
            self.assertIn(titles.COPPER_TITLE, held())
            self.assertEqual(sorted(held()).count(titles.POWER_TITLE), 1)

    def test_a_stage_waiting_for_its_claim_shows_the_count_going_on(self):
        with self.sandbox.lock:
            achievements.progress(self.session, achievements.LEVEL_CHAIN, 40)
            achievements.progress(self.session, achievements.LEVEL_CHAIN, 65)
        finished = self.client.expect(achievements.MSG_ACHIEVE_TASK)
        self.assertEqual(finished.read("u8 u16 u8 u32 u8"), (achievements.FINISH, achievements.LEVEL_CHAIN, 1, 40,
                                                              achievements.FINISHED))
        update = self.client.expect(achievements.MSG_ACHIEVE_TASK)
        self.assertEqual(update.read("u8 u8 u16 u8 u32 u8"), (achievements.UPDATE, 1, achievements.LEVEL_CHAIN, 1, 65,
                                                              achievements.FINISHED))

    def test_login_days_are_the_days_of_the_servers_calendar(self):
        own = self.session.character[achievements.Achievements]
        with self.sandbox.lock:
            own.login_days, own.last_login_day = 0, -1
            for moment, days in ((datetime(2026, 12, 1, 7, 50), 1), (datetime(2026, 12, 1, 8, 10), 1),
                                 (datetime(2026, 12, 1, 23, 50), 1), (datetime(2026, 12, 2, 0, 10), 2)):
                self.sandbox.clock.set(moment)
                achievements.arrived(self.session)
                self.assertEqual(own.login_days, days, moment)

    def test_a_hero_in_the_world_when_the_day_turns_counts_the_new_day(self):
        # 累计登录 stood at the day of the login for as long as he stayed, and lost a day played past midnight.
        own = self.session.character[achievements.Achievements]
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 23, 59, 59))
            achievements.arrived(self.session)
            days = own.login_days
            hooks.tick.run(self.session)
            self.assertEqual(own.login_days, days)
            self.sandbox.clock.set(datetime(2026, 12, 2, 0, 0, 1))
            hooks.tick.run(self.session)
            hooks.tick.run(self.session)
        self.assertEqual(own.login_days, days + 1)
        told = self.client.expect(achievements.MSG_ACHIEVE_TASK)
        self.assertEqual(told.read("u8 u8 u16 u8 u32"), (achievements.UPDATE, 1, achievements.LOGIN_CHAIN, 1, days + 1))

    def test_a_made_up_friend_is_looked_up_as_himself_and_no_one_on_the_lists(self):
        listed = rankings.listed(self.sandbox)
        for other in (chat.COMPANION, *(each for each, _, _ in friends.ACQUAINTANCES)):
            self.assertNotIn(other.id, listed)
            self.assertIs(profile.find(self.sandbox, other.id), other)

    def test_no_two_made_up_players_share_a_name(self):
        # The veteran's friend 东皇太一 (Lv.118) had a namesake of Lv.94 on the rank lists, whose row offered 加为好友
        # and whose private lines went into the friend's conversation, which the client keeps by name.
        names = [each.name for each in (chat.COMPANION, *(each for each, _, _ in friends.ACQUAINTANCES),
                                        *rankings.listed(self.sandbox).values())]
        self.assertEqual(sorted(name for name in set(names) if names.count(name) > 1), [])

    def test_a_made_up_friend_is_asked_for_on_the_askers_server(self):
        # Their profiles stayed empty behind "请求跨服失败（错误码：1）": the way to them named no server.
        for other in (chat.COMPANION, *(each for each, _, _ in friends.ACQUAINTANCES)):
            asked = (cross_server.BY_PLAYER, 0, 0, 0, other.id, 0, "")
            self.client.send(cross_server.MSG_CROSSSERVER, pack(cross_server.RECORD, *asked))
            reply = self.client.expect(cross_server.MSG_CROSSSERVER).read(cross_server.RECORD)
            self.assertEqual(reply, (*asked[:5], self.server.port, self.server.host), other.name)

    def test_a_player_on_the_lists_alone_is_befriended_from_his_row_and_stays_a_friend(self):
        # 加为好友 in a rank row's menu said "没有找到该玩家" of a player whose profile the same menu opens.
        listed = next(iter(rankings.listed(self.sandbox).values()))
        self.client.send(friends.MSG_FRIENDS, pack("u8 u64 u64 text", friends.ADD, listed.id, 0, ""))
        self.assertEqual(self.client.expect(friends.MSG_FRIENDSINFO).read("u64 name"), (listed.id, listed.name))
        self.assertEqual(self.client.expect(friends.MSG_FRIENDS).read("u8 u64"), (friends.ADD, listed.id))
        self.client.send(friends.MSG_FRIENDS, pack("u8 u64 u64 text", friends.QUERY, friends.FRIEND, 0, ""))
        self.assertEqual(self.client.expect(friends.MSG_FRIENDSINFO).read("u64 name"), (listed.id, listed.name),
                         "the friends' list names him at the next asking")

    def test_a_blacklisted_player_befriended_hears_of_it_as_at_any_other_adding(self):
        # 加为好友 on a name of the 黑名单 turned him into a friend with no word to either of them.
        bob, mate = self.second_player()
        me = self.session.character
        with self.sandbox.lock:
            me[friends.Relations].kinds[bob.id] = friends.BLACKLISTED
        self.client.send(friends.MSG_FRIENDS, pack("u8 u64 u64 text", friends.CHANGE, bob.id, friends.FRIEND, ""))
        while (told := self.client.expect(friends.MSG_FRIENDS).read("u8 u64 u64"))[0] == friends.ONLINE:
            pass
        self.assertEqual(told, (friends.ADD, bob.id, 0), "the adding is told as done")
        heard = mate.expect(friends.MSG_FRIENDS).read("u8 u64 u64 text")
        self.assertEqual(heard, (friends.ADD, me.id, friends.ADDED_BY_OTHER, me.name))
        self.assertEqual(me[friends.Relations].kinds[bob.id], friends.FRIEND)

    def test_one_who_blacklisted_the_adder_is_not_made_his_friend(self):
        # The adder heard 添加好友成功！ and listed as his friend one who had blacklisted him and never heard of it.
        bob, mate = self.second_player()
        me = self.session.character
        with self.sandbox.lock:
            bob[friends.Relations].kinds[me.id] = friends.BLACKLISTED
        for act, value in ((friends.ADD, 0), (friends.CHANGE, friends.FRIEND)):
            self.client.send(friends.MSG_FRIENDS, pack("u8 u64 u64 text", act, bob.id, value, ""))
            self.told("对方已将你加入黑名单")
        self.assertNotIn(bob.id, me[friends.Relations].kinds)

    def test_the_god_weapons_record_carries_the_awakening_and_its_talents(self):
        # The rank list's and a profile's awakening tip said 0 of the veteran's awakening, whose own screen says 5250.
        with self.sandbox.lock:
            me = self.session.character
            god_weapons.give_weapons(me, self.sandbox.db)  # four weapons, awakening level 1, talents 1 and 2
        self.client.send(profile.MSG_QUERYOTHER, pack("u8 u64 u64", profile.GOD_WEAPON, me.id, 0))
        record = self.client.expect(profile.MSG_QUERYOTHER).read("u8 u64 i32*9 i32*5 i32 i32 i32*9 i32*5")
        weapons_power, (awake_power, *awake_values), talents = record[2], record[18:26], record[27:32]
        self.assertGreater(awake_power, 0)
        self.assertLess(awake_power, weapons_power, "a share of all that the weapons give")
        self.assertTrue(all(value >= 0 for value in awake_values) and any(awake_values))
        self.assertEqual(sorted(each for each in talents if each), [1001, 2001], "the talents 1 and 2 at level 1")

    def test_a_god_weapon_taken_up_casts_only_after_its_skills_whole_cooldown(self):
        # The button counted the bell's 15 s after the swap, yet a tap at 14 was cast and struck.
        with self.sandbox.lock:
            maps.teleport(self.session, PLAINS)
            god_weapons.give_weapons(self.session.character, self.sandbox.db)
            player = world.player_of(self.session)
            self.sandbox.clock.advance(20)
        self.client.send(god_weapons.MSG_GODWEAPON, pack("u8 u32 u32", god_weapons.EQUIP, 1001, 0))
        while self.client.expect(god_weapons.MSG_GODWEAPON).read("u8") != god_weapons.EQUIP:
            pass
        use = pack(skills.MAGIC_ACTION, skills.USE, player.id, 7003, 0, *player.cell)
        self.client.send(skills.MSG_MAGIC, use)
        refusal = self.client.expect(skills.MSG_MAGIC).read(skills.MAGIC_ACTION)
        self.assertEqual((refusal[0], refusal[2], refusal[4]), (skills.ABORT, 7003, skills.ABORT_COOLDOWN))
        with self.sandbox.lock:
            self.sandbox.clock.advance(15)
        self.client.send(skills.MSG_MAGIC, use)
        self.assertEqual(self.client.expect(combat.MSG_MAGICEFFECT).read(combat.EFFECT)[4], 7003)

    def test_the_gems_record_carries_every_inlaid_gem(self):
        # Another player's equipment tips showed no gem, even on the 宝石 tab: the record's two bytes held no gem id.
        with self.sandbox.lock:
            me = self.session.character
            me[gems.Gems].inlaid.update(gems.VETERAN_INLAID)  # the weapon's (slot 12) first hole, the armour's (6)
        self.client.send(profile.MSG_QUERYOTHER, pack("u8 u64 u64", profile.GEMSTONE, me.id, 0))
        reply = self.client.expect(profile.MSG_QUERYOTHER)
        self.assertEqual(reply.read("u8 u64 u8"), (profile.GEMSTONE, me.id, 2))
        self.assertEqual(sorted(reply.read("u8 u16") for _ in range(2)), [(6, 1302), (12, 1103)])
        self.assertLessEqual(max(row["id"] for row in self.sandbox.db.rows("client_zr_base_gem")), 0xFFFF)
        # A file of the old numbering keeps its gems.
        old = {"bag": {"910101": 6, "910712": 1}, "inlaid": {"56": 910103}, "best_total": 3}
        self.assertEqual(characters.read(gems.Gems, old), gems.Gems(bag={1101: 6, 2412: 1}, inlaid={56: 1103},
                                                                    best_total=3))

    def test_the_companion_points_at_the_settings_page_that_holds_the_voice_switches(self):
        # Her link opened the settings on their first page, of auto fight, where no voice switch is.
        def her_answer():
            while True:
                record = self.client.expect(messages.MSG_TALK).read(messages.RECORD)
                if record[8] == chat.COMPANION.name:
                    return record[-1]

        answers = []
        for _ in chat.ANSWERS:
            self.client.send(messages.MSG_TALK, pack(messages.RECORD, 0, chat.PRIVATE, 0, 0, 0, 0, 0, 0, "",
                                                     chat.COMPANION.name, 0, "在吗"))
            self.sandbox.settle([self.client.link])
            self.sandbox.clock.advance(chat.ANSWER_SECONDS)
            answers.append(her_answer())
        on_voice = next(answer for answer in answers if "语音" in answer)
        self.assertRegex(on_voice, r"@\{设置-400200-0\|\|DLG\}", "the settings dialog on its page of sound and voice")

    def test_a_rank_list_holds_the_players_of_its_own_server_alone(self):
        with self.sandbox.lock:
            elsewhere = self.sandbox.create_character("veteran", "凌霄老祖", server=2, veteran=True)
            ranked = [row[0] for row in rankings.entries(self.session, rankings.FIGHT_POWER)]
        self.assertTrue(set(rankings.listed(self.sandbox)) <= set(ranked))
        self.assertNotIn(elsewhere.id, ranked)

    def test_no_one_on_a_caves_list_passed_more_floors_than_the_cave_has(self):
        # The listed players stood a floor higher for every four levels: 云中君 had passed 24 of the experience cave's
        # fifteen floors, and as many of the money cave's ten.
        with self.sandbox.lock:
            for rank_id, kind in rankings.CAVE_KINDS.items():
                floors = len(self.session.db.query(f"select id from {treasure_cave.FLOORS} where dtype = ?", kind))
                figures = [row[2] for row in rankings.entries(self.session, rank_id)]
                self.assertTrue(figures, rank_id)
                self.assertEqual(max(figures), floors, rank_id)

    def test_a_side_link_from_another_server_is_told_about_a_player_of_this_one(self):
        link = self.enterContext(Client(self.server))
        link.send(profile.MSG_QUERYOTHER, pack("u8 u64 u64", profile.DETAIL, self.session.character.id, 0))
        reply = link.expect(profile.MSG_QUERYOTHER)
        self.assertEqual(reply.read("u8 u64 name"), (profile.DETAIL, self.session.character.id, "云中君"))

    def test_flights_are_answered_before_the_change_and_refused_without_one(self):
        for target in ((1012, 0, 0), (1003, 78, 122), (10120004, 114, 114), (4444, 5, 5)):
            self.client.send_action(2061, 3, *target)
            self.assertEqual(self.client.expect_action(2061)[2:4], (3, 2), target)
        self.client.send_action(2061, 3, 10020002, 98, 80)
        self.assertEqual(self.client.expect_action(2060).p1, 29)
        self.assertEqual(self.client.expect_action(2061)[2:4], (3, 1))
        self.assertEqual(self.client.expect_action(11)[2:], (10020002, 1002, 98, 80, 1012, 1002))

    def test_a_flight_past_the_days_free_ones_takes_a_charm_and_is_refused_without_one(self):
        with self.sandbox.lock:
            maps._flights(self.session).used = maps.FREE_FLIGHTS
        self.client.send_action(2061, 3, 1002, 98, 80)
        self.assertEqual(self.client.expect_action(2061)[2:4], (3, 2))
        with self.sandbox.lock:
            self.assertEqual(world.player_of(self.session).stage.map, 1012)
            items.give(self.session, items.FLIGHT_CHARM, 2)
        self.client.send_action(2061, 3, 1002, 98, 80)
        self.assertEqual(self.client.expect_action(2061)[2:4], (3, 1))
        with self.sandbox.lock:
            self.assertEqual(items.count(self.session.character, items.FLIGHT_CHARM), 1)

    def test_an_instance_is_empty_and_ends_with_its_last_visitor(self):
        with self.sandbox.lock:
            instance = world.new_instance(self.server, 1002)
            maps.send_to(self.session, instance)
            self.assertEqual(instance.all(actors.Monster), [])
            maps.send_back(self.session)
            self.assertNotIn(instance, self.sandbox[world.World].stages.values())
        self.assertEqual(self.client.expect_action(11)[2:], (instance.id, 1002, 84, 122, 1012, 1002))
        self.assertEqual(self.client.expect_action(11)[2:], (1012, 1012, 114, 114, 1002, 1012))

    def test_a_drop_shows_to_its_owner_alone_and_fades(self):
        with self.sandbox.lock:
            hero = world.player_of(self.session)
            own, other = (world.drop(hero.stage, hero.cell, owner, seconds=5) for owner in (hero.id, 7))
            self.assertEqual((own.id in hero.seen, other.id in hero.seen), (True, False))
            self.sandbox.clock.advance(5)
            self.assertEqual(hero.stage.all(actors.Drop), [])

    def test_plain_attacks_earn_anger_up_to_full_and_a_pets_big_skill_spends_it(self):
        with self.sandbox.lock:
            maps.teleport(self.session, PLAINS)
            player, character = world.player_of(self.session), self.session.character
            plain = skills.Request(skills.USE, player.id, character.profession * 100 + 1, 0, *player.cell)
            for _ in range(skills.FULL_ANGER // skills.ANGER_PER_USE + 1):
                skills.used.run(self.session, plain)
                self.sandbox.clock.advance(1)
            self.assertEqual(character[hero.Hero][hero.Attr.ANGER], skills.FULL_ANGER)
            pets._new_pet(character, self.session.db, 101, position=pets.FIGHT)
            skills.used.run(self.session, skills.Request(skills.USE, 0, 3101, 0, *player.cell))
            self.assertEqual(character[hero.Hero][hero.Attr.ANGER], skills.FULL_ANGER - 300)

    def test_requests_from_a_client_that_stands_nowhere_are_refused_or_dropped(self):
        with self.sandbox.lock:
            maps.leave_world(self.session)
        for action in ((pk.ACTION_CHANGE_PKMODE, 2), (maps.ACTION_SERVER_LINE, 2), (maps.ACTION_CHANGEMAP,),
                       (item_use.ACTION_PICK_UP, 1), (tasks.ACTION_GATHER, 1)):
            self.client.send_action(*action)
        self.client.send(quiz.MSG_ANSWER, pack("u8 i64 i64 i64 i64", quiz.ENTER, 0, 0, 0, 0))  # goes to the quiz's map
        self.client.send_action(2061, 3, 1003, 78, 122)
        self.assertEqual(self.client.expect_action(2061)[2:4], (3, 2))
