"""A new account on the creation stage: every profession, the name, and the way back."""

from journey import Journey

TABS = {"BullyKnife": 1, "FeatherBow": 2, "SpiritSword": 3, "AngerSpell": 4}


class CreateRole(Journey):
    def open_stage(self, game):
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        game.see("createRoleDialog")

    def test_each_profession_makes_its_entrance(self):
        game = self.launch("ann")
        self.open_stage(game)
        self.assertNotIn("预加载超时", game.log)
        for name in TABS:
            game.tap(f"tab{name}")
            game.advance(3.4)
            game.locate("btnCreate")
            self.assertEqual([other for other in TABS if game.shows(f"ProfName{other}")], [name])
            game.picture(name)

        game.type("inputPlayerName", "x")
        game.tap("btnCreate")
        game.see("=角色名限制2-18个字符!")
        # The server refuses a name that is taken; the stage stays, with the name, for another try.
        self.sandbox.create_character("bob", "先到")
        game.type("inputPlayerName", " 先到 ")
        game.tap("btnCreate")
        game.see("=人物已存在！")
        game.see_gone("LoadingPanel")
        self.assertEqual(game.text("inputPlayerName/Label"), " 先到 ")
        game.locate("btnCreate")
        game.tap("btnRandomName")
        name = game.text("inputPlayerName/Label")
        game.drag("dragModelBg", 120, 0)
        game.tap("btnCreate")
        game.see_gone("createRoleDialog")
        role, = self.sandbox.characters.find(account="ann")
        self.assertEqual((role.name, role.profession), (name, TABS["AngerSpell"]))

    def test_back_leaves_nothing_on_the_stage(self):
        game = self.launch("ann")
        for _ in range(2):
            self.open_stage(game)
            game.see("CameraScene3D")
            game.tap("btnBackLogin")
            game.locate("btnLogin")
            self.assertFalse(game.shows("CameraScene3D"))

    def test_a_role_is_made_on_the_server_chosen_after_a_refusal(self):
        """The way back from a taken name leads to another server, and the next role is made there."""
        self.sandbox.create_character("bob", "先到")
        game = self.launch("ann")
        self.open_stage(game)
        game.locate("btnCreate")
        game.type("inputPlayerName", "先到")
        game.tap("btnCreate")
        game.see("=人物已存在！")
        game.see_gone("LoadingPanel")
        game.tap("btnBackLogin")
        game.tap("VersionNoticePanel/btnConfirm")
        game.tap("currentServer")
        game.tap("serverGroupList/~仙域一区")
        game.tap("serverList/=碧落海")
        game.see("currentServer/=碧落海")
        game.tap("btnLogin")
        game.see("createRoleDialog")
        game.locate("btnCreate")
        game.type("inputPlayerName", "先到")
        game.tap("btnCreate")
        game.see_gone("createRoleDialog")
        role, = self.sandbox.characters.find(account="ann")
        self.assertEqual((role.name, role.server), ("先到", 2))
