"""Three clients form a team from the team dialog: create, apply and accept, invite, kick, leave, and a refused vote."""

from journey import Journey
from sandbox.features import teams

SEVEN_STARS = 21  # a dungeon of the team vote


class Teams(Journey):
    def team_dialog(self, game):
        """The team tab opens the dialog at its second tap, or at its first once it is chosen."""
        game.tap("tabTeam")
        game.advance(0.5)
        if not game.shows("myTeamPanel"):
            game.tap("tabTeam")
        game.see("myTeamPanel")
        return game

    def session(self, game):
        return self.sandbox.session_of(game.character)

    def members(self, game):
        return game.eval("jade.TeamLogic.instance:memberCount()")

    def test_a_team_forms_and_parts(self):
        ann = self.team_dialog(self.play("ann", name="云中君", profession=3, level=60, cell=(114, 114)))
        bob = self.team_dialog(self.play("bob", name="山鬼", profession=2, level=60, cell=(118, 110)))
        cid = self.team_dialog(self.play("cid", name="湘君", profession=1, level=60, cell=(116, 118)))

        ann.tap("myTeamPanel/btnCreateTeam")
        ann.see("member1/=云中君")
        ann.see("member1/leaderIcon")
        ann.see("member2/btnInvite")
        ann.tap("checkBoxAutoAgree")
        ann.picture("founded")
        ann.tap("member2/btnInvite")
        ann.see("teamInviteFriendDialog/btnAutoInvite")
        ann.picture("invite_panel")
        ann.tap("teamInviteFriendDialog/btnClose")
        ann.see_gone("teamInviteFriendDialog")

        bob.tap("tabNearTeam")
        bob.see("team1/=云中君")
        self.assertEqual(bob.text("team1/txtCount"), "1/4")
        bob.picture("nearby_teams")
        bob.tap("team1/btnApply")
        ann.see("TeamApplyDialog/~山鬼（60级）")
        ann.picture("application")
        ann.tap("TeamApplyDialog/row1/btnApply")
        ann.see_gone("TeamApplyDialog")
        ann.see("member2/=山鬼")
        bob.tap("tabMyTeam")
        bob.see("member1/=云中君")
        self.assertFalse(bob.shows("member2/btnKickOutTeam"), "only the leader kicks")

        cid.tap("checkBoxAutoJoin")
        self.team_dialog(ann)
        ann.tap("tabNearPlayer")
        ann.see("player1/=湘君")
        ann.tap("player1/btnInvite")
        cid.see("TeamInviteListDialog/~云中君（60级）")
        cid.picture("invitation")
        cid.tap("TeamInviteListDialog/row1/btnApply")
        cid.see_gone("TeamInviteListDialog")
        ann.tap("tabMyTeam")
        ann.see("member2/=湘君")
        self.wait(lambda: self.members(bob) == 3, "Bob to see three")
        ann.picture("three")

        with self.sandbox.lock:
            teams.start_vote(self.session(ann), SEVEN_STARS)
        bob.see("MessageBox/~七星阵")
        cid.see("MessageBox/~七星阵")
        cid.picture("vote")
        cid.tap("MessageBox/Panel/cbNoNotice")
        cid.tap("MessageBox/btnConfirm")
        bob.see_gone("MessageBox")

        ann.tap("member2/btnKickOutTeam")
        ann.see("member2/=山鬼")
        ann.see("member3/btnInvite")
        cid.wait("not jade.TeamLogic.instance:myTeam()")
        bob.tap("btnLeaveTeam")
        ann.see("member2/btnInvite")
        bob.see("myTeamPanel/btnCreateTeam")
        ann.picture("alone_again")
