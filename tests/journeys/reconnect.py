"""Losing the game connection and getting it back, and moving it to the cross server."""

from journey import Journey
from journey.client import FRAME_SECONDS
from sandbox.features import cross_server, hero, login

TOWN, LORD = 1012, (112, 92)  # where the town's lord stands


class Reconnect(Journey):
    def setUp(self):
        super().setUp()
        self.server = self.sandbox.servers[1]
        self.role = self.sandbox.create_character("ann", "云中君")
        self.game = self.launch("ann")
        self.log_in()

    def log_in(self):
        self.game.see("currentServer/=青玉京")
        self.game.tap("btnLogin")
        self.game.wait("jade.GameMain.isLoginOK")
        self.game.advance(3)

    def plays_on(self, server):
        """Waits for the character to be in the world there, with nothing left of a reconnect; gives its session."""
        [session] = self.game.wait(server.players, f"the character on {server.name}")
        self.game.wait("not jade.ErrorLogic.instance.isReConnect")
        self.game.see_gone("ReconnectDialog")
        return session

    def test_dropped_socket_comes_back_by_itself(self):
        self.server.drop_connections()
        session = self.plays_on(self.server)
        self.assertTrue(session[login.Visitor].reconnected)
        self.game.advance(15)
        self.assertEqual(self.sandbox.sessions(), [session], "the new connection is left alone")

    def test_server_that_stays_away(self):
        game = self.game
        self.server.go_away()
        game.see("ReconnectDialog/=7")
        game.picture("counting")
        game.see("reconnectFailPanel")
        game.advance(3)
        game.picture("failed")
        self.assertEqual(len(self.sandbox.web.requests("/login/1")), 1 + 10)

        self.server.start()
        game.tap("btnRetry")
        self.plays_on(self.server)

    def test_a_lost_network_still_shows_the_dialog(self):
        self.game.tolerate("Couldn't connect to server")  # each attempt's login request
        self.sandbox.web.stop()  # the resource server is as far away as the game server
        self.server.go_away()
        self.game.see("ReconnectDialog/reconnectingPanel")

    def test_back_to_the_login_while_the_server_is_away(self):
        game = self.game
        self.server.go_away()
        game.tap("btnReLogin")
        game.tap("VersionNoticePanel/btnConfirm")  # this run has updated its resources
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        game.see("=登录服务器失败！")
        game.tap("btnMiddle")
        game.tap("VersionNoticePanel/btnConfirm")

        self.server.start()
        self.log_in()
        self.assertFalse(self.plays_on(self.server)[login.Visitor].reconnected)

    def test_a_switch_of_account_as_the_reconnect_succeeds_leads_to_the_login(self):
        game = self.game
        game.wait_for_map()
        with self.sandbox.lock:
            self.role[hero.Hero].attributes[hero.Attr.LEVEL] = 3  # to tell the user information of the reconnect
        self.server.drop_connections()
        # It comes a moment before the client would enter the world again.
        self.wait(lambda: game.eval("jade.GameMain.playerInfo.level == 3"), "the user information", poll=FRAME_SECONDS)
        game.lua("jade.LoginLogic.instance:SwitchAccount()")
        game.tap("VersionNoticePanel/btnConfirm")
        game.see("currentServer/=青玉京")
        self.assertTrue(game.eval("jade.GameMain.isRelogin"))
        self.log_in()
        game.wait_for_map()

    def test_cross_server_and_back(self):
        game, cross = self.game, self.sandbox.cross
        for way_back in (lambda: game.lua("jade.CrossServerLogic.Instance:GoBackGameServer()"), cross.drop_connections):
            with self.sandbox.lock:
                cross_server.send_across(self.sandbox.session_of(self.role), 4)
            self.plays_on(cross)
            self.assertEqual(self.server.sessions, [])
            game.advance(3)
            way_back()
            self.assertFalse(self.plays_on(self.server)[login.Visitor].reconnected)
            game.advance(3)
            self.assertEqual(cross.sessions, [])

    def test_side_link_opens_for_a_request_and_closes_after_it(self):
        self.game.lua("jade.MsgAction.sendAction(60000, 0, 0, 0, 0, 0, 0, 0, 4)")
        self.game.advance(1)
        self.assertEqual(self.sandbox.unknown, {"action 60000"})
        self.sandbox.unknown.clear()
        self.assertEqual([session.server for session in self.sandbox.sessions()], [self.server])


class ReconnectBesideAnNpc(Journey):
    def test_a_hero_who_walked_up_to_an_npc_comes_back_where_he_stopped(self):
        # Straight up to him: the server is sent his cell as the end of the walk.
        game = self.play("ann", map=TOWN, cell=(112, 108))
        game.wait("jade.MapLogic.instance:GetActorByType(2001).isReady")
        game.tap("firstChargeTips/btnClose")  # its bubble stands over him
        game.tap_cell(*LORD, 1)
        game.wait(lambda: max(abs(a - b) for a, b in zip(game.cell, LORD)) <= 5, "the hero within talking range")
        game.wait("not jade.GameMain.player.isMoving")
        stopped = game.cell
        self.assertNotEqual(stopped, LORD)
        server = self.sandbox.servers[1]
        server.drop_connections()
        game.wait(server.players, "the character back in the world")
        game.wait("not jade.ErrorLogic.instance.isReConnect")
        game.wait_for_map()
        game.wait("jade.MapLogic.instance:GetActorByType(2001).isReady")
        game.picture("back_before_the_lord")
        self.assertEqual(game.cell, stopped)
