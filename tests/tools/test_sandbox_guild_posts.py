"""Guild posts as the sandbox answers them for the server, each member on a bare connection."""

import unittest

from sandbox import pack
from sandbox.features import camps, friends, guild, guild_requests
from sandbox.testing import HeroInTown

ELITE = 4  # between the elder, who may recruit, and the member


class SandboxGuildPosts(HeroInTown, unittest.TestCase):
    def test_no_post_request_leaves_a_guild_without_its_leader(self):
        """The client's menus offer neither, but the server decides: a vice-leader demoting the leader, and the leader
        giving himself a lesser post, are refused; the lead only passes by a handover."""
        bob, mate = self.second_player()
        me = self.session.character
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, me.id)
            made.members[bob.id] = guild.Member(post=guild.VICE_LEADER)
        mate.send(guild.MSG_GANG, pack(guild.ACTION, guild.POST, me.id, guild.MEMBER, 0, ""))
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.POST, me.id, guild.VICE_LEADER, 0, ""))
        self.sandbox.settle([self.client.link, mate.link])
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.POST, bob.id, guild.ELDER, 0, ""))
        while (told := self.client.expect(guild.MSG_GANG).read(guild.ACTION))[0] != guild.POST:
            pass
        self.assertEqual(told[1:3], (bob.id, guild.ELDER), "no post changed before")
        with self.sandbox.lock:
            self.assertEqual((made.leader, made.members[me.id].post), (me.id, guild.LEADER))
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.POST, bob.id, guild.LEADER, 0, ""))
        self.sandbox.settle([self.client.link, mate.link])
        with self.sandbox.lock:
            self.assertEqual((made.leader, made.members[me.id].post, made.members[bob.id].post),
                             (bob.id, guild.MEMBER, guild.LEADER))

    def test_a_post_change_or_expulsion_by_a_member_without_the_office_says_why(self):
        """A vice-leader's menu stays open while the leader demotes him; what he then taps in it is refused in words."""
        bob, mate = self.second_player()
        me = self.session.character
        with self.sandbox.lock:
            made = self.sandbox[guild.Guilds].new("青云观", camps.XIAN, bob.id)
            made.members[me.id] = guild.Member(post=guild.MEMBER)
            made.members[third := self.sandbox.create_character("m", "盟众").id] = guild.Member(post=guild.MEMBER)
        for case, request in (("expel", (guild.KICK, third, 0)), ("appoint", (guild.POST, third, guild.ELDER)),
                              ("appoint a vice-leader", (guild.POST, third, guild.VICE_LEADER))):
            with self.subTest(case):
                if case == "appoint a vice-leader":
                    with self.sandbox.lock:
                        made.members[me.id].post = guild.VICE_LEADER
                self.client.send(guild.MSG_GANG, pack(guild.ACTION, *request, 0, ""))
                self.told("你的仙盟职位不足，无法进行此操作！")
                with self.sandbox.lock:
                    self.assertEqual(made.members[third].post, guild.MEMBER)

    def test_only_the_posts_that_recruit_may_invite(self):
        """An elite's invitation is refused in words, and the player he named is asked nothing; an elder's goes."""
        bob, mate = self.second_player()
        me = self.session.character
        made = self.guild_to_join(bob)
        with self.sandbox.lock:
            made.members[bob.id].post = ELITE
        mate.send(guild.MSG_GANG, pack(guild.ACTION, guild.INVITE, 0, 0, 0, me.name))
        self.told("你的仙盟职位不足，无法进行此操作！", mate)
        with self.sandbox.lock:
            self.assertFalse(self.session[guild_requests.Invitations].guilds, "an invitation that was refused")
            made.members[bob.id].post = guild.ELDER
        mate.send(guild.MSG_GANG, pack(guild.ACTION, guild.INVITE, 0, 0, 0, me.name))
        self.told("邀请发送成功！", mate)
        with self.sandbox.lock:
            self.assertEqual(self.session[guild_requests.Invitations].guilds, {made.id})

    def test_one_who_blacklisted_the_inviter_hears_of_no_invitation(self):
        """Neither his friend request nor his team's reaches the player who blacklisted him, and nor does his guild's:
        the inviter is told why, and the other is asked nothing."""
        bob, mate = self.second_player()
        me = self.session.character
        self.guild_to_join(bob)
        with self.sandbox.lock:
            me[friends.Relations].kinds[bob.id] = friends.BLACKLISTED
        mate.send(guild.MSG_GANG, pack(guild.ACTION, guild.INVITE, 0, 0, 0, me.name))
        self.told(friends.SHUT_OUT, mate)
        with self.sandbox.lock:
            self.assertFalse(self.session[guild_requests.Invitations].guilds, "an invitation from one he blacklisted")


if __name__ == "__main__":
    unittest.main()
