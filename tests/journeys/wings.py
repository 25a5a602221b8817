"""The wing: the veteran wears it on the map and others see it; a wing pill from the bag reaches the wing and the
hero's attributes, as the server counts them."""

from journey import Journey
from sandbox.features import hero, wings

TOWN = 1012
WING = "jade.WingLogic.Instance"
GOD_PILL = 95001048


def wing_of(game, player_id):
    return game.lua(f"local actor = jade.MapLogic.instance:getActor({player_id}) return actor and actor.wingTypeID")


class Wings(Journey):
    def test_a_worn_wing_seen_by_others(self):
        ann = self.play("veteran", map=TOWN, cell=(114, 114))
        bob = self.play("bob", name="山鬼", map=TOWN, cell=(118, 110))
        ann.wait(f"{WING}.currentLevel == {wings.VETERAN_LEVEL} and {WING}.unrealType == {wings.VETERAN_SHOWN}")
        ann.wait(f"jade.GameMain.player.wingTypeID == {wings.VETERAN_SHOWN * 100}")
        self.wait(lambda: wing_of(bob, ann.character.id) == wings.VETERAN_SHOWN * 100, "Bob to see Ann's wing")
        self.assertEqual(ann.eval(f"{WING}:currentOrder()"), 8)
        bob.advance(1)
        bob.picture("a_wing")

    def test_a_pill_from_the_bag(self):
        game = self.play("veteran")
        game.wait(f"{WING}.currentLevel == {wings.VETERAN_LEVEL}")
        gods = game.eval(f"{WING}.pellets[1]")
        life = game.eval("jade.GameMain.playerInfo.life")
        game.tap("btnPackage")
        game.see("PackagePanel")
        game.tap("tabUseable")
        name = game.wait(f"""(function()
            for _, slot in ipairs(jade.UIMgr.GetPanel(20004):itemRenders()) do
                if slot.data.id == {GOD_PILL} then return slot.displayObject.name end
            end end)()""")
        game.tap(f"PackagePanel/{name}")
        game.advance(0.5)
        game.picture("pill_tip")
        game.tap("ItemTips/btnUse")
        game.wait(f"{WING}.pellets[1] == {gods + 1}")
        # The hero's percent bonuses take their share of the pill's 2000 life too.
        game.wait(f"jade.GameMain.playerInfo.life >= {life + 2000}")
        game.advance(0.5)
        with self.sandbox.lock:
            most_life = game.character[hero.Hero][hero.Attr.MAX_LIFE]
        self.assertEqual(game.eval("jade.GameMain.playerInfo.life"), most_life)

    def test_raising_the_wing_in_its_tab(self):
        game = self.play("veteran")
        game.wait(f"{WING}.currentLevel == {wings.VETERAN_LEVEL}")
        game.tap("btnOpenModuleIcons")
        game.tap("moduleIconContainer/=坐骑")
        game.see("RidePanel/objRightUpLevelPart")
        game.tap("ridedialog/togWing")
        game.see("WingPanel/objRightUpLevelPart")
        game.advance(1)
        self.assertEqual(game.text("progressSlider/txtValue"), "6/180")
        game.picture("up_stage")

        # The demon pill's tip scrolls its rows, and its close button still answers.
        game.tap("WingPanel/btnDemonPill")
        game.see("demonmedicinetip2/btnItemUse")
        game.advance(0.5)
        game.tap("demonmedicinetip2/btnClose")
        game.see_gone("demonmedicinetip2")
        # The god pill's tip tells the same limit in its count as in its list of orders.
        game.tap("WingPanel/btnGodPill")
        game.see("godmedicinetip/btnItemUse")
        gods = game.eval(f"{WING}.pellets[1]")
        self.assertEqual(game.text("godmedicinetip/txtPillUseCount"), f"当前已使用：{gods}/80")
        self.assertEqual(game.text("godmedicinetip/txtLevel8"), "神翼8阶为80")
        game.tap("godmedicinetip/btnClose")

        # By hand: one try adds wish.
        game.tap("WingPanel/btnUpLevel")
        game.wait(f"{WING}.currentWishValue > 6")
        game.advance(0.5)
        wish = game.eval(f"{WING}.currentWishValue")
        self.assertEqual(game.text("progressSlider/txtValue"), f"{wish}/180")

        # Automatically, until the next order.
        game.tap("WingPanel/btnAutoUpLevel")
        game.see("btnAutoUpLevel/=取消")
        game.wait(f"{WING}.currentLevel == {wings.VETERAN_LEVEL + 1}", "the next order", 120)
        game.see("btnAutoUpLevel/=自动进阶")
        game.advance(1)
        self.assertEqual(game.text("progressSlider/txtValue"), "0/200")
        game.picture("a_new_order")
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")

        # A wing skill, from its cell, with its book.
        level = game.eval("jade.SkillLogic.instance:GetSkill(5000).level")
        game.tap("skills/skillCell")
        game.see("RideSkillLearnDialog/txtSkillName")
        game.tap("RideSkillLearnDialog/btnLearnSkill")
        game.wait(f"jade.SkillLogic.instance:GetSkill(5000).level == {level + 1}")
        game.tap("RideSkillLearnDialog/btnClose")
        game.advance(0.5)
        game.picture("a_skill_learned")

    def test_skins_and_refining(self):
        game = self.play("veteran")
        game.wait(f"{WING}.currentLevel == {wings.VETERAN_LEVEL} and {WING}:GetSkin(101) ~= nil")
        game.tap("btnOpenModuleIcons")
        game.tap("moduleIconContainer/=坐骑")
        game.tap("ridedialog/togWing")
        game.see("WingPanel/objRightUpLevelPart")
        self.assertEqual(game.text("ridedialog/header/txtTitle"), "神翼")

        # The worn regular skin has all its stars; the special list starts at its first skin, which is had.
        game.tap("WingPanel/togUnreal")
        game.see("WingUnrealPanel/unrealPanel")
        game.see("WingUnrealPanel/fullStar")
        game.tap("WingUnrealPanel/toggleSpecUnreal")
        # The button stands clear of the ring that the wings stand on, and so of the wings, which are drawn over it.
        button, ring = (game.see(path)["rect"] for path in ("WingUnrealPanel/btnUnreal", "WingPanel/modelGround/ground"))
        self.assertTrue(button[3] <= ring[1] or button[1] >= ring[3] or button[2] <= ring[0] or button[0] >= ring[2],
                        f"the button at {button} on the ring at {ring}")
        game.tap("WingUnrealPanel/btnUnreal")
        game.wait(f"{WING}.unrealType == 101 and jade.GameMain.player.wingTypeID == 10100")
        game.see("WingUnrealPanel/imgUnrealing")
        game.tap("WingUnrealPanel/btnUpLevel")
        game.wait(f"{WING}:GetSkin(101).star == 2")
        game.advance(1)
        held = game.eval("jade.ItemLogic.instance:CheckItemCountInPackage(95000157)")
        self.assertEqual(game.text("WingUnrealPanel/progressSlider/txtValue"), f"{held}/8")
        game.picture("a_special_skin")

        # A skin not had tells how it is won; nothing gives this one yet, and it says so.
        game.tap("specScrollView/102")
        self.assertEqual(game.text("WingUnrealPanel/txtAwardCondition"), "暂未开放")
        game.see("WingUnrealPanel/notActive")

        # Refining the worn skin: the answer is confirmed and the rows show what changed.
        game.tap("WingPanel/togSuccinct")
        game.see("WingSuccinctPanel/succinctPanel")
        game.see_gone("WingUnrealPanel/unrealPanel")
        before = game.text("WingSuccinctPanel/unrealAttrBg/lifeAttr/txtBaseValue")
        self.assertEqual(before, "0/18000")
        stones = game.eval(f"jade.ItemLogic.instance:CheckItemCountInPackage({wings.REFINE_STONE})")
        game.tap("WingSuccinctPanel/btnUpLevel")
        game.wait(f"jade.ItemLogic.instance:CheckItemCountInPackage({wings.REFINE_STONE}) == {stones - 1}")
        game.see("WingSuccinctPanel/imgNext")
        with self.sandbox.lock:
            life = game.character[wings.Wing].refined[101][wings.COLUMNS.index("life")]
        game.advance(0.5)
        self.assertEqual(game.text("WingSuccinctPanel/unrealAttrBg/lifeAttr/txtBaseValue"), f"{life}/18000")
        self.assertEqual(game.text("WingSuccinctPanel/unrealAttrBg/lifeAttr/txtAddValue"), f"+{life}")
        game.picture("a_refined_skin")
