"""Dialogs that only scripts define, fetched from the resource server; the message boxes; the shared controls."""

from journey import Journey

HANDBOOK, GROWTH_PAGE = 9000000, 9000200


class Dialogs(Journey):
    def at_login(self, **options):
        game = self.launch(**options)
        game.locate("btnLogin")
        return game

    def covers_the_login(self, game):
        """The login stays under a dialog that opens over it, and takes no tap there."""
        left, bottom, right, top = game.see("btnLogin")["rect"]
        return "loginDialog" not in (game.ask("taker", x=(left + right) / 2, y=(bottom + top) / 2) or "")

    def test_dialogs_stack_swap_pages_and_come_back(self):
        game = self.at_login()
        game.lua(f"jade.GameMain.evtMgr:dispatch('lua_open_dialog', {HANDBOOK}, nil, false)")
        game.see("HandbookDialog/=行走")
        self.assertTrue(self.covers_the_login(game))
        self.assertTrue(game.shows("dialogMask"))
        game.picture("handbook")

        game.tap("tabGrowth")
        game.see("HandbookDialog/=天外天")
        self.assertFalse(game.shows("=行走"))

        game.tap("btnLegend")
        game.see("LegendDialog/~昆仑")
        self.assertFalse(game.shows("HandbookDialog") or game.shows("dialogMask"))
        self.assertFalse(game.eval("jade.GameMain.RootMonster.activeSelf"))
        self.assertTrue(game.eval("jade.GameMain.blurEffect.enabled"))

        game.tap("LegendDialog/btnClose")
        game.see("HandbookDialog/=天外天")
        game.tap("header/btnBack")
        game.locate("btnLogin")

    def test_a_box_closes_the_whole_stack_on_a_narrow_screen(self):
        game = self.at_login(size=(1024, 768))
        scene = "{jade.GameMain.RootMonster.activeSelf, jade.GameMain.blurEffect.enabled}"
        at_login = game.eval(scene)
        game.lua(f"jade.DialogUtils.OpenDialog({GROWTH_PAGE})")
        game.see("HandbookDialog/=天外天")
        game.picture("narrow")
        game.tap("btnLegend")

        game.tap("btnLeave")
        game.tap("MessageBox4/=再看看")
        game.see_gone("MessageBox4")
        game.tap("btnLeave")
        game.locate("MessageBox4/=合上")
        game.picture("box")
        game.tap("MessageBox4/=合上")
        game.see_gone("LegendDialog")
        # All but the login, which stays as the way into the game, hiding the scene again.
        self.assertEqual(game.eval("#jade.UIMgr.linkedDialog"), 1)
        game.locate("btnLogin")
        self.assertEqual(game.eval(scene), at_login)

    def test_an_effect_over_a_dialog_sounds_and_ends_by_itself(self):
        game = self.at_login()
        game.lua(f"jade.DialogUtils.OpenDialog({HANDBOOK})")
        game.locate("btnLegend")
        game.lua(f"""
            local page = jade.UIMgr.GetDialog({HANDBOOK}).displayObject:at("page")
            effect = jade.Effect.Request("fx_zhujue_shengji")
            effect.isUI, effect.isCoverUI = true, true
            effect.position = jade.CoreUI.GetCamera3DPosition(jade.Vec3(0, 0, -2), page.position)
            effect:doLoad()""")
        game.wait("jade.SoundMgr.instance:isPlaying('level_up')")
        game.advance(0.4)
        game.picture("effect")
        game.wait("not jade.isAlive(effect)", seconds=5)

    def test_the_number_pad_feeds_a_rolling_number_and_an_emoticon_label(self):
        game = self.launch(start=False)
        game.ask("stage")
        game.ask("layout", name="SharedControls")
        game.lua("""
            local sheet = jade.GameMain.GameDialogUI:at("SharedControls")
            power = jade.RollNumberPanel.Request(sheet:at("fightPower/rollNums"))
            local chat = jade.RichUILabel.of(sheet:at("chatGround/chat"))
            chat.atlas = jade.UIResource.sharedAtlas("dialog-common1")
            jade.InputNumPanelFields.of(sheet:at("numberPad")):Show(0, function(amount)
                power:Update(amount, 1)
                chat.txtMsg.text = "战力到" .. amount .. "了/emoji_2$"
                chat:ShowEmotionLabel()
            end)""")
        for key in ("btn4", "btn2", "btn9", "btnBack", "btn0", "btnOK"):
            game.tap(f"numberPad/{key}")
        game.see_gone("numberPad")
        game.advance(1.2)
        self.assertEqual([digit["sprite"] for digit in game.find("rollNums/imgNum1")], ["fp_4", "fp_2", "fp_0"])
        self.assertEqual(game.text("chat").strip(), "战力到420了")
        game.picture("controls")
