"""The rank lists: every tab with its list and detail panel, paging by dragging down to the empty places and back,
the hero's own place, quick selections and tab changes, and a row's player menu with the other player's profile and back."""

from journey import Journey
from sandbox.features import inhabitants

DIALOG = "rankDialog"
LIST = f"{DIALOG}/scrollView"
TABS = (("togFightPower", 101, "RankFightPowerPanel"), ("togEquip", 115, "RankEquipPanel"),
        ("togGodWeapon", 107, "RankGodWeaponPanel"), ("togPet", 103, "RankPetPanel"), ("togRide", 104, "RankRidePanel"),
        ("togWing", 105, "RankWingPanel"), ("togHallows", 110, "RankHallowsPanel"),
        ("togFashionDress", 106, "RankFashionDressPanel"), ("togXianmeng", 151, "RankXianmengPanel"), ("togGem", 108, "RankGemPanel"),
        ("togExpTreasureCave", 267, "RankFightPowerPanel"), ("togMoneyTreasure", 269, "RankFightPowerPanel"))


# The growth systems' panels: the overview's title, and the buttons of their other tips with the tip each opens.
GROWTH = {"RankGodWeaponPanel": ("神器", (("btnPill", "RankGodWeaponPelletTips"), ("btnWake", "GodWeaponWakeTotalTips"))),
          "RankPetPanel": ("神将", (("btnPill", "RankGodWeaponPelletTips"),)),
          "RankRidePanel": ("坐骑", (("btnGodPill", "godmedicinetip"),)),
          "RankWingPanel": ("神翼", ()),
          "RankHallowsPanel": ("神甲", ())}
OVERVIEWS = {"RankHallowsPanel": "ProfileHallowOverviewTip"}
# What stands in a growth panel's top corners: its level's badge, if it has one, and the overview's button.
TOP_ROW = {"RankGodWeaponPanel": ("btnOverview",), "RankPetPanel": ("awakeLevel", "btnOverview"),
           "RankRidePanel": ("rideLevel", "btnOverview"), "RankWingPanel": ("wingLevel", "btnOverview"),
           "RankHallowsPanel": ("level", "btnOverview")}
PANEL_WIDTH, CORNER = 660, 60  # the panels' design width, and how far their frame's gold corners reach in
# Panels that show what a player's gems and dresses grant, as his record tells it: their function ids.
WORTH_OF_THEIR_GAINS = {"RankGemPanel": 291000, "RankFashionDressPanel": 290800}


def dialog(field):
    return f"jade.UIMgr.GetDialog(290000).{field}"


