"""The hallows in their tab of the growth dialog: an up-star by hand and automatically under the bless countdown,
a skill, the three tips, leaving with a bless at stake, and the soul of a new order linked in chat."""

from journey import Journey
from sandbox.features import hallows

HALLOWS = "jade.HallowsLogic.instance"


class Hallows(Journey):
    def see_text(self, game, path, text):
        """Waits until the label at `path` holds `text`."""
        self.wait(lambda: text in game.text(path), f"{path} to hold {text}")

    def text_rects(self, node):
        own = [node["rect"]] if node.get("text", "").strip() and "rect" in node else []
        return own + [rect for child in node["children"] for rect in self.text_rects(child)]

    def test_raising_the_hallows_in_their_tab(self):
        game = self.play("veteran")
        game.wait(f"{HALLOWS}.hallowsLevel == {hallows.VETERAN_LEVEL} and {HALLOWS}:UsedGods() == 1")
        game.tap("btnOpenModuleIcons")
        game.tap("moduleIconContainer/=坐骑")
        game.tap("ridedialog/togGodArms")
        game.see("HallowsPanel/rightPart")
        self.assertEqual(game.text("ridedialog/header/txtTitle"), "神甲")
        self.assertEqual(game.text("HallowsPanel/txtSlidervalue"), f"{hallows.VETERAN_BLESS}/200")
        self.assertEqual(game.text("HallowsPanel/txtGodPillCount"), "1")
        game.advance(1)
        game.picture("the_tab")
        # The page begins below the header: its tab and its right part stay clear of the bar.
        header = game.see("ridedialog/header")["rect"]
        for part in "HallowsPanel/togHallowUpLev", "HallowsPanel/rightGround":
            self.assertLessEqual(game.see(part)["rect"][3], header[1], part)
        # The bless decay stands clear of the attribute rows above it.
        decay = game.see("HallowsPanel/txtClearBlessValue")["rect"]
        self.assertGreater(min(row[1] for row in self.text_rects(game.ask("tree", path="HallowsPanel/propertyAttrs"))),
                           decay[3] + 4)

        # Bless pills in the bag are offered first: the whole stack is used, and nothing is spent on a try.
        stones = game.eval(f"jade.ItemLogic.instance:CheckItemCountInPackage({hallows.STONE})")
        game.tap("HallowsPanel/btnUp")
        game.see("MessageBox3/~神甲升阶祝福丹")
        game.tap("MessageBox3/btnConfirm")
        game.wait(f"{HALLOWS}.hallowsBlessValue == {hallows.VETERAN_BLESS + 2 * hallows.BLESS_PILL_GAIN}")
        self.assertEqual(game.eval(f"jade.ItemLogic.instance:CheckItemCountInPackage({hallows.STONE})"), stones)

        # By hand: one try adds bless, and the day's countdown starts.
        game.tap("HallowsPanel/btnUp")
        game.wait(f"{HALLOWS}.hallowsBlessValue > {hallows.VETERAN_BLESS + 2 * hallows.BLESS_PILL_GAIN}")
        self.see_text(game, "HallowsPanel/txtClearBlessValue", "祝福值降低30%：23:59")

        # Automatically, until the next order; its soul is told in chat.
        game.tap("HallowsPanel/btnAuto")
        self.see_text(game, "HallowsPanel/txtAutoBtnName", "取 消")
        game.wait(f"{HALLOWS}.hallowsLevel == {hallows.VETERAN_LEVEL + 1}", "the next order", 120)
        self.see_text(game, "HallowsPanel/txtAutoBtnName", "自动进阶")
        game.see("ActivityPreviewPanel/btnClose")
        game.advance(1)
        game.picture("a_new_order")
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")
        game.tap("HallowsPanel/btnUp")
        game.wait(f"{HALLOWS}.hallowsBlessValue > 0")

        # A skill, from its cell, with its stones.
        game.tap("HallowsPanel/skills/skillCell")
        self.see_text(game, "RideSkillLearnDialog/txtSkillName", "神护")
        game.tap("RideSkillLearnDialog/btnLearnSkill")
        game.wait(f"{HALLOWS}:skillData(0).level == 3")
        self.see_text(game, "RideSkillLearnDialog/txtSkillLevel", "Lv.3/10")
        game.tap("RideSkillLearnDialog/btnClose")
        game.see_gone("RideSkillLearnDialog/txtSkillName")
        # The skill spent the up-star's stones, and the tab's cost says so.
        stones = game.eval(f"jade.ItemLogic.instance:CheckItemCountInPackage({hallows.STONE})")
        game.wait(lambda: any(text.startswith(f"{stones}/") or f"]{stones}[" in text
                              for text in game.texts("HallowsPanel/rightPart")), f"{stones} stones in the cost")

        # The pill tips.
        game.tap("HallowsPanel/btnGodPill")
        self.see_text(game, "godmedicinetip/txtPillUseCount", "1/60")
        self.see_text(game, "godmedicinetip/txtLevel7", "神甲7阶为60")
        game.tap("godmedicinetip/btnClose")
        game.see_gone("godmedicinetip/txtPillUseCount")
        game.tap("HallowsPanel/btnDemonPill")
        self.see_text(game, "HallowsDemonMedicineTips/txtPillUseCount", "当前已使用：0/20")
        self.see_text(game, "HallowsDemonMedicineTips/txtLevel10", "神甲10阶为100")
        game.advance(0.5)
        game.picture("the_demon_pill")
        game.tap("HallowsDemonMedicineTips/btnItemUse")
        game.wait(f"{HALLOWS}:UsedDemons() == 1")
        self.see_text(game, "HallowsDemonMedicineTips/txtPillUseCount", "当前已使用：1/20")
        game.tap("HallowsDemonMedicineTips/btnClose")
        game.see_gone("HallowsDemonMedicineTips/txtPillUseCount")

        # Leaving with a bless at stake asks first: once to stay, once to go.
        game.tap("ridedialog/togWing")
        self.see_text(game, "HallowsNoticeBlessTip/txtBlessTime", "祝福值降低")
        game.advance(0.5)
        game.picture("the_bless_tip")
        game.tap("HallowsNoticeBlessTip/btnContinue")
        game.see_gone("HallowsNoticeBlessTip/btnContinue")
        game.see("HallowsPanel/rightPart")
        game.tap("ridedialog/togWing")
        game.tap("HallowsNoticeBlessTip/btnExit")
        game.see("WingPanel/objRightUpLevelPart")
        game.see_gone("HallowsPanel/rightPart")

        game.tap("ridedialog/header/btnClose")
        game.tap("mainChatPanel")
        game.tap("tabChannelAll")
        game.see("messages/01_2012/~玄铁甲魂")
        game.advance(0.3)
        game.picture("the_soul_in_chat")
