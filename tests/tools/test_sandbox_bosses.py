"""The sandbox's bosses, as a bare connection sees them: their windows, their killers and what a kill pays."""

import unittest
from datetime import datetime

from sandbox import Sandbox, clock, pack, wire
from sandbox.client import Client
from sandbox.features import (actors, battlefield, bosses, challenges, combat, dreamland, dungeons, expedition, guild,
                              guild_contribution, hero, items, login, lucky_burst, maps, rank_gods, rooms, statuses,
                              wheels, world, world_boss_rewards)
from sandbox.testing import TOWN, HeroInTown

PLAINS = 1002


class SandboxBosses(HeroInTown, unittest.TestCase):
    def test_a_boss_keeps_its_killer_with_the_killers_fight_power(self):
        """The kill raises the hero's level, and with it the fight power that its record keeps."""
        def kill_a_boss(map_id):
            maps.teleport(self.session, map_id)
            player = world.player_of(self.session)
            boss = next(monster for monster in player.stage.all(actors.Monster) if monster.is_boss)
            combat.kill(player, boss)
            return boss.type, combat.fight_power(character, self.sandbox.db)

        character = self.session.character
        with self.sandbox.lock:
            boss, power = kill_a_boss(battlefield.MAP)
            record = self.sandbox[battlefield.Bosses].killers[boss][0]
            self.assertEqual(record.split("-")[1:], [str(character.id), "云中君", str(power)])
            boss, power = kill_a_boss(PLAINS)
            killers = self.sandbox[bosses.WildBosses].by_server[self.server.id][boss].killers
            self.assertEqual(killers[0][1:], ("云中君", character.id, power))

    def test_a_wild_boss_felled_by_one_hero_is_told_dead_to_every_hub_until_it_returns(self):
        """The plains have one ox king for all: another hero's hub shows it fallen, with its killer, and back."""
        row = self.sandbox.db.query(f"select * from {bosses.BOSSES} where sort = ? order by id", bosses.WILD)[0]
        told = f"{bosses.WILD}={row['monsterType']}="

        def wild_record(client):
            while not (text := client.expect(wire.MSG_STRING).read("u32 text")[1]).startswith(told):
                pass
            return text

        _, mate = self.second_player()
        with self.sandbox.lock:
            maps.teleport(self.session, row["mapid"])
            player = world.player_of(self.session)
            boss = next(monster for monster in player.stage.all(actors.Monster) if monster.type == row["monsterType"])
            combat.kill(player, boss)
        fallen = wild_record(mate)
        self.assertTrue(fallen.startswith(told + "0="), fallen)
        self.assertIn(f"=云中君={self.session.character.id}=", fallen)
        mate.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.QUERY, bosses.WILD)
        self.assertEqual(wild_record(mate), fallen, "asked again, the hub hears the same")
        self.sandbox.clock.advance(row["refreshtime"] + 1)
        self.assertTrue(wild_record(mate).startswith(told + "1="), "back after its refresh time")

    def test_a_wild_boss_keeps_the_five_killers_that_its_kill_record_lists(self):
        """Six falls: the record told to the hubs holds the five newest killers, newest first, and the lucky burst
        counts all six, at each fall and when asked, where it counted the record's lines and stopped at five."""
        row = self.sandbox.db.query(f"select * from {bosses.BOSSES} where sort = ? order by id", bosses.WILD)[0]
        with self.sandbox.lock:
            maps.teleport(self.session, row["mapid"])
            player = world.player_of(self.session)
            boss = next(monster for monster in player.stage.all(actors.Monster) if monster.type == row["monsterType"])
            for _ in range(6):  # each fall a minute after the last, so that their moments differ
                bosses.wild_boss_falls(self.session, boss)
                self.sandbox.clock.advance(61)
            killers = self.sandbox[bosses.WildBosses].by_server[self.server.id][row["monsterType"]].killers
        self.assertEqual(len(killers), 5)
        self.assertEqual([killer[0] for killer in killers], sorted((killer[0] for killer in killers), reverse=True))
        self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.OUT_BURST)
        heard = []
        while len(heard) < 7:
            if (told := self.client.expect(wire.MSG_STRING).read("u32 text"))[0] == lucky_burst.STRING_WILD_BURST:
                heard.append(told[1])
        self.assertEqual(heard, [f"{falls}|" for falls in range(1, 7)] + ["6|"])

    def test_an_award_count_is_bought_with_bound_ingots_that_cover_it_else_with_ingots(self):
        """A purchase that cannot be paid, or goes past the day's purchases (one below VIP 1), is told why: the go box's
        buy-one button asks with no check of its own, and the box closed without a word."""
        numbers = self.session.character[hero.Hero]
        # (bought today, bound ingots, ingots) before a purchase of 50: what is left, the purchases today after it,
        # and what the hero is told
        for (before, bound, ingots), (left, bought, told) in {
                (0, 60, 100): ((10, 100), 1, None), (0, 20, 100): ((20, 50), 1, None),
                (0, 20, 30): ((20, 30), 0, bosses.NO_INGOTS), (1, 60, 100): ((60, 100), 1, bosses.BOUGHT_UP)}.items():
            with self.subTest(before=before, bound=bound, ingots=ingots):
                with self.sandbox.lock:
                    bosses._record(self.session).bought = before
                    numbers[hero.Attr.EMONEY2], numbers[hero.Attr.EMONEY] = bound, ingots
                self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.BUY)
                if told:
                    self.told(told)
                while (reply := self.client.expect_action(bosses.ACTION_CHALLENGEBOSS)).p1 != bosses.BUY:
                    pass
                self.assertEqual(reply.p2, bought)
                with self.sandbox.lock:
                    self.assertEqual((numbers[hero.Attr.EMONEY2], numbers[hero.Attr.EMONEY]), left)

    def test_the_expedition_daily_reward_of_an_open_difficulty_is_paid_before_any_stage(self):
        """The client offers the first difficulty's reward from the start: with no stage cleared its least is paid,
        once a day; a difficulty not yet open pays nothing."""
        def claim(index):
            self.client.send_action(expedition.ACTION_EXPEDITION, expedition.EXP_GAIN_DAILY, index + 1)
            while (reply := self.client.expect_action(expedition.ACTION_EXPEDITION)).p1 != expedition.EXP_DAILY:
                pass
            return reply.p2

        with self.sandbox.lock:
            self.assertFalse(expedition._expedition(self.session).best)
            spirits = items.count(self.session.character, expedition.GENERAL_SPIRIT)
        self.assertEqual(claim(1), 0, "the second difficulty is not open")
        self.assertEqual(claim(0), 1)
        self.assertEqual(claim(0), 1, "once a day")
        with self.sandbox.lock:
            self.assertEqual(items.count(self.session.character, expedition.GENERAL_SPIRIT), spirits + 1)

    def test_a_world_boss_killed_in_its_window_is_told_dead_until_the_next_with_its_killer(self):
        row = self.world_boss()
        told = f"{bosses.WORLD}={row['monsterType']}="
        character = self.session.character

        def record(ask=True):
            if ask:
                self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.QUERY, bosses.WORLD)
            while True:
                message, text = self.client.expect(wire.MSG_STRING).read("u32 text")
                if message == bosses.STRING_BOSS and text.startswith(told):
                    return text

        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 16, 5))
        self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
        self.client.expect_action(11)
        self.assertEqual(record(), told + "1=")
        with self.sandbox.lock:
            arena = self.sandbox[bosses.Arenas].by_map[(self.server.id, row["mapid"])]
            combat.kill(world.player_of(self.session), arena.boss)
            killer = f"20261201160500=云中君={character.id}={combat.fight_power(character, self.sandbox.db)}="
        self.assertEqual(record(ask=False), told + "0=" + killer)
        self.assertEqual(record(), told + "0=" + killer, "asked again in the same window")
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 22, 5))
        self.assertEqual(record(), told + "1=" + killer, "the next window")

    def test_a_world_boss_fallen_in_its_window_is_told_to_all_and_its_arena_takes_nobody_more(self):
        bob, mate = self.second_player()
        row = self.world_boss(bob)
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 16, 5))
        self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
        self.client.expect_action(11)
        with self.sandbox.lock:
            arena = self.sandbox[bosses.Arenas].by_map[(self.server.id, row["mapid"])]
            combat.kill(world.player_of(self.session), arena.boss)
        while (told := mate.expect(wire.MSG_STRING).read("u32 text"))[0] != bosses.STRING_BOSS:
            pass
        self.assertTrue(told[1].startswith(f"{bosses.WORLD}={row['monsterType']}=0="), "the hub of one who stayed away")
        mate.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
        self.told(bosses.DEAD, mate)
        with self.sandbox.lock:
            self.assertEqual(world.player_of(self.sandbox.session_of(bob)).stage.map, TOWN)
            self.assertEqual(bob[bosses.BossRecord].world_entries, 0)

    def test_the_bosses_kills_and_the_wheels_draws_outlive_a_restart(self):
        """A restart in the window of a world boss that fell keeps it dead; every killer and draw is remembered."""
        row = self.world_boss()
        told = f"{bosses.WORLD}={row['monsterType']}="
        character, wheel = self.session.character, self.sandbox.db.row("client_zr_base_turntable", msgactionid=3089)
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 16, 5))
            character[hero.Hero].attributes[hero.Attr.EMONEY] = wheel["cost"]
        self.client.send_action(wheel["msgactionid"], wheels.START, 0, wheel["id"])
        self.client.expect_action(wheel["msgactionid"])
        self.client.send_action(wheel["msgactionid"], wheels.AWARD, 0, wheel["id"])
        self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
        self.client.expect_action(11)
        with self.sandbox.lock:
            arena = self.sandbox[bosses.Arenas].by_map[(self.server.id, row["mapid"])]
            combat.kill(world.player_of(self.session), arena.boss)
            killer = f"20261201160500=云中君={character.id}={combat.fight_power(character, self.sandbox.db)}="
            maps.teleport(self.session, battlefield.MAP)
            player = world.player_of(self.session)
            boss = next(monster for monster in player.stage.all(actors.Monster) if monster.is_boss)
            combat.kill(player, boss)
            fallen = list(self.sandbox[battlefield.Bosses].killers[boss.type])
            drawn = self.sandbox[wheels.Everyone].records[str(wheel["id"])][-1]
            maps.teleport(self.session, TOWN)
            self.sandbox.keep()
        restart = datetime(2026, 12, 1, 16, 10, tzinfo=clock.ZONE)
        with Sandbox(self.content, self.data, manual_clock=True, start_time=restart.timestamp()) as restarted:
            client = self.enterContext(Client(restarted.servers[1]))
            client.enter("ann", login.admit(restarted.servers[1], "ann"))
            client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.QUERY, bosses.WORLD)
            while not (text := client.expect(wire.MSG_STRING).read("u32 text")[1]).startswith(told):
                pass
            self.assertEqual(text, told + "0=" + killer)
            client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
            self.told("该BOSS已死亡", client)
            with restarted.lock:
                self.assertEqual(restarted[bosses.Arenas].by_map, {}, "no boss of the window comes back")
                self.assertEqual(restarted[battlefield.Bosses].killers[boss.type], fallen)
                self.assertEqual(restarted[wheels.Everyone].records[str(wheel["id"])][-1], drawn)

    def test_a_world_boss_kill_pays_the_box_and_the_contribution_that_its_panel_shows(self):
        row = self.world_boss()
        character = self.session.character
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 16, 5))
            character[hero.Hero].attributes[hero.Attr.LEVEL] = 120
            guild.found(self.sandbox, character, "青云盟")
        self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
        self.client.expect_action(11)
        with self.sandbox.lock:
            arena = self.sandbox[bosses.Arenas].by_map[(self.server.id, row["mapid"])]
            combat.kill(world.player_of(self.session), arena.boss)
            self.assertEqual(items.count(character, 95020295), 1, "the first place's box of level 120")
            self.assertEqual(guild_contribution.contribution_of(character, self.sandbox), bosses.CONTRIBUTION)
        while (told := self.client.expect(wire.MSG_STRING).read("u32 text"))[0] != bosses.STRING_BOSS_DEAD:
            pass
        shown = told[1].split("|")
        self.assertEqual((int(shown[2]), int(shown[3])), (bosses.CONTRIBUTION_ITEM, bosses.CONTRIBUTION))
        self.assertTrue(self.sandbox.db.query("select id from client_virtualitem where id = ?", int(shown[2])),
                        "the contribution's item has a row, so its slot shows a picture and a name")
        for (position, level), box in {(1, 59): 95020283, (2, 60): 95020285, (10, 119): 95020291,
                                       (11, 150): 95020293}.items():
            self.assertEqual(world_boss_rewards.award_of(position, level), box, (position, level))

    def test_each_inspire_bought_in_a_world_boss_arena_adds_its_share_to_the_heros_blows_there(self):
        row = self.world_boss()
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 16, 5))
            self.session.character[hero.Hero][hero.Attr.EMONEY2] = sum(bosses.INSPIRE_COSTS[:2])
            plain = combat.strength_of(world.player_of(self.session)).attack
        self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
        self.client.expect_action(11)
        for count in 1, 2:
            self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.INSPIRE)
            while (back := self.client.expect_action(bosses.ACTION_CHALLENGEBOSS)).p1 != bosses.INSPIRE_BACK:
                pass
            self.assertEqual(back.p3, count)
            with self.sandbox.lock:
                inspired = combat.strength_of(world.player_of(self.session)).attack
            self.assertEqual(inspired, plain + plain * count * bosses.INSPIRE_SHARE // 100)
        self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.LEAVE)
        self.client.expect_action(11)
        with self.sandbox.lock:
            self.assertEqual(self.session.character[hero.Hero][hero.Attr.EMONEY2], 0)
            self.assertEqual(combat.strength_of(world.player_of(self.session)).attack, plain, "only in the arena")

    def test_a_world_boss_arena_closes_at_its_window_end_with_the_boss_still_standing(self):
        """Past 16:20 nobody fights on: the boss leaves unkilled and unpaid, and the hero is back in town."""
        row = self.world_boss()
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 16, 19, 50))
        self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
        self.client.expect_action(11)
        with self.sandbox.lock:
            arena = self.sandbox[bosses.Arenas].by_map[(self.server.id, row["mapid"])]
            self.assertIs(world.player_of(self.session).stage, arena.stage)
        self.sandbox.clock.advance(5)
        with self.sandbox.lock:
            self.assertIs(arena.boss.stage, arena.stage, "still within the window")
        self.sandbox.clock.advance(6)
        with self.sandbox.lock:
            self.assertIsNone(arena.boss.stage, "the boss stood on past its window")
            self.assertEqual(world.player_of(self.session).stage.map, TOWN)
            self.assertFalse(any(items.count(self.session.character, box) for boxes in world_boss_rewards.PLACE_AWARDS
                                 for box in boxes))

    def test_every_hub_hears_the_world_bosses_again_at_their_window_end(self):
        """The game counts a boss still standing down to 16:20 and then waits for word of it: a hub left open over the
        end hears the boss dead, to show the time to the next window."""
        row = self.world_boss()
        _, mate = self.second_player()
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 16, 19, 58))
        self.sandbox.clock.advance(1)
        self.sandbox.clock.advance(2)
        for client in (self.client, mate):
            while (told := client.expect(wire.MSG_STRING).read("u32 text"))[0] != bosses.STRING_BOSS:
                pass
            self.assertTrue(told[1].startswith(f"{bosses.WORLD}={row['monsterType']}=0="), "standing past its window")

    def test_the_bosses_and_the_double_experience_hours_count_toward_the_rank_of_gods(self):
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 13, 30))
            self.session.character[hero.Hero].attributes[hero.Attr.LEVEL] = 120
            maps.teleport(self.session, PLAINS)
            player = world.player_of(self.session)
            wild = next(monster for monster in player.stage.all(actors.Monster) if monster.is_boss)
            combat.kill(player, wild)
            counts = self.session.character[rank_gods.Rank].counts
            self.assertEqual({source: counts.get(source) for source in (rank_gods.CHALLENGED_BOSSES,
                              rank_gods.AFTERNOON_HOUR, rank_gods.MOON_HOUR)},
                             {rank_gods.CHALLENGED_BOSSES: 1, rank_gods.AFTERNOON_HOUR: 1, rank_gods.MOON_HOUR: None})
        row = self.world_boss()
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 16, 5))
            maps.teleport(self.session, TOWN)
        self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
        while self.client.expect_action(bosses.ACTION_CHALLENGEBOSS).p1 != bosses.ENTER_TIMES:
            pass
        with self.sandbox.lock:
            arena = self.sandbox[bosses.Arenas].by_map[(self.server.id, row["mapid"])]
            combat.kill(world.player_of(self.session), arena.boss)
            counts = self.session.character[rank_gods.Rank].counts
            self.assertEqual((counts.get(rank_gods.WORLD_BOSS), counts.get(rank_gods.CHALLENGED_BOSSES)), (1, 1),
                             "the world boss counts as its own source")

    def test_a_hero_sent_out_of_a_dungeon_while_dead_comes_out_alive(self):
        self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.ENTER, 1, 1))
        self.client.expect_action(maps.ACTION_CHANGEMAP)
        with self.sandbox.lock:
            combat.kill(None, world.player_of(self.session))
        self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.LEAVE))
        self.client.expect_action(maps.ACTION_CHANGEMAP)
        with self.sandbox.lock:
            player = world.player_of(self.session)
            self.assertEqual((player.stage.is_instance, player.life > 0), (False, True))
            self.assertFalse(statuses.has(player, combat.Status.DIE))

    def test_a_dreamland_stay_cut_off_by_a_new_login_spends_the_time_stood_there(self):
        """The game closed or lost its connection in a layer: the hero comes back in town with that time gone."""
        layer = self.sandbox.db.query(f"select mapid from {dreamland.BOSSES} where sort = ?",
                                      dreamland.SORT_DREAMLAND)[0]["mapid"]
        with self.sandbox.lock:
            dreamland._record(self.session).seconds = 600
            dreamland._enter(self.session, layer, 0)
            self.sandbox.clock.advance(100)
        self.client = self.enterContext(Client(self.server))
        self.assertEqual(self.client.enter("ann", login.admit(self.server, "ann"))[2], TOWN)
        self.client.send(dreamland.MSG_DREAMLAND, pack("u8 i64 i64 text", dreamland.QUERY_TIME, 0, 0, ""))
        answer = None
        while not answer or answer[0] != dreamland.QUERY_TIME:
            answer = self.client.expect(dreamland.MSG_DREAMLAND).read("u8 i64 i64 text")
        self.assertEqual(answer[1:3], (500, 0), "the stay's hundred seconds were given back")
        with self.sandbox.lock:
            self.sandbox.clock.advance(600)  # the old stay's clock, had it kept running, would send nobody out now
        self.assertEqual(self.sandbox.faults, [])

    def test_a_room_waits_for_a_member_who_stands_in_a_dreamland_layer(self):
        """A member may join a room from a layer by its chat link: the leader's start names him, and he stays."""
        layer = self.sandbox.db.query(f"select mapid from {dreamland.BOSSES} where sort = ?",
                                      dreamland.SORT_DREAMLAND)[0]["mapid"]
        bob, mate = self.second_player()
        self.client.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CREATE, 3404001, 0, 0, 1), b"\0")
        self.client.expect(rooms.MSG_ROOMINFO)
        with self.sandbox.lock:
            room, mates_session = rooms.room_of(self.session), self.sandbox.session_of(bob)
            dreamland._enter(mates_session, layer, 0)
            stay = world.player_of(mates_session).stage
        mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_JOIN, room.id, 0, 0, 1), b"\0")
        mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CONFIG, rooms.CONFIG_READY, 1, 0, 1), b"\0")
        self.client.expect(rooms.MSG_ROOM)  # Bob is ready
        self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.ENTER, 34, 4))
        self.told(bob.name)
        with self.sandbox.lock:
            self.assertEqual(self.session[dungeons.Run].config, 0)
            self.assertIs(world.player_of(mates_session).stage, stay, "taken out of his layer")

    def test_a_revival_at_the_revive_point_keeps_the_fight_of_a_private_arena_going(self):
        """The revive point of an arena lies within it: rising there neither ends the fight nor its clock."""
        level = self.sandbox.db.query(f"select id from {challenges.LEVELS} order by id")[0]["id"]
        layer = self.sandbox.db.query(f"select mapid from {dreamland.BOSSES} where sort = ?",
                                      dreamland.SORT_DREAMLAND)[0]["mapid"]

        def enter_layer():
            dreamland._record(self.session).seconds = 600
            dreamland._enter(self.session, layer, 0)

        limit, run, stay = self.session[challenges.LimitRun], self.session[expedition.ExpeditionRun], \
            self.session[dreamland.Stay]
        arenas = {"limit challenge": (lambda: challenges._enter(self.session, level), lambda: limit.timer),
                  "expedition": (lambda: expedition._enter_stage(self.session, 1), lambda: run.timer),
                  "dreamland": (enter_layer, lambda: stay.timer)}
        for name, (enter, clock_of) in arenas.items():
            with self.subTest(name), self.sandbox.lock:
                self.session.character[hero.Hero].attributes[hero.Attr.LEVEL] = 120
                maps.teleport(self.session, TOWN)
                enter()
                player, clock = world.player_of(self.session), clock_of()
                arena = player.stage
                self.assertTrue(arena.is_instance and clock)
                combat.kill(None, player)
                combat.reborn(self.session, wire.Action(combat.ACTION_QUICK_REBORN, 0, 2, 0, 0, 0, 0, 0))
                player = world.player_of(self.session)
                self.assertEqual((player.stage, player.life > 0), (arena, True))
                self.assertIs(clock_of(), clock, "the revival ended the fight")
        with self.sandbox.lock:
            dreamland._leave(self.session)
            self.assertEqual(world.player_of(self.session).stage.map, TOWN, "the layer's leave still leads out")
            challenges._enter(self.session, level)
            combat.kill(None, world.player_of(self.session))
            combat.reborn(self.session, wire.Action(combat.ACTION_QUICK_REBORN, 0, 2, 0, 0, 0, 0, 0))
            combat.kill(world.player_of(self.session), limit.boss)
            self.assertEqual(challenges._record(self.session).best.get(1), 1, "the boss felled after the revival")