class Rankings(Journey):
    def open(self, game):
        game.tap("290000")
        game.see(f"{DIALOG}/RankFightPowerPanel")
        game.wait(f"#{dialog('rankInfos')} >= 12")
        return game

    def suits_stand_apart(self, game):
        """Each suit's lines begin below the attributes of the one above, and every attribute stays in the tip."""
        tip = game.find("RankEquipSuitTips")[0]["rect"]
        above = None
        for suit in ("Strength", "Addition", "Bless"):
            level = game.find(f"RankEquipSuitTips/txt{suit}CurrentLevel")[0]["rect"]
            if above:
                self.assertLess(level[3], above[1], f"the {suit.lower()} suit overlaps the one above")
            above = game.find(f"RankEquipSuitTips/current{suit}AttrList/attr1")[0]["rect"]
            last = game.find(f"RankEquipSuitTips/current{suit}AttrList/attr3")[0]["rect"]
            self.assertLessEqual(last[2], tip[2], f"the {suit.lower()} suit's attributes run out of the tip")

    def stands_in_the_middle(self, game, tip, block):
        """A tip's block of lines stands in its middle, as far from either side."""
        left, _, right, _ = game.find(tip)[0]["rect"]
        near, _, far, _ = game.find(f"{tip}/{block}")[0]["rect"]
        self.assertAlmostEqual(near - left, right - far, delta=4, msg=f"{block} stands aside in {tip}")

    def shown_power(self, game):
        """The fight power that the main screen shows, once its digits have stopped rolling."""
        def digits():
            return "".join(digit["sprite"].removeprefix("fp_") for digit in game.find("RoleInfoPanel/rollNums/imgNum1"))
        game.wait(lambda: digits() == str(game.eval("jade.GameMain.playerInfo.fightPower")), "the rolling digits")
        return digits()

    def test_a_list_page_by_page(self):
        game = self.play("veteran")
        shown = self.shown_power(game)
        self.open(game)
        game.see(f"{LIST}/=凌霄老祖")
        game.see(f"{LIST}/rankPage1/row1/selectedImg")
        game.see(f"{DIALOG}/=1名")
        self.assertEqual(game.text(f"{DIALOG}/txtMyFightPower").strip(), "我的战力:")
        # The server's figure for the hero is the one on the main screen.
        self.assertEqual(game.text(f"{DIALOG}/txtMyFightPowerValue"), shown)
        self.assertEqual(game.text(f"{LIST}/rankPage1/row1/txtFightPower"), f"战力: {shown}")
        game.wait("jade.ProfileLogic.instance:OtherPlayerBaseInfo() ~= nil")
        game.advance(1)
        game.picture("fight_power")

        # The hero's row has no query button; the next has.
        self.assertFalse(game.shows(f"{LIST}/rankPage1/row1/btnQuery"))
        game.see(f"{LIST}/rankPage1/row2/btnQuery")

        # Down page by page to the empty places at the end of the list, and back to the top.
        pages = game.eval(dialog("TotalPageNum"))
        self.assertEqual(pages, 8)
        for page in range(1, pages + 1):
            game.drag(LIST, 0, 300)
            game.wait(f"{dialog('currentPage')} == {page}")
            game.advance(0.5)
        game.see(f"{LIST}/=虚位以待")
        game.see(f"{LIST}/=50")
        game.picture("empty_places")
        game.drag(LIST, 0, 300)
        game.advance(0.5)
        self.assertEqual(game.eval(dialog("currentPage")), pages)
        for page in range(pages - 1, -1, -1):
            game.drag(LIST, 0, -300)
            game.wait(f"{dialog('currentPage')} == {page}")
            game.advance(0.5)
        game.see(f"{LIST}/=凌霄老祖")

        # Quick selections: only the last player is shown.
        for row in (2, 3, 4, 5):
            game.tap(f"{LIST}/rankPage1/row{row}")
        game.wait(f"{dialog('selectedRank')} == 5")
        name = game.text(f"{LIST}/rankPage1/row5/txtName")
        game.wait(f"jade.ProfileLogic.instance:OtherPlayerBaseInfo().szName == '{name}'")
        game.advance(1)
        game.picture("fifth")

        # From a row's player menu to that player's profile, and back to the list.
        name = game.text(f"{LIST}/rankPage1/row3/txtName")
        game.tap(f"{LIST}/rankPage1/row3/btnQuery")
        game.see("MenuList/=窗口私聊")
        game.picture("menu")
        game.tap("MenuList/=查看资料")
        game.see("profileotherdialog")
        game.see(f"ProfilePanel/=名称：{name}")
        game.advance(1)
        game.picture("profile")
        # His fighting pet, on the part strip's second page.
        game.drag("scOtherSystems", -400, 0)
        game.wait("jade.UIMgr.GetPanel(20400):showPage() == 1", "the second page")
        game.tap("440500")
        game.see("ProfilePetPanel/traSkillPart/PetSkillIconRender_1")
        game.wait("jade.ProfileLogic.instance:GetOtherPet() ~= nil")
        game.advance(1)
        game.picture("profile_pet")
        game.tap("ProfilePetPanel/btnBack")
        game.see_gone("ProfilePetPanel")
        game.tap("profileotherdialog/header/btnBack")
        game.see_gone("profileotherdialog")
        game.see(f"{DIALOG}/RankFightPowerPanel")
        game.see(f"{LIST}/=凌霄老祖")
        self.assertEqual(game.eval(dialog("rankID")), 101)

    def test_every_tab(self):
        with self.sandbox.lock:
            inhabitants.found_guilds(self.sandbox)  # the guild list ranks the guilds there are
        game = self.open(self.play("veteran"))
        for toggle, rank_id, panel in TABS:
            if toggle == "togFashionDress":
                game.drag(f"{DIALOG}/togScrollView", 0, 500)
                game.advance(1)
            game.tap(f"{DIALOG}/{toggle}")
            game.wait(f"{dialog('rankID')} == {rank_id}")
            if panel:
                game.see(f"{DIALOG}/{panel}")
            if panel in GROWTH:
                self.growth_panel(game, panel, rank_id)
            if panel in WORTH_OF_THEIR_GAINS:
                self.leader_worth_shown(game, panel)
            if rank_id == 151:
                game.see(f"{LIST}/rankPage1/row1/~青莲剑宗")
            if toggle == "togFashionDress":
                game.tap(f"{DIALOG}/{panel}/btnOverview")
                game.see("ProfileFashionOverviewTip")
                game.advance(0.5)
                game.picture("fashion_overview")
                game.tap_at(20, 700)
                game.see_gone("ProfileFashionOverviewTip")
            game.advance(0.5)
            game.picture(f"tab_{rank_id}")
        # Quick tab changes leave one list, the last, in the dialog.
        game.drag(f"{DIALOG}/togScrollView", 0, -500)
        game.advance(1)
        for toggle in ("togRide", "togWing", "togFightPower"):
            game.tap(f"{DIALOG}/{toggle}")
        game.wait(f"{dialog('rankID')} == 101 and #{dialog('rankInfos')} > 12")
        game.advance(1)
        types = game.lua(f"local t = {{}} for _, e in ipairs({dialog('rankInfos')}) do t[e.type] = true end "
                         "local n = 0 for _ in pairs(t) do n = n + 1 end return n")
        self.assertEqual(types, 1)

    def leader_worth_shown(self, game, panel):
        """The leader's panel rolls up to what his row says, and that is more than nothing."""
        game.wait(f"{dialog('selectedRank')} == 1")
        listed = game.text(f"{LIST}/rankPage1/row1/txtFightPower").rpartition(":")[2].strip()
        self.assertGreater(int(listed), 0, f"{panel}: the leader's row")
        game.wait(f"jade.UIMgr.GetPanel({WORTH_OF_THEIR_GAINS[panel]}):fightPowerShown() == {listed}",
                  f"{panel} to show the leader's {listed}")

    def clear_of_the_corners(self, game, panel):
        left, bottom, right, top = game.see(f"{DIALOG}/{panel}")["rect"]  # screen rects run upwards
        reach = CORNER * (right - left) / PANEL_WIDTH
        for name in TOP_ROW[panel]:
            near_left, _, near_right, near_top = game.see(f"{DIALOG}/{panel}/{name}")["rect"]
            on_a_corner = near_top > top - reach and (near_left < left + reach or near_right > right - reach)
            self.assertFalse(on_a_corner, f"{panel}/{name} lies on a corner of the frame")

    def growth_panel(self, game, panel, rank_id):
        """The leader's record of the system: its stars and skills, the overview of what he owns, and the tips."""
        title, tips = GROWTH[panel]
        game.wait(f"{dialog('selectedRank')} == 1")
        game.see(f"{DIALOG}/{panel}/traSkillPart")
        game.see(f"{DIALOG}/{panel}/btnOverview")
        game.advance(1)
        game.picture(f"panel_{rank_id}")
        self.clear_of_the_corners(game, panel)
        overview = OVERVIEWS.get(panel, "ProfileCommonOverviewTip")
        game.tap(f"{DIALOG}/{panel}/btnOverview")
        game.see(f"{overview}/={title}")
        game.picture(f"overview_{rank_id}")
        game.tap_at(20, 700)
        game.see_gone(overview)
        for button, tip in tips:
            game.tap(f"{DIALOG}/{panel}/{button}")
            game.see(tip)
            game.advance(0.5)
            game.picture(f"{tip}_{rank_id}")
            game.tap_at(20, 700)
            game.see_gone(tip)

    def test_the_equipment_tips(self):
        game = self.open(self.play("veteran"))
        game.tap(f"{DIALOG}/togEquip")
        game.see(f"{DIALOG}/RankEquipPanel")
        game.wait(f"{dialog('rankID')} == 115 and #{dialog('rankInfos')} > 0")
        # The hero leads the list: his own worn pieces fill the cells.
        game.wait("jade.ProfileLogic.instance:OtherPlayerBaseInfo() ~= nil")
        game.see(f"{DIALOG}/RankEquipPanel/txtEnhanceAttributeCount")
        game.advance(1)
        game.picture("equipment")
        for button, tip in (("btnSuitAttribute", "RankEquipSuitTips"), ("btnEnhanceAttribute", "RankEnhanceAttrTips"),
                            ("btnGodPill", "RankGodStoneTips")):
            game.tap(f"RankEquipPanel/{button}")
            game.see(tip)
            game.advance(0.5)
            game.picture(tip)
            if tip == "RankEquipSuitTips":
                self.suits_stand_apart(game)
            if tip == "RankEnhanceAttrTips":
                self.stands_in_the_middle(game, tip, "currAttrPanel")
            game.tap_at(20, 700)
            game.see_gone(tip)
        game.drag(f"{DIALOG}/togScrollView", 0, 500)
        game.advance(1)
        game.tap(f"{DIALOG}/togGem")
        game.see(f"{DIALOG}/RankGemPanel/btnGemSuit")
        game.tap("RankGemPanel/btnGemSuit")
        game.see("GemAllLevelTip")
        game.advance(0.5)
        game.picture("gem_level")
