"""The treasure cave: the experience cave from floor 1 through its chain of floors to the result, a box claimed, the
sweep, and a money-cave run left by the exit button, after which a new run counts from nothing."""

from journey import Journey
from sandbox.features import dungeons, god_travel, hero, items, login, pets, treasure_cave

TOWN, EXP_CAVE, MONEY_CAVE = 1012, 31001, 31003
CAVE = "jade.TreasureCaveLogic.Instance"


class Cave(Journey):
    def open_cave(self, game):
        game.tap("=副本")
        game.see("SelfChallengePanel")
        game.tap("treasureIconRender/btnGo")
        game.see("TreasureCavePanel")
        game.advance(0.5)

    def test_the_experience_cave_chains_its_floors_then_a_box_and_a_sweep(self):
        game = self.play("veteran", map=TOWN)
        self.open_cave(game)
        game.see("TreasureSmallStepRender1/imgSelect")
        game.see("boss/layerBand/=第5关")
        game.picture("cave")
        # The boss floor's caption stands clear of the last small floor.
        floor = game.see("TreasureSmallStepRender4/icon")["rect"]
        self.assertGreater(game.see("boss/txtPower")["rect"][0], floor[2])
        game.tap("TreasureCavePanel/btnEnter")
        game.wait_for_map(EXP_CAVE)
        game.see("TreasureCaveTracePanel/=第1层")
        game.advance(0.5)
        game.picture("trace")
        game.tap("btnStartAutoFight")
        game.see("TreasureCaveNextLevelPanel/=第2层", seconds=60)
        game.picture("banner")
        for floor in range(2, 6):  # a new floor is a new map, where the hero takes up the fight by himself
            game.see(f"TreasureCaveTracePanel/=第{floor}层", seconds=60)
        game.see("TreasureCaveDupoverSuccessPanel", seconds=60)
        game.advance(1.5)
        game.picture("result")
        self.assertIn("5", game.text("txtPassDesc"))
        game.see("TreasureCaveDupoverSuccessPanel/~退出(")
        game.tap("TreasureCaveDupoverSuccessPanel/btnGoOnChallenge")
        game.wait_for_map(TOWN, seconds=15)
        record = game.character[treasure_cave.CaveRecord]
        self.assertEqual(record.today[1], 31005001)
        self.assertEqual(game.eval(f"{CAVE}.overFloor"), 0)

        # Going on brings the cave back, where the page's box is there to claim now.
        game.see("TreasureCavePanel")
        game.advance(0.5)
        game.see("boss/texLightBg")
        game.tap("boss/imgBox")
        game.see("AwardItemsTip")
        game.advance(1.5)
        game.picture("box")
        game.tap_at(640, 600)
        game.see_gone("AwardItemsTip")
        self.assertEqual(game.character[treasure_cave.CaveRecord].claimed[1], [1])
        # The claimed box turns the panel to the next page, where the next floor waits to be entered.
        game.see("boss/layerBand/=第10关")
        game.see("TreasureSmallStepRender1/imgSelect")

    def test_a_sweep_then_a_money_run_left_by_the_exit_button(self):
        game = self.play("veteran", map=TOWN)
        record = game.character[treasure_cave.CaveRecord]
        record.history[1] = 31004001  # passed before, not yet today
        game.lua(f"{CAVE}:queryTreasureCave(1)")
        self.open_cave(game)
        game.tap("TreasureCavePanel/btnSweep")
        game.see("TreasureCaveSweepPanel")
        game.advance(1.5)
        game.picture("sweep")
        game.tap_at(80, 660)  # beside the reward, which takes its own taps
        game.see_gone("TreasureCaveSweepPanel")
        game.see("TreasureSmallStepRender4/imgPass")
        game.see("boss/~第5关")

        game.tap("togMoney")
        game.see("TreasureSmallStepRender1/icon3")
        game.tap("TreasureCavePanel/btnEnter")
        game.wait_for_map(MONEY_CAVE)
        game.tap("btnStartAutoFight")
        game.see("TreasureCaveTracePanel/=第2层", seconds=60)
        game.advance(0.5)
        game.picture("money_floor_2")
        game.tap("btnDuplicateExit")
        game.tap("MessageBox3/btnConfirm")
        game.wait_for_map(TOWN)
        self.assertEqual(game.eval(f"{CAVE}.overFloor"), 0)
        self.assertEqual(game.eval(f"{CAVE}.rewardCount"), 0)

        # A second run counts its own floors only.
        self.open_cave(game)
        game.tap("togMoney")
        game.see("TreasureSmallStepRender2/imgSelect")
        game.tap("TreasureCavePanel/btnEnter")
        game.wait_for_map(MONEY_CAVE)
        game.tap("btnStartAutoFight")
        game.see("TreasureCaveTracePanel/=第3层", seconds=60)
        self.assertEqual(game.eval(f"{CAVE}.overFloor"), 1)
        self.assertEqual(game.eval(f"{CAVE}.rewardCount"), 7000)


