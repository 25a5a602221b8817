"""Gems, synthesis, the equipment collection and resource recovery, played by taps against the sandbox."""

from journey import Journey
from sandbox.features import client_control, collection, equipment, gems, hero, items, recovery
from sandbox.features.hero import Attr

HALL = "activityIconContainer/70000"
STONE, GUARD = 95000014, 95000015
ATK_4, ATK_5, ATK_6 = 1104, 1105, 1106
WEAPON_HOLE_1, WEAPON_HOLE_2 = 56, 57
GATHER = "equipGatherDialog"
PURPLE_AWARD, ORANGE_AWARD, DEMON_BRACERS = 99010073, 99010083, items.piece(2, 4, 7)


class Gems(Journey):
    def reads(self, game, path, text):
        self.wait(lambda: game.text(path) == text, f"{path} to read {text}")

    def open_gem_window(self, game):
        game.advance(1)
        game.tap("btnOpenModuleIcons")
        game.tap("=宝石")
        # Opened by its own id, the window shows synthesis first.
        game.see("gemdialog/frontpanel/SynthesisPanel")

    def test_inlay_upgrade_replace_and_remove_gems(self):
        game = self.play("veteran")
        inlaid = game.character[gems.Gems].inlaid
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
        # The mini hint of the gem tab opens the gem window on that tab.
        game.advance(1)
        game.tap("HintMiniPanel/=宝")
        game.see("gemdialog/frontpanel/GemPanel")
        game.tap("tabSynthesis")
        game.see("gemdialog/frontpanel/SynthesisPanel")
        game.tap("tabGem")
        game.see_gone("SynthesisPanel")
        # The weapon's slot comes first: its third-level gem can give way to the fifth-level one of the bag.
        game.see("GemPanel/GemInlayRender1/btnReplace")
        game.see("GemInlayRender2/imgGreenAdd")
        game.advance(1)
        game.picture("gems")

        # The plus of an empty hole sets the best gem of the slot's kind.
        game.tap("GemInlayRender2/imgGreenAdd")
        self.wait(lambda: inlaid.get(WEAPON_HOLE_2) == ATK_5, "the fifth-level gem in the second hole")
        self.reads(game, "GemPanel/left/btnSuit/txtSuitLevel", "10")

        # Upgrading asks first, and says what it eats; ticked, it asks no more until the next login.
        game.tap("GemInlayRender1/btnUpLevel")
        game.see("GemUpgradeConfirmDialog/~升级到")
        self.assertEqual(game.text("GemUpgradeConfirmDialog/txtCost"), "3级攻击宝石Lv.3 x1\n")
        game.advance(1)
        game.picture("gem_upgrade")
        game.tap("GemUpgradeConfirmDialog/cbNoNotice")
        game.tap("GemUpgradeConfirmDialog/btnConfirm")
        self.wait(lambda: inlaid.get(WEAPON_HOLE_1) == ATK_4, "the fourth-level gem")
        game.see("GemInlayRender1/btnUpLevel")
        game.tap("GemInlayRender1/btnUpLevel")
        self.wait(lambda: inlaid.get(WEAPON_HOLE_1) == ATK_5, "the fifth-level gem, unasked")
        game.see_gone("GemUpgradeConfirmDialog")

        # A better gem in the bag: the hole offers to replace, and the old gem goes back to the bag.
        with self.sandbox.lock:
            gems.give(session, ATK_6)
        game.see("GemInlayRender1/btnReplace")
        game.tap("GemInlayRender1/btnReplace")
        self.wait(lambda: inlaid.get(WEAPON_HOLE_1) == ATK_6, "the sixth-level gem")
        self.assertEqual(game.character[gems.Gems].bag.get(ATK_5), 1)

        # A hole's gem comes out from its tip, and a bag gem goes in from its own.
        game.tap("GemInlayRender2")
        game.see("GemTip/btnUnInlay")
        game.tap("GemTip/btnUnInlay")
        self.wait(lambda: WEAPON_HOLE_2 not in inlaid, "the second hole emptied")
        game.tap("GemItemRender1")
        game.see("GemTip/btnInlay")
        game.advance(1)
        game.picture("gem_tip")
        game.tap("GemTip/btnInlay")
        self.wait(lambda: inlaid.get(WEAPON_HOLE_2) == ATK_5, "the bag's best gem back in the second hole")

        # The total level's tip: what the gems grant, the suit step reached and the next.
        game.tap("GemPanel/left/btnSuit")
        self.reads(game, "GemAllLevelTip/content/current/txtCurrent", "宝石总等级 (10/10)")
        self.reads(game, "GemAllLevelTip/content/next/txtNext", "宝石总等级 (13/20)")
        game.advance(1)
        game.picture("gem_suit")

    def open_collection(self, game):
        game.advance(1)
        game.tap("btnOpenModuleIcons")
        game.tap("=装备收集")
        game.see(f"{GATHER}/cells/column1/0/button")

    def tabs_shown(self, game):
        return [tab for tab in range(6) if game.shows(f"{GATHER}/tabScroll/grid/tab{tab}")]

    def test_claim_a_collection_slot_and_a_types_award(self):
        game = self.play("veteran")
        numbers, state = game.character[hero.Hero], game.character[collection.Collection]
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
        self.open_collection(game)
        # The veteran wears orange and golden pieces of level 100: they reach every purple slot, and open the types up to
        # the golden one; the type after an open one counts as open too.
        self.assertEqual(self.tabs_shown(game), [0, 1, 2, 3, 4])
        game.see("tab0/imgredPoint")
        game.see("cells/column1/0/ClickForGet")
        self.reads(game, f"{GATHER}/content/progress/txtProgress", "12/12")
        game.advance(1)
        game.picture("collection")
        # The tip above the slots runs no further right than they do, and stays clear of the window's corner.
        right = max(slot["rect"][2] for slot in game.find(f"{GATHER}/cells/column2/button"))
        self.assertLess(game.see(f"{GATHER}/txtTips")["rect"][2], right)

        # A reached slot pays its bound ingots once, and shows collected.
        bound = numbers[Attr.EMONEY2]
        game.tap("cells/column1/0/button")
        game.see("cells/column1/0/iconCollected")
        self.assertEqual(numbers[Attr.EMONEY2], bound + 30)
        self.assertEqual(state.claimed, {1: 1})

        # All twelve reached: the type's award, a part of the dress its model wears, on this tab and the next.
        game.tap(f"{GATHER}/content/btnActive")
        self.reads(game, f"{GATHER}/content/btnActive/Label", "已激活")
        self.assertEqual(items.count(game.character, PURPLE_AWARD), 1)
        game.tap("tabScroll/grid/tab1")
        self.reads(game, f"{GATHER}/content/btnActive/Label", "激活时装")
        game.tap(f"{GATHER}/content/btnActive")
        self.reads(game, f"{GATHER}/content/btnActive/Label", "已激活")
        self.assertEqual(state.awarded, [1, 2])
        self.assertEqual(items.count(game.character, ORANGE_AWARD), 1)

        # A piece taken off again: its slot waits once more, at once, rather than offering a claim the server refuses.
        with self.sandbox.lock:
            equipment.take_off(session, collection._rows(session, 2)[2]["equipposition"])
        self.reads(game, f"{GATHER}/content/progress/txtProgress", "11/12")
        game.see_gone("cells/column1/2/ClickForGet")

        # A demon piece of level 80 opens the last type; the record goes to the server.
        with self.sandbox.lock:
            items.give(session, DEMON_BRACERS)
        self.wait(lambda: self.tabs_shown(game) == [0, 1, 2, 3, 4, 5], "the demon tab")
        saved = "0-100_1-100_2-100_3-100_4-100_5-100_6-80_7-80_8-0_"
        self.wait(lambda: game.character[client_control.Slots].texts.get(25) == saved, "the record saved")

        # A slot not reached yet tells where its piece is got.
        game.tap("tabScroll/grid/tab3")
        game.see_gone("cells/column1/1/ClickForGet")
        game.tap("cells/column1/1/button")
        game.see("equipGatherItemGuideTips/scrollView/grid/way0/~升级装备品质")
        game.advance(1)
        game.picture("collection_ways")
        game.tap("equipGatherItemGuideTips/btnClose")

        # Logged in again, the record comes back from the server, and with it the same tabs.
        game.lua("jade.MapLogic.instance:SwitchAccount()")
        game.tap("VersionNoticePanel/btnConfirm")
        game.tap("btnLogin")
        game.wait_for_map()
        self.open_collection(game)
        self.assertEqual(self.tabs_shown(game), [0, 1, 2, 3, 4, 5])
        game.tap("tabScroll/grid/tab0")
        game.see("cells/column1/0/iconCollected")
        game.see("cells/column1/1/ClickForGet")

    def test_recover_yesterdays_missed_activities(self):
        game = self.play("veteran")
        numbers = game.character[hero.Hero]
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            state = recovery._state(session)
            listed = [row["id"] for row in session.db.query("select * from client_findresources")
                      if recovery._rewards(session, state, row["id"], True)]
            stones = sum(amount for item, amount in recovery._rewards(session, state, listed[0], False)
                         if item == STONE)
        self.assertGreaterEqual(len(listed), 2)

        # The hall's tenth tab lists what can be taken back, and what taking all for ingots costs.
        game.tap(HALL)
        game.see("welfareDialog/PrayPanel")
        game.advance(1.5)
        game.see("toRecover/imgredPoint")
        game.tap("welfareDialog/toRecover")
        self.reads(game, "ResourceRecoverPanel/txtCost", str(20 * len(listed)))
        game.advance(1)
        game.picture("recovery")

        # One activity free: the box asks, and the row goes once the server has granted it.
        before = items.count(game.character, STONE)
        game.tap("grid/renderModel[0]/btnFree")
        game.see("MessageBox3/~确定免费追回70%资源？")
        game.tap("MessageBox3/btnConfirm")
        self.reads(game, "ResourceRecoverPanel/txtCost", str(20 * (len(listed) - 1)))
        self.assertIn(listed[0], game.character[recovery.Recovery].gained)
        self.assertEqual(items.count(game.character, STONE), before + stones)

        # All the rest for ingots, bound ones first.
        bound, ingots = numbers[Attr.EMONEY2], numbers[Attr.EMONEY]
        cost = 20 * (len(listed) - 1)
        game.tap("ResourceRecoverPanel/btnMoneyAll")
        game.see("MessageBox3/~追回100%资源")
        game.tap("MessageBox3/btnConfirm")
        self.reads(game, "ResourceRecoverPanel/txtCost", "0")
        game.see("ResourceRecoverPanel/imgAllClear")
        paid_bound = min(bound, cost)
        self.assertEqual((numbers[Attr.EMONEY2], numbers[Attr.EMONEY]), (bound - paid_bound, ingots - cost + paid_bound))
        game.see_gone("toRecover/imgredPoint")
        game.tap("ResourceRecoverPanel/btnFreeAll")
        game.see("=没有可追回的资源")
        game.advance(1)
        game.picture("recovered")

    def test_synthesise_once_three_times_and_at_the_most(self):
        game = self.play("veteran")
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            items.take(session, STONE, items.count(game.character, STONE))
            items.give(session, STONE, 40, force=True)
        self.wait(lambda: items.count(game.character, STONE) == 40, "the stones")
        self.open_gem_window(game)
        game.see("SynthesisPanel/SyntGroupRender-1")
        game.see("btnSyntGray")
        guards = items.count(game.character, GUARD)

        # The first group opens on its first recipe: a guard stone from three stones, thirteen times possible.
        game.tap("SyntGroupRender-1")
        self.reads(game, "SyntListRender-1/grid/SynthesisChildRender[0]/txtName", "保护石(13)")
        self.reads(game, "txtCopies", "10")
        game.advance(1)
        game.picture("synthesis")
        for _ in range(9):
            game.tap("btnReduce")
        self.reads(game, "txtCopies", "1")
        game.tap("btnSynt")
        self.wait(lambda: items.count(game.character, GUARD) == guards + 1, "one guard stone")
        self.reads(game, "SyntListRender-1/grid/SynthesisChildRender[0]/txtName", "保护石(12)")
        self.reads(game, "txtCopies", "10")

        for _ in range(7):
            game.tap("btnReduce")
        self.reads(game, "txtCopies", "3")
        game.tap("btnSynt")
        self.wait(lambda: items.count(game.character, GUARD) == guards + 4, "three more")
        self.assertEqual(items.count(game.character, STONE), 40 - 3 * 4)

        game.tap("btnMax")
        self.reads(game, "txtCopies", "9")
        game.tap("btnSynt")
        self.wait(lambda: items.count(game.character, GUARD) == guards + 13, "nine more")
        self.reads(game, "SyntListRender-1/grid/SynthesisChildRender[0]/txtName", "保护石")
        game.see("btnSyntGray")
        game.advance(1)
        game.picture("synthesised")
