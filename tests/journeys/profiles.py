"""The hero's own profile from the bag, and other players' profiles from the menu on them, with every part."""

from journey import Journey
from sandbox.features import fashion, tasks

TOWN, NEIGHBOUR, YOUNGSTER = 1002, (72, 124), (95, 133)
# The part buttons by their function ids, with the panel each opens; the last two stand on the strip's second page.
FIRST_PAGE = (("440200", "ProfileGodWeaponPanel"), ("440300", "ProfileRidePanel"), ("440400", "ProfileWingPanel"))
SECOND_PAGE = (("440500", "ProfilePetPanel"), ("440600", "ProfileHallowPanel"), ("440700", "ProfileFashionPanel"))
# The players' models that stand in the panels
HERO_MODELS = "(function() local n, root = 0, jade.GameMain.RootUIActor; for i = 0, root.childCount - 1 do " \
              "local model = root:child(i); if model.activeSelf and model.name:find('^Role_ROLE_') then n = n + 1 end " \
              "end; return n end)()"
OVERVIEWS = {"ProfileHallowPanel": "ProfileHallowOverviewTip", "ProfileFashionPanel": "ProfileFashionOverviewTip"}


class Profiles(Journey):
    def visit_parts(self, game, prefix, shown):
        """The parts of the hero `shown`, the one whose profile this is."""
        self.worn = shown[fashion.Wardrobe].worn
        for button, panel in FIRST_PAGE:
            self.visit(game, button, panel, prefix)
        game.drag("scOtherSystems", -400, 0)
        game.wait("jade.UIMgr.GetPanel(20400):showPage() == 1", "the second page")
        for button, panel in SECOND_PAGE:
            self.visit(game, button, panel, prefix)
        game.drag("scOtherSystems", 400, 0)
        game.wait("jade.UIMgr.GetPanel(20400):showPage() == 0", "the first page")

    def visit(self, game, button, panel, prefix):
        game.tap(button)
        game.see(f"{panel}/btnOverview")
        game.advance(1)
        game.picture(f"{prefix}_{panel}")
        if panel == "ProfileFashionPanel":
            self.assertEqual(game.find(f"{panel}/imgFashionName")[0]["texture"], f"dress_{self.worn}", "its name")
        tip = OVERVIEWS.get(panel, "ProfileCommonOverviewTip")
        game.tap(f"{panel}/btnOverview")
        game.see(f"{tip}/txtTitle")
        game.picture(f"{prefix}_{tip}_{panel}")
        if tip == "ProfileFashionOverviewTip":
            self.ends_under_its_cells(game, tip)
        game.tap(f"{tip}/btnClose")
        game.see_gone(tip)
        game.tap(f"{panel}/btnBack")
        game.see("ProfilePackagePanel")
        game.see_gone(panel)

    def ends_under_its_cells(self, game, tip):
        """The tip ends a little under its lowest cell and keeps off the header's currencies."""
        ground = game.see(f"{tip}/ground")["rect"]
        cells = [cell["rect"] for cell in game.ask("tree", path=f"{tip}/traAllCells")["children"]]
        lowest = min(cell[1] for cell in cells)  # screen rects run upwards
        self.assertTrue(0 < lowest - ground[1] < 40, f"the ground ends at {ground[1]}, the cells at {lowest}")
        header = game.see("header/btnClose")["rect"]
        self.assertLess(ground[3], header[1], "under the header")

    def test_the_heros_own_profile(self):
        game = self.play("veteran")
        game.tap("btnPackage")
        game.tap("tabProfile")
        game.see("ProfilePanel/~名称：")
        game.see("ProfilePackagePanel/places")
        game.advance(1)
        game.picture("own")

        game.tap("btnMore")
        game.see("ProfileDetailPropertyTip/=神圣：")
        game.picture("details")
        game.tap("ProfileDetailPropertyTip/btnClose")
        game.tap("btnExplain")
        game.see("ProfilePKDescriptTip/~每次击杀白名玩家")
        game.tap("ProfilePKDescriptTip/btnClose")
        game.tap("btnWorld")
        game.see("ProfileWorldLevelTip/~当前世界等级")
        game.picture("world_level")
        game.tap("ProfileWorldLevelTip/btnClose")
        self.visit_parts(game, "own", game.character)
        # The equipment's button leads back to the part that the hero's model stands beside, as the parts' back does.
        game.tap("440200")
        game.see("ProfileGodWeaponPanel/btnOverview")
        game.wait(f"{HERO_MODELS} == 0", "the hero's model to make way for the part")
        game.tap("440100")
        game.see("ProfilePackagePanel/places")
        game.wait(f"{HERO_MODELS} == 1", "the hero's model back")

    def test_another_players_profile(self):
        veteran = self.play("veteran", map=TOWN, cell=NEIGHBOUR)
        with self.sandbox.lock:
            # A hero with its story ahead sets off on it after standing still for fifteen seconds, which the visit of
            # every part can outlast when loads are slow.
            tasks.been_everywhere(self.sandbox.create_character("ann", "云中君"), self.sandbox.db)
        game = self.play("ann", level=60, map=TOWN, cell=(NEIGHBOUR[0] + 3, NEIGHBOUR[1]))
        game.tap_cell(*NEIGHBOUR, height=1)
        game.tap("TargetNormalPanel")
        game.tap("MenuList/=查看资料")
        game.see("profileotherdialog")
        game.see(f"ProfilePanel/=名称：{veteran.character.name}")
        game.wait(f"jade.ProfileLogic.instance:GetOtherPlayer({veteran.character.id}) ~= nil")
        game.advance(1)
        game.picture("other")
        game.tap("btnMore")
        game.see("ProfileDetailPropertyTip/=神圣：")
        game.tap("ProfileDetailPropertyTip/btnClose")
        self.visit_parts(game, "other", veteran.character)
        # His dresses, and what they grant, as his own screen shows them.
        dress = f"jade.ProfileLogic.instance:GetOtherFashionDress({veteran.character.id})"
        fashion = "jade.FashionDressLogic.instance"
        self.assertEqual(game.eval(f"{{{dress}.attribute.fightPower, {dress}.dressCount}}"),
                         veteran.eval(f"{{{fashion}.dressAttribute.fightPower, {fashion}:getDressCount()}}"))
        game.tap("profileotherdialog/header/btnBack")
        game.see_gone("profileotherdialog")
        self.assertFalse(game.eval("jade.ProfileLogic.instance:OtherPlayerBaseInfo() ~= nil"))

        # A young townsman has no mount: nothing of the veteran's shows for him.
        game.tap_cell(*YOUNGSTER, height=1)
        game.tap("TargetNormalPanel")
        game.tap("MenuList/=查看资料")
        game.see("ProfilePanel/=名称：牧云郎")
        game.wait("jade.ProfileLogic.instance:OtherPlayerBaseInfo() ~= nil")
        game.tap("440300")
        game.see("~坐骑系统尚未开启！")
        self.assertFalse(game.shows("ProfileRidePanel"))
        game.picture("youngster")
        game.tap("profileotherdialog/header/btnClose")
        game.see_gone("profileotherdialog")

        game.tap("btnPKModel")
        game.tap("PKModeTip/=全体")
        game.see("~攻击模式切换为")
        game.wait("jade.GameMain.playerInfo.pkMode == 6")
