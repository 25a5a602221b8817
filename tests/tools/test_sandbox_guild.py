"""Guild mates on one sandbox, each on a bare connection."""

import unittest
from datetime import timedelta

from sandbox import pack
from sandbox.client import Client
from sandbox.features import (actors, bosses, camps, chat, combat, guild, guild_contribution, guild_requests, hero, login,
                              messages, world)
from sandbox.testing import HeroInTown


class SandboxGuild(HeroInTown, unittest.TestCase):
    def test_guild_mates_see_a_member_come_online_and_go_at_once(self):
        """An open member list follows him without asking again, for the client redraws it on each update."""
        bob, mate = self.second_player()
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, self.session.character.id)
            made.members[bob.id] = guild.Member()

        def presence():
            reader = self.client.expect(guild.MSG_GANGMEMBERLIST)
            self.assertEqual(reader.read("u8 u8"), (guild.MEMBERS_UPDATE, 1))
            member, _, _, _, _, online = reader.read("u64 u8 i16 u8 u8 u8")
            self.assertEqual(member, bob.id)
            return online

        mate.__exit__()
        self.assertEqual(presence(), guild.OFFLINE)
        again = self.enterContext(Client(self.server))
        again.enter("bob", login.admit(self.server, "bob"))
        self.assertEqual(presence(), guild.ONLINE)

    def test_open_member_lists_follow_the_strength_that_a_new_guild_level_lends(self):
        """The god animal of the new level adds to every member's fight power at once: a mate's open member list is
        told each member's new figure, the donor's as well as one who is away, without asking for the list again."""
        bob, mate = self.second_player()
        me, away = self.session.character, self.sandbox.create_character("away", "远客")
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, me.id)
            made.members[bob.id], made.members[away.id] = guild.Member(), guild.Member()
            for each in (me, bob, away):
                guild.standing.run(self.sandbox, each)  # as their joining runs it
            me[hero.Hero][hero.Attr.EMONEY] = 100
            before = {each.id: combat.fight_power(each, self.session.db) for each in (me, away)}
        self.client.send_action(guild.ACTION_XIANMENG, 1, 0, 1)  # 100 ingots bring the guild a level
        told = {}
        while set(told) != set(before):
            reader = mate.expect(guild.MSG_GANGMEMBERLIST)
            if reader.read("u8 u8") == (guild.MEMBERS_UPDATE, 1):
                member, *_, power = reader.read("u64 u8 i16 u8 u8 u8 u32 i64 i64 u32")
                if member in before:
                    told[member] = power
        with self.sandbox.lock:
            self.assertGreater(made.level, 1)
            for each in (me, away):
                self.assertEqual(told[each.id], combat.fight_power(each, self.session.db))
                self.assertGreater(told[each.id], before[each.id])

    def test_another_guilds_members_see_their_place_move_as_one_gains_or_loses_a_member(self):
        """The information panel shows the guild's place beside the list: a hero who joins a guild that then
        outweighs another moves that one down, his leaving moves it back up and his founding one of his own down again,
        on its open panels too, and the list open beside them moves them all."""
        bob, mate = self.second_player()
        with self.sandbox.lock:
            other = self.sandbox[guild.Guilds].new("紫府", camps.XIAN, bob.id)  # ahead of an equal one
        joined = self.guild_to_join(self.sandbox.create_character("away", "远客"))

        def places_told():
            told = {}
            while len(told) < 2:
                act, id, place = mate.expect(guild.MSG_GANGINFO).read("u8 i64 i16")
                if id in (other.id, joined.id):
                    self.assertEqual(act, guild.INFO_UPDATE)
                    told[id] = place
            return told[other.id], told[joined.id]

        for request, data, places in ((guild.JOIN, joined.id, (2, 1)), (guild.EXIT, 0, (1, 2)),
                                      (guild.CREATE, 1, (2, 3))):  # founding for copper
            with self.subTest(request):
                self.client.send(guild.MSG_GANG, pack(guild.ACTION, request, data, 0, 0, "新盟"))
                self.assertEqual(places_told(), places)

    def test_a_guild_boss_left_standing_leaves_when_its_time_is_up(self):
        """Those in its map go back, and the members' panels learn that today's boss is over."""
        with self.sandbox.lock:
            # Early in the boss's evening hours, so that its half hour ends on the same day.
            evening = (self.sandbox.clock.local() + timedelta(days=1)).replace(hour=21, minute=5, second=0)
            self.sandbox.clock.set(evening.replace(microsecond=0))
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, self.session.character.id)
            made.level = 2

        def boss_state():
            while (told := self.client.expect(guild.MSG_GANG).read(guild.ACTION))[0] != guild.BOSS_STATE:
                pass
            return told[1]

        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.SUMMON, 0, 0, 0, ""))
        self.assertEqual(boss_state(), guild.BOSS_UP)
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.ENTER_BOSS, 0, 0, 0, ""))
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.BOSS_STATE, 0, 0, 0, ""))  # answered after the entry
        self.assertEqual(boss_state(), guild.BOSS_UP)
        with self.sandbox.lock:
            stage = world.player_of(self.session).stage
            self.assertEqual(stage.map, guild.BOSS_MAP)
        self.sandbox.clock.advance(guild.BOSS_SECONDS + 1)
        self.told(bosses.CLOSED)  # as the world boss's and the battlefield's ends tell, not a silent move
        self.assertEqual(boss_state(), guild.BOSS_SUMMONED)
        with self.sandbox.lock:
            self.assertNotEqual(world.player_of(self.session).stage.map, guild.BOSS_MAP)
            self.assertEqual(stage.all(actors.Monster), [])

    def test_one_who_leaves_or_is_expelled_while_the_boss_is_up_has_no_boss_left(self):
        """His game would otherwise count on his old guild's boss, and take that of the next guild he joins, up as
        well, for the same: it would never tell him that that one had appeared."""
        bob, mate = self.second_player()
        me = self.session.character
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, bob.id)
        for case, request, sender in (("leaves", guild.EXIT, self.client), ("expelled", guild.KICK, mate)):
            with self.subTest(case):
                with self.sandbox.lock:
                    made.members[me.id] = guild.Member()
                    made.boss_day = guild._today(self.session)
                    made.boss_ends = self.sandbox.clock.now() + guild.BOSS_SECONDS
                sender.send(guild.MSG_GANG, pack(guild.ACTION, request, me.id, 0, 0, ""))
                while (told := self.client.expect(guild.MSG_GANG).read(guild.ACTION))[0] != guild.BOSS_STATE:
                    pass
                self.assertEqual(told[1:4], (0, 0, 0))
                with self.sandbox.lock:
                    self.assertIsNone(guild.guild_of(me, self.sandbox))

    def test_the_guild_boss_stays_the_guilds_when_a_fighter_is_expelled(self):
        """One expelled on the boss's map goes back, and a last blow that he landed before still ends the boss for the
        members: it fell, and those on its map are paid."""
        bob, mate = self.second_player()
        with self.sandbox.lock:
            evening = (self.sandbox.clock.local() + timedelta(days=1)).replace(hour=21, minute=5, second=0)
            self.sandbox.clock.set(evening.replace(microsecond=0))
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, self.session.character.id)
            made.level = 2
            made.members[bob.id] = guild.Member()
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.SUMMON, 0, 0, 0, ""))
        self.sandbox.settle([self.client.link])
        for each in (self.client, mate):
            each.send(guild.MSG_GANG, pack(guild.ACTION, guild.ENTER_BOSS, 0, 0, 0, ""))
        self.sandbox.settle([self.client.link, mate.link])
        with self.sandbox.lock:
            stage, fighter = made.boss_stage, self.sandbox.session_of(bob)
            self.assertIs(world.player_of(fighter).stage, stage)
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.KICK, bob.id, 0, 0, ""))
        self.sandbox.settle([self.client.link, mate.link])
        with self.sandbox.lock:
            self.assertIsNot(world.player_of(fighter).stage, stage)
            boss, = stage.all(actors.Monster)
            guild_requests.boss_killed(fighter, boss)
            self.assertEqual(guild._boss_state(self.session, made), guild.BOSS_SUMMONED)

    def test_an_application_that_the_guild_no_longer_takes_says_why(self):
        """The join panel judged the guild by the list it last had: the settings changed, it filled or it is gone."""
        bob, _ = self.second_player()
        made = self.guild_to_join(bob)
        with self.sandbox.lock:
            cap = guild._cap(self.session, made.level)

        def fill():
            for n in range(cap - len(made.members)):
                made.members[self.sandbox.create_character(f"m{n}", f"盟众{n}").id] = guild.Member()

        cases = (("a level above the hero's", lambda: setattr(made, "join", guild.JOIN_MODE + 60),
                  "该仙盟需要等级[FF0000]60[-]以上的玩家才可以加入！"),
                 ("nobody taken", lambda: setattr(made, "join", guild.NOT_ALLOWED * guild.JOIN_MODE),
                  "该仙盟不允许任何人加入！"),
                 ("full", lambda: (setattr(made, "join", guild.JOIN_MODE), fill()), "该仙盟人数已达上限， 无法加入！"),
                 ("dissolved", lambda: self.sandbox[guild.Guilds].by_id.pop(made.id), "该仙盟已解散"))
        for case, change, words in cases:
            with self.subTest(case):
                with self.sandbox.lock:
                    change()
                self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.JOIN, made.id, 0, 0, ""))
                self.told(words)
                with self.sandbox.lock:
                    self.assertIsNone(guild.guild_of(self.session.character, self.sandbox))

    def test_an_invitation_taken_up_after_the_guild_filled_says_so(self):
        """The invited hero answers the box when he likes: a guild that has filled since cannot take him, and he is
        told why rather than left with a confirmation that did nothing."""
        bob, mate = self.second_player()
        me = self.session.character
        made = self.guild_to_join(bob)
        with self.sandbox.lock:
            cap = guild._cap(self.session, made.level)
        mate.send(guild.MSG_GANG, pack(guild.ACTION, guild.INVITE, 0, 0, 0, me.name))
        while self.client.expect(guild.MSG_GANG).read(guild.ACTION)[0] != guild.INVITE:
            pass
        with self.sandbox.lock:
            for n in range(cap - len(made.members)):
                made.members[self.sandbox.create_character(f"m{n}", f"盟众{n}").id] = guild.Member()
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.INVITATION_ANSWER, made.id, 1, 0, ""))
        self.told("该仙盟人数已达上限， 无法加入！")
        with self.sandbox.lock:
            self.assertIsNone(guild.guild_of(me, self.sandbox))

    def test_a_leader_who_is_playing_or_only_just_left_cannot_be_impeached(self):
        """The client lets a member impeach by the leader's last logout, which a leader at play still has from his last
        visit: the server asks that he be away, and long enough for his level, before the lead and the ingots change."""
        bob, mate = self.second_player()
        me = self.session.character
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, bob.id)
            made.members[me.id] = guild.Member(allcon=50_000)
            long_ago = self.sandbox.clock.local() - timedelta(days=5)
            made.members[bob.id].left_at = int(long_ago.strftime("%Y%m%d%H%M%S"))
            me[hero.Hero][hero.Attr.EMONEY] = 100

        def impeach():
            self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.IMPEACH, 0, 0, 0, ""))

        impeach()  # he plays
        self.told("盟主离线[FF0000]1[-]天以上，才可以弹劾。")
        mate.__exit__()
        while self.client.expect(guild.MSG_GANGMEMBERLIST).read("u8 u8") != (guild.MEMBERS_UPDATE, 1):
            pass  # his mates see him go
        impeach()  # he has only just left
        self.told("盟主离线[FF0000]1[-]天以上，才可以弹劾。")
        with self.sandbox.lock:
            self.assertEqual((made.leader, me[hero.Hero][hero.Attr.EMONEY]), (bob.id, 100))
            made.members[bob.id].left_at = int(long_ago.strftime("%Y%m%d%H%M%S"))  # as if that were days ago
        impeach()
        self.sandbox.settle([self.client.link])
        with self.sandbox.lock:
            self.assertEqual((made.leader, me[hero.Hero][hero.Attr.EMONEY]), (me.id, 100 - guild.IMPEACH_GOLD))

    def test_a_line_to_the_guild_after_leaving_it_is_refused(self):
        """The chat window stays on its guild tab when its hero is expelled: his next line there reaches nobody, and
        he is told so rather than shown it as said."""
        bob, mate = self.second_player()
        me = self.session.character
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, bob.id)
            made.members[me.id] = guild.Member()

        def say(text):
            self.client.send(messages.MSG_TALK, pack(messages.RECORD, 0, chat.GUILD, 0, 0, 0, 0, 0, 0, "", "", 0, text))

        say("still one of you")
        self.told("still one of you", mate)
        with self.sandbox.lock:
            del made.members[me.id]
        say("am I heard")
        self.told("你未加入仙盟")

    def test_the_contribution_to_spend_stops_at_the_most_its_word_holds(self):
        """The member record carries it in 32 bits: 10 more on top of 4,294,967,290 read as 4 in the guild's page."""
        me = self.session.character
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, me.id)
            made.members[me.id].con = made.members[me.id].allcon = hero.MAX_WORD - 5
            guild_contribution.pay_contribution(self.session, 10)
        while (told := self.client.expect(guild.MSG_GANG).read(guild.ACTION))[0] != guild.CONTRIBUTION:
            pass
        self.assertEqual(told[1:4], (me.id, hero.MAX_WORD, hero.MAX_WORD + 5), "the whole keeps counting")


if __name__ == "__main__":
    unittest.main()
