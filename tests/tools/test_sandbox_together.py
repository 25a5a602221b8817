"""Two players on one sandbox, each on a bare connection."""

import unittest

from sandbox import pack, wire
from sandbox.features import (actors, battlefield, camps, chat, combat, dungeons, equipment, fashion, guild,
                               guild_requests, hero, items, maps, messages, pk, rooms, seal_monsters, skills, statuses,
                               teams, world)
from sandbox.testing import HeroInTown

PLAINS = 1002
COPPER, WRIT, SEAL_TOKEN = 1, 95000075, 95000322


class SandboxTogether(HeroInTown, unittest.TestCase):
    def test_the_members_of_a_room_clear_a_step_together_whoever_kills(self):
        bob, mate = self.second_player()
        self.room_of_two(mate)
        self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.ENTER, 34, 4))
        for client in (self.client, mate):
            client.expect_action(11)
            client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.START_STEP))
        for client in (self.client, mate):
            while client.expect(dungeons.MSG_DUPLICATE).read("u8 i64*6")[2] != dungeons.ONGOING:
                pass
        with self.sandbox.lock:
            hero_player, sessions = world.player_of(self.session), (self.session, self.sandbox.session_of(bob))
            monsters = hero_player.stage.all(actors.Monster)
            self.assertEqual(sorted(monster.type for monster in monsters), [15001] * 4 + [15004], "one step, one set")
            for monster in monsters:
                combat.kill(hero_player, monster)
            self.assertEqual([session[dungeons.Run].status for session in sessions], [2, 2])

    def test_a_room_enters_only_while_each_member_has_an_entry_left_today(self):
        bob, mate = self.second_player()
        self.room_of_two(mate)
        with self.sandbox.lock:
            sessions = (self.session, self.sandbox.session_of(bob))
        for spent in sessions:
            with self.subTest(spent=spent.character.name), self.sandbox.lock:
                for each in sessions:
                    each.daily(dungeons.DungeonRecord, used={}).used[34] = 3 if each is spent else 0
            self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.ENTER, 34, 4))
            self.assertIn(spent.character.name, self.client.expect(messages.MSG_TALK).read(messages.RECORD)[-1])
            with self.sandbox.lock:
                self.assertEqual([each[dungeons.Run].config for each in sessions], [0, 0])
                self.assertEqual([each.daily(dungeons.DungeonRecord, used={}).used[34] for each in sessions],
                                 [3 if each is spent else 0 for each in sessions])

    def test_a_seal_dungeon_pays_its_team_copper_experience_and_a_kings_token(self):
        bob, mate = self.team_of_two()
        with self.sandbox.lock:
            sessions = (self.session, self.sandbox.session_of(bob))
            for session in sessions:
                maps.teleport(session, seal_monsters.SEAL_MAPS[0])
        for client in (self.client, mate):
            client.expect_action(maps.ACTION_CHANGEMAP)
        with self.sandbox.lock:
            leader = world.player_of(self.session)
            king = next(each for each in seal_monsters._seal_monsters(leader.stage) if each.type == 4010101)
            world.place(leader, king.cell)
            before = [(items.count(each.character, COPPER), each.character[hero.Hero].level) for each in sessions]
        self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.ENTER, 4, 1, king.id & 0xFFFFFFFF))
        for client in (self.client, mate):
            client.expect_action(maps.ACTION_CHANGEMAP)
            client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.START_STEP))
        for client in (self.client, mate):
            while client.expect(dungeons.MSG_DUPLICATE).read("u8 i64*6")[2] != dungeons.ONGOING:
                pass
        with self.sandbox.lock:
            leader = world.player_of(self.session)
            for monster in leader.stage.all(actors.Monster):
                combat.kill(leader, monster)
            for (copper, level), each in zip(before, sessions):
                self.assertEqual(each[dungeons.Run].status, 2)
                self.assertEqual(items.count(each.character, COPPER), copper + 50000)
                self.assertGreater(each.character[hero.Hero].level, level)
                self.assertEqual(items.count(each.character, SEAL_TOKEN), 1)

    def room_of_two(self, mate, step=3404001):
        """The hero creates a room for a step of the team dungeon, and Bob joins it and gets ready, as his client
        asks at once."""
        self.client.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CREATE, step, 0, 0, 1), b"\0")
        self.client.expect(rooms.MSG_ROOMINFO)
        with self.sandbox.lock:
            room = rooms.room_of(self.session)
        mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_JOIN, room.id, 0, 0, 1), b"\0")
        mate.expect(rooms.MSG_ROOMINFO)
        mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CONFIG, rooms.CONFIG_READY, 1, 0, 1), b"\0")
        self.client.expect(rooms.MSG_ROOM)

    def test_a_room_waits_for_a_member_inside_another_dungeon_and_stays_out_of_a_dungeon_for_one(self):
        bob, mate = self.second_player()
        self.room_of_two(mate)
        mate.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.ENTER, 1, 1))
        mate.expect_action(maps.ACTION_CHANGEMAP)
        self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.ENTER, 34, 4))
        self.told(bob.name)
        with self.sandbox.lock:
            mates_session = self.sandbox.session_of(bob)
            self.assertEqual([each[dungeons.Run].config for each in (self.session, mates_session)], [0, 101001])
        mate.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.LEAVE))
        mate.expect_action(maps.ACTION_CHANGEMAP)
        self.client.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.ENTER, 1, 1))
        self.client.expect_action(maps.ACTION_CHANGEMAP)
        with self.sandbox.lock:
            self.assertEqual(mates_session[dungeons.Run].config, 0, "a daily dungeon is the leader's own")
            self.assertFalse(world.player_of(mates_session).stage.is_instance)

    def test_the_hardest_difficulty_takes_the_leaders_writs_at_the_entry(self):
        bob, mate = self.second_player()
        self.room_of_two(mate, step=3406001)
        enter = pack("u8 i64*6 text", dungeons.ENTER, 34, 6)
        self.client.send(dungeons.MSG_DUPLICATE, enter)
        self.told("除妖令")
        with self.sandbox.lock:
            self.assertEqual(self.session[dungeons.Run].config, 0)
            items.stock(self.session.character, self.session.db, WRIT, 3)
        self.client.send(dungeons.MSG_DUPLICATE, enter)
        self.client.expect_action(maps.ACTION_CHANGEMAP)
        with self.sandbox.lock:
            self.assertEqual(items.count(self.session.character, WRIT), 1)
            self.assertEqual(self.sandbox.session_of(bob)[dungeons.Run].config, 3406001)

    def test_a_room_takes_in_only_players_of_its_least_fight_power(self):
        bob, mate = self.second_player()
        self.client.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CREATE, 3401001, 10 ** 9, 0, 1), b"\0")
        self.client.expect(rooms.MSG_ROOMINFO)
        with self.sandbox.lock:
            room = rooms.room_of(self.session)
        mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_MATCH, 3401001, 0, 0, 1), b"\0")
        self.assertEqual(mate.expect(rooms.MSG_ROOM).read(rooms.ROOM_ACTION)[:2], (rooms.ROOM_MATCH, 3401001),
                         "no room to be matched with")
        mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_JOIN, room.id, 0, 0, 1), b"\0")
        mate.expect(messages.MSG_TALK)
        with self.sandbox.lock:
            self.assertEqual(room.members, [self.session.character.id])
            room.power_limit = combat.fight_power(bob, self.sandbox.db)
        mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_MATCH, 3401001, 0, 0, 1), b"\0")
        mate.expect(rooms.MSG_ROOMINFO)
        with self.sandbox.lock:
            self.assertEqual(room.members, [self.session.character.id, bob.id])

    def test_a_refused_room_join_says_why(self):
        bob, mate = self.second_player()
        self.client.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CREATE, 3401001, 0, 0, 1), b"123456\0")
        self.client.expect(rooms.MSG_ROOMINFO)
        with self.sandbox.lock:
            room = rooms.room_of(self.session)
        for room_id, password, said in ((room.id, b"111111", "密码"), (room.id + 1, b"", "解散")):
            with self.subTest(said=said):
                mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_JOIN, room_id, 0, 0, 1), password + b"\0")
                self.assertIn(said, mate.expect(messages.MSG_TALK).read(messages.RECORD)[-1])
        with self.sandbox.lock:
            self.assertEqual(room.members, [self.session.character.id])
        mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_JOIN, room.id, 0, 0, 1), b"123456\0")
        mate.expect(rooms.MSG_ROOMINFO)
        with self.sandbox.lock:
            self.assertEqual(room.members, [self.session.character.id, bob.id])

    def team_of_two(self):
        """The hero founds a team, and Bob takes his invitation."""
        bob, mate = self.second_player()
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        self.invite(bob, mate)
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.APPLY_MEMBER, self.session.character.id, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        return bob, mate

    def invite(self, bob, mate):
        """The hero invites Bob into his team, or to found one."""
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.INVITE, bob.id, 0))
        mate.expect(wire.MSG_STRING)

    def test_an_answer_takes_in_only_one_who_was_asked(self):
        bob, mate = self.second_player()
        me = self.session.character.id
        for act, first in (teams.APPLY_CREATE, me), (teams.APPLY_MEMBER, me):
            mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, act, first, 0))
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.ACCEPT, bob.id, 0))
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.APPLY_MEMBER, me, 0))
        self.sandbox.settle([self.client.link, mate.link])
        with self.sandbox.lock:
            self.assertEqual(teams.team_of(self.session).members, [me], "nobody applied or was invited")
        self.invite(bob, mate)
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.APPLY_MEMBER, me, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        with self.sandbox.lock:
            self.assertEqual(teams.team_of(self.session).members, [me, bob.id])

    def test_an_invitation_answered_after_its_team_or_guild_or_sender_is_gone_says_so(self):
        bob, mate = self.second_player()
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.LEAVE, 0, 0))
        self.client.expect(teams.MSG_TEAM)
        self.invite(bob, mate)
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.APPLY_MEMBER, self.session.character.id, 0))
        self.told("解散", mate)
        with self.sandbox.lock:
            self.assertIsNone(teams.team_of(self.session, bob.id))
            bob[hero.Hero].country, bob[hero.Hero].attributes[hero.Attr.LEVEL] = camps.XIAN, 30
        # A guild that broke up since it asked.
        with self.sandbox.lock:
            self.sandbox.session_of(bob)[guild_requests.Invitations].guilds.add(999)
        mate.send(guild.MSG_GANG, pack(guild.ACTION, guild.INVITATION_ANSWER, 999, 1, 0, ""))
        self.told("解散", mate)
        # Bob asks the hero to found a team with him, and leaves before the answer.
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.INVITE, self.session.character.id, 0))
        self.client.expect(wire.MSG_STRING)
        mate.__exit__()
        with self.sandbox.changed:
            self.sandbox.changed.wait_for(lambda: not self.sandbox.session_of(bob), 10)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.APPLY_CREATE, bob.id, 0))
        self.told("不在线")
        with self.sandbox.lock:
            self.assertIsNone(teams.team_of(self.session))

    def test_an_application_to_a_player_without_a_team_or_away_or_to_a_team_gone_says_so(self):
        bob, mate = self.second_player()
        for act, first, words in ((teams.JOIN_USER, bob.id, "对方没有队伍"), (teams.JOIN_USER, 424242, "对方不在线"),
                                  (teams.JOIN_USER, chat.COMPANION.id, "对方没有队伍"), (teams.JOIN, 999, "该队伍已解散")):
            self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, act, first, 0))
            self.told(words)
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        mate.expect(teams.MSG_TEAMINFO)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.JOIN_USER, bob.id, 0))
        with self.sandbox.lock:
            me = teams.introduce(self.session.character)
        self.assertEqual(mate.expect(wire.MSG_STRING).read("u32 text"), (teams.STRING_APPLY, me))

    def test_teammates_see_a_member_on_the_map_that_he_moved_to(self):
        bob, mate = self.team_of_two()
        with self.sandbox.lock:
            maps.teleport(self.sandbox.session_of(bob), 1006)
        reader = self.client.expect(teams.MSG_TEAMINFO)
        *_, count = reader.read("u64 i32 u64 u8")
        places = {record[0]: record[8] for record in (reader.read(teams.MEMBER) for _ in range(count))}
        self.assertEqual(places, {self.session.character.id: 1012, bob.id: 1006})

    def test_teammates_see_a_member_in_the_armour_and_dress_that_others_see_him_in(self):
        bob, mate = self.team_of_two()
        armour, dress = items.piece(equipment.ARMOUR, 1, 2), 6
        with self.sandbox.lock:
            session = self.sandbox.session_of(bob)
            equipment.wear(session, items.stock(bob, session.db, armour))
            for position in range(1, fashion.POSITIONS + 1):
                fashion.activate(session, dress, position)
        mate.send_action(fashion.ACTION_DRESS, fashion.EQUIP, dress)
        self.sandbox.settle([mate.link])
        with self.sandbox.lock:
            maps.teleport(session, 1006)
        records = {}
        while records.get(bob.id, [0] * 9)[8] != 1006:  # the armour's life came to the team before the move
            reader = self.client.expect(teams.MSG_TEAMINFO)
            *_, count = reader.read("u64 i32 u64 u8")
            records = {record[0]: record for record in (reader.read(teams.MEMBER) for _ in range(count))}
        looks = {member: record[9:] for member, record in records.items()}
        self.assertEqual(looks, {self.session.character.id: (0, 0), bob.id: (armour, dress)})

    def test_teammates_see_the_life_that_a_member_has_left(self):
        bob, mate = self.team_of_two()
        with self.sandbox.lock:
            combat.set_life(world.player_of(self.sandbox.session_of(bob)), 1234)
        reader = self.client.expect(teams.MSG_TEAMINFO)
        *_, count = reader.read("u64 i32 u64 u8")
        lives = {record[0]: record[4] for record in (reader.read(teams.MEMBER) for _ in range(count))}
        self.assertEqual(lives[bob.id], 1234)

    def test_an_application_accepted_after_the_applicant_left_takes_nobody_in(self):
        bob, mate = self.second_player()
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.JOIN_USER, self.session.character.id, 0))
        self.sandbox.settle([mate.link])
        mate.__exit__()
        with self.sandbox.changed:
            self.sandbox.changed.wait_for(lambda: not self.sandbox.session_of(bob), 10)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.ACCEPT, bob.id, 0))
        self.assertIn("不在线", self.client.expect(messages.MSG_TALK).read(messages.RECORD)[-1])
        with self.sandbox.lock:
            self.assertEqual(teams.team_of(self.session).members, [self.session.character.id])
            self.assertIsNone(teams.team_of(self.session, bob.id), "he may found or join a team when he is back")

    def test_a_clients_hero_hits_another_player_only_as_its_pk_mode_allows(self):
        """The client keeps to the modes before it asks; one that asks anyway must hit no one."""
        bob, mate = self.second_player()
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        with self.sandbox.lock:
            bob[hero.Hero][hero.Attr.LEVEL] = 46  # past the peace shield: the modes alone decide
            for session in self.session, self.sandbox.session_of(bob):
                maps.teleport(session, PLAINS)
            ann, victim = world.player_of(self.session), world.player_of(self.sandbox.session_of(bob))
            world.place(victim, ann.cell)
            combat.set_life(victim, 10_000)
        skill, mode_now = self.session.character.profession * 100 + 1, pk.PEACE
        for mode, teammates, hit in ((pk.PEACE, False, False), (pk.TEAM, False, True), (pk.GOOD_AND_EVIL, False, False),
                                     (pk.TEAM, True, False), (pk.ALL, True, True)):
            if teammates and not teams.team_of(self.session, bob.id):
                self.invite(bob, mate)
                mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.APPLY_MEMBER, self.session.character.id, 0))
                self.client.expect(teams.MSG_TEAMINFO)
            if mode != mode_now:
                self.client.send_action(pk.ACTION_CHANGE_PKMODE, mode)
                self.client.expect_action(pk.ACTION_CHANGE_PKMODE)
                mode_now = mode
            with self.sandbox.lock:
                self.sandbox.clock.advance(5)
            use = pack(skills.MAGIC_ACTION, skills.USE, ann.id, skill, victim.id, *ann.cell)
            self.client.send(skills.MSG_MAGIC, use)
            reader = self.client.expect(combat.MSG_MAGICEFFECT)
            *_, count = reader.read(combat.EFFECT)
            victims = [reader.read(combat.DAMAGE)[1] for _ in range(count)]
            self.assertEqual(victims, [victim.id] if hit else [], (mode, teammates))

    def test_killing_a_white_named_player_adds_pk_value_outside_the_heavens_and_the_activities(self):
        """The modes' help promises that kills on activity maps, at world bosses and in the heavens add no PK value."""
        bob, mate = self.second_player()
        places = PLAINS, 2002, battlefield.MAP, 30102, 30103, guild.BOSS_MAP
        for place, gained in zip(places, (pk.KILL_VALUE, 0, 0, 0, 0, 0)):
            with self.subTest(place=place), self.sandbox.lock:
                for session in self.session, self.sandbox.session_of(bob):
                    maps.teleport(session, place)
                ann, victim = world.player_of(self.session), world.player_of(self.sandbox.session_of(bob))
                before = self.session.character[hero.Hero][hero.Attr.PK_VALUE]
                combat.kill(ann, victim)
                combat.revive(victim)
                self.assertEqual(self.session.character[hero.Hero][hero.Attr.PK_VALUE] - before, gained)

    def test_a_hero_below_level_46_is_shielded_from_other_players_while_in_peace_mode(self):
        """The attacker's client warns "目标低于46级，无法攻击新手保护中的玩家" only of a hero who wears the shield."""
        bob, mate = self.second_player()
        with self.sandbox.lock:
            bob_session = self.sandbox.session_of(bob)
            hero.update(bob_session, {hero.Attr.LEVEL: 45})
            for session in self.session, bob_session:
                maps.teleport(session, PLAINS)
            ann, victim = world.player_of(self.session), world.player_of(bob_session)
            ann.looks.pk_mode = pk.ALL
            for level, mode, shielded in ((45, pk.PEACE, True), (45, pk.ALL, False), (46, pk.PEACE, False)):
                with self.subTest(level=level, mode=mode):
                    hero.update(bob_session, {hero.Attr.LEVEL: level})
                    victim.looks.pk_mode = mode
                    self.assertEqual(statuses.has(victim, pk.PEACE_SHIELDS[0]), level < 46)
                    self.assertEqual(pk.may_attack(ann, victim), not shielded)

    def test_a_guild_invitation_takes_in_only_a_hero_of_its_camp_and_the_guilds_level(self):
        bob, mate = self.second_player()
        with self.sandbox.lock:
            self.session.character[hero.Hero].country = camps.XIAN
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, self.session.character.id)
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.INVITE, 0, 0, 0, bob.name))
        said = self.client.expect(messages.MSG_TALK).read(messages.RECORD)[-1]
        self.assertIn("阵营", said, "a new hero without a camp is not invited")
        # An answer takes him in only as the guild's camp and level allow at its time, and only after an invitation.
        cases = ((camps.ANY, 30, True, 0), (camps.YAO, 30, True, 0), (camps.XIAN, 29, True, 0),
                 (camps.XIAN, 30, False, 0), (camps.XIAN, 30, True, made.id))
        for camp, level, invited, joined in cases:
            with self.subTest(camp=camp, level=level, invited=invited):
                with self.sandbox.lock:
                    bob[hero.Hero].country, bob[hero.Hero].attributes[hero.Attr.LEVEL] = camp, level
                    self.sandbox.session_of(bob)[guild_requests.Invitations].guilds = {made.id} if invited else set()
                for act, data in (guild.INVITATION_ANSWER, made.id), (guild.MINE, 0):
                    mate.send(guild.MSG_GANG, pack(guild.ACTION, act, data, 1, 0, ""))
                self.assertEqual(mate.expect(guild.MSG_GANG).read(guild.ACTION)[:2], (guild.MINE, joined))

    def test_the_member_records_read_as_the_clients_lines_do(self):
        """An expulsion's source is the one expelled and its target the one who expelled him; a post change is signed
        with the post that its maker held; a page comes oldest first, for the client keeps the order within a minute."""
        bob, mate = self.second_player()
        me = self.session.character
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, me.id)
            made.members[bob.id] = guild.Member()
        for post in guild.ELDER, guild.LEADER:  # Bob is raised, then takes over
            self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.POST, bob.id, post, 0, ""))
        self.sandbox.settle([self.client.link])
        for act, data in (guild.KICK, me.id), (guild.RECORDS, 2):
            mate.send(guild.MSG_GANG, pack(guild.ACTION, act, data, 1009, 0, ""))
        reader = mate.expect(guild.MSG_GANGEVENT)
        self.assertEqual(reader.read("u8 u8 i16"), (2, 3, 3))
        records = []
        for _ in range(3):
            kind, _, target_post, target, source_post, source, *_ = reader.read("u8 u32 u8 name u8 name u32 u32")
            records.append((kind, target_post, target, source_post, source))
        self.assertEqual(records, [(guild.EVENT_POST, guild.ELDER, bob.name, guild.LEADER, me.name),
                                   (guild.EVENT_POST, guild.LEADER, bob.name, guild.LEADER, me.name),
                                   (guild.EVENT_KICK, guild.LEADER, bob.name, guild.MEMBER, me.name)])
