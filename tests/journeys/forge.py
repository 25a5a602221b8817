"""The forge, played by taps against the sandbox's forge: its pages, its tips and the upgrade window."""

from journey import Journey
from journey.layout import overlapping_texts
from sandbox.features import combat, forge, hero, item_use, items
from sandbox.features.hero import Attr
from sandbox.features.items import BAG, Inventory

PROTECT_STONE, STRENGTH_GOD_STONE = 95000015, 95000011
GILDING_STONE, REFINING_STONES = 95000062, (95000059, 95000060, 95000061)
WEAPON = 12
DEMOTING_LEVEL = 8
# The hero's attributes that the rank lists and profiles show beside the fight power, by the client's name.
SHOWN = {"atk": 11, "def": 13, "life": 15, "hit": 21, "dodge": 22, "crit": 23, "critenacity": 24}


class Forge(Journey):
    def enter(self, goods=(), essence=0):
        game = self.game = self.play("veteran")
        with self.sandbox.lock:
            self.session = self.sandbox.session_of(game.character)
            for item_type, amount in goods:
                items.give(self.session, item_type, amount, force=True)
            if essence:
                hero.gain(self.session, Attr.ESSENCE, essence)
                forge.send_counters(self.session)
        game.advance(1)
        game.tap("btnOpenModuleIcons")
        game.tap("=锻造")
        game.see("equipSuperAdditionPanel")
        return game

    def levels(self, slot):
        return forge.levels(self.game.character, slot)

    def worn(self):
        return [slot for slot in forge.equipment.SLOTS if slot in self.game.character[Inventory].worn()]

    @staticmethod
    def cell(slot):
        return f"equipListContainer/slot{slot}"

    def picture(self, name):
        self.game.advance(1)
        self.game.picture(name)

    def assert_sandbox_reckons_as_the_client(self):
        """The hero's fight power and attributes on the client's main screen are those that the sandbox lists."""
        game, db = self.game, self.sandbox.db
        game.advance(0.5)
        shown = game.eval("{" + ", ".join(f"jade.GameMain.playerInfo.{name}" for name in ("fightPower", *SHOWN)) + "}")
        with self.sandbox.lock:
            whole = combat.whole_of(game.character, db)
            listed = [combat.fight_power(game.character, db), *(whole[kind] for kind in SHOWN.values())]
        self.assertEqual(shown, listed)

    def strengthen(self):
        dice = self.session[forge.Dice]
        asked = dice.strengthened
        self.game.tap("equipStrengthenPanel/btnStrengthen")
        self.game.wait(lambda: dice.strengthened > asked, "the strengthen reply")
        self.game.advance(0.2)
        return dice.last

    def strengthen_until_a_failure(self):
        for _ in range(60):
            rose, lost = self.strengthen()
            if not rose:
                return lost
        self.fail("the strengthening never failed")

    def test_strengthen_add_and_bless(self):
        game = self.enter(goods=[(PROTECT_STONE, 5)], essence=20_000)
        # The header shows the essence that the forge spends, with its icon.
        self.assertEqual(game.see("equipDialog/header/iconMoney")["sprite"], "essence_orb")
        self.assertEqual(game.text("equipDialog/header/txtMoney"), "20000")
        game.tap("tabStrengthen")
        game.see("equipStrengthenPanel/btnStrengthen")
        self.picture("strengthen")
        # Each tab's suit button stands in one place, above the figure's wings.
        suit_place = game.see("equipPlayerPanel/btnStrengthSuit")["rect"]
        with self.sandbox.lock:
            self.levels(WEAPON)[0] = DEMOTING_LEVEL
            forge.send_levels(self.session, [WEAPON])
        game.tap(self.cell(1))
        game.tap(self.cell(WEAPON))
        game.see("equipStrengthenPanel/labelFailedTip")
        self.assertGreater(self.strengthen_until_a_failure(), 0)
        self.picture("demoted")

        with self.sandbox.lock:
            self.levels(WEAPON)[0] = DEMOTING_LEVEL
            forge.send_levels(self.session, [WEAPON])
        game.tap(self.cell(1))
        game.tap(self.cell(WEAPON))
        game.tap("equipStrengthenPanel/checkBoxUseItemLevelProtect")
        stones = items.count(game.character, PROTECT_STONE)
        self.assertEqual(self.strengthen_until_a_failure(), 0)
        self.assertLess(items.count(game.character, PROTECT_STONE), stones)
        self.picture("protected")

        game.tap("tabSuperAddition")
        game.tap("equipSuperAdditionPanel/btnAddAll")
        game.wait(lambda: all(self.levels(slot)[1] == 1 for slot in self.worn()), "every worn slot added to")
        game.see("equipSuperAdditionPanel/~追加")
        self.assertEqual(game.see("equipPlayerPanel/btnAddSuit")["rect"], suit_place)
        self.picture("added")

        game.tap("tabBless")
        game.see("equipBlessPanel/btnBlessAll")
        game.tap("equipBlessPanel/btnBlessAll")
        game.wait(lambda: all(self.levels(slot)[2] == 1 for slot in self.worn()), "every worn slot blessed")
        game.see(f"{self.cell(WEAPON)}/=Lv.1")
        self.assertEqual(game.see("equipPlayerPanel/btnBlessSuit")["rect"], suit_place)
        self.picture("blessed")
        self.assert_sandbox_reckons_as_the_client()

    def test_short_of_essence_the_addition_leads_to_extraction(self):
        game = self.enter()
        with self.sandbox.lock:
            game.character[hero.Hero].attributes[Attr.ESSENCE] = 0
            forge.send_counters(self.session)
        game.advance(0.5)
        game.tap("equipSuperAdditionPanel/btnAdd")
        game.see("ItemGuideTips/=精华")
        self.picture("essence_sources")
        game.tap("ItemGuideTips/=装备萃取")
        game.see_gone("ItemGuideTips")
        game.see("equipExtranctionPanle")

    def marked(self):
        return self.game.eval("""(function()
            local ids = {}
            for _, slot in ipairs(jade.EquipDialog.existing().equipPackagePanel:itemRenders()) do
                if slot.data.info and slot.data.isSelectedArrowhead then ids[#ids + 1] = slot.data.info.id end
            end
            return ids end)()""") or []

    def marked_slot(self):
        name = self.game.eval("""(function()
            for _, slot in ipairs(jade.EquipDialog.existing().equipPackagePanel:itemRenders()) do
                if slot.data.isSelectedArrowhead then return slot.displayObject.name end
            end end)()""")
        return f"equipPackagePanel/{name}"

    def test_extraction_marks_by_colour_and_by_hand(self):
        spare = [(items.piece(slot, 1, 3), 1) for slot in (1, 2, 3, 4, 5, 6)] * 5
        game = self.enter(goods=spare)
        game.tap("tabExtraction")
        game.see("equipPackagePanel")
        game.tap("checkBoxEquipGreen")
        game.tap("checkBoxEquipPurple")
        game.wait(lambda: len(self.marked()) >= 30, "the purple pieces marked")
        self.picture("marked")
        marked = len(self.marked())
        game.tap(self.marked_slot())
        game.wait(lambda: len(self.marked()) == marked - 1, "one piece unmarked")
        game.drag("equipPackagePanel/scrollView", -400, 0)
        game.advance(1)
        self.picture("second_page")
        game.drag("equipPackagePanel/scrollView", 400, 0)
        game.advance(1)
        chosen = self.marked()
        essence = game.character[hero.Hero][Attr.ESSENCE]
        game.tap("btnExtranction")
        game.advance(0.35)
        game.picture("flying")
        bag = game.character[Inventory]
        game.wait(lambda: not any(bag.get(item_id, BAG) for item_id in chosen), "the marked pieces extracted")
        self.assertGreater(game.character[hero.Hero][Attr.ESSENCE], essence)
        game.see("btnDisabledExtranction")
        self.picture("extracted")

    def test_transfer_after_the_bind_confirmation(self):
        game = self.enter()
        belt = 3
        worn = game.character[Inventory].worn()[belt]
        packed = next(item for item in game.character[Inventory].at(BAG) if item.type == items.piece(belt, 3, 4))
        swapped = packed.properties[:3], worn.properties[:3]
        game.tap("tabTransfer")
        game.see("equipTransferPanel")
        game.tap(self.cell(belt))
        game.tap("equipTransferPanel/btnPutPackageEquip")
        game.see("tableEquipList/row")
        game.advance(0.5)
        self.picture("transfer_list")
        game.tap("tableEquipList/row")
        game.see("equipTransferPanel/txtChangeValue")
        self.picture("transfer_chosen")
        game.tap("equipTransferPanel/btnTransfer")
        game.see("MessageBox5/~绑定")
        self.picture("transfer_confirm")
        game.tap("MessageBox5/=确  认")
        game.wait(lambda: (worn.properties[:3], packed.properties[:3]) == swapped, "the properties swapped")
        self.assertTrue(worn.bound and packed.bound)
        game.see("equipTransferPanel/btnDisabledTransfer")
        self.picture("transferred")

    def test_suits_and_eating_a_god_stone(self):
        game = self.enter(goods=[(STRENGTH_GOD_STONE, 2)])
        with self.sandbox.lock:
            # No slot is strengthened yet: a stone used from the bag is refused, as the tip would refuse it.
            stone = next(item for item in game.character[Inventory].at(BAG) if item.type == STRENGTH_GOD_STONE)
            item_use.use(self.session, stone.id)
            self.assertEqual(game.character[forge.Forge].strength_stones, 0)
            self.assertEqual(items.count(game.character, STRENGTH_GOD_STONE), 2)
            for slot in forge.equipment.SLOTS:
                self.levels(slot)[0] = 5
            forge.send_levels(self.session, forge.equipment.SLOTS)
        game.tap("tabStrengthen")
        game.tap("btnStrengthSuit")
        game.see("equipSuitTips/txtCurrentLevel")
        self.picture("strengthen_suit")
        game.tap("equipSuitTips/btnClose")
        # A second tap as the tip opens, before it shows.
        game.tap("btnStrengthGodStone")
        game.advance(0.017)
        game.tap("btnStrengthGodStone")
        game.see("equipGodStoneAddTips/=(可使用0/2)")
        self.picture("god_stone")
        game.tap("equipGodStoneAddTips/btnItemUse")
        game.see("equipGodStoneAddTips/=(可使用1/2)")
        self.assertEqual(game.character[forge.Forge].strength_stones, 1)
        self.assertEqual(items.count(game.character, STRENGTH_GOD_STONE), 1)
        self.picture("god_stone_eaten")
        self.assert_sandbox_reckons_as_the_client()

    def test_a_young_hero_sees_the_slot_of_a_new_piece(self):
        game = self.game = self.play("player", level=40)
        helmet = items.piece(1, 1, 2)
        with self.sandbox.lock:
            items.give(self.sandbox.session_of(game.character), helmet)
        game.advance(1)
        game.tap("btnPackage")
        game.see("PackagePanel")
        game.tap("header/btnClose")
        game.advance(1)
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            piece = next(item for item in game.character[Inventory].at(BAG) if item.type == helmet)
            forge.equipment.wear(session, piece)
        game.see("equipGatherPanel")
        self.picture("slot_popup")
        game.advance(3)
        game.see_gone("equipGatherPanel")

    def test_the_upgrade_window_opens_with_its_first_tab(self):
        # Its tabs open at sixty: before that the menu offers no window with nothing in it.
        game = self.game = self.play("player", level=59)
        game.tap("btnOpenModuleIcons")
        game.see("=锻造")
        game.see_gone("=升级")
        with self.sandbox.lock:
            hero.update(self.sandbox.session_of(game.character), {Attr.LEVEL: 60})
        game.tap("=升级", seconds=60)
        game.see("equipUpgradeQualityPanel")
        # 魔炼 and 神炼 open at eighty and a hundred: the open tabs close up over their places.
        gilding, refining, level = (game.see(tab)["rect"] for tab in ("tabGilding", "tabRefining", "tabLevel"))
        game.see_gone("tabDemon")
        self.assertAlmostEqual(gilding[1] - refining[1], refining[1] - level[1], delta=1,
                               msg=f"the tabs at {gilding}, {refining} and {level}")

    def test_a_kind_reached_behind_the_upgrade_window_takes_its_tab(self):
        # The hero fights on behind the window: at eighty its tabs still left out 魔炼 until it was opened again.
        game = self.game = self.play("player", level=79)
        game.tap("btnOpenModuleIcons")
        game.tap("=升级")
        game.see("equipUpgradeQualityPanel")
        game.see_gone("tabDemon")
        with self.sandbox.lock:
            hero.update(self.sandbox.session_of(game.character), {Attr.LEVEL: 80})
        game.see("tabDemon")
        # In its place in the column, between 精炼 and 升级.
        tops = [game.see(tab)["rect"][1] for tab in ("tabGilding", "tabRefining", "tabDemon", "tabLevel")]
        steps = [b - a for a, b in zip(tops, tops[1:])]
        self.assertLessEqual(max(steps) - min(steps), 1, f"the tabs at {tops}")
        game.see_gone("tabGod")
        game.tap("tabDemon")
        game.see("equipUpgradeQualityPanel/~可进行魔炼")

    def test_an_upgrade_window_left_while_it_loads_hears_no_level(self):
        # The bag, opened before the window had come, closed it as it loaded: the window went, and the level reached
        # afterwards still asked it, and broke the rest of the level's news.
        game = self.game = self.play("player", level=79)
        game.lua("jade.DialogUtils.OpenDialog(6930500)")
        game.tap("btnPackage")
        game.see("packagedialog")
        with self.sandbox.lock:
            hero.update(self.sandbox.session_of(game.character), {Attr.LEVEL: 80})
        game.wait("jade.DistributeLogic.IsOpen(6930300)", "魔炼 open")
        game.lua("jade.UIMgr.CloseAllDialog()")
        game.tap("btnOpenModuleIcons")
        game.tap("=升级")
        game.see("tabDemon")
        # The window made anew: the listener of the one gone still heard the level, and asked it.
        with self.sandbox.lock:
            hero.update(self.sandbox.session_of(game.character), {Attr.LEVEL: 100})
        game.see("tabGod")

    def test_gild_and_raise_a_level_in_the_upgrade_window(self):
        game = self.game = self.play("veteran")
        gilded = 19124000  # an orange piece of level 60 that the upgrade window can raise
        with self.sandbox.lock:
            self.session = self.sandbox.session_of(game.character)
            items.give_all(self.session, [(gilded, 1), (GILDING_STONE, 40), *((stone, 5) for stone in REFINING_STONES)])
        game.advance(1)
        with self.sandbox.lock:
            piece = next(item for item in game.character[Inventory].at(BAG) if item.type == gilded)
            forge.equipment.wear(self.session, piece)
        game.advance(1)
        game.tap("btnOpenModuleIcons")
        game.tap("=升级")
        game.see("equipUpgradeQualityPanel/btnUpgradeQuality")
        self.picture("gilding")
        game.tap("equipUpgradeQualityPanel/btnUpgradeQuality")
        game.wait(lambda: piece.type == gilded + 1000, "the piece gilded")
        game.see("equipUpgradeQualityPanel/btnDisabledUpgradeQuality")
        self.picture("gilded")
        # The hint of what the god refining wants, which the hero has not, stands in the empty slot's frame.
        game.tap("tabGod")
        hint = game.see("equipUpgradeQualityPanel/~放入")["rect"]
        frame = game.see("equipUpgradeQualityPanel/item1Bg")["rect"]
        self.assertTrue(frame[0] <= hint[0] and hint[2] <= frame[2] and hint[3] <= frame[3], f"{hint} in {frame}")
        game.tap("tabLevel")
        game.see("equipUpgradeLevelPanel")
        game.tap(self.cell(WEAPON))
        game.see("equipUpgradeLevelPanel/btnUpgradeLevel")
        self.picture("level")
        game.tap("equipUpgradeLevelPanel/btnUpgradeLevel")
        game.wait(lambda: piece.type == gilded + 1001, "the piece a level higher")
        self.picture("levelled")
        # Refined twice and raised to level 100, the piece shows what the god refining gives: a set and its skill,
        # each line clear of the next.
        for tab, button, change in (("tabRefining", "equipUpgradeQualityPanel/btnOrangeToGolden", 1000),
                                    ("tabDemon", "equipUpgradeQualityPanel/btnGoldenToRedGolden", 1000),
                                    ("tabLevel", "equipUpgradeLevelPanel/btnUpgradeLevel", 1)):
            target = piece.type + change
            game.tap(tab)
            game.tap(self.cell(WEAPON))
            game.tap(button)
            game.wait(lambda: piece.type == target, f"the piece changed into {target}")
        game.tap("tabGod")
        game.tap(self.cell(WEAPON))
        game.see("equipUpgradeQualityPanel/txtSuitSkillDiscription")
        self.assertEqual(overlapping_texts(game, "equipUpgradeQualityPanel"), [])
        self.picture("god_refining")
        game.tap("equipUpgradeQualityPanel/btnRealGoldenToRed")
        game.wait(lambda: piece.type == gilded + 4002, "the god piece")
        # It carries the enchant properties that the previews of the demon and god refining showed.
        self.assertEqual(piece.properties[3:5], [23301, 22301])
