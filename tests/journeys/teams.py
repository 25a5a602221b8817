"""Three clients form a team from the team dialog: create, apply and accept, invite, kick, leave, and a refused vote;
in the seal-evil dungeon's hall, one locks a room and shouts it, one joins from the link and is asked out, one finds
it in the list, and the two get ready and enter together."""

from journey import Journey
from sandbox.features import teams

SEVEN_STARS = 21  # a dungeon of the team vote
TOWN, SEAL_ALTAR = 1012, 25005
SMALL_MAP = 310300  # the map dialog on its small map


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
        # The members' figures would stand over it.
        self.assertFalse(ann.eval("jade.GameMain.ui3DCamera.enabled"))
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

        # Teammates stand on Bob's small map; the lead goes to Cid through the player menu, and comes back.
        bob.lua(f'jade.GameMain.evtMgr:dispatch("lua_open_dialog", {SMALL_MAP}, nil, false)')
        bob.see("MapPanel/teammate")
        bob.advance(0.5)  # the map's picture
        bob.picture("teammates_on_the_map")
        bob.tap("MapDialog/btnClose")
        bob.see_gone("MapDialog")
        ann.tap("member2")
        ann.tap("MenuList/=任命队长")
        ann.see("member1/=湘君")
        ann.see("member1/leaderIcon")
        self.assertFalse(ann.shows("btnKickOutTeam"), "no longer the leader")
        self.team_dialog(cid)
        cid.see("member1/=湘君")
        cid.tap("member2")
        cid.tap("MenuList/=任命队长")
        ann.see("member1/=云中君")
        ann.see("member2/btnKickOutTeam")

        with self.sandbox.lock:
            teams.start_vote(self.session(ann), SEVEN_STARS)
        bob.see("MessageBox/~七星阵")
        cid.see("MessageBox/~七星阵")
        cid.picture("vote")
        cid.tap("MessageBox/Panel/cbNoNotice")
        cid.tap("MessageBox/btnConfirm")
        bob.see_gone("MessageBox")

        cid_place = "member2" if ann.shows("member2/=湘君") else "member3"
        ann.tap(f"{cid_place}/btnKickOutTeam")
        ann.see("member2/=山鬼")
        ann.see("member3/btnInvite")
        cid.wait("not jade.TeamLogic.instance:myTeam()")
        self.team_dialog(bob)  # the map took its place
        bob.tap("btnLeaveTeam")
        ann.see("member2/btnInvite")
        bob.see("myTeamPanel/btnCreateTeam")
        ann.picture("alone_again")

    def seal_evil(self, game):
        """The hall's team tab, which shows the seal-evil dungeon and its rooms."""
        game.tap("=副本")
        game.see("duplicatedialog/togTeam")
        game.tap("duplicatedialog/togTeam")
        game.see("SealEvilPanel/degree1")
        game.see("TeamDuplicatePanel/joinPanel")
        return game

    def tap_link(self, game, label, characters_before):
        """Taps the first line of a label, just after so many full-width characters."""
        left, _, _, top = game.see(label)["rect"]
        size = 28 * 720 / 1080
        game.tap_at(left + (characters_before + 0.5) * size, top - size / 2)

    def test_a_locked_room_gathers_and_enters_the_seal_evil_dungeon(self):
        ann = self.seal_evil(self.play("ann", name="云中君", profession=3, level=60, cell=(114, 114)))
        bob = self.seal_evil(self.play("bob", name="山鬼", profession=2, level=60, cell=(118, 110)))
        cid = self.play("cid", name="湘君", profession=1, level=60, cell=(116, 118))
        cid.tap("mainChatPanel")
        cid.see("inputObject")

        # Level 60 opens the first four difficulties: the tabs show 3, 4 and the next, with 4 chosen.
        ann.see("degree2/~地狱")
        ann.see("degree3/=75级开启")
        self.assertIn("组队封妖", ann.text("TeamDuplicatePanel/txtTitle"))
        self.assertEqual(ann.text("txtChallengeNum"), "3")
        ann.picture("seal_evil")
        ann.tap("joinPanel/btnCreateTeam")
        ann.see("createTeamPanel/btnConfirmCreateTeam")
        ann.tap("checkBoxPassWord")
        ann.type("txtInputPassWord", "1357")
        ann.tap("btnConfirmCreateTeam")
        ann.see("~请您输入六位数字密码!")
        ann.type("txtInputPassWord", "135790")
        ann.picture("create_form")
        ann.tap("btnConfirmCreateTeam")
        ann.see("teamPanel/player1/=云中君")
        ann.see("player1/leaderIcon")
        ann.see("teamPanel/btnStartFight")
        ann.tap("btnTalk")
        ann.see("~组队信息已发送至聊天频道")
        ann.tap("btnTalk")
        ann.see("~秒后再吆喝")

        # The shout's link asks the password too, and brings the hall up on the room.
        self.tap_link(cid, "messages/~开组啦，其他玩家赶紧加入", 13)
        cid.see("TeamDuplicatePasswordPanel/btnConfirmJoin")
        cid.picture("shout_link")
        cid.type("txtJoinInputPassWord", "135790")
        cid.tap("btnConfirmJoin")
        cid.see("SealEvilPanel/degree1")
        cid.see("teamPanel/player2/=湘君")
        ann.see("teamPanel/player2/=湘君")
        ann.tap("player2/btnKickout")
        ann.see_gone("teamPanel/player2")
        cid.see("joinPanel/btnCreateTeam")

        bob.see("room1/=云中君[1/4]")
        bob.see("room1/iconLock")
        bob.advance(0.5)  # the leader's head picture arrives
        bob.picture("room_list")
        bob.tap("room1/btnJoin")
        bob.see("TeamDuplicatePasswordPanel/btnConfirmJoin")
        bob.type("txtJoinInputPassWord", "135790")
        bob.tap("btnConfirmJoin")
        bob.see("teamPanel/player2/=山鬼")
        # A member is made ready as he comes in, and may take it back.
        bob.see("player2/labelReady")
        bob.tap("teamPanel/btnCancelReady")
        bob.see("player2/labelNoReady")
        ann.see("player2/labelNoReady")
        ann.see("player2/btnKickout")
        ann.tap("teamPanel/btnStartFight")
        ann.see("~还有队员没准备好，不能进入战斗!")
        bob.tap("teamPanel/btnReady")
        ann.see("player2/labelReady")
        ann.picture("room")

        ann.tap("teamPanel/btnStartFight")
        ann.wait_for_map(SEAL_ALTAR)
        bob.wait_for_map(SEAL_ALTAR)
        bob.see("DuplicateTrace/~组队封妖")
        bob.picture("altar")
        for game in (ann, bob):
            game.tap("btnDuplicateExit")
            game.tap("MessageBox3/btnConfirm")
            game.wait_for_map(TOWN)
            game.see("SealEvilPanel/degree1")
        bob.see("teamPanel/player1/=云中君")
        bob.picture("back_in_the_hall")
