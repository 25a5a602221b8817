"""Teams of the hero and Bob, each on a bare connection: a leader who goes, an invitation to one away or answered late,
the team chat of one who has left, requests to one who has blacklisted the hero or stands where teams are forbidden, a
room that its leader dissolves."""

import unittest

from sandbox import pack, wire
from sandbox.features import actors, chat, combat, dungeons, friends, maps, messages, rooms, teams, world
from sandbox.testing import TOWN, HeroInTown

PALACE = 1001  # a map that forbids teams


class SandboxTeams(HeroInTown, unittest.TestCase):
    def team_up(self, bob, mate):
        """The hero makes a team and Bob, invited, joins it."""
        me = self.session.character.id
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.INVITE, bob.id, 0))
        mate.expect(wire.MSG_STRING)
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.APPLY_MEMBER, me, 0))
        mate.expect(teams.MSG_TEAMINFO)

    def test_the_members_hear_who_leads_them_after_the_leader_leaves(self):
        bob, mate = self.second_player()
        me = self.session.character.id
        self.team_up(bob, mate)
        with self.sandbox.lock:
            team = teams.team_of(self.session).id
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.LEAVE, 0, 0))
        self.assertEqual(mate.expect(teams.MSG_TEAM).read(teams.TEAM_ACTION), (teams.LEAVE, team, me))
        self.assertEqual(mate.expect(teams.MSG_TEAM).read(teams.TEAM_ACTION), (teams.LEADER, team, bob.id),
                         "the new leader is named, as at a hand-over")
        *_, leader, count = mate.expect(teams.MSG_TEAMINFO).read("u64 i32 u64 u8")
        self.assertEqual((leader, count), (bob.id, 1))

    def test_a_line_to_the_team_after_leaving_it_is_refused(self):
        """The chat window stays on its team tab when its hero leaves or is expelled: his next line there is not
        shown him as said to a team, he is told that he has none."""
        bob, mate = self.second_player()

        def say(text):
            self.client.send(messages.MSG_TALK, pack(messages.RECORD, 0, chat.TEAM, 0, 0, 0, 0, 0, 0, "", "", 0, text))

        self.team_up(bob, mate)
        say("still one of you")
        self.told("still one of you", mate)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.LEAVE, 0, 0))
        say("am I heard")
        self.told("你未加入队伍")

    def test_an_invitation_to_a_player_away_or_to_the_companion_says_so(self):
        # The friends' list offers an invitation to an absent friend too, and the client has said that it was sent.
        bob, mate = self.second_player()
        mate.__exit__()
        with self.sandbox.changed:
            self.sandbox.changed.wait_for(lambda: not self.sandbox.session_of(bob), 10)
        for away in (bob.id, friends.ACQUAINTANCES[0][0].id):
            self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.INVITE, away, 0))
            self.told("对方不在线")
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.INVITE, chat.COMPANION.id, 0))
        self.told(teams.DECLINED)  # listed online with no team, and tapped in a chat line
        self.client.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CREATE, 3404001, 0, 0, 1), b"\0")
        self.client.expect(rooms.MSG_ROOMINFO)
        for away, told in ((bob.id, "对方不在线"), (chat.COMPANION.id, teams.DECLINED)):
            self.client.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_INVITE, away, 0, 0, 1) + b"\0")
            self.told(told)

    def test_a_stroller_tapped_on_the_map_is_not_told_away(self):
        with self.sandbox.lock:
            stage = world.player_of(self.session).stage
            stroller = next(player for player in stage.all(actors.Player) if not player.session)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.INVITE, stroller.id, 0))
        self.told(teams.DECLINED)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.JOIN_USER, stroller.id, 0))
        self.told("对方没有队伍")

    def test_one_who_blacklisted_the_asker_hears_of_no_invitation_or_application(self):
        # A client that accepts invitations or applications by itself would otherwise team its hero up with him.
        bob, mate = self.second_player()
        me = self.session.character.id
        with self.sandbox.lock:
            bob[friends.Relations].kinds[me] = friends.BLACKLISTED
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        mate.expect(teams.MSG_TEAMINFO)
        for act in (teams.INVITE, teams.JOIN_USER):
            self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, act, bob.id, 0))
            self.told("对方已将你加入黑名单")
        with self.sandbox.lock:
            self.assertEqual(teams._state(self.session).asked, set(), "a request waits for the blacklister's answer")

    def test_one_where_teams_are_forbidden_hears_of_no_invitation_or_application(self):
        """His client refuses an invitation or an application there, even one it takes up by itself, with words for
        him alone: the asker, told that it was sent, would wait for an answer that never comes."""
        bob, mate = self.second_player()
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        mate.expect(teams.MSG_TEAMINFO)
        with self.sandbox.lock:
            maps.teleport(self.sandbox.session_of(bob), PALACE)
        for act in (teams.INVITE, teams.JOIN_USER):
            self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, act, bob.id, 0))
            self.told(teams.THEIRS_FORBIDS)
        with self.sandbox.lock:
            self.assertEqual(teams._state(self.session).asked, set(), "a request waits for his answer")
            maps.teleport(self.sandbox.session_of(bob), TOWN)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.JOIN_USER, bob.id, 0))
        self.assertEqual(mate.expect(wire.MSG_STRING).read("u32 text"), (teams.STRING_APPLY, teams.introduce(
            self.session.character)), "back in town he hears it")

    def test_a_dissolved_room_tells_each_member_only_of_his_own_leave(self):
        """Bob's client drops the room at the leave that names him; a leave naming the leader would show him
        "{0}离开队伍！" for one who dissolved the room, and one for each other member, who left nobody."""
        bob, mate = self.second_player()
        me = self.session.character.id
        self.client.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CREATE, 3404001, 0, 0, 1), b"\0")
        self.client.expect(rooms.MSG_ROOMINFO)
        with self.sandbox.lock:
            room = rooms.room_of(self.session).id
        mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_JOIN, room, 0, 0, 1), b"\0")
        mate.expect(rooms.MSG_ROOMINFO)
        self.client.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_LEAVE, 0, 0, 0, 1), b"\0")
        heard = [mate.expect(rooms.MSG_ROOM).read(rooms.ROOM_ACTION)[:3] for _ in range(2)]
        self.assertEqual(heard, [(rooms.ROOM_DISSOLVE, room, me), (rooms.ROOM_LEAVE, room, bob.id)])
        heard = [self.client.expect(rooms.MSG_ROOM).read(rooms.ROOM_ACTION)[:3] for _ in range(2)]
        self.assertEqual(heard, [(rooms.ROOM_DISSOLVE, room, me), (rooms.ROOM_LEAVE, room, me)], "the leader's own")
        with self.sandbox.lock:
            self.assertEqual([rooms.room_of(self.session), rooms.room_of(self.session, bob.id)], [None, None])

    def test_a_start_after_the_room_changed_under_the_leaders_tap_says_why_and_takes_nobody_in(self):
        """The leader's client starts with the room that it last heard of: a member may have left, been asked to
        leave or stopped being ready just before, or the leader dissolved it; the start would have taken in fewer
        players than the dungeon asks, or one who was not ready, or the leader alone."""
        bob, mate = self.second_player()

        def room(act):
            (self.client if act[0] == "leader" else mate).send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, *act[1:], 1),
                                                                b"\0")

        ready = ("bob", rooms.ROOM_CONFIG, rooms.CONFIG_READY, 1, 0)
        cases = [(("bob", rooms.ROOM_LEAVE, 0, 0, 0), self.client, "组队人数不足[FF0000]2[-]"),
                 (("leader", rooms.ROOM_KICK, bob.id, 0, 0), self.client, "组队人数不足[FF0000]2[-]"),
                 (("bob", rooms.ROOM_CONFIG, rooms.CONFIG_READY, 0, 0), self.client, "还有队员没准备好"),
                 (("leader", rooms.ROOM_LEAVE, 0, 0, 0), self.client, "此为组队副本，需要组队进入"),
                 (ready, mate, "您不是队长")]
        for change, starter, words in cases:
            with self.subTest(change=change):
                room(("leader", rooms.ROOM_CREATE, 3404001, 0, 0))
                self.client.expect(rooms.MSG_ROOMINFO)
                with self.sandbox.lock:
                    room(("bob", rooms.ROOM_JOIN, rooms.room_of(self.session).id, 0, 0))
                mate.expect(rooms.MSG_ROOMINFO)
                room(ready)
                self.client.expect(rooms.MSG_ROOM)
                room(change)
                self.client.expect(rooms.MSG_ROOM)  # the leader's client hears of it only after its start went
                starter.send(dungeons.MSG_DUPLICATE, pack("u8 i64*6 text", dungeons.ENTER, 34, 4))
                self.told(words, starter)
                with self.sandbox.lock:
                    sessions = (self.session, self.sandbox.session_of(bob))
                    self.assertEqual([each[dungeons.Run].config for each in sessions], [0, 0])
                    self.assertFalse(any(world.player_of(each).stage.is_instance for each in sessions))
                room(("leader", rooms.ROOM_LEAVE, 0, 0, 0))

    def test_the_joinable_rooms_leave_out_one_that_asks_more_fight_power(self):
        bob, mate = self.second_player()
        self.client.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CREATE, 3401001, 10 ** 9, 0, 1), b"\0")
        self.client.expect(rooms.MSG_ROOMINFO)

        def listed(only_joinable):
            mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_LIST, 3401001, 1, only_joinable, 1), b"\0")
            return mate.expect(rooms.MSG_ROOMLIST).read("i32 u8")[1]

        self.assertEqual((listed(0), listed(1)), (1, 0), "Bob would be refused for his fight power")
        with self.sandbox.lock:
            rooms.room_of(self.session).power_limit = combat.fight_power(bob, self.sandbox.db)
        self.assertEqual(listed(1), 1)

    def test_an_invitation_answered_after_the_team_filled_or_from_another_team_says_why(self):
        """The invitation box waits for its tap, and answers without a look at either team: the answer went unheard."""
        bob, mate = self.second_player()
        me = self.session.character.id
        others = [friend.id for friend, *_ in friends.ACQUAINTANCES[:teams.MAX_MEMBERS - 1]]
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        # (Bob's own team before he answers, the hero's members besides him): what Bob is told
        for (own, filled), told in {(False, True): teams.FULL, (True, False): teams.IN_A_TEAM}.items():
            with self.subTest(own=own, filled=filled):
                self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.INVITE, bob.id, 0))
                mate.expect(wire.MSG_STRING)
                if own:
                    mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
                    mate.expect(teams.MSG_TEAMINFO)
                with self.sandbox.lock:
                    team = teams.team_of(self.session)
                    team.members[1:] = others if filled else []
                mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.APPLY_MEMBER, me, 0))
                self.told(told, mate)
                with self.sandbox.lock:
                    self.assertNotIn(bob.id, team.members)
                    self.assertEqual(teams.team_of(self.sandbox.session_of(bob)) is not None, own)

    def test_an_invitation_answered_after_its_inviter_left_takes_him_into_the_team_it_named(self):
        """The invitation is into the team that its inviter led, which stands after he leaves: it was told gone."""
        bob, mate = self.second_player()
        me = self.session.character.id
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.INVITE, bob.id, 0))
        mate.expect(wire.MSG_STRING)
        stayer = friends.ACQUAINTANCES[0][0].id
        with self.sandbox.lock:
            team = teams.team_of(self.session)
            team.members.append(stayer)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.LEAVE, 0, 0))
        self.client.expect(teams.MSG_TEAM)
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.APPLY_MEMBER, me, 0))
        mate.expect(teams.MSG_TEAMINFO)
        with self.sandbox.lock:
            self.assertEqual(team.members, [stayer, bob.id])
            self.assertIs(teams.team_of(self.sandbox.session_of(bob)), team)

    def test_an_invitation_to_one_in_a_team_or_room_says_so(self):
        """His client drops a team invitation while he is in a team, and one into a room while he is in a room: the
        inviter, told that it was sent, would wait for an answer that never comes."""
        bob, mate = self.second_player()
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        mate.expect(teams.MSG_TEAMINFO)
        mate.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CREATE, 3404001, 0, 0, 1), b"\0")
        mate.expect(rooms.MSG_ROOMINFO)
        self.client.send(rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_CREATE, 3404001, 0, 0, 1), b"\0")
        self.client.expect(rooms.MSG_ROOMINFO)
        for command, ask in ((teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.INVITE, bob.id, 0)),  # to found a team
                             (rooms.MSG_ROOM, pack(rooms.ROOM_ACTION, rooms.ROOM_INVITE, bob.id, 0, 0, 1) + b"\0")):
            self.client.send(command, ask)
            self.told(teams.THEIRS_ALREADY)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.INVITE, bob.id, 0))  # into the hero's team
        self.told(teams.THEIRS_ALREADY)
        with self.sandbox.lock:
            self.assertEqual(teams._state(self.session).asked, set(), "nothing waits for his answer")

    def test_an_application_accepted_after_its_applicant_found_a_team_says_why(self):
        """The application box waits for the leader's tap; the applicant may have joined or made a team meanwhile."""
        bob, mate = self.second_player()
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        with self.sandbox.lock:
            team = teams.team_of(self.session)
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.JOIN, team.id, 0))
        self.client.expect(wire.MSG_STRING)
        mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        mate.expect(teams.MSG_TEAMINFO)
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.ACCEPT, bob.id, 0))
        self.told(teams.THEIRS_ALREADY)
        with self.sandbox.lock:
            self.assertEqual(team.members, [self.session.character.id])

    def test_an_application_to_a_full_team_says_so(self):
        """A leader's client drops an application to his full team in silence, when it accepts them by itself."""
        bob, mate = self.second_player()
        self.client.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, teams.CREATE, 0, 0))
        self.client.expect(teams.MSG_TEAMINFO)
        with self.sandbox.lock:
            team = teams.team_of(self.session)
            team.members[1:] = [friend.id for friend, *_ in friends.ACQUAINTANCES[:teams.MAX_MEMBERS - 1]]
        for act, asked in ((teams.JOIN, team.id), (teams.JOIN_USER, self.session.character.id)):
            mate.send(teams.MSG_TEAM, pack(teams.TEAM_ACTION, act, asked, 0))
            self.told(teams.FULL, mate)
        with self.sandbox.lock:
            self.assertEqual(teams._state(self.session).asked, set(), "nothing waits for the leader's answer")