GOD_TRAVEL = "jade.GodTravelLogic.Instance"
TRAVEL_MAP = 21350
NEZHA = 101  # the pet that comes with the travel's last level


class GodTravel(Journey):
    def open_travel(self, game):
        game.tap("=副本")
        game.see("SelfChallengePanel")
        game.tap("godTravelIconRender/btnGo")
        game.see("GodTravelPanel/activePart1/figure1")
        game.advance(0.5)

    def fight_step(self, game, title):
        game.wait_for_map(TRAVEL_MAP)
        game.see(f"GodTravelDuplicateTracePanel/~{title}")
        game.tap("btnStartAutoFight")
        game.see("GodTravelDupoverSuccessPanel/btnGoOn", seconds=60)
        game.advance(1)

    def play_without_nezha(self):
        """The veteran, before the travel's pet has come to him: the reminder is there only for those without it."""
        with self.sandbox.lock:
            veteran = login.roles_of(self.sandbox, "veteran", 1)[0]
            del veteran[pets.Kennel].pets[NEZHA]
        return self.play("veteran", map=TOWN)

    def test_from_the_reminder_two_steps_with_go_on_then_a_replay(self):
        game = self.play_without_nezha()
        # The reminder beside the map, there from the login on, leads into the travel.
        game.see("GodTravelRemindTips/=Quvarden试炼0/9关")
        game.tap("GodTravelRemindTips/btnOpenGodTravelPanel")
        game.see("GodTravelPanel/activePart1/figure1/selected")
        game.advance(1)
        game.picture("travel")
        # The step's rewards stand inside the right part's ground.
        ground = game.see("rightPanelPart/rightGround")["rect"]
        cells = [cell["rect"] for cell in game.ask("tree", path="rightActivePart/awardItems")["children"]]
        self.assertTrue(cells and all(ground[0] < cell[0] and cell[2] < ground[2] for cell in cells), (ground, cells))
        self.assertIn("第1关", game.text("GodTravelPanel/txtStepTitle"))
        # The stars that each box needs stand clear of the bar under the boxes.
        bar_top = game.see("GodTravelPanel/starProgress")["rect"][3]
        self.assertGreaterEqual(game.see("GodTravelPanel/boxPanel/txtStar")["rect"][1], bar_top)
        game.tap("GodTravelPanel/btnChallenge")
        self.fight_step(game, "第一层·山门")
        game.picture("result")
        self.assertIn("第一层·山门", game.text("GodTravelDupoverSuccessPanel/txtStepName"))
        self.assertEqual(game.eval(f"{GOD_TRAVEL}.godTravelLevel"), 1)
        # After the first step going on is all there is: confirm waits.
        self.assertFalse(game.eval('jade.GodTravelDupoverSuccessPanel.Instance().displayObject'
                                   ':at("Panel/showWidget/content/btnConfirm"):get("Button").interactable'))
        game.tap("GodTravelDupoverSuccessPanel/btnGoOn")
        game.see_gone("GodTravelDupoverSuccessPanel")
        game.see("GodTravelDuplicateTracePanel/~第一层·松径", seconds=15)
        game.advance(0.5)
        game.picture("travel_trace")
        # The travel's long map name keeps to one line on its ground.
        ground, name = (game.see(f"RoleInfoPanel/mapPart/{part}")["rect"] for part in ("ground", "txtMapLocation"))
        self.assertEqual(game.text("RoleInfoPanel/mapPart/txtMapLocation"), "Quvarden试炼·仙山")
        self.assertTrue(ground[1] <= name[1] and name[3] <= ground[3], f"the map's name at {name} off its ground {ground}")
        game.tap("btnStartAutoFight")
        game.see("GodTravelDupoverSuccessPanel/btnGoOn", seconds=60)
        # Two steps passed: the panel leaves by itself after three seconds.
        game.wait_for_map(TOWN, seconds=15)
        self.assertEqual(game.eval(f"{GOD_TRAVEL}.godTravelLevel"), 2)
        self.assertEqual(game.eval(f"{GOD_TRAVEL}.allLevel"), 2)

        # Back in town the reminder counts the steps passed and shows the travel's pet.
        game.see("GodTravelRemindTips/=哪吒")
        game.see("GodTravelRemindTips/=Quvarden试炼2/9关")
        game.tap("GodTravelRemindTips/btnShowPet")
        game.see("GodTravelRemindTips/petShowPart")
        game.advance(1)
        game.picture("reminder")
        # The item reminder of the login stands beside the pet, not over its close button.
        game.see("remindItemTips/txtName")
        left, bottom, right, top = game.see("GodTravelRemindTips/btnHidePet")["rect"]
        taker = game.ask("taker", x=(left + right) / 2, y=(bottom + top) / 2)
        self.assertTrue(taker.endswith("GodTravelRemindTips/petShowPart/btnHidePet"), taker)
        game.tap("GodTravelRemindTips/btnOpenGodTravelPanel")
        game.see("GodTravelPanel/activePart1/figure3/selected")
        game.advance(0.5)

        # A replay of the first step, which leaves the progress as it was.
        game.tap("activePart1/figure1")
        self.assertIn("第1关", game.text("GodTravelPanel/txtStepTitle"))
        game.see("GodTravelPanel/=通关奖励")
        game.tap("GodTravelPanel/btnChallenge")
        self.fight_step(game, "第一层·山门")
        game.wait_for_map(TOWN, seconds=15)
        self.assertEqual(game.eval(f"{GOD_TRAVEL}.allLevel"), 2)

    def test_a_sweep_a_bought_challenge_and_a_box(self):
        game = self.play("veteran", map=TOWN)
        with self.sandbox.lock:
            record = game.character[god_travel.TravelRecord]
            record.passed = 4
            record.stars = {421: 3, 422: 3, 423: 3, 424: 3}
            game.character[dungeons.DungeonRecord].best["421-1"] = 20
        game.lua(f"{GOD_TRAVEL}:GodTravelQuery() {GOD_TRAVEL}:GodTravelQueryInfo()")
        self.open_travel(game)
        game.see("activePart1/figure5/selected")
        game.see("boxPanel/box1/imgCanOpen")
        game.see("awardBoxPart/=X12")

        # A step passed with three stars sweeps at once.
        game.tap("activePart1/figure1")
        game.tap("GodTravelPanel/btnSweep")
        game.see("AwardItemsTip")
        game.advance(1.5)
        game.picture("travel_sweep")
        game.tap_at(640, 650)
        game.see_gone("AwardItemsTip")
        game.see("rightActivePart/~4/5")
        game.see("rightActivePart/~今日剩余次数： 9")

        # A challenge bought with bound ingots, after the question.
        bound = game.character[hero.Hero][hero.Attr.EMONEY2]
        game.tap("GodTravelPanel/btnAdd")
        game.see("MessageBox3/~绑元")
        game.picture("travel_buy")
        game.tap("MessageBox3/btnConfirm")
        game.see("rightActivePart/~今日剩余次数： 10")
        self.assertEqual(game.character[god_travel.TravelRecord].bought, 1)
        self.assertEqual(game.character[hero.Hero][hero.Attr.EMONEY2], bound - god_travel.PRICE)

        # Twelve stars open the first box, which gives what its locked face showed.
        game.tap("boxPanel/box1")
        game.see("boxPanel/box1/imgHasOpen")
        game.see("boxPanel/boxCell2/imgLock")
        game.advance(0.5)
        game.picture("travel_box")
        self.assertEqual(game.character[god_travel.TravelRecord].boxes[1], 1)
        self.assertEqual(items.count(game.character, 95001152), 10)
