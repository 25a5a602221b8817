"""The bag and what stands beside it, played by taps and held against the server's inventory."""

from journey import Journey
from journey.client import Refused
from sandbox.features import items
from sandbox.features.items import BAG, SOLD, STORAGE

KEY, STONE, BOX, FRUIT, PATTERN = 95000001, 95000014, 95002003, 95002005, 95002007
WEAPON, LOCKED = 12, -1
MAX_PAGES, PAGE_DRAG = 4, 400  # pages of the bag; screen pixels that turn one


class Bag(Journey):
    def enter(self, account="veteran", goods=(), **options):
        """Gives the hero these (type, amount), and opens the bag."""
        game = self.game = self.play(account, **options)
        self.inventory = game.character[items.Inventory]
        game.tap("btnPackage")
        game.see("PackagePanel")
        with self.sandbox.lock:
            items.give_all(self.sandbox.session_of(game.character), goods)
        game.advance(1)
        return game

    def slot(self, item_type, panel="PackagePanel"):
        """The path of the first slot that shows this type."""
        name = self.game.wait(f"""(function()
            for _, slot in ipairs(jade.UIMgr.GetPanel({20004 if panel == "PackagePanel" else 20001}):itemRenders()) do
                if slot.data.id == {item_type} then return slot.displayObject.name end
            end end)()""")
        path = f"{panel}/{name}"
        # A full bag runs to further pages: turn them until the slot shows.
        for _ in range(MAX_PAGES):
            try:
                self.game.ask("locate", path=path)
                break
            except Refused:
                self.game.drag(f"{panel}/pages/scrollView", -PAGE_DRAG, 0)
                self.game.advance(0.5)
        return path

    def held(self, position):
        return [(item.type, item.amount) for item in self.inventory.at(position)]

    def room(self):
        return self.game.find("PackagePanel/txtAmount")[-1]["text"]

    def power(self):
        return self.game.eval("jade.GameMain.playerInfo.fightPower")

    def picture(self, name):
        self.game.advance(1)
        self.game.picture(name)

    def test_paging_sorting_and_arranging(self):
        game = self.enter()
        self.picture("bag")
        self.assertEqual(self.room(), f"{len(self.held(BAG))}/60")
        game.drag("PackagePanel/scrollView", -200, 0)
        game.tap(self.slot(95002006))
        game.see("ItemTips/~师门信物")
        game.tap("ItemTips/btnClose")

        game.tap("tabItem")
        game.tap("PackagePanel/btnArrage")
        game.wait(lambda: (STONE, 500) in self.held(BAG))
        game.see(f"{self.slot(STONE)}/=500")
        game.tap("PackagePanel/btnArrage")
        game.see("~整理功能正在冷却中")
        self.picture("arranged")

        self.assertEqual([tab for tab in ("tabFashionDress", "tabTitle", "tabAchieve", "tabProfile") if game.shows(tab)],
                         ["tabFashionDress", "tabTitle", "tabAchieve", "tabProfile"])
        game.tap("header/btnClose")
        game.tap("btnPackage")
        game.see("PackageEquipPanel")

    def test_wearing_and_taking_off(self):
        better = items.piece(WEAPON, 5, 8, 1)
        game = self.enter(goods=[(better, 1)])
        before = self.power()
        game.tap("tabEquip")
        game.tap(self.slot(better))
        game.see("contrastEquipTips/imgEquipedTag")
        self.picture("comparison")
        game.tap("btnUseEquip")
        game.tap("MessageBox5/=确  认")
        game.wait(lambda: self.held(WEAPON) == [(better, 1)] and self.power() > before)

        game.tap("PackageEquipPanel/ItemRender12/icon")
        game.see("equipTips/imgEquipedTag")
        self.picture("worn")
        game.tap("btnUnEquip")
        game.wait(lambda: self.held(WEAPON) == [] and self.power() < before)
        game.see("ItemRender12/iconEquipPlaceMark")
        game.drag("dragModelBg", 100, 0)
        self.picture("unarmed")

    def test_using_and_dropping(self):
        game = self.enter(goods=[(FRUIT, 1), (PATTERN, 1)])
        game.tap("tabUseable")
        game.tap(self.slot(FRUIT))
        self.assertIn("剩余时间：23:59", game.text("txtLimiteTime"))
        self.picture("item_tip")
        game.tap("ItemTips/btnUse")
        game.wait(lambda: items.count(game.character, FRUIT) == 0)

        game.tap(self.slot(BOX))
        game.tap("ItemTips/btnUse")
        game.advance(2)
        game.tap("FastUseItemsTip/=停止使用")
        self.picture("quick_use")
        # The use answered after the stop counts too: the figure ends on the stack's own.
        game.wait(lambda: game.text("txtExpendCount") == str(items.count(game.character, BOX)), "the boxes left")
        game.tap("FastUseItemsTip/=继续使用")
        game.see("FastUseItemsTip/notice")
        game.tap("FastUseItemsTip/bgMask")

        game.tap("tabItem")
        game.tap(self.slot(PATTERN))
        game.see("modelPanel")
        self.picture("preview")
        game.tap("ItemTips/btnDrop")
        game.tap("MessageBox4/=确  认")
        game.wait(lambda: items.count(game.character, PATTERN) == 0)

    def test_storing_selling_and_buying_back(self):
        game = self.enter()
        game.tap("tabItem")
        game.tap("btnStorage")
        stored = len(self.held(STORAGE))
        game.see(f"StoragePanel/={stored}/28")
        game.tap(self.slot(KEY))
        game.see(f"StoragePanel/={stored + 1}/28")
        self.picture("storage")
        game.tap(self.slot(KEY, "StoragePanel"))
        game.wait(lambda: (KEY, 30) in self.held(BAG) and len(self.held(STORAGE)) == stored)

        game.tap("btnShop")
        game.see("ShopPanel/=止血草")
        self.picture("shop")
        game.tap(self.slot(KEY))
        game.tap("MessageBox/=确  认")
        game.see("ShopPanel/=万能钥匙")
        self.assertEqual(self.held(SOLD), [(KEY, 30)])
        game.tap("ShopPanel/=万能钥匙")
        game.see_gone("ShopPanel/=万能钥匙")
        game.see(f"{self.slot(KEY)}/=30")
        game.tap("ShopPanel/btnBack")
        game.see("PackageEquipPanel")

    def test_unlocking_slots(self):
        game = self.enter()
        for _ in range(2):
            game.drag("PackagePanel/scrollView", -200, 0)
            game.advance(1)
        self.picture("locked")
        game.tap(self.slot(LOCKED))
        game.tap("OpenMasterKeyTips/btnConfirm")
        game.wait(lambda: not self.room().endswith("/60"))
        self.assertLess(items.count(game.character, KEY), 30)

    def test_a_new_piece_is_offered_and_a_missing_one_leads_to_its_source(self):
        game = self.enter("ann", level=10)
        self.picture("new_hero")
        game.tap("Jiahao[3]")
        game.see("ItemGuideTips/=戒指")
        self.picture("sources")
        game.tap("ItemGuideTips/=野外挂机")
        game.see_gone("packagedialog")
        game.wait("jade.GameMain.playerInfo.exp > 0", seconds=120)

        ring = items.piece(11, 0, 2, 1)
        with self.sandbox.lock:
            items.give(self.sandbox.session_of(game.character), ring, bound=True)
        game.tap("remindItemTips/~立即装备")
        game.wait(lambda: self.held(11) == [(ring, 1)])
