"""From the first start to the game server: the update, the server list, the account's roles, and being kicked."""

import shutil
from datetime import datetime

from journey import Journey
from sandbox.client import Client
from sandbox.features import hero, login

VERSION_LIST = "/res/reslist_server_client.db"
SETTINGS = 400000


class Login(Journey):
    installed = False

    def downloads(self):
        paths = [request.path for request in self.sandbox.web.history if request.path.startswith("/res/")]
        self.sandbox.web.history.clear()
        return paths

    def assert_plays(self, game, character):
        game.wait(lambda: game.eval("jade.GameMain.isLoginOK") and self.sandbox.session_of(character), "the login")
        self.assertEqual(game.eval("jade.GameMain.playerInfo.name"), character.name)
        self.assertFalse(game.shows("loginDialog"))

    def test_cold_start_then_warm_start(self):
        role = self.sandbox.create_character("ann b&c", "云中君")
        game = self.launch("ann b&c")
        game.see("currentServer/=青玉京")
        game.locate("btnLogin")
        game.advance(1)
        game.picture("login")

        game.tap("btnNotice")
        game.see("VersionNoticePanel/=新手须知")
        game.advance(0.2)
        game.picture("notice")
        game.tap("VersionNoticePanel/btnConfirm")

        game.close()
        self.assertGreater(len(self.downloads()), 1)
        game = self.launch("ann b&c")
        game.see("currentServer/=青玉京")
        self.assertEqual([path.partition("_v")[0] for path in self.downloads()], [VERSION_LIST])
        game.tap("btnLogin")
        self.assert_plays(game, role)

        [form] = self.sandbox.web.requests("/login/1")
        for secret in (form["token"], form["pass"], form["loginkey"]):
            self.assertNotIn(secret, game.log)
        self.assertEqual(self.sandbox.web.requests("/user/login")[0]["userrole"], "云中君")

    def test_missing_background_gives_way_to_the_default_one(self):
        package = shutil.copytree(self.sandbox.content / "packaged", self.folder / "package",
                                  ignore=shutil.ignore_patterns("login_bg.jpg"))
        game = self.launch(packageDir=str(package))
        game.locate("btnLogin")
        game.see("hairEffect")
        game.advance(3)
        game.picture("default_background")

    def test_server_choice_is_remembered(self):
        role = self.sandbox.create_character("ann", "云中君", server=2)
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        game.tap("currentServer")
        game.tap("serverGroupList/~仙域一区")
        self.assertEqual(game.texts("serverList"), ["碧落海", "新服", "青玉京", "火爆"])
        game.picture("servers")
        game.tap("serverList/=碧落海")
        game.see("currentServer/=碧落海")
        game.tap("btnLogin")
        self.assert_plays(game, role)
        self.assertEqual(self.sandbox.session_of(role).server.id, 2)

        game.close()
        self.launch("ann", data="another device").see("currentServer/=碧落海")

    def test_the_account_button_logs_out_of_the_channel(self):
        """账号 only logs the channel out: the next 进入游戏 logs it in again and stays, the one after plays."""
        role = self.sandbox.create_character("ann", "云中君")
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        self.sandbox.web.history.clear()
        game.tap("btnAccountID")
        game.advance(1)
        self.assertEqual(self.sandbox.web.requests("/checksdk.php"), [])

        game.tap("btnLogin")
        game.wait(lambda: self.sandbox.web.requests("/checksdk.php"), "the channel's login")
        game.locate("btnLogin")  # the recent servers have come
        game.advance(1)
        game.see("currentServer/=青玉京")
        self.assertEqual(self.sandbox.web.requests("/login/1"), [])
        self.assertTrue(game.shows("loginDialog"))

        game.tap("btnLogin")
        self.assert_plays(game, role)

    def test_typed_account_and_a_closed_server(self):
        role = self.sandbox.create_character("typed", "云中君")
        server = self.sandbox.servers[1]
        server.opens = datetime(2025, 8, 1, 10)
        game = self.launch(sdkName="beta")
        # Longer than the game server's name field: cut there, it would be refused at every connection.
        game.type("inputPlayerAccount", "青" * 22)
        game.tap("btnLogin")
        game.see("=账号或密码错误")
        game.type("inputPlayerAccount", "")  # the field shows the end of so long a text
        game.type("inputPlayerAccount", "typed")
        game.picture("typed_account")
        game.tap("btnLogin")
        game.see("=本服将于2025年08月01日10时开启，敬请期待")
        game.tap("btnMiddle")

        server.opens = datetime(2025, 1, 1)
        game.tap("btnLogin")
        self.assert_plays(game, role)

    def test_first_connection_fails_and_the_player_goes_back(self):
        role = self.sandbox.create_character("ann", "云中君")
        self.sandbox.servers[1].go_away()
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        game.tap("btnReLogin")
        game.tap("VersionNoticePanel/btnConfirm")
        self.assertFalse(game.eval("jade.ErrorLogic.instance.isReConnect"))
        self.sandbox.servers[1].start()
        game.tap("btnLogin")
        self.assert_plays(game, role)

    def test_a_new_roles_failed_connection_leaves_the_way_back(self):
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        game.locate("createRoleDialog/btnCreate")
        self.sandbox.servers[1].go_away()
        game.tap("btnCreate")
        game.locate("btnReLogin")
        self.assertFalse(game.shows("LoadingPanel"), "nothing to wait for, over the dialog's buttons")
        game.tap("btnReLogin")
        game.tap("VersionNoticePanel/btnConfirm")
        game.see("currentServer/=青玉京")

    def test_a_relogin_leaves_the_way_in_open(self):
        """Neither a tip that the game left, nor the developer log, nor a dialog that some late event opens takes the
        login away."""
        game = self.play("veteran")
        game.lua(f"jade.DialogUtils.OpenDialog({SETTINGS})")
        game.tap("header/money2Bg")
        game.see("ItemGuideTips/=野外挂机")
        game.lua("jade.D.debugPanel.node:setActive(true)")  # as seven presses of the PK button show it
        game.lua("jade.MapLogic.instance:SwitchAccount()")
        game.tap("VersionNoticePanel/btnConfirm")
        game.see("currentServer/=青玉京")
        self.assertFalse(game.shows("ItemGuideTips"))

        for way_out in ("header/btnBack", "header/btnClose", None):
            game.lua(f"jade.DialogUtils.OpenDialog({SETTINGS})")
            game.see("btnSwitchAccount")
            game.tap(way_out) if way_out else game.lua("jade.DialogUtils.CloseAllDialog()")
            game.locate("btnLogin")
        game.tap("btnLogin")
        self.assert_plays(game, game.character)
        self.assertFalse(game.shows("ItemGuideTips"))

    def test_a_relogin_into_a_new_role_leaves_the_last_screen_behind(self):
        """No tap reaches the last role's main screen while the next one is made, nor once it is gone."""
        game = self.play("ann")
        game.lua("jade.MapLogic.instance:SwitchAccount()")
        game.tap("VersionNoticePanel/btnConfirm")
        game.tap("currentServer")
        game.tap("serverGroupList/~仙域一区")
        game.tap("serverList/=碧落海")
        game.tap("btnLogin")
        main_screen = lambda: [path for *_, path in game.ask("targets") if path.startswith("UIRoot/GameFixedUI/")]
        while not game.shows("createRoleDialog/btnCreate"):
            self.assertEqual(main_screen(), [])
            game.advance(0.02)
        self.assertEqual(main_screen(), [])
        game.tap("btnCreate")
        game.see_gone("createRoleDialog")
        game.wait(lambda: "UIRoot/GameFixedUI/MainBottomRightPanel/btnPackage" in main_screen(), "the main screen")
        new, = [role for role in self.sandbox.characters.find(account="ann") if role is not game.character]
        self.assertEqual(self.sandbox.session_of(new).server.id, 2)

    def test_account_with_two_roles(self):
        junior = self.sandbox.create_character("ann", "小师妹", 3, channel=7)
        self.sandbox.create_character("ann", "大师兄", 1, channel=10)[hero.Hero][hero.Attr.LEVEL] = 60
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        game.locate("btnStart")
        self.assertEqual(game.texts("roleList"), ["大师兄", "Lv.60", "VIP 0", "小师妹", "Lv.1", "VIP 0"])
        game.tap("roleList/=小师妹")
        game.picture("roles")
        game.tap("btnStart")
        self.assert_plays(game, junior)

    def test_new_role_is_created_through_the_login(self):
        self.sandbox.create_character("bob", "先到")
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        game.wait("jade.WebParam.roleCode == -20")
        game.see("createRoleDialog")  # the stage, which took the login's busy panel down: a tap there creates
        game.lua("jade.CreateRoleLogic.instance:CreateRole(jade.CreateRoleUtils.getRandomNameBy(3), 3)")
        [role] = game.wait(lambda: self.sandbox.characters.find(account="ann", profession=3), "the new role")
        self.assert_plays(game, role)
        self.assertTrue(game.eval("jade.GameMain.firstLogin"))
        self.assertEqual(len(self.sandbox.web.requests("/user/create")), 1)

    def test_login_from_elsewhere_and_taking_the_role_back(self):
        role = self.sandbox.create_character("ann", "云中君")
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        self.assert_plays(game, role)

        server = self.sandbox.servers[1]
        rival = self.enterContext(Client(server))
        rival.connect_as("ann", login.admit(server, "ann"))
        rival.expect(1006)
        game.see("=角色在其他地方登录")
        game.advance(3)
        self.assertFalse(game.shows("ReconnectDialog"))
        game.picture("elsewhere")

        game.tap("btnMiddle")
        game.tap("VersionNoticePanel/btnConfirm")  # this run has updated its resources
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        game.see("=账号已在线，是否继续登录？")
        game.tap("MessageBox5/btnConfirm")
        self.assert_plays(game, role)
        self.assertEqual(rival.expect(1053).data, b"\x07")
